#pragma once

#include "foundation/Value.h"

namespace hallwise::services {

/// The demo hotel's food menu: three lists (in-room dining, bar, mini bar) of five categories each, in the
/// order of the kiosk's menu catalogue. Picture names use every naming form the kiosk's content update
/// knows: names ending in ".png", names with a list prefix ("arrayAllFoods_..."), and plain other names.
class DemoFoodMenu {
public:
    /// An array of exactly three lists of category records (Type, Image, BackgroundImage on the first,
    /// SubFood of item records with Title, Price and Image).
    static Value foodMenu();
};

} // namespace hallwise::services

#pragma once

#include "content/ContentStore.h"
#include "dining/FoodGoods.h"

#include <string_view>

namespace hallwise {

class SettingsStore;

/// The built-in goods of the three menus, used when nothing was ever stored for a menu: five categories
/// of eight items each, priced by position, and the resource pictures they name written to the
/// food-menu folder as JPEG.
class DefaultFoodMenus {
public:
    static constexpr int itemsPerCategory = 8;

    /// `resources` reads the application's resource pictures; `content` is the content store whose
    /// food-menu folder receives them.
    DefaultFoodMenus(SettingsStore& settings, const ContentStore& content, const ContentStore& resources);

    /// Builds the default goods of the menu of that type code, writes their pictures, stores the goods
    /// under the code and returns them. An unknown code has no goods and stores nothing.
    FoodGoods setupFoods(std::string_view code);
    /// The default goods of the menu of that type code, as stored; empty for an unknown code.
    static Array goods(std::string_view code);

    /// Writes the resource picture to the food-menu folder under the stored name (as JPEG).
    void writePicture(std::string_view resourceName, std::string_view storedName) const;

private:
    SettingsStore& m_settings;
    ContentStore m_foodMenu;
    const ContentStore& m_resources;
};

} // namespace hallwise

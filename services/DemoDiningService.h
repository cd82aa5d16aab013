#pragma once

#include "DiningOrderStore.h"

#include <cstdint>
#include <string_view>

namespace hallwise::services {

/// The demo hotel's evening of dining orders: its three restaurants (in-room dining, the bar, the mini
/// bar) and orders over the last six hours in every status, with items of the demo food menu at its prices,
/// some done and some not.
class DemoDiningService {
public:
    /// The site directory the demo hotel's kiosks send.
    static constexpr std::string_view site = "demo";

    /// Seeds the restaurants and replays the orders' history through the store, counted back from `now`;
    /// false on a database failure.
    static bool seed(DiningOrderStore& store, std::int64_t now);
};

} // namespace hallwise::services

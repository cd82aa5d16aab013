#pragma once

#include "ServiceOrderStore.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace hallwise::services {

/// A day of a hotel's service orders for the demo site: the guests in house and a dozen orders of the
/// seven services over the last 24 hours, in every status, some for rooms with no guest in them.
class DemoServiceDay {
public:
    struct Guest {
        std::int64_t room;
        std::string_view name;
    };

    static const std::vector<Guest>& guests();
    /// The orders, oldest first, with their times counted back from `now` (no ids yet).
    static std::vector<ServiceOrder> orders(std::int64_t now);
};

} // namespace hallwise::services

#pragma once

#include "CheckInStore.h"

#include <cstdint>
#include <string_view>

namespace hallwise::services {

/// The demo hotel's day of check-ins: guests' forms (one to three guests, most with a card photo, some with
/// special requests) and group check-ins, in every status: new, open on a kiosk, modified with a room and
/// a note (a group one with its card and identity photos), and done.
class DemoCheckIns {
public:
    /// The device identifier of the front desk kiosk that handled the seeded check-ins.
    static constexpr std::string_view deskDevice = "front-desk-kiosk";

    /// Replays the day through the store, counted back from `now`; false on a database failure.
    static bool seed(CheckInStore& store, std::int64_t now);
};

} // namespace hallwise::services

#pragma once

#include "FrontDeskStore.h"

#include <cstdint>
#include <vector>

namespace hallwise::services {

/// The demo hotel's guests due to depart today and tomorrow: names with diacritics (several starting with
/// "Sm" or "Šm"), one last name twice, rooms of three to five digits, a few already checked out.
class DemoDepartures {
public:
    static constexpr int todayCount = 12;
    static constexpr int tomorrowCount = 10;

    /// The departures of the day of `now` and the next, stamped `now`; their ids hold the date.
    static std::vector<Departure> departures(std::int64_t now);
    /// Adds them when the demo hotel has no departure today or later (a fresh or a stale data folder).
    static bool seedIfStale(FrontDeskStore& store, std::int64_t now);
};

} // namespace hallwise::services

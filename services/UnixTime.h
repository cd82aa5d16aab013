#pragma once

#include <cstdint>
#include <string>

namespace hallwise::services {

/// The simulator's times: seconds since 1970 (UTC), shown in the local time of the machine it runs on,
/// which stands for the hotel's.
struct UnixTime {
    static std::int64_t now();
    /// "yyyy-MM-dd HH:mm" in local time.
    static std::string localMinute(std::int64_t seconds);
    /// "yyMMdd" in local time.
    static std::string localShortDate(std::int64_t seconds);
    /// "HHmmss" in local time.
    static std::string localShortTime(std::int64_t seconds);
    /// "yyyy-MM-ddTHH:mm:00Z", the form of the kiosk's action times, in local time as the kiosk writes it.
    static std::string actionTime(std::int64_t seconds);
};

} // namespace hallwise::services

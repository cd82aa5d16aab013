/*
 * Turns seconds since 1970 into text in the machine's local time. Each formatter hands its
 * strftime pattern to one helper that converts with localtime_r, and now() reads the system clock
 * in whole seconds.
 */
#include "UnixTime.h"

#include <chrono>
#include <ctime>

namespace hallwise::services {

namespace {

std::string localText(std::int64_t seconds, const char* format) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    // strftime returns 0 when the text would not fit in the 32 bytes, so such a result comes back
    // as an empty string.
    const std::size_t length = std::strftime(text, sizeof text, format, &local);
    return std::string(text, length);
}

} // namespace

std::int64_t UnixTime::now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string UnixTime::localMinute(std::int64_t seconds) {
    return localText(seconds, "%Y-%m-%d %H:%M");
}

std::string UnixTime::localShortDate(std::int64_t seconds) {
    return localText(seconds, "%y%m%d");
}

std::string UnixTime::localShortTime(std::int64_t seconds) {
    return localText(seconds, "%H%M%S");
}

std::string UnixTime::actionTime(std::int64_t seconds) {
    return localText(seconds, "%Y-%m-%dT%H:%M:00Z");
}

} // namespace hallwise::services

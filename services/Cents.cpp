/*
 * Converts between decimal money texts and whole cents. parse checks the text's shape before it
 * adds up any digit, and text splits cents back into a whole part and a two-digit fraction.
 */
#include "Cents.h"

#include <algorithm>

namespace hallwise::services {

namespace {

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::optional<std::int64_t> Cents::parse(std::string_view text) {
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    constexpr std::size_t longestWhole = 7;
    // Refuses "", ".5", "12.", "1.234", signs and spaces. Seven whole digits keep the result far
    // inside int64.
    if (whole.empty() || whole.size() > longestWhole || !allDigits(whole) || !allDigits(fraction) ||
        fraction.size() > 2 || (point != std::string_view::npos && fraction.empty())) {
        return std::nullopt;
    }
    std::int64_t cents = 0;
    for (const char digit : whole) {
        cents = cents * 10 + (digit - '0');
    }
    cents *= 100;
    if (!fraction.empty()) {
        // One decimal counts as tens of cents: "4.5" gives 400 + 50 = 450, and "13.99" gives 1300
        // + 99 = 1399.
        cents += (fraction[0] - '0') * 10 + (fraction.size() == 2 ? fraction[1] - '0' : 0);
    }
    return cents;
}

std::string Cents::text(std::int64_t cents) {
    const std::int64_t fraction = cents % 100;
    // A single-digit fraction gets a leading zero: 1405 gives "14.05", and 1450 gives "14.50".
    return std::to_string(cents / 100) + (fraction < 10 ? ".0" : ".") + std::to_string(fraction);
}

} // namespace hallwise::services

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hallwise::services {

/// Amounts of money as whole cents, so that sums are exact, and their decimal texts ("14.50").
struct Cents {
    /// The cents of a text of at most seven digits with at most two decimals ("12", "4.5", "13.99"), so
    /// at most 9,999,999.99.
    static std::optional<std::int64_t> parse(std::string_view text);
    /// The amount (not negative) with two decimals ("%.2f" of the exact value).
    static std::string text(std::int64_t cents);
};

} // namespace hallwise::services

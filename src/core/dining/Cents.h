#pragma once

#include "foundation/Value.h"

#include <QString>

#include <cstdint>
#include <string_view>

namespace hallwise {

/// Money as a whole number of cents, read from the decimal texts prices travel as, so that an amount or a
/// total is never a cent off as it can be through floating point.
class Cents {
public:
    /// The cents of a price given as a number or as text ("3.99", " 4", "2.5 USD"): the leading decimal
    /// number, rounded half up to the cent; 0 when there is none (a price that is no number counts as 0).
    static std::int64_t of(const Value& price);
    static std::int64_t ofText(std::string_view text);
    /// The amount with two decimals, as "%.2f" shows it: "19.97", "0.05", "-1.50".
    static QString text(std::int64_t cents);
};

} // namespace hallwise

#pragma once

#include "foundation/Value.h"

#include <QString>

#include <cstdint>
#include <string_view>

namespace hallwise {

/// Money as whole cents. Prices arrive as decimal texts ("3.99") and server charges as cents ("1999");
/// both are read exactly, never through floating point, and amounts and totals are computed in integer
/// cents held within `limit`, so that a total shown to the cent is never a cent off and no server number
/// can overflow it. Every screen reads an amount through here, so that one text shows one amount wherever
/// it appears.
class MoneyText {
public:
    /// The largest amount kept, in cents (ten trillion dollars); larger results stop there.
    static constexpr std::int64_t limit = 1'000'000'000'000'000;

    /// The number at the start of the text: white space, an optional sign, digits, a point and digits, and
    /// an exponent ("e3", "E-2") read fully, so "2e3" is 2000 however it arrives; "3.99 USD" gives 399.
    /// A price in dollars, rounded half away from zero to the cent; 0 when the text does not start with a
    /// number; held within the limit.
    static std::int64_t centsOfText(std::string_view text);
    /// The cents of a price value: a text read as above, a number by its decimal text; 0 for anything
    /// else.
    static std::int64_t centsOf(const Value& price);
    /// An amount that is given in cents (a charge or a balance of a check-out record): a text or a number
    /// read as above, without the fraction of a cent ("12.7" gives 12); 0 for anything else.
    static std::int64_t wholeCentsOf(const Value& amount);
    /// Cents times a count, and the sum of two amounts, both held within the limit.
    static std::int64_t times(std::int64_t cents, std::int64_t count);
    static std::int64_t plus(std::int64_t a, std::int64_t b);
    /// The amount (held within the limit) with two decimals, as "%.2f" writes it ("19.97", "-0.50",
    /// "0.00").
    static QString text(std::int64_t cents);
};

} // namespace hallwise

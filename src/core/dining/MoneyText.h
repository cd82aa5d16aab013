#pragma once

#include "foundation/Value.h"

#include <QString>

#include <cstdint>
#include <string_view>

namespace hallwise {

/// Prices as whole cents. Prices arrive as decimal texts ("3.99"); amounts and totals are computed in
/// integer cents so that a total shown to the cent is never a cent off, however many lines it adds.
class MoneyText {
public:
    /// The largest amount kept, in cents (ten trillion dollars); larger results stop there.
    static constexpr std::int64_t limit = 1'000'000'000'000'000;

    /// The number at the start of the text, as a price reads it: white space, an optional sign, digits,
    /// a point and digits ("3.99 USD" gives 399); rounded half away from zero to the cent; 0 when the text
    /// does not start with a number.
    static std::int64_t centsOfText(std::string_view text);
    /// The cents of a price value: a text read as above, a number by its decimal text; 0 for anything
    /// else.
    static std::int64_t centsOf(const Value& price);
    /// Cents times a count, and the sum of two amounts, both held within the limit.
    static std::int64_t times(std::int64_t cents, std::int64_t count);
    static std::int64_t plus(std::int64_t a, std::int64_t b);
    /// The amount with two decimals, as "%.2f" writes it ("19.97", "-0.50", "0.00").
    static QString text(std::int64_t cents);
};

} // namespace hallwise

#pragma once

#include "foundation/Value.h"

#include <QString>

#include <cstdint>

namespace hallwise {

/// Reads a line of a dining order, whichever form it has: an order item as the board lists it
/// (`description`, `amount`, `qty`) or a cart line (`Title`, `Price`, `Quantity`). The item's keys are
/// read first.
class DiningLineReader {
public:
    static QString description(const Value& line);
    /// The price of one, as its text.
    static QString priceText(const Value& line);
    static std::int64_t priceCents(const Value& line);
    /// The integer quantity; 1 when the line has none.
    static int quantity(const Value& line);
    /// Price times quantity, in cents, held within the money limit.
    static std::int64_t amountCents(const Value& line);
    /// The sum of the lines' amounts, in cents, held within the money limit.
    static std::int64_t totalCents(const Array& lines);

private:
    static const Value& field(const Value& line, std::string_view itemKey, std::string_view cartKey);
};

} // namespace hallwise

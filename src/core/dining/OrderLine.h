#pragma once

#include "foundation/Value.h"
#include "runtime/Alerts.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace hallwise {

/// One cart entry: a copy of the chosen item record (every key carried along) with the ordered quantity
/// and the title as ordered; and the arithmetic of a line.
class OrderLine {
public:
    /// The item with `Quantity` set to the quantity text and `Title` set to the title as ordered.
    static Dictionary make(const Dictionary& item, const QString& quantity, const QString& title);
    /// The integer value of the line's `Quantity`; 1 when the line has none.
    static int quantity(const Value& line);
    /// The line's `Price` in cents.
    static std::int64_t priceCents(const Value& line);
    /// Price times quantity, in cents.
    static std::int64_t amountCents(const Value& line);
    /// The question asked before a line is removed; Yes is button 0.
    static AlertRequest removalQuestion(int tag, std::function<void(int button)> onChosen);
};

} // namespace hallwise

#include "dining/OrderLine.h"

#include "dining/MoneyText.h"
#include "foundation/TextConversion.h"

namespace hallwise {

Dictionary OrderLine::make(const Dictionary& item, const QString& quantity, const QString& title) {
    Dictionary line = item;
    line.insert("Quantity", quantity.toStdString());
    line.insert("Title", title.toStdString());
    return line;
}

int OrderLine::quantity(const Value& line) {
    const Value& quantity = line["Quantity"];
    return quantity.isNull() ? 1 : TextConversion::integerOf(quantity);
}

std::int64_t OrderLine::priceCents(const Value& line) {
    return MoneyText::centsOf(line["Price"]);
}

std::int64_t OrderLine::amountCents(const Value& line) {
    return MoneyText::times(priceCents(line), quantity(line));
}

} // namespace hallwise

/*
 * Reads a dining order line's text, price and quantity from whichever keys the line carries,
 * trying the board item's key before the cart key. Amounts and totals are worked in cents through
 * MoneyText's multiply and add.
 */
#include "dining/DiningLineReader.h"

#include "dining/MoneyText.h"
#include "foundation/TextConversion.h"

namespace hallwise {

const Value& DiningLineReader::field(const Value& line, std::string_view itemKey, std::string_view cartKey) {
    const Value& item = line[itemKey];
    // A null item field falls back to the cart key, so a line with neither key yields the cart
    // key's value.
    return item.isNull() ? line[cartKey] : item;
}

QString DiningLineReader::description(const Value& line) {
    return TextConversion::displayText(field(line, "description", "Title"));
}

QString DiningLineReader::priceText(const Value& line) {
    return TextConversion::displayText(field(line, "amount", "Price"));
}

std::int64_t DiningLineReader::priceCents(const Value& line) {
    return MoneyText::centsOf(field(line, "amount", "Price"));
}

int DiningLineReader::quantity(const Value& line) {
    const Value& quantity = field(line, "qty", "Quantity");
    // A line with no quantity counts as one: a cart line with only a Price adds that price once to
    // the total.
    return quantity.isNull() ? 1 : TextConversion::integerOf(quantity);
}

std::int64_t DiningLineReader::amountCents(const Value& line) {
    return MoneyText::times(priceCents(line), quantity(line));
}

std::int64_t DiningLineReader::totalCents(const Array& lines) {
    std::int64_t total = 0;
    for (const Value& line : lines)
        total = MoneyText::plus(total, amountCents(line));
    return total;
}

} // namespace hallwise

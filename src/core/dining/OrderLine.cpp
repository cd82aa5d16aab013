/*
 * Builds cart lines from item records and reads each line's quantity, price and amount in cents,
 * with the money going through MoneyText. It also builds the question asked before a line is
 * removed.
 */
#include "dining/OrderLine.h"

#include "dining/MoneyText.h"
#include "foundation/TextConversion.h"

namespace hallwise {

Dictionary OrderLine::make(const Dictionary& item, const QString& quantity, const QString& title) {
    // The copy keeps every key of the item, and the two inserts overwrite any Quantity or Title it
    // already had.
    Dictionary line = item;
    line.insert("Quantity", quantity.toStdString());
    line.insert("Title", title.toStdString());
    return line;
}

int OrderLine::quantity(const Value& line) {
    const Value& quantity = line["Quantity"];
    // Only a missing Quantity defaults to 1; a present one is taken as its integer value, whatever
    // that is.
    return quantity.isNull() ? 1 : TextConversion::integerOf(quantity);
}

std::int64_t OrderLine::priceCents(const Value& line) {
    return MoneyText::centsOf(line["Price"]);
}

std::int64_t OrderLine::amountCents(const Value& line) {
    // times keeps the product within MoneyText::limit instead of overflowing.
    return MoneyText::times(priceCents(line), quantity(line));
}

AlertRequest OrderLine::removalQuestion(int tag, std::function<void(int button)> onChosen) {
    AlertRequest alert;
    alert.title = QStringLiteral("Remove item");
    alert.message = QStringLiteral("Please confirm the removal of this item.");
    alert.buttons = {QStringLiteral("Yes"), QStringLiteral("NO")};
    alert.tag = tag;
    alert.onChosen = std::move(onChosen);
    return alert;
}

} // namespace hallwise

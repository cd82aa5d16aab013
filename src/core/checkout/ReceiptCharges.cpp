/*
 * Turns a check-out record's charge list into receipt rows and a total. listItems reads `XI`
 * whether it is held as a list or as JSON text. withoutDuplicates then drops repeated charges,
 * matched by five keys. The constructor keeps only items whose `FD` is "Y", formats their date and
 * description, and sums their cents with MoneyText. Static helpers also supply the heading's
 * confirmation number and departure date.
 */
#include "checkout/ReceiptCharges.h"

#include "dining/MoneyText.h"
#include "foundation/TextConversion.h"
#include "json/JsonConvenience.h"

#include <QDateTime>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace hallwise {

namespace {

// An item is matched against others only when all five of these keys hold a text or a number.
constexpr std::array<std::string_view, 5> sameChargeKeys{"DA", "TI", "BI", "DC", "BD"};

// The texts of the keys that make two items the same charge, joined with their lengths so that no two
// different sets of texts join alike; nothing when one is missing or not a text or a number.
std::optional<std::string> chargeIdentity(const Value& item) {
    std::string identity;
    for (std::string_view key : sameChargeKeys) {
        const Value& value = item[key];
        if (!value.isString() && !value.isNumber())
            return std::nullopt;
        const std::string text = *value.description();
        // The length prefix keeps different splits apart: "ab" then "c" joins as "2:ab1:c", while
        // "a" then "bc" joins as "1:a2:bc".
        identity += std::to_string(text.size());
        identity += ':';
        identity += text;
    }
    return identity;
}

} // namespace

ReceiptCharges::ReceiptCharges(const Value& record) {
    // Duplicates are removed before the `FD` filter, and `FD` is not part of the identity, so the
    // first item of a group alone decides whether that charge is shown.
    for (const Value& item : withoutDuplicates(listItems(record["XI"]))) {
        if (TextConversion::displayText(item, "FD") != QLatin1String("Y"))
            continue;
        Row row{dateCell(TextConversion::displayText(item, "DA")), TextConversion::displayText(item, "BD"),
                centsOf(item["BI"])};
        m_totalCents = MoneyText::plus(m_totalCents, row.cents);
        m_rows.push_back(std::move(row));
    }
}

Array ReceiptCharges::listItems(const Value& list) {
    if (const Array* items = list.asArray())
        return *items;
    const std::string* text = list.asString();
    if (!text || text->empty())
        return {};
    // Text that does not parse, or parses to something other than a list, gives no items.
    std::optional<Value> parsed = JSONValue(*text);
    if (!parsed || !parsed->isArray())
        return {};
    return std::move(parsed->toArray());
}

Array ReceiptCharges::withoutDuplicates(const Array& items) {
    Array kept;
    kept.reserve(items.size());
    std::unordered_set<std::string> seen;
    for (const Value& item : items) {
        const std::optional<std::string> identity = chargeIdentity(item);
        // insert() returns false in .second for an identity already seen; an item with no identity
        // skips the set and is kept.
        if (!identity || seen.insert(*identity).second)
            kept.push_back(item);
    }
    return kept;
}

QString ReceiptCharges::confirmationNumber(const Value& record) {
    const Array balances = listItems(record["XB"]);
    // Only the first balance record is consulted.
    return balances.empty() ? QString() : TextConversion::displayText(balances.front(), "G#");
}

QString ReceiptCharges::departureDate(const Value& record) {
    const std::int64_t seconds = TextConversion::longLongOf(record["UpdateTime"]);
    // fromSecsSinceEpoch converts to local time, so the printed date follows the device's time
    // zone.
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("MM/dd/yy"));
}

QString ReceiptCharges::dateCell(const QString& yyMMdd) {
    if (yyMMdd.size() < 6)
        return yyMMdd;
    // For example, "240315" becomes "03/15/24".
    return yyMMdd.mid(2, 2) + QLatin1Char('/') + yyMMdd.mid(4, 2) + QLatin1Char('/') + yyMMdd.left(2);
}

std::int64_t ReceiptCharges::centsOf(const Value& amount) {
    return MoneyText::wholeCentsOf(amount);
}

QString ReceiptCharges::amountText(std::int64_t cents) {
    return MoneyText::text(cents);
}

} // namespace hallwise

#include "checkout/ReceiptCharges.h"

#include "dining/MoneyText.h"
#include "foundation/JsonConvenience.h"
#include "foundation/TextConversion.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace hallwise {

namespace {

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
        identity += std::to_string(text.size());
        identity += ':';
        identity += text;
    }
    return identity;
}

} // namespace

ReceiptCharges::ReceiptCharges(const Value& record) {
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
        if (!identity || seen.insert(*identity).second)
            kept.push_back(item);
    }
    return kept;
}

QString ReceiptCharges::confirmationNumber(const Value& record) {
    const Array balances = listItems(record["XB"]);
    return balances.empty() ? QString() : TextConversion::displayText(balances.front(), "G#");
}

QString ReceiptCharges::departureDate(const Value& record) {
    const std::int64_t seconds = TextConversion::longLongOf(record["UpdateTime"]);
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("MM/dd/yy"));
}

QString ReceiptCharges::dateCell(const QString& yyMMdd) {
    if (yyMMdd.size() < 6)
        return yyMMdd;
    return yyMMdd.mid(2, 2) + QLatin1Char('/') + yyMMdd.mid(4, 2) + QLatin1Char('/') + yyMMdd.left(2);
}

std::int64_t ReceiptCharges::centsOf(const Value& amount) {
    std::int64_t cents = 0;
    if (amount.isString()) {
        cents = TextConversion::longLongValue(amount.toString());
    } else if (amount.isNumber()) {
        // A number is read by its value, so that 2e3 is 2000 cents; a fraction of a cent is dropped.
        const Decimal& number = amount.toNumber();
        const double value = number.toDouble();
        cents = number.toInteger().value_or(
            std::isfinite(value) ? std::int64_t(std::clamp(std::trunc(value), -1e18, 1e18)) : 0);
    }
    return std::clamp(cents, -MoneyText::limit, MoneyText::limit);
}

QString ReceiptCharges::amountText(std::int64_t cents) {
    return MoneyText::text(cents);
}

} // namespace hallwise

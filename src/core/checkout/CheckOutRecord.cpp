/*
 * Reads a check-out or room bill record, a dictionary of texts, for the board and its processing.
 * Helpers turn values into text, parse the JSON lists stored as text under `XI` and `XB`, and pick
 * the first balance record. The amounts due go through `ReceiptCharges` and `MoneyText`, so the
 * board and the receipt show the same figures. `nothingDue` and `viewerFor` combine status, result
 * code and amounts to decide what a tap opens. Every method is static, and `mergeCharges` is the
 * only one that changes a record.
 */
#include "checkout/CheckOutRecord.h"

#include "checkout/ReceiptCharges.h"
#include "dining/MoneyText.h"
#include "foundation/TextConversion.h"
#include "json/JsonConvenience.h"

namespace hallwise {

namespace {

// Texts shorter than this are taken as holding no list; "[]" has two characters, so an empty list
// shows as "---" rather than as an amount.
constexpr std::size_t shortestJson = 3;

// A string is returned as is, null becomes an empty text, and any other value becomes its
// description, so a number stored under a key still reads as text.
std::optional<std::string> textOf(const Value& value) {
    if (const std::string* text = value.asString())
        return *text;
    if (value.isNull())
        return std::string();
    return value.description();
}

// The JSON list of a record's key; nothing when the text is not one.
std::optional<Array> listAt(const Value& record, std::string_view key) {
    const std::string* text = record[key].asString();
    if (!text || text->size() < shortestJson)
        return std::nullopt;
    std::optional<Value> parsed = JSONValue(*text);
    if (!parsed || !parsed->isArray())
        return std::nullopt;
    return std::move(parsed->toArray());
}

std::size_t textLength(const Value& record, std::string_view key) {
    const std::string* text = record[key].asString();
    return text ? text->size() : 0;
}

// The first balance record; null when there is none.
Value firstBalance(const Value& record) {
    // Null is returned unless `XB` parses to a list whose first entry is a dictionary; a list
    // starting with anything else gives null even when a later entry is a dictionary.
    std::optional<Array> balances = listAt(record, "XB");
    if (!balances || balances->empty() || !balances->front().isDictionary())
        return Value();
    return std::move(balances->front());
}

} // namespace

// A record without `XI` is left untouched. A non-string, empty or unparsable `XI` is merged as an
// empty list, and "[]" is written when the result cannot be represented as JSON.
void CheckOutRecord::mergeCharges(Dictionary& record) {
    Value* charges = record.find("XI");
    if (!charges)
        return;
    std::optional<Array> items;
    if (const std::string* text = charges->asString(); text && !text->empty()) {
        if (std::optional<Value> parsed = JSONValue(*text); parsed && parsed->isArray())
            items = std::move(parsed->toArray());
    }
    *charges = Value(
        JSONRepresentation(Value(ReceiptCharges::withoutDuplicates(items.value_or(Array())))).value_or("[]"));
}

std::string CheckOutRecord::text(const Value& record, std::string_view key) {
    return textOf(record[key]).value_or(std::string());
}

int CheckOutRecord::status(const Value& record) {
    return TextConversion::integerOf(record["Status"]);
}

std::string CheckOutRecord::resultCode(const Value& record) {
    return text(record, isRoomBill(record) ? "RoomBillStatus" : "CheckoutStatus");
}

QString CheckOutRecord::balanceDue(const Value& record) {
    if (textLength(record, "XB") < shortestJson)
        return QString::fromLatin1(noAmount);
    return dollars(ReceiptCharges::centsOf(firstBalance(record)["BA"]));
}

QString CheckOutRecord::sumDue(const Value& record) {
    if (textLength(record, "XI") < shortestJson)
        return QString::fromLatin1(noAmount);
    // The receipt's own rows and total, so that the board and the receipt never differ.
    const ReceiptCharges charges(record);
    return dollars(charges.totalCents()) + (charges.rows().empty() ? QString() : QStringLiteral("*"));
}

QString CheckOutRecord::resultMessage(const std::string& code, bool roomBill) {
    if (code == "UR")
        return QStringLiteral("Unprocessable request, Please see front desk for further assistance");
    if (code == "FX")
        return QStringLiteral("Guest not allowed this feature, Please see front desk for further assistance");
    if (code == "CD") {
        return roomBill ? QStringLiteral(
                              "Check-out date is note today, Please see front desk for further assistance")
                        : QStringLiteral(
                              "Check-out date is not today, Please see front desk for further assistance");
    }
    return QStringLiteral("Guest not found, Please see front desk for further assistance");
}

bool CheckOutRecord::nothingDue(const Value& record) {
    // Both amounts are compared as shown texts. A sum of "---" with a balance of "$0.00" counts as
    // nothing due, but a balance of "---" does not, since only "$0.00" passes the balance test.
    const QString sum = sumDue(record);
    return (sum == QLatin1String(noAmount) || sum == QLatin1String(zeroAmount)) &&
           balanceDue(record) == QLatin1String(zeroAmount);
}

bool CheckOutRecord::isSettledRefusal(const Value& record) {
    return text(record, "CheckoutStatus") == "FX" && nothingDue(record);
}

std::optional<CheckOutRecord::Viewer> CheckOutRecord::viewerFor(const Value& record) {
    // Any status other than answered opens nothing. A check-out opens its receipt when answered
    // "OK", or with any code while nothing is due; a room bill opens only on "OK".
    if (status(record) != statusAnswered)
        return std::nullopt;
    const bool ok = resultCode(record) == success;
    if (isCheckOut(record) && (ok || nothingDue(record)))
        return Viewer::Receipt;
    if (isRoomBill(record) && ok)
        return Viewer::RoomBill;
    return std::nullopt;
}

std::optional<std::string> CheckOutRecord::confirmationNumber(const Value& record) {
    const Value balance = firstBalance(record);
    const Value& number = balance["G#"];
    if (number.isNull())
        return std::nullopt;
    return textOf(number);
}

CheckOutRecord::Name CheckOutRecord::splitName(const std::string& lastName) {
    const std::size_t comma = lastName.find(',');
    if (comma == std::string::npos)
        return {lastName, {}};
    // The first name is taken to start two characters past the comma. "Smith, Ann" has its comma
    // at 5, so the first name starts at 7 and is "Ann"; for "Smith," or "Smith,A" that position is
    // at or past the end, so the first name is empty.
    const std::size_t first = comma + 2;
    return {lastName.substr(0, comma), first < lastName.size() ? lastName.substr(first) : std::string()};
}

QString CheckOutRecord::dollars(std::int64_t cents) {
    return QStringLiteral("$") + MoneyText::text(cents);
}

QString CheckOutRecord::folioSubject(const QString& lastName, const QString& confirmation) {
    QString subject = QStringLiteral("%1 Conf#%2").arg(lastName, confirmation);
    for (QChar& c : subject) {
        // Every control character, line breaks included, becomes a space: "Smith\nJr" with "1234"
        // gives "Smith Jr Conf#1234".
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    return subject;
}

} // namespace hallwise

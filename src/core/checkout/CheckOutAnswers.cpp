/*
 * Builds the forms a demonstration kiosk posts in place of a property system's reply to a
 * check-out or room bill request. answer draws success or a failure code from the injected random
 * source. On success it takes the charges and balance from the record, or generates them when the
 * record lacks them, and for some room bills it adds an additional-account form. Every random
 * choice goes through draw, which takes the source's result modulo the bound, so a fixed source
 * gives a fixed answer. Charges and balance are compact JSON text built from Value dictionaries
 * and arrays.
 */
#include "checkout/CheckOutAnswers.h"

#include "checkout/CheckOutRecord.h"
#include "net/Endpoints.h"
#include "net/IdentityFields.h"
#include "json/JsonConvenience.h"

namespace hallwise {

namespace {

constexpr const char* confirmation = "134542";
constexpr std::array<const char*, 4> checkOutFailures{"NG", "CD", "FX", "UR"};
// A failed room bill draws only from these two codes; a failed check-out draws from four.
constexpr std::array<const char*, 2> roomBillFailures{"NG", "UR"};

// Six characters: two-digit year, month and day.
std::string dateOf(const QDateTime& time) {
    return time.toString(QStringLiteral("yyMMdd")).toStdString();
}

std::string timeOf(const QDateTime& time) {
    return time.toString(QStringLiteral("HHmmss")).toStdString();
}

// A value that cannot be represented gives an empty string rather than failing the answer.
std::string compact(Value value) {
    return JSONRepresentation(value).value_or(std::string());
}

// An empty text or an empty JSON array both count as no charges, so both get generated ones.
bool carries(const std::string& charges) {
    return !charges.empty() && charges != "[]";
}

} // namespace

CheckOutAnswers::CheckOutAnswers(Random random)
    : m_random(std::move(random)) {}

std::vector<CheckOutAnswers::Form> CheckOutAnswers::answer(const Value& record, const QDateTime& now,
                                                           const Sender& sender) const {
    // Anything that is neither a room bill nor a check-out gets no forms, so nothing is posted.
    const bool roomBill = CheckOutRecord::isRoomBill(record);
    if (!roomBill && !CheckOutRecord::isCheckOut(record))
        return {};
    const std::string room = CheckOutRecord::text(record, "RoomNumber");
    std::string code;
    std::string charges;
    std::string balance;
    // On failure, charges and balance stay empty, but the XI and XB fields are still posted.
    if (succeeds(record)) {
        code = CheckOutRecord::success;
        charges = CheckOutRecord::text(record, "XI");
        std::int64_t sum = 0;
        // When the record brings its own charges, sum stays 0. If its balance is then empty, the
        // generated balance reads "0".
        if (!carries(charges)) {
            Charges generated = generatedCharges(room, now);
            charges = std::move(generated.items);
            sum = generated.sum;
        }
        balance = CheckOutRecord::text(record, "XB");
        if (balance.empty())
            balance = generatedBalance(room, sum, now);
    } else {
        code = roomBill ? roomBillFailures[draw(roomBillFailures.size())]
                        : checkOutFailures[draw(checkOutFailures.size())];
    }
    std::vector<Form> forms{{&Endpoints::checkOutAnswer,
                             {FormField::text("ID", CheckOutRecord::text(record, "ID")),
                              IdentityFields::location(sender.property),
                              FormField::text("RequestType", roomBill ? "RoomBill" : "CheckOut"),
                              FormField::text(roomBill ? "RoomBillStatus" : "CheckoutStatus", code),
                              FormField::text("XI", charges), FormField::text("XB", balance)}}};
    if (roomBill) {
        // 5 and 8 are 2 of the 10 values, so with a uniform source about one room bill in five
        // also gets an additional account.
        const std::uint32_t chance = draw(10);
        if (chance == 5 || chance == 8)
            forms.push_back(additionalAccount(room, sender));
    }
    return forms;
}

// A digit of 6 or 9 fails; a check-out whose balance is already known always succeeds.
bool CheckOutAnswers::succeeds(const Value& record) const {
    // The digit is drawn before the early return, so each call uses exactly one draw whichever
    // branch is taken.
    const std::uint32_t digit = draw(10);
    if (CheckOutRecord::isCheckOut(record) && !CheckOutRecord::text(record, "XB").empty())
        return true;
    return digit != 6 && digit != 9;
}

CheckOutAnswers::Charges CheckOutAnswers::generatedCharges(const std::string& room,
                                                           const QDateTime& now) const {
    // From 2 (draw 0) to 11 (draw 9) items.
    const std::uint32_t count = 2 + draw(10);
    Charges charges;
    charges.items = "[";
    for (std::uint32_t index = 0; index < count; ++index) {
        QDateTime when;
        std::int64_t cents = 0;
        if (index == 0) {
            // The first item always sits at the same offset from now. Only its amount is random.
            when = now.addDays(-3).addSecs(-(5 * 3600 + 19 * 60));
            cents = 199 + draw(2000);
        } else {
            // Each later item is 0 to 2 days, 0 to 9 hours, 0 to 29 minutes and 0 to 39 seconds
            // before now. For example, draws of 2, 9, 29 and 39 place it 2 days and 9:29:39
            // earlier.
            const int days = int(draw(3));
            const int hours = int(draw(10));
            const int minutes = int(draw(30));
            const int seconds = int(draw(40));
            when = now.addDays(-days).addSecs(-(hours * 3600 + minutes * 60 + seconds));
            cents = 499 + draw(2000);
        }
        // Commas go only between items, so one item gives "[{...}]" and the text stays a valid
        // JSON array.
        if (index > 0)
            charges.items += ",";
        charges.items += chargeItem(room, cents, when);
        charges.sum += cents;
    }
    charges.items += "]";
    return charges;
}

std::string CheckOutAnswers::generatedBalance(const std::string& room, std::int64_t sum,
                                              const QDateTime& now) {
    // An array of one dictionary, with BA the total in cents as decimal text. For example, items
    // of 500 and 1000 cents give "1500".
    return compact(Array{Dictionary{{"RN", Value(room)},
                                    {"G#", Value(confirmation)},
                                    {"BA", Value(std::to_string(sum))},
                                    {"DA", Value(dateOf(now))},
                                    {"TI", Value(timeOf(now))}}});
}

std::string CheckOutAnswers::chargeItem(const std::string& room, std::int64_t cents,
                                        const QDateTime& when) const {
    // Each item draws its own description, so the same room gets mixed charges.
    return compact(Dictionary{{"RN", Value(room)},
                              {"G#", Value(confirmation)},
                              {"F#", Value("2")},
                              {"FD", Value("Y")},
                              {"BD", Value(descriptions[draw(descriptions.size())])},
                              {"BI", Value(std::to_string(cents))},
                              {"DC", Value("6040")},
                              {"DA", Value(dateOf(when))},
                              {"TI", Value(timeOf(when))}});
}

CheckOutAnswers::Form CheckOutAnswers::additionalAccount(const std::string& room,
                                                         const Sender& sender) const {
    // The form carries the location, the device identity for the room bill endpoint, a drawn last
    // name and the room.
    return {&Endpoints::roomBillRequest,
            {IdentityFields::location(sender.property),
             IdentityFields::device(Endpoints::roomBillRequest, sender.deviceId),
             FormField::text("LastName", accountNames[draw(accountNames.size())]),
             FormField::text("RoomNumber", room)}};
}

} // namespace hallwise

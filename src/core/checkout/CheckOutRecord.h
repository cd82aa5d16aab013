#pragma once

#include "foundation/Value.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hallwise {

/// A check-out or room bill request as the check-out board holds it, and what the board and its processing
/// read from it: every key a text, in one order; the charges (`XI`, duplicates merged) and the balance
/// (`XB`) as JSON texts; the amounts due as shown, the result's message, the guest's name parts.
class CheckOutRecord {
public:
    /// The record's keys, in the order a record is built.
    static constexpr std::array<std::string_view, 16> keys{
        "ID", "InputTime", "RoomNumber",          "LastName",       "RequestType", "Status",
        "XI", "XB",        "RoomBillStatus",      "CheckoutStatus", "UpdateTime",  "CT",
        "A0", "AutoEmail", "AutoEmailUpdateTime", "ErrorUpdateTime"};

    static constexpr std::string_view checkOutType = "CheckOut";
    static constexpr std::string_view roomBillType = "RoomBill";
    static constexpr std::string_view success = "OK";
    static constexpr int statusNew = 0;
    static constexpr int statusAnswered = 2;
    static constexpr int statusCancelled = 5;
    /// Shown for an amount the record does not carry.
    static constexpr const char* noAmount = "---";
    static constexpr const char* zeroAmount = "$0.00";

    /// `XI` becomes the compact JSON text of its charges with duplicates merged ("[]" when it is empty,
    /// not JSON or no list).
    static void mergeCharges(Dictionary& record);

    static std::string text(const Value& record, std::string_view key);
    static int status(const Value& record);
    static bool isCheckOut(const Value& record) { return text(record, "RequestType") == checkOutType; }
    static bool isRoomBill(const Value& record) { return text(record, "RequestType") == roomBillType; }
    /// The result code of the request's kind (`CheckoutStatus` or `RoomBillStatus`).
    static std::string resultCode(const Value& record);

    /// Both amounts due are read as the receipt reads amounts (`ReceiptCharges::centsOf`).
    /// "BA Due": the first balance record's `BA` in dollars ("$123.45"); "---" when `XB` is shorter than 3
    /// characters.
    static QString balanceDue(const Value& record);
    /// "SUM Due": the receipt's total (`ReceiptCharges`) of the charges marked `FD` "Y" in dollars,
    /// followed by "*" when any counted; "---" when `XI` is shorter than 3 characters.
    static QString sumDue(const Value& record);
    /// The message shown for a result code that is not "OK", for a check-out or a room bill request.
    static QString resultMessage(const std::string& code, bool roomBill);
    /// Nothing is due: a sum of "---" or "$0.00" and a balance of "$0.00".
    static bool nothingDue(const Value& record);
    /// A check-out that failed for a reason the guest may still leave with: "FX" with nothing due.
    static bool isSettledRefusal(const Value& record);

    /// What a tap on an answered request opens.
    enum class Viewer { Receipt, RoomBill };
    /// Only an answered request opens anything: a check-out answered "OK", or refused with any code while
    /// nothing is due, its receipt; a room bill answered "OK", the room bill.
    static std::optional<Viewer> viewerFor(const Value& record);

    /// The `G#` of the first balance record; nothing when there is none.
    static std::optional<std::string> confirmationNumber(const Value& record);
    /// The folio mail's subject, "<last name> Conf#<confirmation number>", on one line: it becomes a mail
    /// header at the mail service, so line breaks and other control characters become spaces.
    static QString folioSubject(const QString& lastName, const QString& confirmation);
    struct Name {
        std::string last;
        std::string first;
    };
    /// "Last, First": split at the first comma (the first name starts two characters after it);
    /// otherwise the whole text is the last name.
    static Name splitName(const std::string& lastName);

    /// Cents as dollars, "$%.2f".
    static QString dollars(std::int64_t cents);
};

} // namespace hallwise

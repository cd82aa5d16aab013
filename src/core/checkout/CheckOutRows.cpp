/*
 * Maps each role of a check-out board row to the value shown for a record. `presenter` pairs the
 * role names with a function that switches on the role and reads the record through
 * `CheckOutRecord` and `TextConversion`. Failed requests are split by kind: a failed room bill
 * puts its message in the notes, while a failed check-out puts it in the note line and also hides
 * the e-mail indicator.
 */
#include "checkout/CheckOutRows.h"

#include "boards/BoardCells.h"
#include "checkout/CheckOutRecord.h"
#include "checkout/DeviceEmail.h"
#include "foundation/TextConversion.h"
#include "runtime/Scheduler.h"

namespace hallwise {

namespace {

// Any type other than room bill counts here, so a record of an unknown type answered with a
// non-"OK" code is treated as a failed check-out.
bool failedCheckOut(const Value& record) {
    return !CheckOutRecord::isRoomBill(record) &&
           CheckOutRecord::status(record) == CheckOutRecord::statusAnswered &&
           CheckOutRecord::resultCode(record) != CheckOutRecord::success;
}

bool failedRoomBill(const Value& record) {
    return CheckOutRecord::isRoomBill(record) &&
           CheckOutRecord::status(record) == CheckOutRecord::statusAnswered &&
           CheckOutRecord::resultCode(record) != CheckOutRecord::success;
}

QString failureMessage(const Value& record) {
    return CheckOutRecord::resultMessage(CheckOutRecord::resultCode(record),
                                         CheckOutRecord::isRoomBill(record));
}

// The icon of a request on its way; the two kinds name it differently.
QString waitingIcon(const Value& record) {
    return CheckOutRecord::isRoomBill(record) ? QStringLiteral("icon-done-Roombill.png")
                                              : QStringLiteral("icon-done-RoomBill.png");
}

// A check-out refused with "FX" while nothing is due still gets the tick.
QString answeredIcon(const Value& record) {
    if (CheckOutRecord::resultCode(record) == CheckOutRecord::success ||
        CheckOutRecord::isSettledRefusal(record))
        return QStringLiteral("vuro-icon-tick.png");
    return QStringLiteral("icon-error.png");
}

QString statusIcon(const Value& record) {
    // Statuses 0, 1 and 3 show the waiting icon. Answered shows a tick or the error icon,
    // cancelled differs by kind, and any other status shows no icon.
    switch (CheckOutRecord::status(record)) {
    case CheckOutRecord::statusNew:
    case 1:
    case 3:
        return waitingIcon(record);
    case CheckOutRecord::statusAnswered:
        return answeredIcon(record);
    case CheckOutRecord::statusCancelled:
        return CheckOutRecord::isRoomBill(record) ? QStringLiteral("icon-error.png")
                                                  : QStringLiteral("icon-canceled.png");
    default:
        return {};
    }
}

QString email(const Value& record) {
    const QString address = TextConversion::displayText(record, "A0");
    return address.isEmpty() ? QString::fromLatin1(deviceEmailAddress) : address;
}

QString requestKind(const Value& record) {
    return CheckOutRecord::isRoomBill(record) ? QStringLiteral("Folio Request")
                                              : TextConversion::displayText(record, "RequestType");
}

QVariant present(const Scheduler& clock, const Value& record, int role) {
    switch (CheckOutRows::Role(role)) {
    case CheckOutRows::RequestTime:
        return BoardCells::dateString(TextConversion::displayText(record, "InputTime"));
    case CheckOutRows::LastName:
        return TextConversion::displayText(record, "LastName");
    case CheckOutRows::RoomNumber:
        return TextConversion::displayText(record, "RoomNumber");
    case CheckOutRows::Email:
        return email(record);
    case CheckOutRows::StatusIcon:
        return statusIcon(record);
    case CheckOutRows::UpdateTime:
        return BoardCells::dateString(TextConversion::displayText(record, "UpdateTime"));
    case CheckOutRows::UpdateTimeShown:
        return BoardCells::updateTimeShown(CheckOutRecord::status(record));
    case CheckOutRows::PmsNotes:
        return failedRoomBill(record) ? failureMessage(record) : TextConversion::displayText(record, "CT");
    case CheckOutRows::BalanceDue:
        return CheckOutRecord::balanceDue(record);
    case CheckOutRows::SumDue:
        return CheckOutRecord::sumDue(record);
    case CheckOutRows::RequestKind:
        return requestKind(record);
    case CheckOutRows::Note:
        return failedCheckOut(record) ? failureMessage(record) : QString();
    case CheckOutRows::EmailShown:
        return !failedCheckOut(record);
    case CheckOutRows::EmailTime:
        // This is the clock's current time, not a time from the record, so it changes only when
        // the role is presented again.
        return clock.currentDateTime().toString(QStringLiteral("MM-dd-yyyy HH:mm:ss"));
    }
    // Reached for a role number outside `Role`, giving an empty value.
    return {};
}

} // namespace

RowPresenter CheckOutRows::presenter(const Scheduler& clock) {
    // The names must stay in the order of `Role`, since a role's number selects its name. The
    // lambda holds the clock by reference, so the clock must outlive the presenter.
    return RowPresenter{{"requestTime", "lastName", "roomNumber", "email", "statusIcon", "updateTime",
                         "updateTimeShown", "pmsNotes", "balanceDue", "sumDue", "requestKind", "note",
                         "emailShown", "emailTime"},
                        [&clock](const Value& record, int role) { return present(clock, record, role); }};
}

} // namespace hallwise

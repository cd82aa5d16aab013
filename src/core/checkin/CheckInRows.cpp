/*
 * Turns one check-in record into the cells of a board row. present() picks the record field for
 * each role and formats it, and presenter() pairs present() with the role names. The position of
 * each name in that list must equal the Role value it stands for, so the names and the enum have
 * to change together.
 */
#include "checkin/CheckInRows.h"

#include "boards/BoardCells.h"
#include "foundation/TextConversion.h"

namespace hallwise {

namespace {

// The int is cast straight to Role, so a role outside the enum matches no case and gets an empty
// QVariant.
QVariant present(const Value& record, int role) {
    switch (CheckInRows::Role(role)) {
    case CheckInRows::DateTime:
        return BoardCells::dateString(TextConversion::displayText(record, "Date_Time"));
    case CheckInRows::GuestName:
        return TextConversion::displayText(record, "Guest_Name");
    case CheckInRows::RoomNumber: {
        const QString room = TextConversion::displayText(record, "roomNumber");
        // An unassigned room shows "-" instead of a blank cell.
        return room.isEmpty() ? QStringLiteral("-") : room;
    }
    case CheckInRows::Email:
        return TextConversion::displayText(record, "email");
    case CheckInRows::StatusIcon:
        // Both status roles read the integer "status" field: this one picks the icon, and
        // UpdateTimeShown decides whether the update time shows.
        return BoardCells::statusIcon(TextConversion::integerOf(record["status"]));
    case CheckInRows::StatusComment:
        return TextConversion::displayText(record, "status_comment");
    case CheckInRows::UpdateTime:
        return BoardCells::dateString(TextConversion::displayText(record, "updateTime"));
    case CheckInRows::UpdateTimeShown:
        return BoardCells::updateTimeShown(TextConversion::integerOf(record["status"]));
    }
    return {};
}

} // namespace

RowPresenter CheckInRows::presenter() {
    // The name at index i serves role i. For example, "email" is at index 3, which is Email, and
    // "updateTimeShown" is at index 7, which is UpdateTimeShown.
    return RowPresenter{{"dateTime", "guestName", "roomNumber", "email", "statusIcon", "statusComment",
                         "updateTime", "updateTimeShown"},
                        present};
}

} // namespace hallwise

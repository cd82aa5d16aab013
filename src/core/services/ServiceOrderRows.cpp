/*
 * Turns one service-order record into the board row's values. present reads the fields by role,
 * and presenter pairs it with the role names, listed in the same order as the Role enum.
 */
#include "services/ServiceOrderRows.h"

#include "foundation/TextConversion.h"

namespace hallwise {

namespace {

const QString completed = QStringLiteral("COMPLETED");
const QString directed = QStringLiteral("DIRECTED");
const QString started = QStringLiteral("STARTED");

// Status is read once up front because three roles derive from it; a role number outside the enum
// falls through the switch to an empty value.
QVariant present(const Value& record, int role) {
    const QString status = TextConversion::displayText(record, "Status");
    switch (ServiceOrderRows::Role(role)) {
    case ServiceOrderRows::RequestTime:
        return TextConversion::displayText(record, "RequestTime");
    case ServiceOrderRows::GuestName:
        // Guest name and room come from entries of the record: Name inside Reservation, ID inside
        // Location.
        return TextConversion::displayText(record["Reservation"], "Name");
    case ServiceOrderRows::RoomNumber:
        return TextConversion::displayText(record["Location"], "ID");
    case ServiceOrderRows::ServiceName:
        return ServiceOrderRows::serviceName(record["IssueID"]);
    case ServiceOrderRows::StatusIcon:
        return ServiceOrderRows::statusIcon(status);
    case ServiceOrderRows::StatusLineShown:
        return ServiceOrderRows::statusLineShown(status);
    case ServiceOrderRows::StatusText:
        return status;
    case ServiceOrderRows::Comment:
        return TextConversion::displayText(record, "Comment");
    }
    return {};
}

} // namespace

const QStringList& ServiceOrderRows::arrayServiceType() {
    static const QStringList names{
        QStringLiteral("Clean the Room"), QStringLiteral("Toothbrush"),  QStringLiteral("More Pillows!"),
        QStringLiteral("No Hot Water"),   QStringLiteral("More Towels"), QStringLiteral("Bring Luggage"),
        QStringLiteral("Bring out car"),
    };
    return names;
}

// IssueID counts from 1: 3 gives index 2, "More Pillows!", while 0 or 8 give an empty name.
QString ServiceOrderRows::serviceName(const Value& issueId) {
    const int n = TextConversion::integerOf(issueId);
    return n >= 1 && n <= arrayServiceType().size() ? arrayServiceType()[n - 1] : QString();
}

QString ServiceOrderRows::statusIcon(const QString& status) {
    if (status == completed)
        return QStringLiteral("icon-done-on");
    if (status == directed)
        return QStringLiteral("icon-new.png");
    // A record without a status counts as in progress, like STARTED.
    if (status == started || status.isEmpty())
        return QStringLiteral("icon-processing.png");
    return {};
}

// Only DIRECTED hides the line, so an unknown or empty status still shows it.
bool ServiceOrderRows::statusLineShown(const QString& status) {
    return status != directed;
}

RowPresenter ServiceOrderRows::presenter() {
    return RowPresenter{{"requestTime", "guestName", "roomNumber", "serviceName", "statusIcon",
                         "statusLineShown", "statusText", "comment"},
                        present};
}

} // namespace hallwise

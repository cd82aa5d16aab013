/*
 * Formats the time and status-icon cells of boards whose records carry a numeric status.
 */
#include "boards/BoardCells.h"

#include "foundation/TextConversion.h"

#include <QDateTime>

namespace hallwise {

QString BoardCells::dateString(const QString& seconds) {
    // An empty text gives an empty cell rather than the time for 0 seconds.
    if (seconds.isEmpty())
        return {};
    return QDateTime::fromSecsSinceEpoch(TextConversion::longLongValue(seconds.toStdString()))
        .toString(QStringLiteral("MM-dd-yyyy HH:mm:ss"));
}

QString BoardCells::statusIcon(int status) {
    switch (status) {
    case statusNew:
        return QStringLiteral("icon-new.png");
    // Statuses 1 and 3 share the processing icon.
    case 1:
    case 3:
        return QStringLiteral("icon-processing.png");
    case statusDone:
        return QStringLiteral("icon-done-on");
    default:
        return {};
    }
}

} // namespace hallwise

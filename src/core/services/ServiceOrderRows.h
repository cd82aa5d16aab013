#pragma once

#include "boards/RowPresenter.h"
#include "foundation/Value.h"

#include <QString>
#include <QStringList>

namespace hallwise {

/// What a row of the services board shows for a service order: its roles, the service name of its
/// `IssueID` and the status icon and status line of its `Status`.
class ServiceOrderRows {
public:
    /// The row roles, in the order of `roleNames`.
    enum Role {
        RequestTime,
        GuestName,
        RoomNumber,
        ServiceName,
        StatusIcon,
        StatusLineShown,
        StatusText,
        Comment,
    };

    /// The housekeeping services in the order of the request screen; `IssueID` n names the n-th.
    static const QStringList& arrayServiceType();
    /// The service name of an `IssueID` 1 to 7; empty for any other value.
    static QString serviceName(const Value& issueId);
    /// The picture of a status ("icon-done-on", "icon-new.png", "icon-processing.png"); empty for a status
    /// the board does not know.
    static QString statusIcon(const QString& status);
    /// Whether the status line (and the two labels beside the icon) shows: hidden for new orders.
    static bool statusLineShown(const QString& status);

    static RowPresenter presenter();
};

} // namespace hallwise

#pragma once

#include "boards/RowPresenter.h"
#include "dining/DiningItemTally.h"
#include "foundation/Value.h"

#include <QString>

namespace hallwise {

/// What a row of the dining board shows for an order: its times, number, destination, menu, total, the
/// status icon and the status line with the order's item counts.
class DiningOrderRows {
public:
    /// The row roles, in the order of `roleNames`.
    enum Role {
        CreatedTime,
        OrderID,
        Destination,
        MenuLabel,
        OrderTotal,
        StatusIcon,
        UpdateTime,
        UpdateTimeShown,
        StatusText,
    };

    /// The status line: the item total, after the completed (2) or processing (1, 3) count.
    static QString statusText(int status, DiningItemTally::Counts counts);
    /// The board label of a menu type code; an unknown code as it is.
    static QString menuLabel(const QString& type);

    /// The rows read the item counts from the tally, which must outlive the rows.
    static RowPresenter presenter(const DiningItemTally& tally);
};

} // namespace hallwise

#pragma once

#include "boards/RowPresenter.h"

namespace hallwise {

/// What a row of a check-in board shows for a check-in: when it was sent, the guest, the room ("-" while
/// none is assigned), the e-mail address, the status icon, the staff's note and the time of the last
/// change (hidden while the check-in is new).
class CheckInRows {
public:
    /// The row roles, in the order of `roleNames`.
    enum Role {
        DateTime,
        GuestName,
        RoomNumber,
        Email,
        StatusIcon,
        StatusComment,
        UpdateTime,
        UpdateTimeShown,
    };

    static RowPresenter presenter();
};

} // namespace hallwise

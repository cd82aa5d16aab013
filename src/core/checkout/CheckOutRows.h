#pragma once

#include "boards/RowPresenter.h"

namespace hallwise {

class Scheduler;

/// What a row of the check-out board shows for a request. Top line: when it was made, the guest's name,
/// room and e-mail address (the kiosk's own when the record has none), the status icon and the e-mail
/// indicator with the time it is shown. Second line: the notes of the property system, the balance and the
/// sum due, and under the icon the last change (not for a new request). Third line: the kind of request
/// and the result's message.
class CheckOutRows {
public:
    /// The row roles, in the order of `roleNames`.
    enum Role {
        RequestTime,
        LastName,
        RoomNumber,
        Email,
        StatusIcon,
        UpdateTime,
        UpdateTimeShown,
        PmsNotes,
        BalanceDue,
        SumDue,
        RequestKind,
        Note,
        EmailShown,
        EmailTime,
    };

    /// The clock gives the time under the e-mail indicator.
    static RowPresenter presenter(const Scheduler& clock);
};

} // namespace hallwise

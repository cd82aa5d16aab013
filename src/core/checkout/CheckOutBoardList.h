#pragma once

#include "boards/ListRequestBoard.h"

namespace hallwise {

class ApplicationIdentity;

/// The check-out board's list: the check-out and room bill requests of this property (`location`), merged
/// by `InputTime`, newest first, those older than 288 hours dropped (whatever `DelayedDisplay` says; "288"
/// is stored there when it is absent), at most 250, stored under `RealTimeStatus`, and asked for with the
/// greatest `UpdateTime` held (with nothing held, the changes of the last 260000 seconds).
class CheckOutBoardList : public ListRequestBoard {
public:
    static constexpr int cap = 250;
    static constexpr int ageLimitHours = 288;
    static constexpr std::string_view storedKey = "RealTimeStatus";

    /// The requests carry the property name of `identity`; `received` sees each answer's records before
    /// they are merged.
    static Kind kind(const ApplicationIdentity& identity,
                     std::function<void(const Array& records)> received = {});
    /// The record of an answer's element, as the board makes it.
    static Value recordOf(Value element);

    using ListRequestBoard::ListRequestBoard;
};

} // namespace hallwise

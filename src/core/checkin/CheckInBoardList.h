#pragma once

#include "boards/ListRequestBoard.h"

#include <string_view>

namespace hallwise {

/// The list of a check-in board: the guests' check-ins or the group check-ins of this site (`location`),
/// merged by `Date_Time`, newest first, those older than `DelayedDisplay` hours dropped, stored, and asked
/// for with `B888` (the newest `updateTime` held) once anything is held. A JSON null becomes an empty text;
/// a key missing in the answer stays missing.
class CheckInBoardList : public ListRequestBoard {
public:
    static constexpr std::string_view identityKey = "Date_Time";

    /// The guests' check-ins (`CheckinStatus`).
    static Kind checkIns();
    /// The group check-ins (`GroupCheckInStatus`): also `firstname` and `lastname`, and `groupDisplay`
    /// "1" in the request.
    static Kind groupCheckIns();

    using ListRequestBoard::ListRequestBoard;
};

} // namespace hallwise

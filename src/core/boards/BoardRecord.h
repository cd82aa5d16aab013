#pragma once

#include "foundation/Value.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace hallwise {

/// One record of a status board as the board works with it: the record itself (shared, never changed
/// once made, so the full list, the displayed list and the model's rows hold it without copies), the
/// identity it is matched and ordered by, its search text (the searched fields, folded once), and its age
/// and change times, read once rather than at every poll.
struct BoardRecord {
    std::shared_ptr<const Value> value;
    std::int64_t identity = 0;
    QString searchText;
    /// The board's age-limit time and change time (seconds since 1970); 0 when the board has none.
    std::int64_t ageTime = 0;
    std::int64_t changeTime = 0;
};

} // namespace hallwise

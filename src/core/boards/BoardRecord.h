#pragma once

#include "foundation/Value.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace hallwise {

/// One record of a status board as the board works with it: the record itself (shared, never changed
/// once made, so the full list, the displayed list and the model's rows hold it without copies), the
/// identity it is matched and ordered by, and its search text (the searched fields, folded once).
struct BoardRecord {
    std::shared_ptr<const Value> value;
    std::int64_t identity = 0;
    QString searchText;
};

} // namespace hallwise

#pragma once

#include <QLoggingCategory>

namespace hallwise {

/// Log category of staff access (levels, log-in and log-out; never the typed text).
Q_DECLARE_LOGGING_CATEGORY(lcStaff)

} // namespace hallwise

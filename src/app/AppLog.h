#pragma once

#include <QLoggingCategory>

namespace hallwise {

/// Log category of the kiosk's start, options and process life.
Q_DECLARE_LOGGING_CATEGORY(lcApp)

} // namespace hallwise

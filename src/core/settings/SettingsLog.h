#pragma once

#include <QLoggingCategory>

namespace hallwise {

/// Log category of the settings store, the settings bundle and the application's identity.
Q_DECLARE_LOGGING_CATEGORY(lcSettings)

} // namespace hallwise

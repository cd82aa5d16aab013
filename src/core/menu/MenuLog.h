#pragma once

#include <QLoggingCategory>

namespace hallwise {

/// Log category of the main menu model and the content update.
Q_DECLARE_LOGGING_CATEGORY(lcMenu)

} // namespace hallwise

#pragma once

#include <QLoggingCategory>

namespace hallwise {

/// Log category of the front desk screen: its gate, its departure list and its check-out requests (never
/// a password, a guest's name or a room number).
Q_DECLARE_LOGGING_CATEGORY(lcFrontDesk)

} // namespace hallwise

#pragma once

#include <QLoggingCategory>

namespace hallwise {

/// Log category of the guest's menus, cart and room upgrade.
Q_DECLARE_LOGGING_CATEGORY(lcGuestDining)

} // namespace hallwise

#pragma once

#include <QLoggingCategory>

namespace hallwise::services {

/// Log category of the simulator's pages: refused requests and records a list could not send (never a
/// field's value, so no guest data or secret).
Q_DECLARE_LOGGING_CATEGORY(lcServicesPages)

} // namespace hallwise::services

/*
 * Defines the settings log category declared in the matching header.
 */
#include "settings/SettingsLog.h"

namespace hallwise {

Q_LOGGING_CATEGORY(lcSettings, "hallwise.settings")

} // namespace hallwise

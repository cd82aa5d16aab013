/*
 * Defines the hallwise.menu logging category that the menu code logs under.
 */
#include "menu/MenuLog.h"

namespace hallwise {

Q_LOGGING_CATEGORY(lcMenu, "hallwise.menu")

} // namespace hallwise

/*
 * Defines the front desk log category, named hallwise.frontdesk, that the header declares.
 */
#include "frontdesk/FrontDeskLog.h"

namespace hallwise {

Q_LOGGING_CATEGORY(lcFrontDesk, "hallwise.frontdesk")

} // namespace hallwise

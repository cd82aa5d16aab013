/*
 * Defines the staff access log category declared in the header.
 */
#include "staff/StaffLog.h"

namespace hallwise {

Q_LOGGING_CATEGORY(lcStaff, "hallwise.staff")

} // namespace hallwise

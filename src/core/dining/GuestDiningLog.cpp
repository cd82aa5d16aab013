/*
 * Defines lcGuestDining under the category name "hallwise.dining.guest".
 */
#include "dining/GuestDiningLog.h"

namespace hallwise {

Q_LOGGING_CATEGORY(lcGuestDining, "hallwise.dining.guest")

} // namespace hallwise

/*
 * Defines the pages' logging category under the name hallwise.services.pages.
 */
#include "ServicesLog.h"

namespace hallwise::services {

Q_LOGGING_CATEGORY(lcServicesPages, "hallwise.services.pages")

} // namespace hallwise::services

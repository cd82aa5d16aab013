#include "AppLog.h"

namespace hallwise {

Q_LOGGING_CATEGORY(lcApp, "hallwise.app")

} // namespace hallwise

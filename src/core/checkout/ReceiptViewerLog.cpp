/*
 * Defines the receipt viewer's log category declared in its header.
 */
#include "checkout/ReceiptViewerLog.h"

namespace hallwise {

Q_LOGGING_CATEGORY(lcReceiptViewer, "hallwise.checkout.viewer")

} // namespace hallwise

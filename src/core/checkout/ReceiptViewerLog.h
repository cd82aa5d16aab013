#pragma once

#include <QLoggingCategory>

namespace hallwise {

/// Log category of the receipt and room bill viewers: their pages and exchanges (never a guest's name,
/// address or charges).
Q_DECLARE_LOGGING_CATEGORY(lcReceiptViewer)

} // namespace hallwise

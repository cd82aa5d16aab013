#pragma once

#include "foundation/Value.h"

#include <QByteArray>
#include <QString>

namespace hallwise {

/// Draws a check-out record's folio (its name, room, charges and balance) as a PDF receipt, in memory:
/// the document never reaches a file. May be called from any thread.
class ReceiptWriter {
public:
    /// The e-mail and on-screen receipt carries the property's logo and repeats its heading on every page;
    /// the print receipt leaves the logo's space blank for letterhead and prints its heading once.
    enum class Layout { Email, Print };

    virtual ~ReceiptWriter() = default;

    /// The PDF document of the record; `propertyName` selects the logo. Empty when it cannot be drawn.
    virtual QByteArray write(const Value& record, Layout layout, const QString& propertyName) const = 0;
};

} // namespace hallwise

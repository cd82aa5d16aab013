#pragma once

#include "checkout/ReceiptLayout.h"
#include "checkout/ReceiptWriter.h"
#include "settings/ApplicationBundle.h"

#include <QImage>

namespace hallwise {

/// Receipts drawn with QPdfWriter into memory: US Letter pages in points (one unit is one point), real text
/// in Liberation Sans (metric-compatible with the tablet's Helvetica) with the fonts embedded, and the
/// property's logo from the application bundle. Safe to call from several threads at once.
class QtReceiptWriter : public ReceiptWriter {
public:
    /// The family of the receipt's text.
    static constexpr const char* fontFamily = "Liberation Sans";

    explicit QtReceiptWriter(ApplicationBundle bundle);

    QByteArray write(const Value& record, Layout layout, const QString& propertyName) const override;

private:
    QImage picture(const QString& name) const;

    ApplicationBundle m_bundle;
};

} // namespace hallwise

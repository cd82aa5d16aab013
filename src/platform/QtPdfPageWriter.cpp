/*
 * Writes a picture into a PDF file as consecutive pages, one page for each band, with each band's
 * rectangle of the picture drawn at the page's top-left corner. The page size is given in points,
 * and the resolution is set to 72 dots per inch, so one picture pixel becomes one point.
 * Constructing a writer also installs the image conversion that the view relies on.
 */
#include "QtPdfPageWriter.h"

#include "ImageVariantConverter.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace hallwise {

namespace {

constexpr int pointsPerInch = 72;

} // namespace

QtPdfPageWriter::QtPdfPageWriter() {
    ImageVariantConverter::install();
}

bool QtPdfPageWriter::writePages(const QString& filePath, const Image& picture,
                                 const std::vector<QRect>& bands, QSize pageSize) const {
    if (picture.isNull() || bands.empty() || pageSize.isEmpty())
        return false;
    QPdfWriter writer(filePath);
    // At 72 dots per inch one device unit is one point, so a 612×792 point page gives the painter
    // 612×792 units and band pixels map one to one.
    writer.setResolution(pointsPerInch);
    writer.setPageLayout(QPageLayout(QPageSize(pageSize, QPageSize::Point, {}, QPageSize::ExactMatch),
                                     QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    // Wraps the picture's pixel buffer as premultiplied 32-bit ARGB rows, each width × 4 bytes
    // long, so `picture` must stay alive while painting.
    const QImage source(reinterpret_cast<const uchar*>(picture.pixels().constData()), picture.width(),
                        picture.height(), picture.width() * int(sizeof(quint32)),
                        QImage::Format_ARGB32_Premultiplied);
    for (std::size_t page = 0; page < bands.size(); ++page) {
        // Beginning the painter already opens the first page, so a new page is started only before
        // the second and later bands.
        if (page > 0 && !writer.newPage())
            return false;
        const QRect& band = bands[page];
        painter.drawImage(QPoint(0, 0), source, band);
    }
    return painter.end();
}

} // namespace hallwise

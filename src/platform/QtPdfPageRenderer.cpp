/*
 * Loads a PDF from memory with QPdfDocument and renders each page at one width onto white. Each
 * page goes to a callback as an Image, and the callback can stop the loop by returning false. The
 * result is false only for a width of zero or less or a document that does not load. Pages whose
 * size comes out empty are skipped.
 */
#include "QtPdfPageRenderer.h"

#include "ImageConversion.h"

#include <QBuffer>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QPdfDocument>

#include <cmath>

namespace hallwise {

namespace {

Q_LOGGING_CATEGORY(lcPdfRender, "hallwise.platform.pdf")

// The largest page picture drawn: a page far taller than wide would otherwise ask for a huge picture.
constexpr int tallestPage = 8192;

QSize pictureSize(QSizeF points, int width) {
    if (points.width() <= 0 || points.height() <= 0)
        return {};
    // Keeps the page's ratio, rounds up and caps at tallestPage. Example: a 595x842 point page at
    // width 1000 gives ceil(1415.13) = 1416.
    const double height = std::ceil(width * points.height() / points.width());
    return {width, int(std::min<double>(height, tallestPage))};
}

// Draws the page over white: pages leave their background transparent.
QImage pageOnWhite(QPdfDocument& document, int page, QSize size) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    const QImage drawn = document.render(page, size);
    QPainter painter(&picture);
    painter.drawImage(0, 0, drawn);
    return picture;
}

} // namespace

bool QtPdfPageRenderer::renderEachPage(const QByteArray& pdf, int width, const PageHandler& onPage) const {
    if (width <= 0)
        return false;
    // QBuffer needs a non-const array, hence the copy. The document is declared after buffer and
    // bytes, so it is destroyed before them.
    QByteArray bytes = pdf;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    if (document.status() != QPdfDocument::Status::Ready) {
        qCWarning(lcPdfRender) << "the document could not be read:" << document.error();
        return false;
    }
    for (int page = 0; page < document.pageCount(); ++page) {
        const QSize size = pictureSize(document.pagePointSize(page), width);
        if (size.isEmpty())
            continue;
        // A false from the handler stops rendering; the result stays true because the document
        // loaded.
        if (!onPage(page, ImageConversion::toImage(pageOnWhite(document, page, size))))
            break;
    }
    return true;
}

} // namespace hallwise

/*
 * Builds one carousel tile as an image. It starts from a transparent canvas of the tile's size,
 * then draws the frame picture or a black rounded rectangle. Next comes the entry's picture,
 * clipped to a rounded area, and last the white titles. The result is converted back to the core
 * Image type. The one-title form draws a single bold title; the two-title form draws two regular
 * titles in bands one above the other.
 */
#include "QtTileMaker.h"

#include "ImageConversion.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace hallwise {

namespace {

// The whole tile's rectangle, used both as the canvas size and as the frame's target.
const QRect tileRect(0, 0, TileMaker::tileWidth, TileMaker::tileHeight);

QPainterPath roundedRect(const QRectF& rect, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

} // namespace

QtTileMaker::QtTileMaker(const Image& frame)
    : m_frame(ImageConversion::toQImage(frame)) {}

QtTileMaker::QtTileMaker(const QString& framePath)
    : m_frame(framePath) {}

Image QtTileMaker::makeImage(const Image& picture, const QString& title) const {
    return compose(picture, {{title, titleRect, true}});
}

Image QtTileMaker::makeImage(const Image& picture, const QString& title1, const QString& title2) const {
    return compose(picture, {{title1, firstTitleRect, false}, {title2, secondTitleRect, false}});
}

Image QtTileMaker::compose(const Image& picture, const std::vector<Title>& titles) const {
    QImage tile(tileRect.size(), QImage::Format_ARGB32_Premultiplied);
    // The canvas starts transparent, so the area outside a rounded frame stays see-through.
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::TextAntialiasing);
    drawFrame(painter);
    drawPicture(painter, picture);
    for (const Title& title : titles)
        drawTitle(painter, title);
    painter.end();
    return ImageConversion::toImage(tile);
}

void QtTileMaker::drawFrame(QPainter& painter) const {
    if (!m_frame.isNull()) {
        painter.drawImage(tileRect, m_frame);
        return;
    }
    // The fallback frame has the same corner radius as the picture's clip.
    painter.fillPath(roundedRect(tileRect, cornerRadius), Qt::black);
}

// Scaled so that the picture covers its whole area; what overflows is cut off evenly on both sides.
void QtTileMaker::drawPicture(QPainter& painter, const Image& picture) {
    // A null picture leaves only the frame and titles.
    if (picture.isNull())
        return;
    const QImage image = ImageConversion::view(picture);
    // The larger of the two ratios covers the area: a 944×395 picture in the 472×395 area has
    // ratios 0.5 and 1.0, so it keeps 944×395 and 236 pixels are cut from each side.
    const qreal scale =
        std::max(qreal(pictureRect.width()) / image.width(), qreal(pictureRect.height()) / image.height());
    const QSizeF drawn(image.width() * scale, image.height() * scale);
    QRectF target(QPointF(), drawn);
    // The scaled picture is centred on the area, so any overflow is split evenly between both
    // sides.
    target.moveCenter(QRectF(pictureRect).center());
    painter.save();
    painter.setClipPath(roundedRect(pictureRect, cornerRadius));
    painter.drawImage(target, image);
    painter.restore();
}

void QtTileMaker::drawTitle(QPainter& painter, const Title& title) {
    // The font is built for each title, and it is sized in pixels so that it does not depend on
    // the device's resolution.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(titlePixelSize);
    font.setBold(title.bold);
    // A title wider than its band is cut short with an ellipsis, so it stays on one line.
    const QString text = QFontMetrics(font).elidedText(title.text, Qt::ElideRight, title.rect.width());
    painter.setFont(font);
    painter.setPen(Qt::white);
    // TextDontClip keeps glyph parts that reach beyond the band's height.
    painter.drawText(title.rect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                     text);
}

} // namespace hallwise

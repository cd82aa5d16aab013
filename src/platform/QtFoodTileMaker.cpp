/*
 * Paints a carousel tile on a transparent QImage of FoodTileMaker's tile size and converts the
 * result to an Image. Layers go bottom to top: the frame, or a rounded ivory card when no frame
 * loaded; then the item picture clipped to rounded corners; then the title and price, each on one
 * elided line.
 */
#include "QtFoodTileMaker.h"

#include "ImageConversion.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace hallwise {

namespace {

const QRect tileRect(0, 0, FoodTileMaker::tileWidth, FoodTileMaker::tileHeight);
const QColor textColour(109, 63, 36);

// Empty text draws nothing. Text wider than the rect is cut with a trailing ellipsis, so it stays
// on one line.
void drawText(QPainter& painter, const QRect& rect, const QString& text, int pixelSize, bool bold) {
    if (text.isEmpty())
        return;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    painter.setFont(font);
    painter.setPen(textColour);
    const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, rect.width());
    painter.drawText(rect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, shown);
}

// Scaled to cover its place; what overflows is cut off evenly.
void drawPicture(QPainter& painter, const Image& picture) {
    if (picture.isNull())
        return;
    const QImage image = ImageConversion::view(picture);
    const QRectF place(QtFoodTileMaker::pictureRect);
    // The larger scale makes the picture cover the whole place. Example: a 958x402 picture in the
    // 479x402 place gives max(0.5, 1.0) = 1.0, so it is drawn centred at 958x402 and loses 239.5
    // px on each side.
    const qreal scale = std::max(place.width() / image.width(), place.height() / image.height());
    QRectF target(QPointF(), QSizeF(image.width() * scale, image.height() * scale));
    target.moveCenter(place.center());
    QPainterPath corners;
    corners.addRoundedRect(place, QtFoodTileMaker::cornerRadius, QtFoodTileMaker::cornerRadius);
    // save and restore keep the rounded clip from limiting the text drawn afterwards.
    painter.save();
    painter.setClipPath(corners);
    painter.drawImage(target, image);
    painter.restore();
}

} // namespace

QtFoodTileMaker::QtFoodTileMaker(const QString& framePath)
    : m_frame(framePath) {}

Image QtFoodTileMaker::makeImage(const Image& picture, const QString& title, const QString& price) const {
    QImage tile(tileRect.size(), QImage::Format_ARGB32_Premultiplied);
    // Starts transparent, so the corners outside the rounded card stay see-through.
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::TextAntialiasing);
    if (m_frame.isNull()) {
        QPainterPath card;
        card.addRoundedRect(QRectF(tileRect), cornerRadius, cornerRadius);
        painter.fillPath(card, QColor(250, 244, 228));
    } else {
        // The frame is stretched over the whole tile, whatever its own size.
        painter.drawImage(tileRect, m_frame);
    }
    drawPicture(painter, picture);
    drawText(painter, titleRect, title, 22, true);
    drawText(painter, priceRect, price, 20, false);
    // The painter is ended before conversion, so all drawing is finished on the image.
    painter.end();
    return ImageConversion::toImage(tile);
}

} // namespace hallwise

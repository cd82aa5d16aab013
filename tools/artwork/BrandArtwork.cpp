/*
 * Draws the brand pictures onto an ArtworkPainter's canvas. emblem is the shared medallion, which
 * welcome, logo and receiptLogo draw first before adding their words. Positions come from fixed
 * pixel offsets or fractions of the canvas, and wordmarks that must fit a width go through
 * ArtworkFonts::fitted. The receipt draws plain ink text, the others engraved gold.
 */
#include "BrandArtwork.h"

#include "ArtworkFonts.h"
#include "ArtworkPainter.h"
#include "ArtworkPalette.h"

#include <QFontMetricsF>
#include <QRadialGradient>

namespace hallwise {

namespace {

QLinearGradient goldAcross(const QRectF& area) {
    // Runs the gold vertically over the area, light on top, so narrowing the area to the glyph
    // height spreads the full ramp over the letters.
    return ArtworkPainter::gold(area.topLeft(), area.bottomLeft());
}

void compassDiamonds(QPainter& painter, const QRectF& area, qreal size) {
    const QPointF centre = area.center();
    const qreal radius = area.width() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(ArtworkPalette::goldLight());
    // Puts one diamond on the circle of the area's half-width at each of north, east, south and
    // west, 2 × size long along its direction and 1.2 × size wide across it.
    for (const QPointF direction : {QPointF(0, -1), QPointF(1, 0), QPointF(0, 1), QPointF(-1, 0)}) {
        const QPointF tip = centre + direction * radius;
        const QPointF side(direction.y() * size * 0.6, -direction.x() * size * 0.6);
        const QPointF points[] = {tip + direction * size, tip + side, tip - direction * size, tip - side};
        painter.drawPolygon(points, 4);
    }
}

} // namespace

void BrandArtwork::emblem(ArtworkPainter& painter, const QRectF& area) {
    // The ring is 6% of the width; e.g. a 112 px area gives 6.72 px, and insetting the disc by it
    // leaves room for the half of the rim stroke that lies outside the disc.
    const qreal ring = area.width() * 0.06;
    const QRectF disc = area.adjusted(ring, ring, -ring, -ring);
    const QPainterPath medallion = ArtworkPainter::ellipse(disc);
    painter.softShadow(medallion, ring, ring * 0.6, 120);
    QRadialGradient body(disc.left() + disc.width() * 0.35, disc.top() + disc.height() * 0.3,
                         disc.width() * 0.8);
    body.setColorAt(0.0, ArtworkPalette::espressoLight());
    body.setColorAt(0.6, ArtworkPalette::espresso());
    body.setColorAt(1.0, ArtworkPalette::espressoDeep());
    painter.fill(medallion, body);
    painter.goldRim(medallion, ring);
    QPainter& p = painter.painter();
    p.save();
    p.setPen(QPen(ArtworkPalette::withAlpha(ArtworkPalette::gold(), 150), qMax<qreal>(0.8, ring / 4)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(disc.adjusted(ring * 1.6, ring * 1.6, -ring * 1.6, -ring * 1.6));
    compassDiamonds(p, disc, ring * 0.9);
    p.restore();
    // The monogram is 56% of the disc height and is centred by engravedText's cap-height rule; the
    // gloss goes last so it also lies over the letter.
    const QFont monogram = ArtworkFonts::wordmark(disc.height() * 0.56);
    painter.engravedText(disc, QStringLiteral("H"), monogram, Qt::AlignCenter, goldAcross(disc));
    painter.gloss(medallion, 0.45, 26);
}

void BrandArtwork::welcome(ArtworkPainter& painter) {
    const QRectF canvas = painter.bounds();
    const qreal emblemSize = 112;
    // Fixed layout: a 112 px emblem centred 8 px from the top, the script word in the band from
    // 124 to 208, and the rule at 232 reaching 118 px to each side.
    emblem(painter, QRectF(canvas.center().x() - emblemSize / 2, 8, emblemSize, emblemSize));
    const QRectF words(0, 124, canvas.width(), 84);
    const QFont script = ArtworkFonts::script(72);
    painter.engravedText(words, QStringLiteral("Welcome"), script, Qt::AlignHCenter | Qt::AlignVCenter,
                         goldAcross(words.adjusted(0, 10, 0, -4)));
    painter.ornamentRule(QPointF(canvas.center().x(), 232), 118,
                         goldAcross(QRectF(0, 226, canvas.width(), 12)));
}

void BrandArtwork::hotelNamePlate(ArtworkPainter& painter) {
    const QRectF canvas = painter.bounds();
    const QString name = QStringLiteral("HALLWISE HOTEL");
    // The name starts at 13 px with 118% letter spacing and shrinks to leave 2 px on each side.
    const QFont font = ArtworkFonts::fitted(ArtworkFonts::wordmark(13, 118), name, canvas.width() - 4);
    painter.engravedText(canvas, name, font, Qt::AlignCenter, goldAcross(canvas.adjusted(0, 3, 0, -3)));
}

void BrandArtwork::productTitle(ArtworkPainter& painter) {
    const QRectF canvas = painter.bounds();
    const QString name = QStringLiteral("HALLWISE");
    const QFont font = ArtworkFonts::wordmark(46, 116);
    const qreal width = QFontMetricsF(font).horizontalAdvance(name);
    painter.engravedText(canvas, name, font, Qt::AlignCenter, goldAcross(canvas.adjusted(0, 14, 0, -14)));
    QPainter& p = painter.painter();
    const qreal y = canvas.center().y();
    // The width is measured with the title's own font, so the side rules stop 16 px short of the
    // letters; small diamonds mark their outer ends, 10 px from the edges.
    const qreal gap = width / 2 + 16;
    p.save();
    p.setPen(QPen(ArtworkPalette::gold(), 1.2));
    p.drawLine(QPointF(10, y), QPointF(canvas.center().x() - gap, y));
    p.drawLine(QPointF(canvas.center().x() + gap, y), QPointF(canvas.right() - 10, y));
    p.setPen(Qt::NoPen);
    p.setBrush(ArtworkPalette::goldLight());
    for (const qreal x : {10.0, canvas.right() - 10}) {
        const QPointF points[] = {{x, y - 4}, {x + 4, y}, {x, y + 4}, {x - 4, y}};
        p.drawPolygon(points, 4);
    }
    p.restore();
}

void BrandArtwork::logo(ArtworkPainter& painter) {
    const QRectF canvas = painter.bounds();
    // The emblem is a square 6 px shorter than the canvas, and the text column starts 10 px to its
    // right; e.g. a 64 px canvas gives a 58 px emblem and a 32 px wordmark before fitting.
    const qreal emblemSize = canvas.height() - 6;
    emblem(painter, QRectF(2, 2, emblemSize, emblemSize));
    const qreal left = emblemSize + 10;
    const QRectF text(left, 0, canvas.width() - left - 2, canvas.height());
    const QString word = QStringLiteral("Hallwise");
    const QFont font =
        ArtworkFonts::fitted(ArtworkFonts::wordmark(canvas.height() * 0.5, 102), word, text.width());
    // The word's box covers the upper 72%, so vertical centring lifts the word above the subtitle,
    // whose box starts at 66% of the height.
    const QRectF wordBox(text.left(), text.top(), text.width(), canvas.height() * 0.72);
    painter.engravedText(wordBox, word, font, Qt::AlignLeft | Qt::AlignVCenter,
                         goldAcross(wordBox.adjusted(0, wordBox.height() * 0.2, 0, -wordBox.height() * 0.2)));
    const QString line = QStringLiteral("LOBBY  CONCIERGE");
    const QFont small = ArtworkFonts::fitted(ArtworkFonts::wordmark(canvas.height() * 0.17, 130), line,
                                             QFontMetricsF(font).horizontalAdvance(word));
    const QRectF lineBox(text.left() + 1, canvas.height() * 0.66, text.width(), canvas.height() * 0.26);
    QPainter& p = painter.painter();
    p.save();
    p.setFont(small);
    p.setPen(ArtworkPalette::withAlpha(ArtworkPalette::ivoryShade(), 220));
    p.drawText(lineBox, Qt::AlignLeft | Qt::AlignVCenter, line);
    p.restore();
}

void BrandArtwork::receiptLogo(ArtworkPainter& painter) {
    const QRectF canvas = painter.bounds();
    const qreal emblemSize = canvas.height() - 4;
    emblem(painter, QRectF(2, 2, emblemSize, emblemSize));
    const qreal left = emblemSize + 12;
    const QRectF name(left, 2, canvas.width() - left - 2, canvas.height() * 0.62);
    const QString hotel = QStringLiteral("ZEDE DEZUR");
    QPainter& p = painter.painter();
    p.save();
    // Printed on white paper: espresso ink rather than the screens' engraved gold.
    p.setPen(ArtworkPalette::espresso());
    p.setFont(ArtworkFonts::fitted(ArtworkFonts::wordmark(canvas.height() * 0.4, 112), hotel, name.width()));
    // Bottom alignment sets the name on the lower edge of its box, which ends about 62% down, just
    // above the second line's box at 66%.
    p.drawText(name, Qt::AlignLeft | Qt::AlignBottom, hotel);
    const QString line = QStringLiteral("HOTEL  ·  GUEST FOLIO");
    p.setPen(ArtworkPalette::goldDark());
    p.setFont(ArtworkFonts::fitted(ArtworkFonts::wordmark(canvas.height() * 0.17, 130), line, name.width()));
    p.drawText(QRectF(left + 1, canvas.height() * 0.66, name.width(), canvas.height() * 0.3),
               Qt::AlignLeft | Qt::AlignVCenter, line);
    p.restore();
}

} // namespace hallwise

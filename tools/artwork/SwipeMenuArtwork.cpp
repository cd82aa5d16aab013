/*
 * Paints the swipe menu's pieces within the painter's bounds: an option tile with a dark plate, an
 * accent glow, an inner gold frame and a centred gold icon; a pill-shaped ivory caption whose font
 * is fitted to the plate; and a translucent dark overlay with a faint lattice.
 */
#include "SwipeMenuArtwork.h"

#include "ArtworkFonts.h"
#include "ArtworkPainter.h"
#include "ArtworkPalette.h"

#include <QRadialGradient>

namespace hallwise {

void SwipeMenuArtwork::option(ArtworkPainter& painter, LineIcon icon, const QColor& accent) {
    const QRectF canvas = painter.bounds();
    const QRectF tile = canvas.adjusted(7, 5, -7, -9);
    const QPainterPath shape = ArtworkPainter::roundedRect(tile, 26);
    painter.darkPlate(shape);
    QRadialGradient glow(tile.center(), tile.width() * 0.46);
    glow.setColorAt(0.0, ArtworkPalette::withAlpha(accent, 150));
    glow.setColorAt(1.0, ArtworkPalette::withAlpha(accent, 0));
    // The accent glow fills only the tile shape and fades to transparent at 46% of the tile's
    // width from its centre, leaving the plate's corners dark.
    painter.fill(shape, glow);
    QPainter& p = painter.painter();
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ArtworkPalette::withAlpha(ArtworkPalette::gold(), 80), 1.0));
    p.drawRoundedRect(tile.adjusted(7, 7, -7, -7), 20, 20);
    p.restore();
    // The icon box is a square 56% of the tile's width, centred on the tile: a 100-unit tile gives
    // a 56-unit box from 22 to 78.
    const qreal side = tile.width() * 0.56;
    const QRectF box(tile.center().x() - side / 2, tile.center().y() - side / 2, side, side);
    LineIconPainter(p).draw(icon, box, LineIconPainter::goldInk());
}

void SwipeMenuArtwork::caption(ArtworkPainter& painter, const QString& text) {
    const QRectF canvas = painter.bounds();
    const QRectF plate = canvas.adjusted(3, 2, -3, -5);
    const QPainterPath shape = ArtworkPainter::roundedRect(plate, plate.height() / 2);
    painter.softShadow(shape, 2.5, 1.5, 110);
    QLinearGradient body(plate.topLeft(), plate.bottomLeft());
    body.setColorAt(0.0, ArtworkPalette::ivory());
    body.setColorAt(1.0, ArtworkPalette::ivoryShade());
    painter.fill(shape, body);
    painter.goldRim(shape, 1.4);
    // The fit width keeps 12 units clear at each end of the plate.
    const QFont font = ArtworkFonts::fitted(ArtworkFonts::wordmark(15, 104), text, plate.width() - 24);
    painter.letterpressText(plate, text, font, Qt::AlignCenter, ArtworkPalette::espresso());
}

void SwipeMenuArtwork::overlay(ArtworkPainter& painter) {
    const QRectF canvas = painter.bounds();
    QRadialGradient shade(canvas.center().x(), canvas.height() * 0.48, canvas.width() * 0.72);
    shade.setColorAt(0.0, ArtworkPalette::withAlpha(ArtworkPalette::espresso(), 170));
    // The overlay grows darker and more opaque toward the edges, from alpha 170 at the centre to
    // 238.
    shade.setColorAt(1.0, ArtworkPalette::withAlpha(ArtworkPalette::espressoDeep(), 238));
    painter.painter().fillRect(canvas, shade);
    painter.lattice(canvas, 48, ArtworkPalette::withAlpha(ArtworkPalette::gold(), 9));
}

} // namespace hallwise

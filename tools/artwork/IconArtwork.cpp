/*
 * Draws an icon button: a dark disc as large as the canvas allows less 6, raised 1 pixel, with a
 * faint gold ring inset 7% and the gold icon in a centred square 56% of the diameter; a 48-square
 * canvas gives a 42 disc and a 23.5 icon.
 */
#include "IconArtwork.h"

#include "ArtworkPainter.h"
#include "ArtworkPalette.h"

namespace hallwise {

void IconArtwork::roundIcon(ArtworkPainter& painter, LineIcon icon) {
    const QRectF canvas = painter.bounds();
    const qreal diameter = qMin(canvas.width(), canvas.height()) - 6;
    const QRectF disc(canvas.center().x() - diameter / 2, canvas.center().y() - diameter / 2 - 1, diameter,
                      diameter);
    painter.darkPlate(ArtworkPainter::ellipse(disc));
    QPainter& p = painter.painter();
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ArtworkPalette::withAlpha(ArtworkPalette::gold(), 70), 1.0));
    const qreal inset = diameter * 0.07;
    p.drawEllipse(disc.adjusted(inset, inset, -inset, -inset));
    p.restore();
    const qreal side = diameter * 0.56;
    const QRectF box(disc.center().x() - side / 2, disc.center().y() - side / 2, side, side);
    LineIconPainter(p).draw(icon, box, LineIconPainter::goldInk());
}

} // namespace hallwise

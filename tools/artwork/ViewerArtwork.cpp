/*
 * Paints the viewer's pieces within the painter's bounds: an ivory panel, a gold pill print button
 * with icon and word, a framed dark count-down box, and a ring spinner. The spinner shapes one
 * tapered dash along the positive x axis and stamps it twelve times around the centre, each copy
 * dimmer than the one before.
 */
#include "ViewerArtwork.h"

#include "ArtworkFonts.h"
#include "ArtworkPainter.h"
#include "ArtworkPalette.h"
#include "LineIconPainter.h"

namespace hallwise {

void ViewerArtwork::panel(ArtworkPainter& painter) {
    painter.ivoryPanel(painter.bounds().adjusted(14, 10, -14, -18), 18);
}

void ViewerArtwork::printButton(ArtworkPainter& painter) {
    const QRectF canvas = painter.bounds();
    const QRectF pill = canvas.adjusted(3, 2, -3, -5);
    painter.goldPlate(ArtworkPainter::roundedRect(pill, pill.height() / 2));
    const qreal side = pill.height() * 0.62;
    // The icon sits 16 in from the pill's left; the word area starts 6 past it and ends 12 short
    // of the pill's right end.
    const QRectF icon(pill.left() + 16, pill.center().y() - side / 2, side, side);
    LineIconPainter(painter.painter()).draw(LineIcon::Printer, icon, ArtworkPalette::espresso());
    const QRectF word(icon.right() + 6, pill.top(), pill.right() - icon.right() - 18, pill.height());
    painter.letterpressText(word, QStringLiteral("Print"), ArtworkFonts::wordmark(18, 104),
                            Qt::AlignHCenter | Qt::AlignVCenter, ArtworkPalette::espressoDeep());
}

void ViewerArtwork::countdownBox(ArtworkPainter& painter) {
    const QRectF canvas = painter.bounds();
    const QRectF box = canvas.adjusted(8, 6, -8, -12);
    painter.darkPlate(ArtworkPainter::roundedRect(box, 20));
    QPainter& p = painter.painter();
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ArtworkPalette::withAlpha(ArtworkPalette::gold(), 90), 1.0));
    p.drawRoundedRect(box.adjusted(7, 7, -7, -7), 14, 14);
    p.restore();
    painter.ornamentRule(QPointF(box.center().x(), box.top() + 24), 60,
                         ArtworkPalette::withAlpha(ArtworkPalette::gold(), 200));
}

void ViewerArtwork::spinner(ArtworkPainter& painter) {
    const QRectF canvas = painter.bounds();
    // The dash runs from half the radius out to the rim, which sits 1.5 inside the smaller
    // half-side; both ends are rounded with quadratic curves.
    const qreal outer = qMin(canvas.width(), canvas.height()) / 2 - 1.5;
    const qreal inner = outer * 0.5;
    QPainterPath dash;
    dash.moveTo(inner, -outer * 0.045);
    dash.lineTo(outer - outer * 0.08, -outer * 0.1);
    dash.quadTo(outer, 0, outer - outer * 0.08, outer * 0.1);
    dash.lineTo(inner, outer * 0.045);
    dash.quadTo(inner - outer * 0.04, 0, inner, -outer * 0.045);
    QPainter& p = painter.painter();
    p.translate(canvas.center());
    const int count = 12;
    for (int index = 0; index < count; ++index) {
        p.save();
        // The trail runs counter-clockwise behind the brightest dash, for a clockwise rotation.
        p.rotate(-90 - 360.0 * index / count);
        const double strength = 1.0 - static_cast<double>(index) / count;
        const QColor colour =
            ArtworkPalette::mix(ArtworkPalette::goldDark(), ArtworkPalette::goldLight(), strength);
        p.fillPath(dash, ArtworkPalette::withAlpha(colour, static_cast<int>(60 + 195 * strength)));
        p.restore();
    }
}

} // namespace hallwise

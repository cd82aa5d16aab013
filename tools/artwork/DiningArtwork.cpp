/*
 * Paints the dining screens' artwork, each static method filling the whole of painter.bounds() in
 * one pass. Most methods follow one pattern: a plate or panel from ArtworkPainter, an accent glow
 * clipped to that plate, then a LineIconPainter icon centred in a square derived from the plate's
 * height. Sizes follow the canvas, except the ornament rule in tileFrame, which sits at a fixed y.
 */
#include "DiningArtwork.h"

#include "ArtworkFonts.h"
#include "ArtworkPainter.h"
#include "ArtworkPalette.h"

#include <QLinearGradient>

#include <QRadialGradient>

namespace hallwise {

void DiningArtwork::tileFrame(ArtworkPainter& painter) {
    painter.ivoryPanel(painter.bounds().adjusted(4, 4, -4, -6), 22);
    const QBrush ornament(ArtworkPalette::withAlpha(ArtworkPalette::gold(), 220));
    // The rule's centre is at a fixed y of 98 pixels, so it keeps its place whatever the canvas
    // height; it is 120 wide.
    painter.ornamentRule(QPointF(painter.bounds().center().x(), 98), 120, ornament);
}

void DiningArtwork::thumbnail(ArtworkPainter& painter, LineIcon icon, const QColor& accent) {
    const QRectF plate = painter.bounds().adjusted(2, 2, -2, -3);
    const QPainterPath shape = ArtworkPainter::roundedRect(plate, 10);
    painter.darkPlate(shape);
    QPainter& p = painter.painter();
    QRadialGradient glow(plate.center(), plate.height() * 0.6);
    glow.setColorAt(0.0, ArtworkPalette::withAlpha(accent, 120));
    glow.setColorAt(1.0, ArtworkPalette::withAlpha(accent, 0));
    p.save();
    // Clipping to the rounded plate keeps the rectangular glow fill out of the plate's corners;
    // save/restore drops the clip again before the icon is drawn.
    p.setClipPath(shape);
    p.fillRect(plate, glow);
    p.restore();
    // The icon square is 70% of the plate height, centred: a 60-high plate gives a 42-unit box.
    // The 1.8 stroke is heavier than the default 1.6.
    const qreal side = plate.height() * 0.7;
    const QRectF box(plate.center().x() - side / 2, plate.center().y() - side / 2, side, side);
    LineIconPainter(p).draw(icon, box, LineIconPainter::goldInk(), 1.8);
}

void DiningArtwork::menuHead(ArtworkPainter& painter) {
    painter.darkPlate(ArtworkPainter::roundedRect(painter.bounds().adjusted(1, 1, -1, -2), 8));
}

void DiningArtwork::dottedRule(ArtworkPainter& painter) {
    QPainter& p = painter.painter();
    const QRectF canvas = painter.bounds();
    const QColor brown(186, 91, 56, 170);
    // Bars 2 wide every 6 pixels from x = 1, each the full canvas height: a 20-wide canvas gets
    // bars at 1, 7, 13 and 19.
    for (qreal x = 1; x < canvas.width(); x += 6)
        p.fillRect(QRectF(x, 0, 2, canvas.height()), brown);
}

void DiningArtwork::categoryButton(ArtworkPainter& painter, LineIcon icon, const QColor& accent,
                                   const QString& caption) {
    const QRectF plate = painter.bounds().adjusted(2, 2, -2, -3);
    const QPainterPath shape = ArtworkPainter::roundedRect(plate, 12);
    painter.darkPlate(shape);
    QPainter& p = painter.painter();
    // A square at the plate's left, inset 8 from its top, left and bottom: a 60-high plate gives a
    // 44-unit square, and the icon inside it is 32 after the further 6 inset.
    const QRectF iconArea(plate.left() + 8, plate.top() + 8, plate.height() - 16, plate.height() - 16);
    QRadialGradient glow(iconArea.center(), iconArea.height() * 0.7);
    glow.setColorAt(0.0, ArtworkPalette::withAlpha(accent, 150));
    glow.setColorAt(1.0, ArtworkPalette::withAlpha(accent, 0));
    p.save();
    p.setClipPath(shape);
    p.fillRect(plate, glow);
    p.restore();
    LineIconPainter(p).draw(icon, iconArea.adjusted(6, 6, -6, -6), LineIconPainter::goldInk(), 1.8);
    // The caption starts 6 right of the icon square and ends 6 before the plate's right edge.
    const QRectF textArea(iconArea.right() + 6, plate.top(), plate.right() - iconArea.right() - 12,
                          plate.height());
    const QFont font = ArtworkFonts::fitted(ArtworkFonts::wordmark(20), caption, textArea.width());
    painter.engravedText(textArea, caption, font, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
                         ArtworkPalette::goldLight());
}

void DiningArtwork::leftShade(ArtworkPainter& painter) {
    const QRectF canvas = painter.bounds();
    QPainter& p = painter.painter();
    QLinearGradient shade(canvas.topLeft(), canvas.topRight());
    shade.setColorAt(0.0, ArtworkPalette::withAlpha(ArtworkPalette::espressoDeep(), 235));
    shade.setColorAt(0.8, ArtworkPalette::withAlpha(ArtworkPalette::espresso(), 200));
    shade.setColorAt(1.0, ArtworkPalette::withAlpha(ArtworkPalette::espresso(), 0));
    p.fillRect(canvas, shade);
    painter.lattice(canvas, 36, ArtworkPalette::withAlpha(ArtworkPalette::gold(), 18));
    // A 2-wide gold line ending at 80% of the right edge's x, where the shade's alpha is still
    // 200, leaving 20 clear at top and bottom.
    p.fillRect(QRectF(canvas.right() * 0.8 - 2, canvas.top() + 20, 2, canvas.height() - 40),
               ArtworkPalette::withAlpha(ArtworkPalette::gold(), 150));
}

void DiningArtwork::itemPicture(ArtworkPainter& painter, LineIcon icon, const QColor& tone) {
    const QRectF canvas = painter.bounds();
    QPainter& p = painter.painter();
    // The light's centre sits left of the middle, at 80% of the centre's x, and 35% of the way
    // down; its radius is 80% of the width.
    QRadialGradient light(canvas.center().x() * 0.8, canvas.height() * 0.35, canvas.width() * 0.8);
    light.setColorAt(0.0, tone.lighter(150));
    light.setColorAt(0.6, tone);
    light.setColorAt(1.0, tone.darker(170));
    p.fillRect(canvas, light);
    painter.lattice(canvas, 40, ArtworkPalette::withAlpha(ArtworkPalette::gold(), 22));
    // The plate is a circle 72% of the canvas height, centred: a 200-high canvas gives 144, and
    // the icon box below is 62% of that, about 89.
    const qreal diameter = canvas.height() * 0.72;
    const QRectF plate(canvas.center().x() - diameter / 2, canvas.center().y() - diameter / 2, diameter,
                       diameter);
    painter.softShadow(ArtworkPainter::ellipse(plate), 10, 6, 90);
    painter.fill(ArtworkPainter::ellipse(plate), ArtworkPalette::ivory());
    painter.goldRim(ArtworkPainter::ellipse(plate), 4);
    const qreal side = diameter * 0.62;
    const QRectF box(plate.center().x() - side / 2, plate.center().y() - side / 2, side, side);
    LineIconPainter(p).draw(icon, box, ArtworkPalette::goldDark(), 1.7);
    // The vignette comes last so it darkens the plate and icon as well as the table.
    painter.vignette(canvas, 90);
}

} // namespace hallwise

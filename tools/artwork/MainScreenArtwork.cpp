/*
 * Paints the main screen's artwork, each method filling painter.bounds() of its own canvas. The
 * bars share one look: a vertical espresso gradient starting from barTop(), a faint gold lattice
 * and a gold band from goldTrim, placed at the bottom of the top bar and the top of the bottom
 * bar. Tabs and menu plates are rounded shapes intersected with their rectangle so only the right
 * corners stay round. Most sizes follow the canvas; the tile frame's ornament rule and the upgrade
 * button's caption are fixed.
 */
#include "MainScreenArtwork.h"

#include "ArtworkFonts.h"
#include "ArtworkPainter.h"
#include "ArtworkPalette.h"
#include "LineIconPainter.h"

#include <QRadialGradient>

namespace hallwise {

namespace {

QColor barTop() {
    // The top colour shared by background, topBar and bottomBar, so their gradients start alike.
    return ArtworkPalette::mix(ArtworkPalette::espressoLight(), ArtworkPalette::espresso(), 0.4);
}

// A band of polished gold from `top` to `top + height`, across the whole width.
void goldTrim(ArtworkPainter& painter, qreal top, qreal height) {
    const QRectF band(0, top, painter.bounds().width(), height);
    QPainter& p = painter.painter();
    p.fillRect(band, ArtworkPainter::gold(band.topLeft(), band.bottomLeft()));
    // A 0.8-high highlight on the band's top edge and a 0.8-high dark line on its bottom give the
    // gold its bevel.
    p.fillRect(QRectF(0, top, band.width(), 0.8),
               ArtworkPalette::withAlpha(ArtworkPalette::goldLight(), 200));
    p.fillRect(QRectF(0, top + height - 0.8, band.width(), 0.8), ArtworkPalette::goldDark());
}

} // namespace

void MainScreenArtwork::background(ArtworkPainter& painter) {
    const QRectF canvas = painter.bounds();
    QLinearGradient wall(canvas.topLeft(), canvas.bottomLeft());
    wall.setColorAt(0.0, barTop());
    wall.setColorAt(0.55, ArtworkPalette::espresso());
    wall.setColorAt(1.0, ArtworkPalette::espressoDeep());
    painter.painter().fillRect(canvas, wall);
    // Centred 80 pixels above the canvas, so only the glow's lower part reaches the top of the
    // screen.
    QRadialGradient glow(canvas.center().x(), -80, canvas.width() * 0.7);
    glow.setColorAt(0.0, ArtworkPalette::withAlpha(ArtworkPalette::gold(), 80));
    glow.setColorAt(1.0, ArtworkPalette::withAlpha(ArtworkPalette::gold(), 0));
    painter.painter().fillRect(canvas, glow);
    painter.lattice(canvas, 48, ArtworkPalette::withAlpha(ArtworkPalette::gold(), 14));
    painter.vignette(canvas, 130);
}

void MainScreenArtwork::topBar(ArtworkPainter& painter) {
    const QRectF canvas = painter.bounds();
    // The bottom 7 pixels hold the 4-high gold trim and the 3-high shadow under it: a 60-high
    // canvas gets a body of 0–53, trim 53–57 and shadow 57–60.
    const qreal trim = canvas.height() - 7;
    const QRectF body(0, 0, canvas.width(), trim);
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0.0, barTop());
    shade.setColorAt(0.6, ArtworkPalette::espresso());
    shade.setColorAt(1.0, ArtworkPalette::espressoDeep());
    QPainter& p = painter.painter();
    p.fillRect(body, shade);
    painter.lattice(body, 28, ArtworkPalette::withAlpha(ArtworkPalette::gold(), 12));
    p.fillRect(QRectF(0, 0, canvas.width(), 1), QColor(255, 255, 255, 30));
    goldTrim(painter, trim, 4);
    QLinearGradient fall(QPointF(0, trim + 4), QPointF(0, canvas.height()));
    fall.setColorAt(0.0, QColor(0, 0, 0, 150));
    fall.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(0, trim + 4, canvas.width(), 3), fall);
}

void MainScreenArtwork::topBarTextFill(ArtworkPainter& painter) {
    const QRectF canvas = painter.bounds();
    QLinearGradient metal(canvas.topLeft(), canvas.bottomLeft());
    metal.setColorAt(0.0, ArtworkPalette::goldLight());
    metal.setColorAt(0.4, ArtworkPalette::mix(ArtworkPalette::goldLight(), ArtworkPalette::gold(), 0.5));
    metal.setColorAt(0.62, ArtworkPalette::gold());
    metal.setColorAt(1.0, ArtworkPalette::mix(ArtworkPalette::gold(), ArtworkPalette::goldDark(), 0.6));
    QPainter& p = painter.painter();
    p.fillRect(canvas, metal);
    // Brushed diagonal strokes with a period that divides the tile, so that the tile repeats seamlessly.
    p.setPen(QPen(QColor(255, 255, 255, 28), 1.0));
    const int period = 8;
    // Lines at 45°, each from (offset, 0) to (offset + height, height); starting offset at minus
    // the height lets lines that begin left of the tile still cover its lower-left corner.
    for (int offset = -static_cast<int>(canvas.height()); offset <= canvas.width(); offset += period)
        p.drawLine(QPointF(offset, 0), QPointF(offset + canvas.height(), canvas.height()));
}

void MainScreenArtwork::bottomBar(ArtworkPainter& painter) {
    const QRectF canvas = painter.bounds();
    QLinearGradient shade(canvas.topLeft(), canvas.bottomLeft());
    shade.setColorAt(0.0, barTop());
    shade.setColorAt(0.5, ArtworkPalette::espresso());
    shade.setColorAt(1.0, ArtworkPalette::espressoDeep());
    QPainter& p = painter.painter();
    p.fillRect(canvas, shade);
    painter.lattice(canvas, 28, ArtworkPalette::withAlpha(ArtworkPalette::gold(), 10));
    goldTrim(painter, 0, 4);
    // A dark line then a faint light one just under the 4-high trim mark the edge where gold meets
    // espresso.
    p.fillRect(QRectF(0, 4, canvas.width(), 1), QColor(0, 0, 0, 110));
    p.fillRect(QRectF(0, 5, canvas.width(), 1), QColor(255, 255, 255, 18));
}

void MainScreenArtwork::slidingMenuButton(ArtworkPainter& painter) {
    const QRectF canvas = painter.bounds();
    const QRectF pill = canvas.adjusted(3, 2, -3, -5);
    // A radius of half the height makes both ends fully round.
    painter.darkPlate(ArtworkPainter::roundedRect(pill, pill.height() / 2));
    const qreal side = pill.height() * 0.7;
    const QRectF box(pill.center().x() - side / 2, pill.center().y() - side / 2, side, side);
    LineIconPainter(painter.painter()).draw(LineIcon::MenuLines, box, LineIconPainter::goldInk());
}

void MainScreenArtwork::checkInButton(ArtworkPainter& painter, bool selected) {
    const QRectF canvas = painter.bounds();
    const QRectF plate = canvas.adjusted(4, 3, -4, -5);
    const QPainterPath shape = ArtworkPainter::roundedRect(plate, 12);
    const qreal side = plate.height() * 0.74;
    const QRectF box(plate.center().x() - side / 2, plate.center().y() - side / 2, side, side);
    LineIconPainter icon(painter.painter());
    // Selected inverts the colours: a gold plate with a plain espresso icon instead of the gold
    // icon on a dark plate; the icon box is the same in both.
    if (selected) {
        painter.goldPlate(shape);
        icon.draw(LineIcon::KeyCard, box, ArtworkPalette::espresso());
    } else {
        painter.darkPlate(shape);
        icon.draw(LineIcon::KeyCard, box, LineIconPainter::goldInk());
    }
}

void MainScreenArtwork::leftTab(ArtworkPainter& painter, const QColor& colour) {
    const QRectF canvas = painter.bounds();
    const qreal radius = 12;
    QPainterPath rounded;
    // The rectangle starts 24 left of the canvas, so its left corners fall outside and the
    // intersection below leaves a tab rounded only on the right; its right edge is at width − 2.
    rounded.addRoundedRect(QRectF(-radius * 2, 2, canvas.width() - 2 + radius * 2, canvas.height() - 5),
                           radius, radius);
    QPainterPath visible;
    visible.addRect(canvas);
    const QPainterPath tab = rounded.intersected(visible);
    painter.softShadow(tab, 2, 1.5, 90);
    QLinearGradient body(canvas.topLeft(), canvas.bottomLeft());
    body.setColorAt(0.0, colour.lighter(135));
    body.setColorAt(0.5, colour);
    body.setColorAt(1.0, colour.darker(150));
    painter.fill(tab, body);
    painter.gloss(tab, 0.48, 80);
    QPainter& p = painter.painter();
    p.save();
    p.setClipPath(tab);
    p.setBrush(Qt::NoBrush);
    // The 2-wide gold outline follows the full rounded shape but is clipped to the tab, so only
    // its inner half shows and its left side is never drawn.
    p.setPen(QPen(ArtworkPainter::gold(QPointF(0, 2), QPointF(0, canvas.height() - 3)), 2.0));
    p.drawPath(rounded);
    p.restore();
}

void MainScreenArtwork::menuPlate(ArtworkPainter& painter, const QColor& colour) {
    const QRectF canvas = painter.bounds();
    const QRectF plate = canvas.adjusted(0, 3, -3, -4);
    QPainterPath rounded;
    // As in leftTab, extending 10 to the left puts the left corners outside the plate, leaving it
    // square on the left and rounded on the right.
    rounded.addRoundedRect(plate.adjusted(-10, 0, 0, 0), 9, 9);
    QPainterPath visible;
    visible.addRect(plate);
    const QPainterPath shape = rounded.intersected(visible);
    const QColor tint = ArtworkPalette::mix(ArtworkPalette::ivory(), colour, 0.16);
    // Across the plate: transparent at the left edge, a half-opaque blend at 8%, then the
    // near-opaque tint from 22% to the right end.
    QLinearGradient fade(plate.topLeft(), plate.topRight());
    fade.setColorAt(0.0, ArtworkPalette::withAlpha(colour, 0));
    fade.setColorAt(0.08, ArtworkPalette::withAlpha(ArtworkPalette::mix(colour, tint, 0.55), 150));
    fade.setColorAt(0.22, ArtworkPalette::withAlpha(tint, 228));
    fade.setColorAt(1.0, ArtworkPalette::withAlpha(tint, 245));
    painter.fill(shape, fade);
    QLinearGradient sheen(plate.topLeft(), plate.bottomLeft());
    sheen.setColorAt(0.0, QColor(255, 255, 255, 90));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    sheen.setColorAt(1.0, ArtworkPalette::withAlpha(colour, 40));
    painter.fill(shape, sheen);
    // An 8-wide colour band at the plate's left, with a 1.2-wide gold line along its right side.
    const QRectF edge(plate.left(), plate.top(), 8, plate.height());
    QLinearGradient band(edge.topLeft(), edge.bottomLeft());
    band.setColorAt(0.0, colour.lighter(130));
    band.setColorAt(1.0, colour.darker(135));
    QPainter& p = painter.painter();
    p.fillRect(edge, band);
    p.fillRect(QRectF(edge.right(), plate.top(), 1.2, plate.height()), ArtworkPalette::gold());
    QLinearGradient rule(plate.topLeft(), plate.topRight());
    rule.setColorAt(0.0, ArtworkPalette::withAlpha(ArtworkPalette::gold(), 0));
    rule.setColorAt(0.4, ArtworkPalette::withAlpha(ArtworkPalette::gold(), 230));
    rule.setColorAt(1.0, ArtworkPalette::gold());
    // The gold rule fades in from the left and stops 6 short of the right edge; the 3-high shadow
    // below it fits in the 4 pixels left under the plate.
    p.fillRect(QRectF(plate.left(), plate.bottom() - 1.2, plate.width() - 6, 1.2), rule);
    p.fillRect(QRectF(plate.left(), plate.bottom(), plate.width(), 3), QColor(0, 0, 0, 45));
}

void MainScreenArtwork::subMenuRow(ArtworkPainter& painter) {
    const QRectF canvas = painter.bounds();
    QLinearGradient shade(canvas.topLeft(), canvas.bottomLeft());
    shade.setColorAt(0.0, ArtworkPalette::withAlpha(ArtworkPalette::espressoLight(), 205));
    shade.setColorAt(0.45, ArtworkPalette::withAlpha(ArtworkPalette::espresso(), 200));
    shade.setColorAt(1.0, ArtworkPalette::withAlpha(ArtworkPalette::espressoDeep(), 215));
    QPainter& p = painter.painter();
    p.fillRect(canvas, shade);
    p.fillRect(QRectF(0, 0, canvas.width(), 1), QColor(255, 255, 255, 26));
}

void MainScreenArtwork::dottedLine(ArtworkPainter& painter) {
    const QRectF canvas = painter.bounds();
    QPainter& p = painter.painter();
    p.setPen(Qt::NoPen);
    p.setBrush(ArtworkPalette::gold());
    const qreal dot = canvas.height();
    // Dot diameter is the canvas height and dots repeat every 2.5 diameters; the loop stops before
    // a dot would cross the right edge. A 4-high, 30-wide canvas gets dots at 1, 11 and 21.
    for (qreal x = 1; x + dot <= canvas.width(); x += dot * 2.5)
        p.drawEllipse(QRectF(x, 0, dot, dot));
}

void MainScreenArtwork::tileFrame(ArtworkPainter& painter) {
    const QRectF canvas = painter.bounds();
    const QPainterPath frame = ArtworkPainter::roundedRect(canvas, 24);
    QLinearGradient black(canvas.topLeft(), canvas.bottomLeft());
    black.setColorAt(0.0, QColor(34, 28, 24));
    black.setColorAt(0.25, QColor(10, 8, 7));
    black.setColorAt(1.0, QColor(0, 0, 0));
    painter.fill(frame, black);
    painter.gloss(frame, 0.2, 22);
    QPainter& p = painter.painter();
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ArtworkPainter::gold(canvas.topLeft(), canvas.bottomRight()), 1.6));
    p.drawRoundedRect(canvas.adjusted(6, 6, -6, -6), 19, 19);
    p.restore();
    // Fixed y of 97 and width 170, whatever the canvas size.
    painter.ornamentRule(QPointF(canvas.center().x(), 97), 170,
                         ArtworkPalette::withAlpha(ArtworkPalette::gold(), 200));
}

void MainScreenArtwork::roomUpgradeButton(ArtworkPainter& painter) {
    const QRectF canvas = painter.bounds();
    const QRectF pill = canvas.adjusted(4, 3, -4, -7);
    painter.goldPlate(ArtworkPainter::roundedRect(pill, pill.height() / 2));
    const QString text = QStringLiteral("Request Room Upgrade");
    // The caption's font begins at wordmark(15, 100) and is fitted to the pill's width less 28.
    const QFont font = ArtworkFonts::fitted(ArtworkFonts::wordmark(15, 100), text, pill.width() - 28);
    painter.letterpressText(pill, text, font, Qt::AlignCenter, ArtworkPalette::espressoDeep());
}

} // namespace hallwise

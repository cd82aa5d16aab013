/*
 * Builds each line icon as a QPainterPath on a 24-unit grid and draws it scaled into a caller's
 * rectangle. draw maps the grid onto the rectangle, strokes the path chosen by strokes() with a
 * round-capped pen, then fills the extra dots chosen by dots() with the same ink. The shape
 * builders in the anonymous namespace use the small line, circle and box helpers, and their
 * coordinates are literal grid positions. Because the pen and brush are set after scaling, stroke
 * widths and goldInk's gradient are in grid units too.
 */
#include "LineIconPainter.h"

#include "ArtworkPalette.h"

#include <QLinearGradient>
#include <QPolygonF>
#include <QtMath>

namespace hallwise {

namespace {

// Side of the square grid every icon path is laid out on; draw divides the target rectangle by
// this.
constexpr qreal kGrid = 24.0;

void line(QPainterPath& path, qreal x1, qreal y1, qreal x2, qreal y2) {
    // Each segment starts a new subpath with moveTo, so consecutive calls never join into one
    // polyline.
    path.moveTo(x1, y1);
    path.lineTo(x2, y2);
}

void circle(QPainterPath& path, qreal cx, qreal cy, qreal radius) {
    path.addEllipse(QPointF(cx, cy), radius, radius);
}

void box(QPainterPath& path, qreal x, qreal y, qreal w, qreal h, qreal radius) {
    path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
}

QPainterPath house() {
    QPainterPath p;
    // Roof, then walls, then door: three separate open subpaths.
    p.moveTo(3, 11.5);
    p.lineTo(12, 4);
    p.lineTo(21, 11.5);
    p.moveTo(5.5, 10);
    p.lineTo(5.5, 20);
    p.lineTo(18.5, 20);
    p.lineTo(18.5, 10);
    p.moveTo(10, 20);
    p.lineTo(10, 15);
    p.lineTo(14, 15);
    p.lineTo(14, 20);
    return p;
}

QPainterPath phone() {
    QPainterPath p;
    p.moveTo(3.5, 10.5);
    // Handset: the top arc and its inner curve close into one outline; the base is a second closed
    // subpath with a dial circle.
    p.cubicTo(3.5, 4.5, 20.5, 4.5, 20.5, 10.5);
    p.lineTo(16.5, 10.5);
    p.lineTo(16, 8.6);
    p.cubicTo(13.5, 7.8, 10.5, 7.8, 8, 8.6);
    p.lineTo(7.5, 10.5);
    p.closeSubpath();
    p.moveTo(8, 12);
    p.lineTo(16, 12);
    p.lineTo(19.5, 19.5);
    p.lineTo(4.5, 19.5);
    p.closeSubpath();
    circle(p, 12, 15.8, 2.1);
    return p;
}

QPainterPath menuLines() {
    QPainterPath p;
    for (qreal y : {7.0, 12.0, 17.0})
        line(p, 5, y, 19, y);
    return p;
}

QPainterPath keyCard() {
    QPainterPath p;
    box(p, 3, 5.5, 18, 13, 2.2);
    circle(p, 8, 12, 2.3);
    line(p, 10.3, 12, 17.5, 12);
    line(p, 15, 12, 15, 14.5);
    line(p, 17.5, 12, 17.5, 14.5);
    return p;
}

QPainterPath broom() {
    QPainterPath p;
    line(p, 19, 3, 13.4, 11.6);
    p.moveTo(9.6, 10.2);
    p.lineTo(16, 13.8);
    p.lineTo(12.6, 21);
    p.lineTo(4, 16.6);
    p.closeSubpath();
    line(p, 7.6, 18.4, 11.2, 12.2);
    line(p, 10.3, 19.8, 13.6, 13.4);
    return p;
}

QPainterPath serviceBell() {
    QPainterPath p;
    p.moveTo(5, 16.5);
    p.cubicTo(5, 11.5, 8, 9, 12, 9);
    p.cubicTo(16, 9, 19, 11.5, 19, 16.5);
    box(p, 3, 16.5, 18, 3, 1.2);
    line(p, 12, 9, 12, 6.2);
    line(p, 10.2, 6.2, 13.8, 6.2);
    line(p, 4.2, 6.8, 5.8, 8.4);
    line(p, 19.8, 6.8, 18.2, 8.4);
    return p;
}

QPainterPath calendar() {
    QPainterPath p;
    box(p, 4, 6, 16, 14, 2.2);
    line(p, 4, 10.5, 20, 10.5);
    line(p, 8.5, 4, 8.5, 7.8);
    line(p, 15.5, 4, 15.5, 7.8);
    p.moveTo(9, 15.4);
    p.lineTo(11.2, 17.4);
    p.lineTo(15.2, 13.4);
    return p;
}

QPainterPath globe() {
    QPainterPath p;
    circle(p, 12, 12, 8.5);
    p.addEllipse(QPointF(12, 12), 3.8, 8.5);
    line(p, 3.5, 12, 20.5, 12);
    line(p, 5.2, 7.6, 18.8, 7.6);
    line(p, 5.2, 16.4, 18.8, 16.4);
    return p;
}

QPainterPath building() {
    QPainterPath p;
    box(p, 6, 4, 12, 16, 1.2);
    line(p, 3.5, 20, 20.5, 20);
    p.moveTo(10.5, 20);
    p.lineTo(10.5, 16.5);
    p.lineTo(13.5, 16.5);
    p.lineTo(13.5, 20);
    return p;
}

QPainterPath mapPin() {
    QPainterPath p;
    p.moveTo(12, 20.5);
    p.cubicTo(8, 16, 5.5, 13, 5.5, 9.8);
    // The arc's rectangle is centred on (12, 9.8) with radius 6.5; starting at 180° and sweeping
    // -180° runs from the left point over the top to the right, and the path already stands at
    // that start point so no joining line is added.
    p.arcTo(QRectF(5.5, 3.3, 13, 13), 180, -180);
    p.cubicTo(18.5, 13, 16, 16, 12, 20.5);
    circle(p, 12, 9.8, 2.4);
    return p;
}

QPainterPath golfFlag() {
    QPainterPath p;
    line(p, 10, 19, 10, 3.5);
    p.moveTo(10, 3.5);
    p.lineTo(18, 6.5);
    p.lineTo(10, 9.5);
    // A flat ellipse under the pole for the ground.
    p.addEllipse(QPointF(11, 19.2), 7, 1.8);
    return p;
}

QPainterPath monitor() {
    QPainterPath p;
    box(p, 3, 4.5, 18, 12, 1.8);
    line(p, 12, 16.5, 12, 19.5);
    line(p, 8, 19.5, 16, 19.5);
    line(p, 9, 13, 14.5, 7.5);
    p.moveTo(10.8, 7.5);
    p.lineTo(14.5, 7.5);
    p.lineTo(14.5, 11.2);
    return p;
}

QPainterPath cutlery() {
    QPainterPath p;
    for (qreal x : {5.5, 8.0, 10.5})
        line(p, x, 3.5, x, 7.5);
    p.moveTo(5.5, 7.5);
    p.cubicTo(5.5, 10.3, 10.5, 10.3, 10.5, 7.5);
    line(p, 8, 9.6, 8, 20.5);
    p.moveTo(16.5, 20.5);
    p.lineTo(16.5, 3.5);
    p.cubicTo(19.2, 5, 19.4, 10, 18.8, 12.5);
    p.lineTo(16.5, 12.5);
    return p;
}

QPainterPath cloche() {
    QPainterPath p;
    p.moveTo(4, 16.5);
    p.cubicTo(4, 10.5, 8, 7.8, 12, 7.8);
    p.cubicTo(16, 7.8, 20, 10.5, 20, 16.5);
    line(p, 2.5, 16.5, 21.5, 16.5);
    line(p, 5.5, 19.5, 18.5, 19.5);
    circle(p, 12, 6.2, 1.4);
    p.moveTo(7.5, 13.2);
    p.cubicTo(8.2, 11.6, 9.4, 10.6, 10.8, 10.2);
    return p;
}

QPainterPath menuCard() {
    QPainterPath p;
    p.moveTo(15, 9);
    p.lineTo(15, 3.5);
    p.lineTo(4, 3.5);
    p.lineTo(4, 20.5);
    p.lineTo(9.5, 20.5);
    line(p, 7, 8, 12, 8);
    line(p, 7, 11.5, 11, 11.5);
    line(p, 7, 15, 9, 15);
    // A pencil over the card's corner as a closed slanted outline; the card's own outline is left
    // open where the pencil crosses it.
    p.moveTo(20.5, 10.5);
    p.lineTo(13, 18);
    p.lineTo(12, 21);
    p.lineTo(15, 20);
    p.lineTo(22.5, 12.5);
    p.closeSubpath();
    return p;
}

// A clipboard of status lines: the manager's boards.
QPainterPath clipboard() {
    QPainterPath p;
    box(p, 5, 5, 14, 16.5, 2);
    box(p, 9, 3, 6, 3.5, 1);
    line(p, 8.5, 11, 15.5, 11);
    line(p, 8.5, 14.5, 15.5, 14.5);
    line(p, 8.5, 18, 13, 18);
    return p;
}

QPainterPath gear() {
    QPainterPath p;
    QPolygonF outline;
    const int teeth = 8;
    for (int tooth = 0; tooth < teeth; ++tooth) {
        // Eight teeth at 45° spacing; half is 22.5°, so each tooth's root corners lie at ±0.95
        // half (about ±21.4°) on radius 6.4 and its tip corners at ±0.45 half (about ±10.1°) on
        // radius 8.8.
        const qreal centre = 2 * M_PI * tooth / teeth;
        const qreal half = M_PI / teeth;
        const qreal radii[] = {6.4, 8.8, 8.8, 6.4};
        const qreal angles[] = {centre - half * 0.95, centre - half * 0.45, centre + half * 0.45,
                                centre + half * 0.95};
        for (int corner = 0; corner < 4; ++corner)
            outline << QPointF(12 + radii[corner] * qCos(angles[corner]),
                               12 + radii[corner] * qSin(angles[corner]));
    }
    // Appending the first point closes the 32-point outline, so the stroke also joins the last
    // tooth to the first.
    outline << outline.first();
    p.addPolygon(outline);
    circle(p, 12, 12, 2.8);
    return p;
}

QPainterPath padlock() {
    QPainterPath p;
    p.moveTo(8, 11);
    p.lineTo(8, 8);
    // Shackle: a radius-4 arc over (12, 8) from the left leg, clockwise over the top to the right
    // leg.
    p.arcTo(QRectF(8, 4, 8, 8), 180, -180);
    p.lineTo(16, 11);
    box(p, 4.5, 11, 15, 9.5, 2.2);
    return p;
}

QPainterPath printer() {
    QPainterPath p;
    p.moveTo(7, 9);
    p.lineTo(7, 3.5);
    p.lineTo(17, 3.5);
    p.lineTo(17, 9);
    p.moveTo(7, 17);
    p.lineTo(4.5, 17);
    // Each 3-by-3 rectangle gives a corner of radius 1.5 on the printer body; the left side is
    // drawn as its own subpath from (3, 10.5).
    p.arcTo(QRectF(3, 9, 3, 3), 180, -90);
    p.lineTo(19.5, 9);
    p.arcTo(QRectF(18, 9, 3, 3), 90, -90);
    p.lineTo(21, 15.5);
    p.arcTo(QRectF(18, 14, 3, 3), 0, -90);
    p.lineTo(17, 17);
    p.moveTo(3, 10.5);
    p.lineTo(3, 15.5);
    p.arcTo(QRectF(3, 14, 3, 3), 180, 90);
    box(p, 7, 13.5, 10, 7, 0.8);
    return p;
}

QPainterPath cross() {
    QPainterPath p;
    line(p, 7, 7, 17, 17);
    line(p, 17, 7, 7, 17);
    return p;
}

QPainterPath magnifier(bool plus) {
    QPainterPath p;
    circle(p, 10.5, 10.5, 6.2);
    line(p, 15, 15, 20.5, 20.5);
    line(p, 7.8, 10.5, 13.2, 10.5);
    // The vertical bar turns the minus into a plus; ZoomOut keeps only the horizontal bar.
    if (plus)
        line(p, 10.5, 7.8, 10.5, 13.2);
    return p;
}

QPainterPath check() {
    QPainterPath p;
    p.moveTo(5, 12.5);
    p.lineTo(10, 17.5);
    p.lineTo(19.5, 7);
    return p;
}

QPainterPath clock() {
    QPainterPath p;
    circle(p, 12, 12, 8.5);
    line(p, 12, 12, 12, 6.8);
    line(p, 12, 12, 15.6, 14.2);
    return p;
}

QPainterPath star() {
    QPainterPath p;
    QPolygonF outline;
    const int corners = 10;
    // Eleven points for ten corners: corner 10 repeats corner 0's angle plus a full turn, closing
    // the star. Even corners lie on radius 8.6, odd ones on 3.7, starting straight up; the centre
    // is 0.6 below the grid's.
    for (int corner = 0; corner <= corners; ++corner) {
        const qreal angle = -M_PI / 2 + 2 * M_PI * corner / corners;
        const qreal radius = corner % 2 == 0 ? 8.6 : 3.7;
        outline << QPointF(12 + radius * qCos(angle), 12.6 + radius * qSin(angle));
    }
    p.addPolygon(outline);
    return p;
}

} // namespace

QBrush LineIconPainter::goldInk() {
    // The gradient runs from grid (0, 0) to (24, 24); since draw sets the pen after scaling, it
    // spans the icon's diagonal at any size.
    QLinearGradient ink(0, 0, kGrid, kGrid);
    ink.setColorAt(0.0, ArtworkPalette::goldLight());
    ink.setColorAt(0.5, ArtworkPalette::gold());
    ink.setColorAt(1.0, ArtworkPalette::mix(ArtworkPalette::gold(), ArtworkPalette::goldDark(), 0.5));
    return ink;
}

LineIconPainter::LineIconPainter(QPainter& painter)
    : m_painter(painter) {}

void LineIconPainter::draw(LineIcon icon, const QRectF& area, const QBrush& ink, qreal stroke) {
    // save/restore keeps the translation, scale, pen and brush from leaking into the caller's
    // painter.
    m_painter.save();
    m_painter.translate(area.topLeft());
    // Width and height scale separately, so a non-square area stretches the icon. The pen is
    // scaled too: a 48-pixel box scales by 2, so the default 1.6 stroke is 3.2 pixels wide.
    m_painter.scale(area.width() / kGrid, area.height() / kGrid);
    QPen pen(ink, stroke);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawPath(strokes(icon));
    // Dots are filled, not stroked; for icons with no dots the path is empty and nothing is drawn.
    m_painter.fillPath(dots(icon), ink);
    m_painter.restore();
}

QPainterPath LineIconPainter::strokes(LineIcon icon) {
    switch (icon) {
    case LineIcon::House:
        return house();
    case LineIcon::Phone:
        return phone();
    case LineIcon::MenuLines:
        return menuLines();
    case LineIcon::KeyCard:
        return keyCard();
    case LineIcon::Broom:
        return broom();
    case LineIcon::ServiceBell:
        return serviceBell();
    case LineIcon::Calendar:
        return calendar();
    case LineIcon::Globe:
        return globe();
    case LineIcon::Building:
        return building();
    case LineIcon::MapPin:
        return mapPin();
    case LineIcon::GolfFlag:
        return golfFlag();
    case LineIcon::Monitor:
        return monitor();
    case LineIcon::Cutlery:
        return cutlery();
    case LineIcon::Cloche:
        return cloche();
    case LineIcon::MenuCard:
        return menuCard();
    case LineIcon::Gear:
        return gear();
    case LineIcon::Clipboard:
        return clipboard();
    case LineIcon::Padlock:
        return padlock();
    case LineIcon::Printer:
        return printer();
    case LineIcon::Close:
        return cross();
    case LineIcon::ZoomIn:
        return magnifier(true);
    case LineIcon::ZoomOut:
        return magnifier(false);
    case LineIcon::Check:
        return check();
    case LineIcon::Clock:
        return clock();
    case LineIcon::Star:
        return star();
    }
    // Reached only by a value outside the enum; the empty path draws nothing.
    return {};
}

QPainterPath LineIconPainter::dots(LineIcon icon) {
    QPainterPath p;
    switch (icon) {
    case LineIcon::Building:
        // Building windows: a 3-by-2 grid of dots, then a third row without its middle dot.
        for (qreal y : {7.5, 10.8})
            for (qreal x : {9.2, 12.0, 14.8})
                circle(p, x, y, 0.95);
        circle(p, 9.2, 14.1, 0.95);
        circle(p, 14.8, 14.1, 0.95);
        break;
    case LineIcon::GolfFlag:
        circle(p, 15, 17.2, 1.3);
        break;
    case LineIcon::Padlock:
        for (qreal x : {8.8, 12.0, 15.2})
            circle(p, x, 15.75, 1.1);
        break;
    case LineIcon::Printer:
        circle(p, 18, 11.6, 0.9);
        break;
    case LineIcon::Clock:
        circle(p, 12, 12, 1.1);
        break;
    default:
        break;
    }
    return p;
}

} // namespace hallwise

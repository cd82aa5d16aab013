/*
 * Wraps one QPainter on a caller's QImage and builds the artwork's recurring elements from a few
 * primitives. Composite pieces such as darkPlate, goldPlate and ivoryPanel paint in a fixed order:
 * softShadow, then the body fill, then gloss and the rim, each layer over the last. Methods that
 * change pen, brush, font or clip bracket the change with save and restore. bounds is fixed to the
 * image size at construction.
 */
#include "ArtworkPainter.h"

#include "ArtworkPalette.h"

#include <QFontMetricsF>
#include <QRadialGradient>
#include <QtMath>

namespace hallwise {

ArtworkPainter::ArtworkPainter(QImage& image)
    : m_painter(&image)
    , m_bounds(0, 0, image.width(), image.height()) {
    m_painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                             QPainter::SmoothPixmapTransform);
}

QLinearGradient ArtworkPainter::gold(QPointF from, QPointF to) {
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0.0, ArtworkPalette::goldLight());
    gradient.setColorAt(0.45, ArtworkPalette::gold());
    gradient.setColorAt(0.55, ArtworkPalette::mix(ArtworkPalette::gold(), ArtworkPalette::goldDark(), 0.35));
    gradient.setColorAt(0.8, ArtworkPalette::gold());
    gradient.setColorAt(1.0, ArtworkPalette::goldDark());
    return gradient;
}

QPainterPath ArtworkPainter::roundedRect(const QRectF& rect, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath ArtworkPainter::ellipse(const QRectF& rect) {
    QPainterPath path;
    path.addEllipse(rect);
    return path;
}

void ArtworkPainter::fill(const QPainterPath& shape, const QBrush& brush) {
    m_painter.fillPath(shape, brush);
}

void ArtworkPainter::softShadow(const QPainterPath& shape, qreal spread, qreal offsetY, int alpha) {
    // Draws ever thinner translucent outlines; e.g. spread 10 and alpha 120 give 10 rings of alpha
    // 12, widths 20 down to 2, so the outermost reaches 10 px past the edge and all of them
    // overlap near it.
    const int steps = qMax(2, qRound(spread));
    const QPainterPath shifted = shape.translated(0, offsetY);
    m_painter.save();
    m_painter.setBrush(Qt::NoBrush);
    for (int step = steps; step >= 1; --step) {
        QPen pen(QColor(0, 0, 0, qMax(1, alpha / steps)), 2.0 * spread * step / steps);
        pen.setJoinStyle(Qt::RoundJoin);
        m_painter.setPen(pen);
        m_painter.drawPath(shifted);
    }
    // The half-alpha fill darkens the area under the shape itself, which the outline strokes alone
    // leave clear in the middle of wide shapes.
    m_painter.fillPath(shifted, QColor(0, 0, 0, alpha / 2));
    m_painter.restore();
}

void ArtworkPainter::goldRim(const QPainterPath& shape, qreal width) {
    const QRectF box = shape.boundingRect();
    m_painter.save();
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setPen(QPen(QBrush(gold(box.topLeft(), box.bottomRight())), width));
    m_painter.drawPath(shape);
    m_painter.restore();
}

void ArtworkPainter::gloss(const QPainterPath& shape, qreal portion, int alpha) {
    const QRectF box = shape.boundingRect();
    // The sheen fades from `alpha` white at the top to clear at `portion` of the height, and the
    // intersection keeps it inside the outline.
    QLinearGradient sheen(box.topLeft(), QPointF(box.left(), box.top() + box.height() * portion));
    sheen.setColorAt(0.0, QColor(255, 255, 255, alpha));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    QPainterPath upper;
    upper.addRect(QRectF(box.left(), box.top(), box.width(), box.height() * portion));
    m_painter.fillPath(shape.intersected(upper), sheen);
}

void ArtworkPainter::darkPlate(const QPainterPath& shape) {
    const QRectF box = shape.boundingRect();
    // Shadow spread is a twenty-fourth of the height but at least 2, and the rim a twenty-eighth
    // clamped to 1.5..3; e.g. height 48 gives spread 2, offset 1.6 and a rim of about 1.71.
    softShadow(shape, qMax<qreal>(2.0, box.height() / 24), box.height() / 30, 110);
    QRadialGradient body(box.left() + box.width() * 0.35, box.top() + box.height() * 0.3,
                         qMax(box.width(), box.height()) * 0.9);
    body.setColorAt(0.0, ArtworkPalette::espressoLight());
    body.setColorAt(0.55, ArtworkPalette::espresso());
    body.setColorAt(1.0, ArtworkPalette::espressoDeep());
    fill(shape, body);
    gloss(shape, 0.5, 34);
    goldRim(shape, qBound<qreal>(1.5, box.height() / 28, 3.0));
}

void ArtworkPainter::ivoryPanel(const QRectF& card, qreal radius) {
    const QPainterPath shape = roundedRect(card, radius);
    softShadow(shape, 10, 5, 120);
    QLinearGradient paper(card.topLeft(), card.bottomLeft());
    paper.setColorAt(0.0, ArtworkPalette::ivory());
    paper.setColorAt(1.0, ArtworkPalette::mix(ArtworkPalette::ivory(), ArtworkPalette::ivoryShade(), 0.7));
    fill(shape, paper);
    goldRim(shape, 1.5);
    m_painter.save();
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setPen(QPen(ArtworkPalette::withAlpha(ArtworkPalette::gold(), 190), 0.9));
    // The inner hairline is inset 8 px on every side and uses two thirds of the outer radius.
    const qreal inner = radius * 2 / 3;
    m_painter.drawRoundedRect(card.adjusted(8, 8, -8, -8), inner, inner);
    m_painter.restore();
}

void ArtworkPainter::goldPlate(const QPainterPath& shape) {
    const QRectF box = shape.boundingRect();
    softShadow(shape, qMax<qreal>(2.0, box.height() / 16), box.height() / 24, 110);
    fill(shape, gold(box.topLeft(), box.bottomLeft()));
    gloss(shape, 0.5, 70);
    m_painter.save();
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setPen(QPen(ArtworkPalette::goldDark(), 1.0));
    m_painter.drawPath(shape);
    m_painter.restore();
}

void ArtworkPainter::engravedText(const QRectF& rect, const QString& text, const QFont& font, int flags,
                                  const QBrush& brush) {
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(text);
    // addText takes a baseline point, not a rect, so the alignment flags are worked out here from
    // the metrics: horizontally by the advance width, left by default.
    qreal x = rect.left();
    if (flags & Qt::AlignHCenter)
        x = rect.center().x() - width / 2;
    else if (flags & Qt::AlignRight)
        x = rect.right() - width;
    // Centring uses the cap height, so capitals sit centred and descenders hang below; e.g. centre
    // y 166 and cap height 40 put the baseline at 186.
    qreal baseline = rect.top() + metrics.ascent();
    if (flags & Qt::AlignVCenter)
        baseline = rect.center().y() + (metrics.capHeight()) / 2;
    else if (flags & Qt::AlignBottom)
        baseline = rect.bottom() - metrics.descent();
    QPainterPath glyphs;
    glyphs.addText(QPointF(x, baseline), font, text);
    // One pixel of shadow spread and offset per 22 px of font size, at least 1; e.g. 72 px gives
    // about 3.3.
    const qreal shadow = qMax<qreal>(1.0, font.pixelSize() / 22.0);
    softShadow(glyphs, shadow, shadow, 90);
    fill(glyphs, brush);
}

void ArtworkPainter::letterpressText(const QRectF& rect, const QString& text, const QFont& font, int flags,
                                     const QColor& colour) {
    m_painter.save();
    m_painter.setFont(font);
    // A translucent white copy one pixel lower goes down first, so once the real text covers it
    // only a light edge under each stroke shows.
    m_painter.setPen(QColor(255, 255, 255, 120));
    m_painter.drawText(rect.translated(0, 1), flags, text);
    m_painter.setPen(colour);
    m_painter.drawText(rect, flags, text);
    m_painter.restore();
}

void ArtworkPainter::lattice(const QRectF& area, qreal step, const QColor& colour) {
    m_painter.save();
    m_painter.setClipRect(area);
    m_painter.setPen(QPen(colour, 1.0));
    // Lines run at 45 degrees both ways from the top edge, step apart; the range of k reaches
    // lines that start left or right of the area yet still cross it, and the clip trims them.
    const int first = -qCeil(area.height() / step);
    const int last = qCeil((area.width() + area.height()) / step);
    for (int k = first; k <= last; ++k) {
        const qreal x = area.left() + k * step;
        m_painter.drawLine(QPointF(x, area.top()), QPointF(x + area.height(), area.bottom()));
        m_painter.drawLine(QPointF(x, area.top()), QPointF(x - area.height(), area.bottom()));
    }
    // The lines cross every half step, on alternate columns in alternate rows.
    const qreal half = step / 2;
    const qreal size = step / 10;
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(colour);
    // Rows and columns run half a step past the area, so diamonds cut by the clip still appear at
    // the far edges.
    for (int row = 0; row * half <= area.height() + half; ++row) {
        const qreal y = area.top() + row * half;
        for (qreal x = area.left() + (row % 2) * half; x <= area.right() + half; x += step) {
            const QPointF points[] = {{x, y - size}, {x + size, y}, {x, y + size}, {x - size, y}};
            m_painter.drawPolygon(points, 4);
        }
    }
    m_painter.restore();
}

void ArtworkPainter::vignette(const QRectF& area, int alpha) {
    // The radius is three quarters of the larger side, and the gradient stays clear out to 45% of
    // it; e.g. a 200 px square's corners, about 141 px out, get nearly the full alpha.
    QRadialGradient shade(area.center(), qMax(area.width(), area.height()) * 0.75);
    shade.setColorAt(0.45, QColor(0, 0, 0, 0));
    shade.setColorAt(1.0, QColor(0, 0, 0, alpha));
    m_painter.fillRect(area, shade);
}

void ArtworkPainter::ornamentRule(QPointF centre, qreal halfWidth, const QBrush& brush) {
    const qreal diamond = 4.5;
    m_painter.save();
    m_painter.setPen(QPen(brush, 1.2));
    // Each hairline stops 9 px from the centre, leaving a 4.5 px gap beside the diamond's tips.
    m_painter.drawLine(QPointF(centre.x() - halfWidth, centre.y()),
                       QPointF(centre.x() - diamond * 2, centre.y()));
    m_painter.drawLine(QPointF(centre.x() + diamond * 2, centre.y()),
                       QPointF(centre.x() + halfWidth, centre.y()));
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(brush);
    const QPointF points[] = {centre + QPointF(0, -diamond), centre + QPointF(diamond, 0),
                              centre + QPointF(0, diamond), centre + QPointF(-diamond, 0)};
    m_painter.drawPolygon(points, 4);
    m_painter.restore();
}

} // namespace hallwise

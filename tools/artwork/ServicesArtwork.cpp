/*
 * Paints the services screens' pieces, each filling the painter's bounds: a dark backdrop with a
 * stretched glow, a light form panel, a row band with a gold rule, pill badges and a gold tick.
 * statusBadge maps a ServiceState to a tone, glyph and word through badgeStyle, then hands them to
 * badge, so both share one pill, which places a glossy disc at its left and fits the word into the
 * space to its right.
 */
#include "ServicesArtwork.h"

#include "ArtworkFonts.h"
#include "ArtworkPainter.h"
#include "ArtworkPalette.h"
#include "LineIconPainter.h"

#include <QRadialGradient>

namespace hallwise {

namespace {

// Everything that differs between badges; badge rebuilds one from its own arguments.
struct BadgeStyle {
    QColor tone;
    LineIcon glyph;
    QString word;
};

// Done, and any value outside the three cases, falls through to the green tick after the switch,
// so every path returns a style.
BadgeStyle badgeStyle(ServiceState state) {
    switch (state) {
    case ServiceState::New:
        return {ArtworkPalette::sapphire(), LineIcon::Star, QStringLiteral("NEW")};
    case ServiceState::InProgress:
        return {ArtworkPalette::amber(), LineIcon::Clock, QStringLiteral("IN PROGRESS")};
    case ServiceState::Done:
        break;
    }
    return {ArtworkPalette::emerald(), LineIcon::Check, QStringLiteral("DONE")};
}

// A glossy disc of `tone` with `glyph` in white on it.
void badgeDisc(ArtworkPainter& painter, const QRectF& disc, const QColor& tone, LineIcon glyph) {
    const QPainterPath shape = ArtworkPainter::ellipse(disc);
    // The light's centre is offset to the upper left, 35% across and 30% down, with a radius of
    // the full width, so the lower right nears the darker stop.
    QRadialGradient body(disc.left() + disc.width() * 0.35, disc.top() + disc.height() * 0.3, disc.width());
    body.setColorAt(0.0, tone.lighter(150));
    body.setColorAt(0.5, tone);
    body.setColorAt(1.0, tone.darker(140));
    painter.fill(shape, body);
    painter.gloss(shape, 0.5, 60);
    // A 17% inset on each side gives the glyph about two thirds of the disc: a 20-unit disc gives
    // a 13.2-unit icon box.
    const qreal inset = disc.width() * 0.17;
    LineIconPainter(painter.painter())
        .draw(glyph, disc.adjusted(inset, inset, -inset, -inset), QColor(255, 255, 255), 2.8);
}

} // namespace

void ServicesArtwork::background(ArtworkPainter& painter) {
    const QRectF canvas = painter.bounds();
    QPainter& p = painter.painter();
    QLinearGradient wall(canvas.topLeft(), canvas.bottomLeft());
    wall.setColorAt(0.0, ArtworkPalette::espresso());
    wall.setColorAt(1.0,
                    ArtworkPalette::mix(ArtworkPalette::espresso(), ArtworkPalette::espressoDeep(), 0.7));
    p.fillRect(canvas, wall);
    // The glow sits in the middle of the space the top (56) and bottom (90) bars leave free.
    const QPointF middle(canvas.center().x(), 56 + (canvas.height() - 56 - 90) / 2);
    QRadialGradient glow(middle, canvas.width() * 0.5);
    const QColor warm = ArtworkPalette::mix(ArtworkPalette::espressoLight(), ArtworkPalette::gold(), 0.3);
    glow.setColorAt(0.0, ArtworkPalette::withAlpha(warm, 170));
    glow.setColorAt(0.6, ArtworkPalette::withAlpha(warm, 60));
    glow.setColorAt(1.0, ArtworkPalette::withAlpha(warm, 0));
    p.save();
    // Stretched sideways, so that the light follows the wide form panel and stays off the bars.
    p.translate(middle);
    p.scale(1.0, 0.62);
    p.translate(-middle);
    // The fill is extended a full height above and below because the 0.62 vertical scale shrinks
    // it toward the middle; unextended, it would leave bands at the top and bottom unfilled.
    p.fillRect(canvas.adjusted(0, -canvas.height(), 0, canvas.height()), glow);
    p.restore();
    painter.lattice(canvas, 48, ArtworkPalette::withAlpha(ArtworkPalette::gold(), 12));
    painter.vignette(canvas, 120);
}

void ServicesArtwork::panel(ArtworkPainter& painter) {
    const QRectF card = painter.bounds().adjusted(14, 10, -14, -18);
    painter.ivoryPanel(card, 18);
    const QBrush ornament(ArtworkPalette::withAlpha(ArtworkPalette::gold(), 220));
    painter.ornamentRule(QPointF(card.center().x(), card.top() + 8), 48, ornament);
    painter.ornamentRule(QPointF(card.center().x(), card.bottom() - 8), 48, ornament);
}

void ServicesArtwork::rowBackground(ArtworkPainter& painter) {
    const QRectF canvas = painter.bounds();
    QPainter& p = painter.painter();
    QLinearGradient paper(canvas.topLeft(), canvas.bottomLeft());
    paper.setColorAt(0.0, ArtworkPalette::ivory());
    paper.setColorAt(1.0, ArtworkPalette::mix(ArtworkPalette::ivory(), ArtworkPalette::ivoryShade(), 0.6));
    p.fillRect(canvas, paper);
    painter.lattice(canvas, 32, ArtworkPalette::withAlpha(ArtworkPalette::goldDark(), 8));
    p.fillRect(QRectF(0, 0, canvas.width(), 1), QColor(255, 255, 255, 160));
    // The rule starts 3.5 above the foot: 1.5 units of gold, then a 2-unit dark fall fading from
    // alpha 50 to 10 toward the bottom.
    const qreal rule = canvas.height() - 3.5;
    QLinearGradient gold(canvas.topLeft(), canvas.topRight());
    // Transparent end stops with full gold from 5% to 95% fade the rule out at the left and right
    // edges.
    gold.setColorAt(0.0, ArtworkPalette::withAlpha(ArtworkPalette::gold(), 0));
    gold.setColorAt(0.05, ArtworkPalette::gold());
    gold.setColorAt(0.95, ArtworkPalette::gold());
    gold.setColorAt(1.0, ArtworkPalette::withAlpha(ArtworkPalette::gold(), 0));
    p.fillRect(QRectF(0, rule, canvas.width(), 1.5), gold);
    QLinearGradient fall(QPointF(0, rule + 1.5), canvas.bottomLeft());
    fall.setColorAt(0.0, QColor(0, 0, 0, 50));
    fall.setColorAt(1.0, QColor(0, 0, 0, 10));
    p.fillRect(QRectF(0, rule + 1.5, canvas.width(), canvas.height() - rule - 1.5), fall);
}

void ServicesArtwork::statusBadge(ArtworkPainter& painter, ServiceState state) {
    const BadgeStyle style = badgeStyle(state);
    badge(painter, style.tone, style.glyph, style.word);
}

void ServicesArtwork::badge(ArtworkPainter& painter, const QColor& tone, LineIcon glyph,
                            const QString& word) {
    const BadgeStyle style{tone, glyph, word};
    const QRectF pill = painter.bounds().adjusted(1.5, 1.5, -1.5, -2);
    const QPainterPath shape = ArtworkPainter::roundedRect(pill, pill.height() / 2);
    painter.softShadow(shape, 1.5, 1, 60);
    QLinearGradient body(pill.topLeft(), pill.bottomLeft());
    body.setColorAt(0.0, ArtworkPalette::mix(ArtworkPalette::ivory(), style.tone, 0.08));
    body.setColorAt(1.0, ArtworkPalette::mix(ArtworkPalette::ivory(), style.tone, 0.22));
    painter.fill(shape, body);
    QPainter& p = painter.painter();
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ArtworkPalette::withAlpha(style.tone, 210), 1.0));
    p.drawPath(shape);
    p.restore();
    // The disc starts 1.5 inside the pill's top and left and is 3 shorter than the pill, so it
    // also clears the bottom by 1.5.
    const qreal diameter = pill.height() - 3;
    const QRectF disc(pill.left() + 1.5, pill.top() + 1.5, diameter, diameter);
    badgeDisc(painter, disc, style.tone, style.glyph);
    // The word area starts 4 past the disc and ends 6 short of the pill's right end, and the font
    // is fitted to its width.
    const QRectF area(disc.right() + 4, pill.top(), pill.right() - disc.right() - 10, pill.height());
    const QFont font = ArtworkFonts::fitted(ArtworkFonts::wordmark(11, 106), style.word, area.width());
    painter.letterpressText(area, style.word, font, Qt::AlignCenter, style.tone.darker(160));
}

void ServicesArtwork::checkMark(ArtworkPainter& painter) {
    const QRectF box = painter.bounds().adjusted(1, 1, -1, -1);
    const qreal stroke = 2.6;
    LineIconPainter icon(painter.painter());
    // A translucent black copy one unit lower is drawn first, as a shadow under the gold tick.
    icon.draw(LineIcon::Check, box.translated(0, 1), QColor(0, 0, 0, 70), stroke);
    // The gradient's end points are fixed at (0,0) and (24,24) rather than taken from the box.
    QLinearGradient ink(0, 0, 24, 24);
    ink.setColorAt(0.0, ArtworkPalette::gold());
    ink.setColorAt(1.0, ArtworkPalette::goldDark());
    icon.draw(LineIcon::Check, box, ink, stroke);
}

} // namespace hallwise

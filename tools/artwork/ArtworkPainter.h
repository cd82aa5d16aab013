#pragma once

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace hallwise {

/// Paints on one picture with the house's recurring elements: metallic gold, soft shadows, gloss, dark
/// plates with a gold rim and engraved text. Light always falls from the top left.
class ArtworkPainter {
public:
    explicit ArtworkPainter(QImage& image);

    QPainter& painter() { return m_painter; }
    QRectF bounds() const { return m_bounds; }

    /// Antique gold running from light (at `from`) through gold to dark (at `to`).
    static QLinearGradient gold(QPointF from, QPointF to);
    static QPainterPath roundedRect(const QRectF& rect, qreal radius);
    static QPainterPath ellipse(const QRectF& rect);

    void fill(const QPainterPath& shape, const QBrush& brush);
    /// A blurred shadow of `shape`, shifted down by `offsetY`, spreading `spread` pixels.
    void softShadow(const QPainterPath& shape, qreal spread, qreal offsetY, int alpha);
    /// A gold outline of `shape` with a dark hairline inside it.
    void goldRim(const QPainterPath& shape, qreal width);
    /// A white sheen over the top `portion` (0..1) of `shape`.
    void gloss(const QPainterPath& shape, qreal portion, int alpha);
    /// A dark espresso plate of `shape` with shadow, gold rim and gloss.
    void darkPlate(const QPainterPath& shape);
    /// An ivory card of `card` with a soft shadow, a gold rim and a gold hairline inside the rim.
    void ivoryPanel(const QRectF& card, qreal radius);
    /// A plate of polished gold.
    void goldPlate(const QPainterPath& shape);
    /// Text filled with `brush` over a soft dark drop shadow.
    void engravedText(const QRectF& rect, const QString& text, const QFont& font, int flags,
                      const QBrush& brush);
    /// Dark text pressed into a light plate: a light edge below the letters.
    void letterpressText(const QRectF& rect, const QString& text, const QFont& font, int flags,
                         const QColor& colour);
    /// A faint diamond lattice with small diamonds at the crossings, over `area`.
    void lattice(const QRectF& area, qreal step, const QColor& colour);
    /// A darkening towards the edges of `area`.
    void vignette(const QRectF& area, int alpha);
    /// A hairline with a small diamond in its middle, centred at `centre`.
    void ornamentRule(QPointF centre, qreal halfWidth, const QBrush& brush);

private:
    QPainter m_painter;
    QRectF m_bounds;
};

} // namespace hallwise

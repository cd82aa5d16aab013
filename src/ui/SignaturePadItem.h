#pragma once

#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QQuickPaintedItem>

namespace hallwise {

class SignaturePad;

/// Draws a SignaturePad and feeds it the finger's touches: each new segment is drawn over the strokes
/// already there as a black line 3 points wide with round caps. Quick taps in one place are counted, so
/// that the pad sees a triple tap.
class SignaturePadItem : public QQuickPaintedItem {
    Q_OBJECT
    /// The SignaturePad it draws and feeds.
    Q_PROPERTY(QObject* pad READ pad WRITE setPad NOTIFY padChanged)

public:
    static constexpr qreal lineWidth = 3;

    explicit SignaturePadItem(QQuickItem* parent = nullptr);

    QObject* pad() const;
    void setPad(QObject* pad);

    void paint(QPainter* painter) override;

signals:
    void padChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    /// Draws the segments not drawn yet; all of them again after a clear or a new size.
    void drawInk();

    QPointer<SignaturePad> m_pad;
    QImage m_ink;
    qsizetype m_drawnSegments = 0;
    int m_tapCount = 0;
    quint64 m_lastPressTime = 0;
    QPointF m_lastPressPosition;
};

} // namespace hallwise

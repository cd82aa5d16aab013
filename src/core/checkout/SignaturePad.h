#pragma once

#include <QLineF>
#include <QList>
#include <QObject>
#include <QPointF>

#include <optional>

namespace hallwise {

/// The room bill's signature as the guest's finger draws it: a list of straight segments, each from the
/// last point to the new one. Points are taken 15 points left of and above the finger, so that the line
/// shows beside the fingertip instead of under it. A triple tap clears it.
class SignaturePad : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool empty READ empty NOTIFY changed)

public:
    static constexpr qreal fingerOffset = 15;

    using QObject::QObject;

    /// A touch began at the point (in the pad's coordinates); `tapCount` counts quick taps in one place.
    Q_INVOKABLE void touchBegan(QPointF point, int tapCount);
    /// The touch moved to the point: one segment from the last point to it.
    Q_INVOKABLE void touchMoved(QPointF point);
    Q_INVOKABLE void clear();

    /// The segments in the order they were drawn; each is drawn over the earlier ones.
    const QList<QLineF>& segments() const { return m_segments; }
    bool empty() const { return m_segments.isEmpty(); }

signals:
    /// A segment was added or the signature was cleared.
    void changed();

private:
    static QPointF beside(QPointF finger) { return finger - QPointF(fingerOffset, fingerOffset); }

    QList<QLineF> m_segments;
    std::optional<QPointF> m_last;
};

} // namespace hallwise

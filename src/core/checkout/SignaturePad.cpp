/*
 * Builds the signature from touches. A touch start records the offset point, each move adds a
 * segment from the last point, and a triple tap clears the pad instead.
 */
#include "checkout/SignaturePad.h"

namespace hallwise {

void SignaturePad::touchBegan(QPointF point, int tapCount) {
    if (tapCount == 3) {
        clear();
        return;
    }
    m_last = beside(point);
}

void SignaturePad::touchMoved(QPointF point) {
    const QPointF next = beside(point);
    if (m_last) {
        m_segments.append(QLineF(*m_last, next));
        emit changed();
    }
    m_last = next;
}

void SignaturePad::clear() {
    if (m_segments.isEmpty())
        return;
    // Clearing an empty pad emits no changed signal.
    m_segments.clear();
    emit changed();
}

} // namespace hallwise

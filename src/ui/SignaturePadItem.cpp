/*
 * Keeps the signature's ink in an off-screen image that grows segment by segment. The pad's
 * changed signal and size changes call drawInk(), which draws only the new segments unless the
 * size changed or the pad's segment count shrank, and paint() just copies the image out. Presses
 * count quick taps near the last press and pass the count to the pad; moves feed the pad and end a
 * tap run once they stray too far.
 */
#include "SignaturePadItem.h"

#include "checkout/SignaturePad.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>

namespace hallwise {

SignaturePadItem::SignaturePadItem(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

QObject* SignaturePadItem::pad() const {
    return m_pad.data();
}

void SignaturePadItem::setPad(QObject* pad) {
    // Any object that is not a SignaturePad is treated as no pad.
    auto* signature = qobject_cast<SignaturePad*>(pad);
    if (signature == m_pad)
        return;
    if (m_pad)
        disconnect(m_pad, nullptr, this, nullptr);
    m_pad = signature;
    if (m_pad)
        connect(m_pad, &SignaturePad::changed, this, &SignaturePadItem::drawInk);
    // Resetting the count and the image makes drawInk() start over for the new pad.
    m_drawnSegments = 0;
    m_ink = QImage();
    drawInk();
    emit padChanged();
}

void SignaturePadItem::drawInk() {
    const QSize size = boundingRect().size().toSize();
    const qsizetype segments = m_pad ? m_pad->segments().size() : 0;
    // A count smaller than the number already drawn means the pad was cleared, so the ink starts
    // again from blank.
    if (m_ink.size() != size || segments < m_drawnSegments) {
        // A zero-sized item still gets a 1 x 1 image, so the painter always has a surface to draw
        // on.
        m_ink = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        m_ink.fill(Qt::transparent);
        m_drawnSegments = 0;
    }
    if (m_pad && segments > m_drawnSegments) {
        QPainter painter(&m_ink);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QList<QLineF>& lines = m_pad->segments();
        for (qsizetype i = m_drawnSegments; i < segments; ++i)
            painter.drawLine(lines[i]);
        m_drawnSegments = segments;
    }
    update();
}

void SignaturePadItem::paint(QPainter* painter) {
    painter->drawImage(0, 0, m_ink);
}

void SignaturePadItem::mousePressEvent(QMouseEvent* event) {
    const QStyleHints* hints = QGuiApplication::styleHints();
    // A press counts as a further tap when it falls within the double-click interval and distance
    // of the previous press: three such presses give counts 1, 2 and 3.
    const bool again =
        m_tapCount > 0 &&
        event->timestamp() - m_lastPressTime <= quint64(hints->mouseDoubleClickInterval()) &&
        QLineF(event->position(), m_lastPressPosition).length() <= hints->mouseDoubleClickDistance();
    m_tapCount = again ? m_tapCount + 1 : 1;
    m_lastPressTime = event->timestamp();
    m_lastPressPosition = event->position();
    if (m_pad)
        m_pad->touchBegan(event->position(), m_tapCount);
    event->accept();
}

void SignaturePadItem::mouseMoveEvent(QMouseEvent* event) {
    // A stroke is no tap: the next touch counts from one.
    if (QLineF(event->position(), m_lastPressPosition).length() >
        QGuiApplication::styleHints()->mouseDoubleClickDistance())
        m_tapCount = 0;
    if (m_pad)
        m_pad->touchMoved(event->position());
    event->accept();
}

void SignaturePadItem::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void SignaturePadItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        drawInk();
}

} // namespace hallwise

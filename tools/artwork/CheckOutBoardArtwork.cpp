/*
 * Draws two check-out board pictures: a selected row laid over the services row background, and a
 * small sent-mail icon showing an ivory envelope with an emerald check seal.
 */
#include "CheckOutBoardArtwork.h"

#include "ArtworkPainter.h"
#include "ArtworkPalette.h"
#include "LineIconPainter.h"
#include "ServicesArtwork.h"

namespace hallwise {

void CheckOutBoardArtwork::selectedRow(ArtworkPainter& painter) {
    // The services background goes down first and is then tinted by a translucent gold wash that
    // leaves the bottom 4 px untouched.
    ServicesArtwork::rowBackground(painter);
    const QRectF canvas = painter.bounds();
    QLinearGradient warmth(canvas.topLeft(), canvas.bottomLeft());
    warmth.setColorAt(0.0, ArtworkPalette::withAlpha(ArtworkPalette::goldLight(), 90));
    warmth.setColorAt(1.0, ArtworkPalette::withAlpha(ArtworkPalette::gold(), 60));
    painter.painter().fillRect(canvas.adjusted(0, 0, 0, -4), warmth);
}

void CheckOutBoardArtwork::mailSent(ArtworkPainter& painter) {
    const QRectF canvas = painter.bounds();
    // The envelope leaves 8 px at the right and 4 px at the bottom; the seal, 55% of the canvas
    // height, sits in the bottom-right corner and overlaps it.
    const QRectF envelope(canvas.left() + 2, canvas.top() + 3, canvas.width() - 10, canvas.height() - 7);
    const QPainterPath body = ArtworkPainter::roundedRect(envelope, 2.5);
    painter.softShadow(body, 1.5, 1, 60);
    painter.fill(body, ArtworkPalette::ivory());
    painter.goldRim(body, 1.2);
    QPainter& p = painter.painter();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QBrush(ArtworkPainter::gold(envelope.topLeft(), envelope.bottomRight())), 1.4,
                  Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath flap;
    flap.moveTo(envelope.topLeft() + QPointF(2, 2));
    // The flap is a V running from just inside the top corners down to 58% of the envelope's
    // height.
    flap.lineTo(envelope.center().x(), envelope.top() + envelope.height() * 0.58);
    flap.lineTo(envelope.topRight() + QPointF(-2, 2));
    p.drawPath(flap);
    p.restore();
    const qreal diameter = canvas.height() * 0.55;
    const QRectF disc(canvas.right() - diameter - 0.5, canvas.bottom() - diameter - 0.5, diameter, diameter);
    const QPainterPath seal = ArtworkPainter::ellipse(disc);
    painter.fill(seal, ArtworkPalette::emerald());
    painter.gloss(seal, 0.5, 70);
    LineIconPainter(p).draw(LineIcon::Check, disc.adjusted(2, 2, -2, -2), QColor(Qt::white), 3.0);
}

} // namespace hallwise

#include "CheckInArtwork.h"

#include "ArtworkPainter.h"
#include "ArtworkPalette.h"

namespace hallwise {

void CheckInArtwork::cardPlaceholder(ArtworkPainter& painter) {
    const QRectF canvas = painter.bounds();
    QPainter& p = painter.painter();
    p.fillRect(canvas, ArtworkPalette::ivory());
    const QRectF card = canvas.adjusted(18, 12, -18, -12);
    const QPainterPath body = ArtworkPainter::roundedRect(card, 9);
    painter.softShadow(body, 4, 2, 60);
    QLinearGradient face(card.topLeft(), card.bottomRight());
    face.setColorAt(0.0, ArtworkPalette::espressoLight());
    face.setColorAt(1.0, ArtworkPalette::espresso());
    painter.fill(body, face);
    painter.goldRim(body, 1.5);
    const QRectF chip(card.left() + 16, card.top() + 30, 28, 21);
    painter.goldPlate(ArtworkPainter::roundedRect(chip, 4));
    p.setPen(Qt::NoPen);
    p.setBrush(ArtworkPalette::withAlpha(ArtworkPalette::ivory(), 150));
    for (int group = 0; group < 4; ++group) {
        for (int dot = 0; dot < 4; ++dot)
            p.drawEllipse(QPointF(card.left() + 20 + group * 32 + dot * 6, card.top() + 70), 2.2, 2.2);
    }
    p.setBrush(ArtworkPalette::withAlpha(ArtworkPalette::goldLight(), 120));
    p.drawRoundedRect(QRectF(card.left() + 16, card.bottom() - 20, 70, 6), 3, 3);
    painter.gloss(body, 0.45, 40);
}

void CheckInArtwork::cameraButton(ArtworkPainter& painter) {
    const QRectF canvas = painter.bounds();
    const QPainterPath plate = ArtworkPainter::roundedRect(canvas.adjusted(1, 1, -1, -1), 8);
    painter.darkPlate(plate);
    painter.goldRim(plate, 1.2);
    QPainter& p = painter.painter();
    const QRectF body(canvas.center().x() - 14, canvas.center().y() - 8, 28, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(ArtworkPalette::gold());
    p.drawRoundedRect(body, 3, 3);
    p.drawRect(QRectF(body.center().x() - 6, body.top() - 4, 12, 5));
    p.setBrush(ArtworkPalette::espresso());
    p.drawEllipse(body.center(), 6, 6);
    p.setBrush(ArtworkPalette::goldLight());
    p.drawEllipse(body.center(), 3, 3);
}

void CheckInArtwork::addButton(ArtworkPainter& painter) {
    const QRectF disc = painter.bounds().adjusted(2, 2, -2, -2);
    const QPainterPath shape = ArtworkPainter::ellipse(disc);
    painter.goldPlate(shape);
    painter.gloss(shape, 0.5, 50);
    QPainter& p = painter.painter();
    p.setPen(QPen(ArtworkPalette::espresso(), disc.width() * 0.12, Qt::SolidLine, Qt::RoundCap));
    const QPointF centre = disc.center();
    const qreal arm = disc.width() * 0.26;
    p.drawLine(QPointF(centre.x() - arm, centre.y()), QPointF(centre.x() + arm, centre.y()));
    p.drawLine(QPointF(centre.x(), centre.y() - arm), QPointF(centre.x(), centre.y() + arm));
}

} // namespace hallwise

/*
 * Draws the check-in form's pictures, each sized from the painter's bounds. The two card pictures
 * build a card from a shadow, a gradient face, a gold chip from goldPlate and a final gloss. The
 * buttons and the input box reuse darkPlate, goldPlate and goldRim. Several methods set pen and
 * brush on the shared QPainter without restoring them.
 */
#include "CheckInArtwork.h"

#include "ArtworkPainter.h"
#include "ArtworkPalette.h"

namespace hallwise {

void CheckInArtwork::cardPlaceholder(ArtworkPainter& painter) {
    const QRectF canvas = painter.bounds();
    QPainter& p = painter.painter();
    p.fillRect(canvas, ArtworkPalette::ivory());
    // The card is inset 18 px left and right and 12 px top and bottom, which leaves room for its
    // shadow of spread 4 and offset 2.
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
    // Four groups of four dots, 6 px apart within a group and starting 32 px apart, so each group
    // spans 18 px with a 14 px gap to the next.
    for (int group = 0; group < 4; ++group) {
        for (int dot = 0; dot < 4; ++dot)
            p.drawEllipse(QPointF(card.left() + 20 + group * 32 + dot * 6, card.top() + 70), 2.2, 2.2);
    }
    p.setBrush(ArtworkPalette::withAlpha(ArtworkPalette::goldLight(), 120));
    p.drawRoundedRect(QRectF(card.left() + 16, card.bottom() - 20, 70, 6), 3, 3);
    painter.gloss(body, 0.45, 40);
}

void CheckInArtwork::demoCardPhoto(ArtworkPainter& painter) {
    const QRectF canvas = painter.bounds();
    QPainter& p = painter.painter();
    QLinearGradient desk(canvas.topLeft(), canvas.bottomRight());
    desk.setColorAt(0.0, ArtworkPalette::mix(ArtworkPalette::ivoryShade(), ArtworkPalette::amber(), 0.25));
    desk.setColorAt(1.0, ArtworkPalette::ivoryShade());
    p.fillRect(canvas, desk);
    const double width = canvas.width() * 0.66;
    // The card is two thirds of the canvas width and 0.63 of that high, centred; every other
    // measure is in hundredths of the card width, e.g. a 600 px canvas gives a 396 px card and a
    // unit of 3.96, so the number font is 23 px.
    const QRectF card(canvas.center() - QPointF(width / 2, width * 0.63 / 2), QSizeF(width, width * 0.63));
    const QPainterPath body = ArtworkPainter::roundedRect(card, width * 0.04);
    painter.softShadow(body, 12, 6, 90);
    QLinearGradient face(card.topLeft(), card.bottomRight());
    face.setColorAt(0.0, ArtworkPalette::sapphire());
    face.setColorAt(1.0, ArtworkPalette::espressoDeep());
    painter.fill(body, face);
    const double unit = width / 100;
    painter.goldPlate(ArtworkPainter::roundedRect(
        QRectF(card.left() + 9 * unit, card.top() + 20 * unit, 13 * unit, 10 * unit), 1.5 * unit));
    QFont font = p.font();
    font.setPixelSize(int(6 * unit));
    font.setBold(true);
    p.setFont(font);
    p.setPen(ArtworkPalette::ivory());
    p.drawText(QPointF(card.left() + 9 * unit, card.top() + 44 * unit),
               QStringLiteral("0000 1111 2222 3333"));
    font.setPixelSize(int(4 * unit));
    p.setFont(font);
    p.drawText(QPointF(card.left() + 9 * unit, card.top() + 54 * unit), QStringLiteral("DEMO GUEST   12/30"));
    p.setPen(ArtworkPalette::goldLight());
    p.drawText(QPointF(card.left() + 9 * unit, card.top() + 12 * unit),
               QStringLiteral("HALLWISE SAMPLE CARD"));
    painter.gloss(body, 0.35, 30);
}

void CheckInArtwork::cameraButton(ArtworkPainter& painter) {
    const QRectF canvas = painter.bounds();
    const QPainterPath plate = ArtworkPainter::roundedRect(canvas.adjusted(1, 1, -1, -1), 8);
    painter.darkPlate(plate);
    painter.goldRim(plate, 1.2);
    QPainter& p = painter.painter();
    // The camera body sits 1 px below centre and its top bump overlaps the body by 1 px; the lens
    // is an espresso disc with a light gold centre.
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
    // The stroke is 12% and each arm 26% of the disc width, so the plus spans about half the disc;
    // e.g. a 40 px canvas gives a 36 px disc, 4.3 px strokes and 9.4 px arms.
    p.setPen(QPen(ArtworkPalette::espresso(), disc.width() * 0.12, Qt::SolidLine, Qt::RoundCap));
    const QPointF centre = disc.center();
    const qreal arm = disc.width() * 0.26;
    p.drawLine(QPointF(centre.x() - arm, centre.y()), QPointF(centre.x() + arm, centre.y()));
    p.drawLine(QPointF(centre.x(), centre.y() - arm), QPointF(centre.x(), centre.y() + arm));
}

void CheckInArtwork::inputBox(ArtworkPainter& painter) {
    const QRectF box = painter.bounds().adjusted(1, 1, -1, -1);
    const QPainterPath shape = ArtworkPainter::roundedRect(box, 6);
    // The top 18% shades from ivoryShade into white, which gives the sunken top edge; the 1 px
    // inset keeps the rim stroke inside the image.
    QLinearGradient face(box.topLeft(), box.bottomLeft());
    face.setColorAt(0.0, ArtworkPalette::ivoryShade());
    face.setColorAt(0.18, Qt::white);
    face.setColorAt(1.0, Qt::white);
    painter.fill(shape, face);
    painter.goldRim(shape, 1.0);
}

} // namespace hallwise

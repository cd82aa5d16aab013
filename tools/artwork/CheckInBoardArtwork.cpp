/*
 * Fills the whole canvas with a warm grey, ivoryShade mixed 45% toward espressoLight, that fades
 * to clear over the first and last 4% of the width, so the canvas height is the rule's thickness.
 */
#include "CheckInBoardArtwork.h"

#include "ArtworkPainter.h"
#include "ArtworkPalette.h"

#include <QLinearGradient>
#include <QPainter>

namespace hallwise {

void CheckInBoardArtwork::greyRule(ArtworkPainter& painter) {
    const QRectF canvas = painter.bounds();
    const QColor grey =
        ArtworkPalette::mix(ArtworkPalette::ivoryShade(), ArtworkPalette::espressoLight(), 0.45);
    QLinearGradient rule(canvas.topLeft(), canvas.topRight());
    rule.setColorAt(0.0, ArtworkPalette::withAlpha(grey, 0));
    rule.setColorAt(0.04, grey);
    rule.setColorAt(0.96, grey);
    rule.setColorAt(1.0, ArtworkPalette::withAlpha(grey, 0));
    painter.painter().fillRect(canvas, rule);
}

} // namespace hallwise

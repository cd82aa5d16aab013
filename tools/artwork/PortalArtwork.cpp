/*
 * Paints the portal's blank page in layers: a radial ivory fill, a faint gold lattice, a
 * translucent emblem above the engraved wordmark, and a vignette last.
 */
#include "PortalArtwork.h"

#include "ArtworkFonts.h"
#include "ArtworkPainter.h"
#include "ArtworkPalette.h"
#include "BrandArtwork.h"

#include <QRadialGradient>

namespace hallwise {

void PortalArtwork::blankPage(ArtworkPainter& painter) {
    const QRectF canvas = painter.bounds();
    QRadialGradient paper(canvas.center().x(), canvas.height() * 0.4, canvas.width() * 0.75);
    paper.setColorAt(0.0, ArtworkPalette::ivory());
    paper.setColorAt(1.0, ArtworkPalette::ivoryShade());
    QPainter& p = painter.painter();
    p.fillRect(canvas, paper);
    painter.lattice(canvas, 56, ArtworkPalette::withAlpha(ArtworkPalette::goldDark(), 16));
    p.save();
    // The save and restore pair limits the 0.14 opacity to the emblem and wordmark, so the
    // vignette that follows paints at full strength.
    p.setOpacity(0.14);
    const qreal size = 220;
    BrandArtwork::emblem(
        painter, QRectF(canvas.center().x() - size / 2, canvas.height() * 0.36 - size / 2, size, size));
    const QRectF word(0, canvas.height() * 0.36 + size / 2 + 16, canvas.width(), 60);
    painter.engravedText(word, QStringLiteral("HALLWISE"), ArtworkFonts::wordmark(44, 118), Qt::AlignCenter,
                         ArtworkPalette::espresso());
    p.restore();
    painter.vignette(canvas, 40);
}

} // namespace hallwise

#pragma once

#include <QRectF>

namespace hallwise {

class ArtworkPainter;

/// The house's name in pictures: the medallion emblem, the welcome graphic, the name plates and the
/// maker's logo.
class BrandArtwork {
public:
    /// A gold-ringed espresso medallion with the "H" monogram, filling `area` (square).
    static void emblem(ArtworkPainter& painter, const QRectF& area);
    static void welcome(ArtworkPainter& painter);
    static void hotelNamePlate(ArtworkPainter& painter);
    static void productTitle(ArtworkPainter& painter);
    /// Emblem and "Hallwise" wordmark, scaled to the canvas (small and large logo).
    static void logo(ArtworkPainter& painter);
    /// The demo hotel's logo at the head of its e-mailed receipts: the emblem and the hotel's name in ink.
    static void receiptLogo(ArtworkPainter& painter);
};

} // namespace hallwise

#pragma once

namespace hallwise {

class ArtworkPainter;

/// The check-out board: its row band when touched and the folio e-mail indicator.
class CheckOutBoardArtwork {
public:
    /// The light row band warmed with gold, for the row under the finger.
    static void selectedRow(ArtworkPainter& painter);
    /// A gold-rimmed ivory envelope with a small emerald tick: the folio went out by e-mail.
    static void mailSent(ArtworkPainter& painter);
};

} // namespace hallwise

#pragma once

namespace hallwise {

class ArtworkPainter;

/// The content page viewer and the busy view: the ivory panel, the print button, the count-down box and
/// the spinner.
class ViewerArtwork {
public:
    static void panel(ArtworkPainter& painter);
    static void printButton(ArtworkPainter& painter);
    static void countdownBox(ArtworkPainter& painter);
    /// Twelve tapered gold dashes in a ring, fading round it so that a rotation shows.
    static void spinner(ArtworkPainter& painter);
};

} // namespace hallwise

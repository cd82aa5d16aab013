#pragma once

namespace hallwise {

class ArtworkPainter;

/// The internal portal's blank page: a calm ivory backdrop with the house emblem as a watermark.
class PortalArtwork {
public:
    static void blankPage(ArtworkPainter& painter);
};

} // namespace hallwise

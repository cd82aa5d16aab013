#pragma once

#include "LineIconPainter.h"

namespace hallwise {

class ArtworkPainter;

/// Icon buttons: a line icon in gold on a round espresso plate with a gold rim, sized to the canvas.
class IconArtwork {
public:
    static void roundIcon(ArtworkPainter& painter, LineIcon icon);
};

} // namespace hallwise

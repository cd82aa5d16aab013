#pragma once

#include "LineIconPainter.h"

#include <QColor>
#include <QString>

namespace hallwise {

class ArtworkPainter;

/// The swipe menu screen: big option tiles, their caption plates and the dark overlay behind them.
class SwipeMenuArtwork {
public:
    static void option(ArtworkPainter& painter, LineIcon icon, const QColor& accent);
    static void caption(ArtworkPainter& painter, const QString& text);
    static void overlay(ArtworkPainter& painter);
};

} // namespace hallwise

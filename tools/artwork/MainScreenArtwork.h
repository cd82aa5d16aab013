#pragma once

#include <QColor>

namespace hallwise {

class ArtworkPainter;

/// The main screen's pictures: background, top and bottom bars, buttons, the left bar tabs, the top
/// menu plates, the sub-menu rows and the carousel tile frame.
class MainScreenArtwork {
public:
    static void background(ArtworkPainter& painter);
    static void topBar(ArtworkPainter& painter);
    /// The tileable gold used as the colour of the top bar's title.
    static void topBarTextFill(ArtworkPainter& painter);
    static void bottomBar(ArtworkPainter& painter);
    static void slidingMenuButton(ArtworkPainter& painter);
    static void checkInButton(ArtworkPainter& painter, bool selected);
    static void leftTab(ArtworkPainter& painter, const QColor& colour);
    static void menuPlate(ArtworkPainter& painter, const QColor& colour);
    static void subMenuRow(ArtworkPainter& painter);
    static void dottedLine(ArtworkPainter& painter);
    static void tileFrame(ArtworkPainter& painter);
    static void roomUpgradeButton(ArtworkPainter& painter);
};

} // namespace hallwise

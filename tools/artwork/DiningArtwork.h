#pragma once

#include "LineIconPainter.h"

#include <QColor>
#include <QString>

namespace hallwise {

class ArtworkPainter;

/// The food and drink menus, their cart and the room upgrade form: the carousel tile frame, category
/// thumbnails, the menu header plate, the dotted rule under cart lines and the built-in item pictures.
class DiningArtwork {
public:
    /// An ivory card with a gold rim: the tile frame the item picture and its texts are drawn on.
    static void tileFrame(ArtworkPainter& painter);
    /// A dark plate with a gold rim and a gold icon: one category of a menu.
    static void thumbnail(ArtworkPainter& painter, LineIcon icon, const QColor& accent);
    /// The espresso plate behind a menu's title.
    static void menuHead(ArtworkPainter& painter);
    /// A brown dotted rule.
    static void dottedRule(ArtworkPainter& painter);
    /// A category button of the bar and mini-bar screens: a dark plate, the icon in a glow of `accent` on
    /// the left and the category's name in gold.
    static void categoryButton(ArtworkPainter& painter, LineIcon icon, const QColor& accent,
                               const QString& caption);
    /// The tall espresso shade behind the category buttons, fading out to the right, with a gold edge.
    static void leftShade(ArtworkPainter& painter);
    /// A built-in item picture: a lit table of `tone` with the icon drawn large in gold.
    static void itemPicture(ArtworkPainter& painter, LineIcon icon, const QColor& tone);
};

} // namespace hallwise

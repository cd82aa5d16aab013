#pragma once

#include "LineIconPainter.h"

#include <QColor>
#include <QString>

namespace hallwise {

class ArtworkPainter;

/// The states a service request shows on the staff board.
enum class ServiceState { New, InProgress, Done };

/// The guest request screens and the staff services board: the backdrop, the light form panel, the
/// board's row band, its status badges and the check mark of the services list.
class ServicesArtwork {
public:
    /// Dark espresso, lighter in the middle where the form panel sits; calm under the main screen's bars.
    static void background(ArtworkPainter& painter);
    static void panel(ArtworkPainter& painter);
    /// A light parchment band with a gold rule at its foot, under black text.
    static void rowBackground(ArtworkPainter& painter);
    /// A light pill with a coloured disc and the state's word, for a light row.
    static void statusBadge(ArtworkPainter& painter, ServiceState state);
    /// The same pill in any tone, with any glyph and word.
    static void badge(ArtworkPainter& painter, const QColor& tone, LineIcon glyph, const QString& word);
    /// A gold tick that reads on the light panel and on the dark backdrop alike.
    static void checkMark(ArtworkPainter& painter);
};

} // namespace hallwise

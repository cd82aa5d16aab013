#pragma once

#include <QColor>
#include <QString>

#include <array>

namespace hallwise {

/// One of the eight menu colours: the word used in the picture names and its muted jewel tone.
struct MenuColour {
    QString word;
    QColor tone;
};

/// The house palette of the kiosk's artwork: espresso brown, antique gold, ivory and the menu colours.
class ArtworkPalette {
public:
    static QColor espresso();
    static QColor espressoDeep();
    static QColor espressoLight();
    static QColor gold();
    static QColor goldLight();
    static QColor goldDark();
    static QColor ivory();
    static QColor ivoryShade();
    static QColor ink();
    /// The colours of a service request's state: new, in progress, done.
    static QColor sapphire();
    static QColor amber();
    static QColor emerald();
    /// The eight menu colours in menu order (blue, olive, green, grass, yellow, light red, red, pink).
    static const std::array<MenuColour, 8>& menuColours();
    /// `colour` with its alpha replaced by `alpha` (0..255).
    static QColor withAlpha(QColor colour, int alpha);
    /// A mix of `from` and `to`; `amount` 0 gives `from`, 1 gives `to`.
    static QColor mix(const QColor& from, const QColor& to, double amount);
};

} // namespace hallwise

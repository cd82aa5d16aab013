/*
 * Holds the house colours as fixed RGB values returned by value on each call, the eight menu
 * colours as a table built once, and two helpers that derive colours from them.
 */
#include "ArtworkPalette.h"

namespace hallwise {

QColor ArtworkPalette::espresso() {
    return {58, 36, 24};
}
QColor ArtworkPalette::espressoDeep() {
    return {28, 17, 11};
}
QColor ArtworkPalette::espressoLight() {
    return {96, 64, 44};
}
QColor ArtworkPalette::gold() {
    return {201, 162, 94};
}
QColor ArtworkPalette::goldLight() {
    return {243, 221, 160};
}
QColor ArtworkPalette::goldDark() {
    return {128, 94, 46};
}
QColor ArtworkPalette::ivory() {
    return {248, 242, 230};
}
QColor ArtworkPalette::ivoryShade() {
    return {226, 213, 190};
}
QColor ArtworkPalette::ink() {
    return {52, 44, 38};
}
QColor ArtworkPalette::sapphire() {
    return {44, 86, 140};
}
QColor ArtworkPalette::amber() {
    return {200, 128, 28};
}
QColor ArtworkPalette::emerald() {
    return {38, 118, 72};
}

const std::array<MenuColour, 8>& ArtworkPalette::menuColours() {
    // Built on the first call and kept for the program's lifetime; callers get a reference to the
    // same array each time, in menu order.
    static const std::array<MenuColour, 8> colours{{
        {QStringLiteral("blue"), QColor(46, 88, 132)},
        {QStringLiteral("olive"), QColor(120, 118, 56)},
        {QStringLiteral("green"), QColor(40, 104, 78)},
        {QStringLiteral("grass"), QColor(104, 146, 62)},
        {QStringLiteral("yellow"), QColor(208, 164, 54)},
        {QStringLiteral("lightred"), QColor(204, 112, 92)},
        {QStringLiteral("red"), QColor(150, 42, 50)},
        {QStringLiteral("pink"), QColor(188, 100, 132)},
    }};
    return colours;
}

QColor ArtworkPalette::withAlpha(QColor colour, int alpha) {
    // Taken by value, so the caller's colour is left unchanged.
    colour.setAlpha(alpha);
    return colour;
}

QColor ArtworkPalette::mix(const QColor& from, const QColor& to, double amount) {
    // Blends each channel, alpha included, linearly and rounds by adding 0.5 before truncating;
    // e.g. mix(gold, goldDark, 0.35) gives 175, 138, 77.
    const auto blend = [amount](int a, int b) { return static_cast<int>(a + (b - a) * amount + 0.5); };
    return QColor(blend(from.red(), to.red()), blend(from.green(), to.green()), blend(from.blue(), to.blue()),
                  blend(from.alpha(), to.alpha()));
}

} // namespace hallwise

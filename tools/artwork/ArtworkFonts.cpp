/*
 * Builds the artwork's fonts by family name, each at a whole pixel size with hinting turned off,
 * and shrinks a font step by step until a text fits a given width.
 */
#include "ArtworkFonts.h"

#include <QFontMetricsF>

namespace hallwise {

QString ArtworkFonts::wordmarkFamily() {
    return QStringLiteral("URW Bookman");
}

QFont ArtworkFonts::wordmark(qreal pixelSize, qreal letterSpacingPercent) {
    QFont font(wordmarkFamily());
    font.setPixelSize(qRound(pixelSize));
    font.setWeight(QFont::DemiBold);
    font.setLetterSpacing(QFont::PercentageSpacing, letterSpacingPercent);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont ArtworkFonts::script(qreal pixelSize) {
    QFont font(QStringLiteral("Z003"));
    font.setPixelSize(qRound(pixelSize));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont ArtworkFonts::fitted(QFont font, const QString& text, qreal width) {
    // Shrinks one pixel per pass and stops at 6 px, returning that size even if the text still
    // overflows.
    while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

} // namespace hallwise

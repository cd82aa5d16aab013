#pragma once

#include <QFont>
#include <QString>

namespace hallwise {

/// The typefaces of the artwork, loaded by family name: engraved wide capitals for wordmarks (the stand-in
/// for Copperplate Gothic Bold), and a chancery script for greetings.
class ArtworkFonts {
public:
    /// The installed family used where the kiosk names "Copperplate Gothic Bold".
    static QString wordmarkFamily();
    static QFont wordmark(qreal pixelSize, qreal letterSpacingPercent = 100);
    static QFont script(qreal pixelSize);
    /// `font` made smaller, if need be, so that `text` fits into `width` pixels.
    static QFont fitted(QFont font, const QString& text, qreal width);
};

} // namespace hallwise

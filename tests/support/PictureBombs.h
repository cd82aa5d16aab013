#pragma once

#include <QByteArray>

namespace hallwise::test {

/// Pictures that are small as files and huge once decoded, and a picture that is no PNG or JPEG.
class PictureBombs {
public:
    /// A PNG of width x height pixels of one grey, compressed row by row without ever holding the pixels
    /// (a 5700 x 5700 one is some 100 KB); Adam7-interlaced on request.
    static QByteArray png(int width, int height, bool interlaced = false);
    /// A PNG whose header declares width x height pixels but which holds no pixel data at all.
    static QByteArray pngDeclaring(int width, int height);
    /// An SVG document that asks to be drawn at width x height pixels.
    static QByteArray svg(int width, int height);
};

} // namespace hallwise::test

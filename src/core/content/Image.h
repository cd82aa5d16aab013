#pragma once

#include <QList>
#include <QtGlobal>

namespace hallwise {

/// A decoded picture: width x height pixels, row by row, each a 32-bit 0xAARRGGBB word with premultiplied
/// alpha (the layout of QImage::Format_ARGB32_Premultiplied). Copies share the pixel data; the default
/// value is the null image.
class Image {
public:
    Image() = default;
    /// The picture, or the null image when the sizes are not positive or the pixel count does not match.
    Image(int width, int height, QList<quint32> pixels);
    /// A picture of one colour.
    static Image filled(int width, int height, quint32 argbPremultiplied);

    bool isNull() const { return m_pixels.isEmpty(); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    const QList<quint32>& pixels() const { return m_pixels; }
    /// The pixel at (x, y); 0 outside the picture.
    quint32 pixel(int x, int y) const;

    bool operator==(const Image& other) const = default;

private:
    int m_width = 0;
    int m_height = 0;
    QList<quint32> m_pixels;
};

} // namespace hallwise

/*
 * Builds and reads Image values; any mismatch of size or pixel count leaves the null image, with
 * zero width and height.
 */
#include "content/Image.h"

namespace hallwise {

Image::Image(int width, int height, QList<quint32> pixels) {
    if (width <= 0 || height <= 0 || pixels.size() != qsizetype(width) * height)
        return;
    m_width = width;
    m_height = height;
    m_pixels = std::move(pixels);
}

Image Image::filled(int width, int height, quint32 argbPremultiplied) {
    if (width <= 0 || height <= 0)
        return {};
    return Image(width, height, QList<quint32>(qsizetype(width) * height, argbPremultiplied));
}

quint32 Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    // Rows are stored one after another, so in a 4-wide picture (2, 1) is word 1 * 4 + 2 = 6.
    return m_pixels.at(qsizetype(y) * m_width + x);
}

} // namespace hallwise

/*
 * Moves pictures between QImage and the core Image, both stored as premultiplied ARGB32 quint32
 * pixels. toImage copies into a packed list, view wraps an Image's pixels without copying, and
 * toQImage deep-copies that view.
 */
#include "ImageConversion.h"

#include <cstring>

namespace hallwise {

Image ImageConversion::toImage(const QImage& image) {
    if (image.isNull())
        return {};
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = argb.width();
    // Copied one row at a time through constScanLine, so the packed list does not depend on the
    // QImage's bytes per line.
    QList<quint32> pixels(qsizetype(width) * argb.height());
    for (int y = 0; y < argb.height(); ++y)
        std::memcpy(pixels.data() + qsizetype(y) * width, argb.constScanLine(y), width * sizeof(quint32));
    return Image(width, argb.height(), std::move(pixels));
}

QImage ImageConversion::view(const Image& image) {
    if (image.isNull())
        return {};
    // The stride of width times four bytes matches the packed layout that toImage builds.
    return QImage(reinterpret_cast<const uchar*>(image.pixels().constData()), image.width(), image.height(),
                  qsizetype(image.width()) * sizeof(quint32), QImage::Format_ARGB32_Premultiplied);
}

QImage ImageConversion::toQImage(const Image& image) {
    return view(image).copy();
}

} // namespace hallwise

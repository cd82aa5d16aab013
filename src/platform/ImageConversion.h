#pragma once

#include "content/Image.h"

#include <QImage>

namespace hallwise {

/// Converts between the core picture type and QImage (both 32-bit premultiplied ARGB).
class ImageConversion {
public:
    /// A copy of the picture in premultiplied ARGB32; the null image for a null QImage.
    static Image toImage(const QImage& image);
    /// A read-only QImage over the picture's pixels, valid while `image` lives and is not modified.
    static QImage view(const Image& image);
    /// A QImage with its own copy of the pixels.
    static QImage toQImage(const Image& image);
};

} // namespace hallwise

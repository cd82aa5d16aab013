#pragma once

#include "content/Image.h"

#include <QByteArray>
#include <QSize>

#include <optional>

namespace hallwise {

/// Turns file bytes into pictures and back. Only PNG and JPEG bytes are pictures, whatever the file is
/// called. Implementations are safe to call from several threads.
class ImageCodec {
public:
    /// The largest size any screen shows a picture at: the 1024 x 768 screen (a carousel tile needs at most
    /// 512 x 512). Larger pictures are scaled down to fit it while they are decoded.
    static constexpr int largestShownWidth = 1024;
    static constexpr int largestShownHeight = 768;

    virtual ~ImageCodec() = default;

    /// The picture the PNG or JPEG bytes hold, fitted within the largest shown size (never enlarged);
    /// nothing when the bytes are no PNG or JPEG picture or the picture is too large to read.
    virtual std::optional<Image> decode(const QByteArray& bytes) const = 0;
    /// As decode(), fitted within `bound` instead (a picture shown in a smaller box need not cost more).
    /// A side of 0 or less leaves that side open: the other side and the picture's proportions set it.
    virtual std::optional<Image> decodeWithin(const QByteArray& bytes, QSize bound) const = 0;
    /// JPEG bytes at a compression quality from 0 (smallest) to 1 (best); nothing for a null image.
    virtual std::optional<QByteArray> encodeJpeg(const Image& image, double quality) const = 0;
    /// PNG bytes; nothing for a null image.
    virtual std::optional<QByteArray> encodePng(const Image& image) const = 0;
};

} // namespace hallwise

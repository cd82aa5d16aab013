#pragma once

#include "foundation/Image.h"

#include <QByteArray>

#include <optional>

namespace hallwise {

/// Turns file bytes into pictures and back. Implementations are safe to call from several threads.
class ImageCodec {
public:
    virtual ~ImageCodec() = default;

    /// The picture the bytes hold; nothing when they are no picture or the picture is too large.
    virtual std::optional<Image> decode(const QByteArray& bytes) const = 0;
    /// JPEG bytes at a compression quality from 0 (smallest) to 1 (best); nothing for a null image.
    virtual std::optional<QByteArray> encodeJpeg(const Image& image, double quality) const = 0;
    /// PNG bytes; nothing for a null image.
    virtual std::optional<QByteArray> encodePng(const Image& image) const = 0;
};

} // namespace hallwise

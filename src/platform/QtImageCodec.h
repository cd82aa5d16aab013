#pragma once

#include "foundation/ImageCodec.h"

#include <QtGlobal>

namespace hallwise {

/// The image codec on QImage: decodes every format Qt reads, encodes JPEG and PNG. Pictures larger than
/// the pixel limit are refused before their pixels are allocated.
class QtImageCodec : public ImageCodec {
public:
    /// 40 megapixels, 160 MB decoded: far above any kiosk picture.
    static constexpr qint64 defaultMaxPixels = 40'000'000;

    explicit QtImageCodec(qint64 maxPixels = defaultMaxPixels);

    std::optional<Image> decode(const QByteArray& bytes) const override;
    std::optional<QByteArray> encodeJpeg(const Image& image, double quality) const override;
    std::optional<QByteArray> encodePng(const Image& image) const override;

private:
    std::optional<QByteArray> encode(const Image& image, const char* format, int quality) const;

    qint64 m_maxPixels;
};

} // namespace hallwise

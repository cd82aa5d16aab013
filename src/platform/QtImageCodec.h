#pragma once

#include "content/ImageCodec.h"

#include <QSemaphore>
#include <QSize>
#include <QtGlobal>

namespace hallwise {

/// The image codec on QImage: decodes PNG and JPEG (judged by their bytes), encodes JPEG and PNG. A picture
/// is scaled down to the largest shown size while it is decoded, so a large picture never costs its full
/// size in memory; at most a few decodes run at once, whichever threads ask.
class QtImageCodec : public ImageCodec {
public:
    struct Limits {
        /// Pictures whose header claims more pixels are refused before anything is decoded (40 megapixels:
        /// far above any kiosk picture; it bounds the time a decode takes).
        qint64 maxPixels = 40'000'000;
        /// decode() fits pictures within this size.
        QSize largestDecoded{largestShownWidth, largestShownHeight};
        /// Decodes running at once; further ones wait.
        int concurrentDecodes = 2;
    };
    /// The most one decode may allocate for pixels, in MiB. Qt cannot scale an interlaced PNG while
    /// decoding it; one that would need more than this at full size is refused.
    static constexpr int decodeAllocationLimitMiB = 32;

    QtImageCodec();
    explicit QtImageCodec(Limits limits);

    std::optional<Image> decode(const QByteArray& bytes) const override;
    std::optional<Image> decodeWithin(const QByteArray& bytes, QSize bound) const override;
    std::optional<QByteArray> encodeJpeg(const Image& image, double quality) const override;
    std::optional<QByteArray> encodePng(const Image& image) const override;

private:
    std::optional<Image> decodeBounded(const QByteArray& bytes, const char* format, QSize bound) const;
    std::optional<QByteArray> encode(const Image& image, const char* format, int quality) const;

    Limits m_limits;
    mutable QSemaphore m_decodeSlots;
};

} // namespace hallwise

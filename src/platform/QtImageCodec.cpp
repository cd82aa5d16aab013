/*
 * Decodes PNG and JPEG bytes into Images and encodes Images to JPEG or PNG with Qt's reader and
 * writer. A decode names the format from the bytes, takes one of the semaphore's slots, and checks
 * the header's pixel count. The reader then scales the picture down while it decodes. Encoding
 * writes from a no-copy view into a memory buffer. Failures are logged under one category and come
 * back as an empty optional.
 */
#include "QtImageCodec.h"

#include "ImageConversion.h"
#include "content/PictureFormat.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLoggingCategory>

#include <algorithm>

namespace hallwise {

namespace {

Q_LOGGING_CATEGORY(lcImage, "hallwise.platform.image")

qint64 pixelCount(QSize size) {
    // Widened to 64 bits before multiplying, because 50000x50000 is 2.5e9 pixels, more than an int
    // holds.
    return qint64(size.width()) * size.height();
}

// The size a picture is decoded at: its own when it fits the bound, else scaled down to fit it. A side the
// bound leaves open limits nothing.
QSize fittedSize(QSize size, QSize bound) {
    // A bound side of zero or less takes the picture's own side. Example: 4000x3000 within 1920x0
    // gets the limit 1920x3000 and becomes 1920x1440.
    const QSize limit(bound.width() > 0 ? bound.width() : size.width(),
                      bound.height() > 0 ? bound.height() : size.height());
    if (size.width() <= limit.width() && size.height() <= limit.height())
        return size;
    // expandedTo keeps a very thin picture from scaling to zero on one side.
    return size.scaled(limit, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

} // namespace

QtImageCodec::QtImageCodec()
    : QtImageCodec(Limits{}) {}

QtImageCodec::QtImageCodec(Limits limits)
    : m_limits(limits)
    , m_decodeSlots(std::max(1, limits.concurrentDecodes)) {}

std::optional<Image> QtImageCodec::decode(const QByteArray& bytes) const {
    return decodeWithin(bytes, m_limits.largestDecoded);
}

std::optional<Image> QtImageCodec::decodeWithin(const QByteArray& bytes, QSize bound) const {
    const auto format = pictureFormatOf(bytes);
    if (!format) {
        qCWarning(lcImage) << "refused" << bytes.size() << "bytes that are no PNG or JPEG picture";
        return std::nullopt;
    }
    // Blocks while all slots are taken. The releaser hands the slot back on every return from
    // decodeBounded.
    m_decodeSlots.acquire();
    const QSemaphoreReleaser slot(m_decodeSlots);
    return decodeBounded(bytes, *format == PictureFormat::Png ? "png" : "jpeg", bound);
}

std::optional<Image> QtImageCodec::decodeBounded(const QByteArray& bytes, const char* format,
                                                 QSize bound) const {
    QBuffer buffer;
    buffer.setData(bytes); // shares the bytes, copies nothing
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(true);
    reader.setAllocationLimit(decodeAllocationLimitMiB);
    // The header's size is checked before any pixel memory is taken.
    const QSize size = reader.size();
    // A header that cannot be read gives an invalid size, which is refused without a log.
    if (!size.isValid())
        return std::nullopt;
    if (pixelCount(size) > m_limits.maxPixels) {
        qCWarning(lcImage) << "refused a picture of" << size.width() << "x" << size.height() << "pixels";
        return std::nullopt;
    }
    const QSize target = fittedSize(size, bound);
    // The scaled size is set only when it differs, so pictures that fit decode at full size.
    if (target != size)
        reader.setScaledSize(target);
    QImage decoded;
    if (!reader.read(&decoded)) {
        qCWarning(lcImage) << "could not decode a" << format << "picture:" << reader.errorString();
        return std::nullopt;
    }
    return ImageConversion::toImage(decoded);
}

std::optional<QByteArray> QtImageCodec::encodeJpeg(const Image& image, double quality) const {
    // The quality is clamped to 0..1 and passed to the writer on its 0..100 scale.
    return encode(image, "jpeg", qRound(std::clamp(quality, 0.0, 1.0) * 100));
}

std::optional<QByteArray> QtImageCodec::encodePng(const Image& image) const {
    // -1 leaves the quality at the writer's default.
    return encode(image, "png", -1);
}

std::optional<QByteArray> QtImageCodec::encode(const Image& image, const char* format, int quality) const {
    if (image.isNull())
        return std::nullopt;
    // A read-only view of the shared pixels; nothing is copied before the writer converts.
    const QImage view = ImageConversion::view(image);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(view)) {
        qCWarning(lcImage) << "could not encode" << format << writer.errorString();
        return std::nullopt;
    }
    return bytes;
}

} // namespace hallwise

#include "QtImageCodec.h"

#include "ImageConversion.h"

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
    return qint64(size.width()) * size.height();
}

} // namespace

QtImageCodec::QtImageCodec(qint64 maxPixels)
    : m_maxPixels(maxPixels) {}

std::optional<Image> QtImageCodec::decode(const QByteArray& bytes) const {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // The header's size is checked before any pixel memory is taken; a format that cannot tell it is refused.
    const QSize size = reader.size();
    if (!size.isValid())
        return std::nullopt;
    if (pixelCount(size) > m_maxPixels) {
        qCWarning(lcImage) << "refused a picture of" << size.width() << "x" << size.height() << "pixels";
        return std::nullopt;
    }
    QImage decoded;
    if (!reader.read(&decoded) || pixelCount(decoded.size()) > m_maxPixels)
        return std::nullopt;
    return ImageConversion::toImage(decoded);
}

std::optional<QByteArray> QtImageCodec::encodeJpeg(const Image& image, double quality) const {
    return encode(image, "jpeg", qRound(std::clamp(quality, 0.0, 1.0) * 100));
}

std::optional<QByteArray> QtImageCodec::encodePng(const Image& image) const {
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

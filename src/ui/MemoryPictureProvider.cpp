/*
 * Serves in-memory picture bytes to the QML image engine: each request looks up the id, decodes
 * the bytes with the codec inside a bounding box, and converts the result to a QImage.
 */
#include "MemoryPictureProvider.h"

#include "ImageConversion.h"
#include "content/ImageCodec.h"
#include "content/MemoryPictures.h"

namespace hallwise {

MemoryPictureProvider::MemoryPictureProvider(const MemoryPictures& pictures, const ImageCodec& codec)
    : QQuickImageProvider(QQuickImageProvider::Image, QQuickImageProvider::ForceAsynchronousImageLoading)
    , m_pictures(pictures)
    , m_codec(codec) {}

QImage MemoryPictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    // A released picture, bytes that are no PNG or JPEG picture and one beyond the codec's limits show
    // nothing.
    const std::optional<QByteArray> bytes = m_pictures.bytes(id);
    const std::optional<hallwise::Image> picture =
        bytes ? m_codec.decodeWithin(*bytes, boundFor(requestedSize)) : std::nullopt;
    const QImage image = picture ? ImageConversion::toQImage(*picture) : QImage();
    // The engine learns the decoded size, which can be smaller than the request once the codec has
    // fitted the picture.
    if (size)
        *size = image.size();
    return image;
}

QSize MemoryPictureProvider::boundFor(const QSize& requestedSize) {
    // The screen limit applies only when both sides are unset; a request of 200 x 0 is passed on
    // as it is, and the codec handles the zero side.
    if (requestedSize.width() <= 0 && requestedSize.height() <= 0)
        return {ImageCodec::largestShownWidth, ImageCodec::largestShownHeight};
    return requestedSize;
}

} // namespace hallwise

#include "MemoryPictureProvider.h"

#include "foundation/MemoryPictures.h"

#include <QImage>

namespace hallwise {

MemoryPictureProvider::MemoryPictureProvider(const MemoryPictures& pictures)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_pictures(pictures) {}

QImage MemoryPictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    // A released picture, or bytes that are no picture, show nothing.
    const std::optional<QByteArray> bytes = m_pictures.bytes(id);
    QImage image = bytes ? QImage::fromData(*bytes) : QImage();
    if (!image.isNull() && requestedSize.isValid())
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (size)
        *size = image.size();
    return image;
}

} // namespace hallwise

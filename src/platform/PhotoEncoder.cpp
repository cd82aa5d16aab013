/*
 * Fits camera frames and picture files within Camera::photoLongestSide and turns frames into
 * in-memory JPEG bytes. Both paths share fitted(), which only scales down and keeps the aspect
 * ratio.
 */
#include "PhotoEncoder.h"

#include "runtime/Camera.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

namespace hallwise {

namespace {

// The size within the longest side, or the size itself when it fits.
QSize fitted(const QSize& size) {
    const QSize bound(Camera::photoLongestSide, Camera::photoLongestSide);
    // Example, if the longest side were 1600: a 4000x3000 frame becomes 1600x1200, while 1200x900
    // stays as it is.
    return size.width() > bound.width() || size.height() > bound.height()
               ? size.scaled(bound, Qt::KeepAspectRatio)
               : size;
}

} // namespace

QByteArray PhotoEncoder::encode(const QImage& frame) {
    if (frame.isNull())
        return {};
    const QSize size = fitted(frame.size());
    // A frame that already fits is used as is. IgnoreAspectRatio changes nothing because fitted()
    // already kept the ratio.
    const QImage photo =
        size == frame.size() ? frame : frame.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // photoQuality is a fraction; times 100 gives the writer's 0 to 100 scale.
    writer.setQuality(qRound(Camera::photoQuality * 100));
    if (!writer.write(photo))
        return {};
    return jpeg;
}

QImage PhotoEncoder::readFitted(const QString& path) {
    QImageReader reader(path);
    // Auto-transform applies the file's stored orientation. The scaled size is set before read(),
    // so the reader can decode at the smaller size.
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid())
        reader.setScaledSize(fitted(size));
    return reader.read();
}

} // namespace hallwise

/*
 * Turns a bundled picture into JPEG bytes: it reads the resource file, decodes it, and re-encodes
 * it at the camera's photo quality. If any step fails, it logs the picture's name and returns an
 * empty byte array.
 */
#include "checkin/CheckInPlaceholder.h"

#include "content/ImageCodec.h"
#include "runtime/Camera.h"
#include "settings/ApplicationBundle.h"

#include <QFile>
#include <QLoggingCategory>

namespace hallwise {

namespace {

Q_LOGGING_CATEGORY(lcCheckInPlaceholder, "hallwise.checkin.form")

} // namespace

QByteArray CheckInPlaceholder::jpeg(const ApplicationBundle& bundle, const ImageCodec& codec,
                                    const char* picture) {
    const std::optional<QString> path = bundle.resourceFile(picture);
    // With no path the file gets an empty name, but open is reached only when a path exists.
    QFile file(path.value_or(QString()));
    std::optional<Image> image;
    if (path && file.open(QIODevice::ReadOnly))
        image = codec.decode(file.readAll());
    // Re-encoding makes the result a JPEG at Camera::photoQuality, whatever the format of the
    // bundled file.
    std::optional<QByteArray> encoded = image ? codec.encodeJpeg(*image, Camera::photoQuality) : std::nullopt;
    if (!encoded) {
        // A missing resource, a failed open, a failed decode or a failed encode all end here.
        qCWarning(lcCheckInPlaceholder) << "the placeholder picture" << picture << "cannot be read";
        return {};
    }
    return *encoded;
}

} // namespace hallwise

#include "checkin/CheckInPlaceholder.h"

#include "foundation/ApplicationBundle.h"
#include "foundation/ImageCodec.h"
#include "runtime/Camera.h"

#include <QFile>
#include <QLoggingCategory>

namespace hallwise {

namespace {

Q_LOGGING_CATEGORY(lcCheckInPlaceholder, "hallwise.checkin.form")

} // namespace

QByteArray CheckInPlaceholder::jpeg(const ApplicationBundle& bundle, const ImageCodec& codec) {
    const std::optional<QString> path = bundle.resourceFile(pictureName);
    QFile file(path.value_or(QString()));
    std::optional<Image> picture;
    if (path && file.open(QIODevice::ReadOnly))
        picture = codec.decode(file.readAll());
    std::optional<QByteArray> encoded =
        picture ? codec.encodeJpeg(*picture, Camera::photoQuality) : std::nullopt;
    if (!encoded) {
        qCWarning(lcCheckInPlaceholder) << "the placeholder card picture" << pictureName << "cannot be read";
        return {};
    }
    return *encoded;
}

} // namespace hallwise

/*
 * A viewfinder camera whose picture is a local file. The viewfinder gets the file's URL, and each
 * capture reads the file, fitted to photo size, in a background job.
 */
#include "PictureFileCamera.h"

#include "PhotoEncoder.h"

#include <QUrl>

namespace hallwise {

PictureFileCamera::PictureFileCamera(QString path, Dispatcher& dispatcher, QObject* parent)
    : ViewfinderCamera(dispatcher, parent)
    , m_path(std::move(path)) {}

QString PictureFileCamera::pictureUrl() const {
    return QUrl::fromLocalFile(m_path).toString();
}

void PictureFileCamera::capture() {
    // The path is copied into the job, so the background read does not touch the camera object.
    encodeInBackground([path = m_path] { return PhotoEncoder::readFitted(path); });
}

} // namespace hallwise

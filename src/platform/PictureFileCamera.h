#pragma once

#include "ViewfinderCamera.h"

namespace hallwise {

/// A camera that photographs a picture file: for demonstrations and tests on machines without a camera.
/// The viewfinder shows the picture; "Take" reads, scales and encodes it on a background thread.
class PictureFileCamera : public ViewfinderCamera {
    Q_OBJECT

public:
    PictureFileCamera(QString path, Dispatcher& dispatcher, QObject* parent = nullptr);

    QString pictureUrl() const override;

protected:
    void capture() override;

private:
    QString m_path;
};

} // namespace hallwise

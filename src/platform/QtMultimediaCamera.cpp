/*
 * Joins a QCamera and a QImageCapture in one capture session, owned through the Devices struct.
 * The viewfinder being shown or hidden starts and stops the camera. A capture fails at once when
 * the still capture is not ready. Otherwise its frame arrives through imageCaptured and goes to
 * encodeInBackground. Capture errors report a failed capture; camera errors are only logged.
 */
#include "QtMultimediaCamera.h"

#include <QCamera>
#include <QImageCapture>
#include <QLoggingCategory>
#include <QMediaCaptureSession>
#include <QMediaDevices>

namespace hallwise {

namespace {

Q_LOGGING_CATEGORY(lcLiveCamera, "hallwise.platform.camera")

} // namespace

struct QtMultimediaCamera::Devices {
    QCamera camera;
    QImageCapture still;
    QMediaCaptureSession session;
};

std::unique_ptr<QtMultimediaCamera> QtMultimediaCamera::makeDefault(Dispatcher& dispatcher) {
    // Gives null rather than a camera object that has no device.
    if (QMediaDevices::defaultVideoInput().isNull())
        return nullptr;
    // make_unique cannot reach the private constructor, hence the explicit new.
    return std::unique_ptr<QtMultimediaCamera>(new QtMultimediaCamera(dispatcher));
}

QtMultimediaCamera::QtMultimediaCamera(Dispatcher& dispatcher)
    : ViewfinderCamera(dispatcher, nullptr)
    , m_devices(std::make_unique<Devices>()) {
    // The session links the camera and the still capture; setVideoOutput later adds the
    // viewfinder's output to the same session.
    m_devices->session.setCamera(&m_devices->camera);
    m_devices->session.setImageCapture(&m_devices->still);
    connect(&m_devices->still, &QImageCapture::imageCaptured, this,
            [this](int, const QImage& frame) { encodeInBackground([frame] { return frame; }); });
    connect(&m_devices->still, &QImageCapture::errorOccurred, this, [this] { captureFailed(); });
    connect(&m_devices->camera, &QCamera::errorOccurred, this,
            [this](QCamera::Error, const QString& message) {
                qCWarning(lcLiveCamera) << "camera error:" << message;
            });
}

// Defaulted here, where Devices is complete, so the unique_ptr can delete it.
QtMultimediaCamera::~QtMultimediaCamera() = default;

void QtMultimediaCamera::setVideoOutput(QObject* output) {
    m_devices->session.setVideoOutput(output);
}

void QtMultimediaCamera::capture() {
    // Reports the failure at once, so the caller is not left waiting for a frame that never comes.
    if (!m_devices->still.isReadyForCapture()) {
        captureFailed();
        return;
    }
    // In memory: the frame comes back through imageCaptured, nothing is written to a file.
    m_devices->still.capture();
}

void QtMultimediaCamera::viewfinderShown(bool shown) {
    if (shown)
        m_devices->camera.start();
    else
        m_devices->camera.stop();
}

} // namespace hallwise

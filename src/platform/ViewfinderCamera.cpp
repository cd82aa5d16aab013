/*
 * Runs the viewfinder pop-over's request cycle. takePhoto() opens the pop-over and replaces any
 * open request. take() starts one capture while the pop-over shows. The subclass's capture()
 * answers through encodeInBackground() or captureFailed(). finish() drops pending answers, resets
 * both flags and calls the stored handler once, with a JPEG or with nothing.
 */
#include "ViewfinderCamera.h"

#include "PhotoEncoder.h"
#include "runtime/Dispatcher.h"

#include <QLoggingCategory>

#include <memory>

namespace hallwise {

namespace {

Q_LOGGING_CATEGORY(lcCamera, "hallwise.platform.camera")

} // namespace

ViewfinderCamera::ViewfinderCamera(Dispatcher& dispatcher, QObject* parent)
    : QObject(parent)
    , m_dispatcher(dispatcher) {}

ViewfinderCamera::~ViewfinderCamera() = default;

void ViewfinderCamera::takePhoto(const QRectF& anchor, PhotoHandler done) {
    // A request made while another is open replaces it.
    finish(std::nullopt);
    m_done = std::move(done);
    m_anchor = anchor;
    setShown(true);
}

void ViewfinderCamera::take() {
    // A "Take" while hidden or while a capture is running is ignored, so each open request encodes
    // at most one frame at a time.
    if (!m_shown || m_capturing)
        return;
    setCapturing(true);
    capture();
}

void ViewfinderCamera::cancel() {
    finish(std::nullopt);
}

void ViewfinderCamera::setVideoOutput(QObject* output) {
    Q_UNUSED(output);
}

void ViewfinderCamera::viewfinderShown(bool shown) {
    Q_UNUSED(shown);
}

void ViewfinderCamera::encodeInBackground(std::function<QImage()> frame) {
    // Answers of a request that was cancelled or replaced meanwhile are dropped with it.
    auto deliver =
        std::make_shared<std::function<void(QByteArray)>>(m_lifetime.guard([this](QByteArray jpeg) {
            // An empty encoding is treated as a failed capture.
            if (jpeg.isEmpty()) {
                captureFailed();
                return;
            }
            qCInfo(lcCamera) << "photo taken";
            finish(std::move(jpeg));
        }));
    Dispatcher& dispatcher = m_dispatcher;
    dispatcher.runInBackground([&dispatcher, frame = std::move(frame), deliver] {
        // Both making the frame and encoding it happen on the background thread; the bytes are
        // shared so the main-thread call can move them out.
        auto jpeg = std::make_shared<QByteArray>(PhotoEncoder::encode(frame()));
        dispatcher.runOnMain([deliver, jpeg] { (*deliver)(std::move(*jpeg)); });
    });
}

void ViewfinderCamera::captureFailed() {
    qCWarning(lcCamera) << "the photo could not be taken";
    finish(std::nullopt);
}

void ViewfinderCamera::finish(std::optional<QByteArray> jpeg) {
    // Pending answers are dropped before the handler runs, so a late encoding cannot finish a
    // request that the handler starts.
    m_lifetime.dropPending();
    setCapturing(false);
    setShown(false);
    // The handler is cleared before it is called, so a handler that calls takePhoto() again
    // installs its new handler without it being cleared.
    if (PhotoHandler done = std::exchange(m_done, nullptr))
        done(std::move(jpeg));
}

void ViewfinderCamera::setShown(bool shown) {
    // State changes emit only on a real change, so finishing an already closed request sends no
    // signals.
    if (shown == m_shown)
        return;
    m_shown = shown;
    viewfinderShown(shown);
    emit shownChanged();
}

void ViewfinderCamera::setCapturing(bool capturing) {
    if (capturing == m_capturing)
        return;
    m_capturing = capturing;
    emit capturingChanged();
}

} // namespace hallwise

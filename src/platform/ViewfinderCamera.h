#pragma once

#include "runtime/Camera.h"
#include "runtime/Lifetime.h"

#include <QImage>
#include <QObject>
#include <QRectF>
#include <QString>

#include <functional>

namespace hallwise {

class Dispatcher;

/// A camera with the kiosk's viewfinder pop-over: takePhoto() shows the pop-over pointing at its anchor,
/// "Take" captures a frame, which is scaled and encoded on a background thread and handed back on the main
/// thread; "Cancel" hands back nothing. Each kind of camera says how a frame is captured.
class ViewfinderCamera : public QObject, public Camera {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    /// Where the pop-over points, in screen points.
    Q_PROPERTY(QRectF anchorRect READ anchorRect NOTIFY shownChanged)
    /// A frame is being captured and encoded: "Take" waits.
    Q_PROPERTY(bool capturing READ capturing NOTIFY capturingChanged)
    /// The picture the viewfinder shows instead of live video; empty for a live camera.
    Q_PROPERTY(QString pictureUrl READ pictureUrl CONSTANT)

public:
    ~ViewfinderCamera() override;

    bool isAvailable() const override { return true; }
    void takePhoto(const QRectF& anchor, PhotoHandler done) override;

    bool shown() const { return m_shown; }
    QRectF anchorRect() const { return m_anchor; }
    bool capturing() const { return m_capturing; }
    virtual QString pictureUrl() const { return {}; }

    /// "Take": captures the frame the viewfinder shows.
    Q_INVOKABLE void take();
    /// "Cancel": the pop-over goes and no photo is handed back.
    Q_INVOKABLE void cancel();
    /// The pop-over's video output, for a live camera to show its frames on.
    Q_INVOKABLE virtual void setVideoOutput(QObject* output);

signals:
    void shownChanged();
    void capturingChanged();

protected:
    ViewfinderCamera(Dispatcher& dispatcher, QObject* parent);

    /// Captures a frame: answer with encodeInBackground() or captureFailed().
    virtual void capture() = 0;
    /// The viewfinder opened or closed (a live camera runs only while it shows).
    virtual void viewfinderShown(bool shown);
    /// Makes the frame (on a background thread), encodes it there and answers on the main thread.
    void encodeInBackground(std::function<QImage()> frame);
    void captureFailed();

private:
    void finish(std::optional<QByteArray> jpeg);
    void setShown(bool shown);
    void setCapturing(bool capturing);

    Dispatcher& m_dispatcher;
    Lifetime m_lifetime;
    PhotoHandler m_done;
    QRectF m_anchor;
    bool m_shown = false;
    bool m_capturing = false;
};

} // namespace hallwise

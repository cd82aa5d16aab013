#pragma once

#include <QByteArray>
#include <QRectF>

#include <functional>
#include <optional>

namespace hallwise {

/// The kiosk's camera, for the photos a form sends (a payment card, an identity document). The camera
/// shows its own viewfinder pop-over over the screen; a controller only asks for a photo and gets it back.
/// Photos stay in memory: they are never written to a file or logged.
class Camera {
public:
    /// A still photo's JPEG bytes, ready to send; nothing when no photo could be taken.
    using PhotoHandler = std::function<void(std::optional<QByteArray> jpeg)>;

    /// The longest side of a sent photo, in pixels; larger pictures are scaled down to fit.
    static constexpr int photoLongestSide = 1600;
    /// The JPEG compression quality of a sent photo, from 0 (smallest) to 1 (best).
    static constexpr double photoQuality = 0.3;

    virtual ~Camera() = default;

    /// Whether there is a camera (or a picture standing in for one); without one the camera buttons are
    /// hidden and forms send their placeholder.
    virtual bool isAvailable() const = 0;
    /// Shows the viewfinder pointing at `anchor` (screen points). When a photo is taken it is scaled and
    /// encoded off the main thread and handed to `done` on the main thread; a cancelled viewfinder or a
    /// failed capture hands nothing. A request made while another is open replaces it (the earlier one is
    /// answered with nothing).
    virtual void takePhoto(const QRectF& anchor, PhotoHandler done) = 0;
};

} // namespace hallwise

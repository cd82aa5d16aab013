#pragma once

#include "runtime/Camera.h"

namespace hallwise {

/// The camera of a kiosk that has none: the camera buttons are hidden and forms send their placeholder.
class NoCamera : public Camera {
public:
    bool isAvailable() const override { return false; }
    void takePhoto(const QRectF& anchor, PhotoHandler done) override {
        Q_UNUSED(anchor);
        done(std::nullopt);
    }
};

} // namespace hallwise

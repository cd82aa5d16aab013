#pragma once

#include "runtime/Camera.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace hallwise::test {

/// A camera whose photos a test hands out: takePhoto() answers at once with `nextPhoto` (as if the photo
/// were taken), or, unless `answersAtOnce`, waits until the test calls deliver().
class FakeCamera : public Camera {
public:
    bool available = true;
    bool answersAtOnce = true;
    /// The photo the next takePhoto() gives; nothing = the capture failed.
    std::optional<QByteArray> nextPhoto = QByteArray("\xFF\xD8 fake jpeg \xFF\xD9");

    bool isAvailable() const override { return available; }
    void takePhoto(const QRectF& anchor, PhotoHandler done) override;
    /// Answers the oldest waiting takePhoto() with `photo`; false when none waits.
    bool deliver(std::optional<QByteArray> photo);
    int takenCount() const { return m_taken; }
    /// Where the last viewfinder pointed.
    QRectF lastAnchor() const { return m_anchor; }

private:
    std::vector<PhotoHandler> m_waiting;
    int m_taken = 0;
    QRectF m_anchor;
};

} // namespace hallwise::test

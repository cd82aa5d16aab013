#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace hallwise {

/// Turns a camera frame into the photo a form sends: scaled down to fit Camera::photoLongestSide (never
/// enlarged) and JPEG-encoded at Camera::photoQuality, in memory only. Safe on any thread.
class PhotoEncoder {
public:
    /// The photo's JPEG bytes; empty for a null frame.
    static QByteArray encode(const QImage& frame);
    /// The picture file read already fitted to the photo's longest side (a JPEG is decoded at the smaller
    /// size, never whole); a null image when it cannot be read.
    static QImage readFitted(const QString& path);
};

} // namespace hallwise

#pragma once

#include <QByteArray>

namespace hallwise {

class ApplicationBundle;
class ImageCodec;

/// The card picture the check-in form shows and sends until a photo is taken: the bundle's
/// "vuro-img-checkin.png", sent as JPEG at the photos' quality.
class CheckInPlaceholder {
public:
    static constexpr const char* pictureName = "vuro-img-checkin.png";

    /// The placeholder as JPEG; empty when the bundle has no readable picture of that name.
    static QByteArray jpeg(const ApplicationBundle& bundle, const ImageCodec& codec);
};

} // namespace hallwise

#pragma once

#include <QByteArray>

namespace hallwise {

class ApplicationBundle;
class ImageCodec;

/// The pictures the check-in screens show and send for a photo not taken, sent as JPEG at the photos'
/// quality: the check-in form's card picture, and the group detail's picture for either photo.
class CheckInPlaceholder {
public:
    static constexpr const char* pictureName = "vuro-img-checkin.png";
    static constexpr const char* documentPicture = "Default-Landscape.png";

    /// The bundle's picture of that name as JPEG; empty when the bundle has no readable picture of it.
    static QByteArray jpeg(const ApplicationBundle& bundle, const ImageCodec& codec,
                           const char* picture = pictureName);
};

} // namespace hallwise

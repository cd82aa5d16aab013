#include "Endpoint.h"

namespace hallwise {

std::string Endpoint::pathWith(std::string_view segment) const {
    std::string filled(path);
    if (const auto at = filled.find("{}"); at != std::string::npos)
        filled.replace(at, 2, segment);
    return filled;
}

std::string_view Endpoint::deviceIdFieldName() const {
    switch (deviceId) {
    case DeviceIdField::None:
        return {};
    case DeviceIdField::A888:
        return "A888";
    case DeviceIdField::UDID:
        return "UDID";
    case DeviceIdField::UID:
        return "UID";
    }
    return {};
}

} // namespace hallwise

#pragma once

#include "foundation/FormField.h"

#include <string>

namespace hallwise {

/// The fields that identify the device and the property at the head of most forms. The device identifier
/// travels under a different name depending on the endpoint; the calling screen picks the one it needs.
class IdentityFields {
public:
    /// Service host order and service endpoints, check-in host endpoints, the failed check-out report.
    static FormField a888(std::string deviceId);
    /// Check-out endpoints.
    static FormField udid(std::string deviceId);
    /// Password check and print uploads.
    static FormField uid(std::string deviceId);
    /// `location` with the property name (hotel name on check-out endpoints, menu name elsewhere).
    static FormField location(std::string propertyName);
    /// The capitalised `Location` some endpoints use.
    static FormField capitalLocation(std::string propertyName);
    /// `B888`: the update time of the newest entry already held (incremental list requests).
    static FormField b888(std::string newestUpdateTime);
};

} // namespace hallwise

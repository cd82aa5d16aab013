#pragma once

#include "forms/FormField.h"

#include <string>

namespace hallwise {

struct Endpoint;

/// The fields that identify the device and the property at the head of most forms.
class IdentityFields {
public:
    /// The device identifier under the name the endpoint's table row gives it (`A888`, `UDID` or `UID`).
    /// Only for an endpoint that names one.
    static FormField device(const Endpoint& endpoint, std::string deviceId);
    /// `location` with the property name (hotel name on check-out endpoints, menu name elsewhere).
    static FormField location(std::string propertyName);
    /// The capitalised `Location` some endpoints use.
    static FormField capitalLocation(std::string propertyName);
    /// `B888`: the update time of the newest entry already held (incremental list requests).
    static FormField b888(std::string newestUpdateTime);
};

} // namespace hallwise

/*
 * Builds the identity form fields as text fields under fixed names. device takes its field name
 * from the endpoint, so one identifier value fits each endpoint's naming.
 */
#include "IdentityFields.h"

#include "Endpoint.h"

#include <QtGlobal>

namespace hallwise {

FormField IdentityFields::device(const Endpoint& endpoint, std::string deviceId) {
    // In debug builds an endpoint with DeviceIdField::None stops here. Without the assertion, the
    // field would be named with deviceIdFieldName's empty result.
    Q_ASSERT_X(endpoint.deviceId != DeviceIdField::None, "IdentityFields::device",
               "the endpoint takes no device identifier");
    return FormField::text(std::string(endpoint.deviceIdFieldName()), std::move(deviceId));
}

FormField IdentityFields::location(std::string propertyName) {
    return FormField::text("location", std::move(propertyName));
}

FormField IdentityFields::capitalLocation(std::string propertyName) {
    return FormField::text("Location", std::move(propertyName));
}

FormField IdentityFields::b888(std::string newestUpdateTime) {
    return FormField::text("B888", std::move(newestUpdateTime));
}

} // namespace hallwise

#include "IdentityFields.h"

namespace hallwise {

FormField IdentityFields::a888(std::string deviceId) {
    return FormField::text("A888", std::move(deviceId));
}

FormField IdentityFields::udid(std::string deviceId) {
    return FormField::text("UDID", std::move(deviceId));
}

FormField IdentityFields::uid(std::string deviceId) {
    return FormField::text("UID", std::move(deviceId));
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

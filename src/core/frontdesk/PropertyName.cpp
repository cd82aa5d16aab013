/*
 * Takes the stored menu name as the property name and falls back to "demo" when it is absent or
 * empty.
 */
#include "frontdesk/PropertyName.h"

#include "settings/ApplicationIdentity.h"

namespace hallwise {

std::string PropertyName::of(const ApplicationIdentity& identity) {
    std::optional<std::string> name = identity.getMenuName();
    return name && !name->empty() ? std::move(*name) : std::string("demo");
}

} // namespace hallwise

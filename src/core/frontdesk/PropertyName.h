#pragma once

#include <string>

namespace hallwise {

class ApplicationIdentity;

/// The property name the front desk's exchanges carry as their location: the site identifier, which
/// starts as the package's HotelName.
class PropertyName {
public:
    /// The stored site identifier; "demo" when none is stored.
    static std::string of(const ApplicationIdentity& identity);
};

} // namespace hallwise

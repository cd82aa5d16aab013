#pragma once

#include "NetResult.h"
#include "forms/FormField.h"

#include <string>

namespace hallwise {

class SettingsStore;

/// The site's directory on the service and check-in hosts: the `CheckoutHotelName` setting (set up with
/// "demo", replaced by the downloaded settings). The one place that reads it for a request.
class SiteDirectory {
public:
    /// What a form sends while the setting is absent.
    enum class WhenAbsent {
        Empty,
        /// The setting's own default.
        SettingDefault,
    };

    /// The setting as it is stored.
    static std::string text(const SettingsStore& settings, WhenAbsent whenAbsent = WhenAbsent::Empty);
    /// The dining forms' `dirLocation` field with the setting as it is stored.
    static FormField field(const SettingsStore& settings, WhenAbsent whenAbsent = WhenAbsent::Empty);
    /// The setting as the "{}" segment of a path. Anything but one plain path segment (`PathSegment`; an
    /// absent setting counts as empty) is refused, logged, as a BadUrl failure: nothing is to be sent.
    static NetResult<std::string> pathSegment(const SettingsStore& settings);
};

} // namespace hallwise

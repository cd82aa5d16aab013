#pragma once

#include <QString>

#include <string>
#include <variant>

namespace hallwise {

class SettingsStore;

/// A site configuration: a JSON object of settings texts (for instance the host roles that the services
/// simulator prints), stored into a device's settings.
class SiteConfiguration {
public:
    /// Stores every entry; nothing is stored when the text is not a JSON object of texts. Returns the
    /// number of settings stored, or the reason for refusing.
    static std::variant<int, std::string> apply(SettingsStore& store, const QByteArray& jsonText);
};

} // namespace hallwise

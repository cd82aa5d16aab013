#pragma once

#include "foundation/Value.h"

#include <QString>

#include <array>
#include <string_view>

namespace hallwise {

class SettingsStore;

/// The settings bundle ("Settings.bundle"): five property lists whose preference specifiers give the
/// registration defaults of the settings store.
class SettingsBundle {
public:
    /// Read in this order; a later file overrides an earlier one for the same key.
    static constexpr std::array<std::string_view, 5> settingsFiles{
        "Root.plist", "Advanced.plist", "Network.plist", "Phone.plist", "Codec.plist"};

    explicit SettingsBundle(QString bundlePath);

    /// Registers the defaults of the five files in the store's registration layer and synchronizes.
    void initUserDefaults(SettingsStore& store) const;
    /// Adds each Key/DefaultValue pair of one settings file of the bundle to the dictionary. A missing or
    /// unreadable file, one without specifiers, and specifiers lacking either field add nothing.
    void initUserDefaults(Dictionary& defaults, std::string_view fromSettingsFile) const;
    /// The defaults of all five files.
    Dictionary defaults() const;

private:
    QString m_bundlePath;
};

} // namespace hallwise

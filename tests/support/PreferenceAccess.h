#pragma once

#include "content/ContentStore.h"
#include "settings/SettingsStore.h"

namespace hallwise {

/// Settings and picture operations for the screens that carry none of their own. Pictures saved here are
/// PNG-encoded, whatever their names say.
class PreferenceAccess {
public:
    PreferenceAccess(SettingsStore& settings, const ContentStore& content);

    /// Any stored object, arrays and dictionaries too.
    std::optional<Value> readSettingsData(std::string_view key) const;
    bool writeSettingsData(const Value& value, std::string_view key);

    bool checkIfFileExists(const QString& name) const;
    std::optional<Image> returnRequestedImage(const QString& name) const;
    bool saveRequestImage(const Image& image, const QString& name) const;

private:
    SettingsStore& m_settings;
    const ContentStore& m_content;
};

} // namespace hallwise

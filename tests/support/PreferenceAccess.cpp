/*
 * Forwards each call to the settings store or the content store it was built with. It holds both
 * stores by reference, so both must outlive it.
 */
#include "PreferenceAccess.h"

namespace hallwise {

PreferenceAccess::PreferenceAccess(SettingsStore& settings, const ContentStore& content)
    : m_settings(settings)
    , m_content(content) {}

std::optional<Value> PreferenceAccess::readSettingsData(std::string_view key) const {
    return m_settings.objectForKey(key);
}

// Reports the settings store's success flag unchanged.
bool PreferenceAccess::writeSettingsData(const Value& value, std::string_view key) {
    return m_settings.setObject(value, key);
}

bool PreferenceAccess::checkIfFileExists(const QString& name) const {
    return m_content.checkIfFileExists(name);
}

std::optional<Image> PreferenceAccess::returnRequestedImage(const QString& name) const {
    return m_content.returnRequestedImage(name);
}

bool PreferenceAccess::saveRequestImage(const Image& image, const QString& name) const {
    return m_content.saveRequestImage(image, name, ImageEncoding::PreferencePng);
}

} // namespace hallwise

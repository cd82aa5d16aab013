/*
 * Builds the settings store's registration defaults from the bundle's property lists. defaults
 * reads each listed file in order into one dictionary, and the store overload of initUserDefaults
 * registers that dictionary and synchronizes.
 */
#include "settings/SettingsBundle.h"

#include "settings/PlistReader.h"
#include "settings/SettingsStore.h"

#include <QDir>

namespace hallwise {

SettingsBundle::SettingsBundle(QString bundlePath)
    : m_bundlePath(std::move(bundlePath)) {}

void SettingsBundle::initUserDefaults(SettingsStore& store) const {
    store.registerDefaults(defaults());
    store.synchronize();
}

Dictionary SettingsBundle::defaults() const {
    Dictionary result;
    // Room for a handful of keys; the dictionary still grows past this.
    result.reserve(10);
    for (std::string_view file : settingsFiles)
        initUserDefaults(result, file);
    return result;
}

void SettingsBundle::initUserDefaults(Dictionary& defaults, std::string_view fromSettingsFile) const {
    const QString name = QString::fromUtf8(fromSettingsFile.data(), qsizetype(fromSettingsFile.size()));
    const auto settings = PlistReader::readFile(QDir(m_bundlePath).filePath(name));
    if (!settings)
        return;
    const Array* specifiers = (*settings)["PreferenceSpecifiers"].asArray();
    if (!specifiers)
        return;
    for (const Value& specifier : *specifiers) {
        const std::string* key = specifier["Key"].asString();
        const Dictionary* fields = specifier.asDictionary();
        // Only specifiers with a text Key and a DefaultValue entry contribute; others are skipped
        // without notice.
        const Value* defaultValue = fields ? fields->find("DefaultValue") : nullptr;
        if (key && defaultValue)
            defaults.insert(*key, *defaultValue);
    }
}

} // namespace hallwise

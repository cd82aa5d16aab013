/*
 * Checks that a JSON text is an object whose values are all texts, then stores each value under
 * its key and returns how many were stored or why it refused.
 */
#include "net/SiteConfiguration.h"

#include "settings/SettingsStore.h"
#include "json/JsonConvenience.h"

namespace hallwise {

std::variant<int, std::string> SiteConfiguration::apply(SettingsStore& store, const QByteArray& jsonText) {
    auto object = JSONValue(jsonText.toStdString());
    const Dictionary* entries = object ? object->asDictionary() : nullptr;
    if (!entries)
        return std::string("not a JSON object of settings");
    // Every value is checked before any is stored, so one non-text entry refuses the whole object
    // with nothing written.
    for (const auto& [key, value] : *entries) {
        if (!value.isString())
            return "not a text: " + key;
    }
    int stored = 0;
    for (const auto& [key, value] : *entries) {
        // A failed store returns at once; entries stored before it stay stored.
        if (!store.setObject(value, key))
            return "could not store " + key;
        ++stored;
    }
    return stored;
}

} // namespace hallwise

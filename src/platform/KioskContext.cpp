/*
 * Builds a kiosk's objects in member order: settings, bundle and codec first, then the content
 * store, identity, connection and menu that borrow them. The content updater is made only on first
 * request. The settings get the bundle's user defaults before identity is built on them. A static
 * helper merges the program's text defaults with the bundle's defaults and hands them to
 * DefaultSecretHashes.
 */
#include "KioskContext.h"

#include "settings/DefaultSecretHashes.h"
#include "settings/SettingsBundle.h"
#include "settings/SettingsDefaults.h"

#include <QDir>

namespace hallwise {

namespace {

// Seeds the store and returns it, so seeding can run inside the initializer list just before
// m_identity is built from it.
SettingsStore& seeded(SettingsStore& settings, const ApplicationBundle& bundle) {
    SettingsBundle(bundle.settingsBundlePath()).initUserDefaults(settings);
    return settings;
}

// The lambda captures the store by reference; m_settings is declared before the members given a
// HostDirectory, so it is destroyed after them.
HostDirectory hostsOf(const SettingsStore& settings) {
    return HostDirectory([&settings](std::string_view key) { return settings.stringForKey(key); });
}

} // namespace

// Members start in header declaration order, and the code relies on it: m_codec exists before
// m_content and m_navMenu dereference it, and m_settings is seeded before identity, connection and
// menu use it.
KioskContext::KioskContext(const QString& dataDir, const QString& resourcesDir, Transport& transport,
                           int maxConcurrentDownloads, std::unique_ptr<ImageCodec> codec)
    : m_dataDir(dataDir)
    , m_settings(dataDir)
    , m_bundle(resourcesDir)
    , m_codec(codec ? std::move(codec) : std::make_unique<QtImageCodec>())
    , m_content(QDir(dataDir).filePath("Documents"), *m_codec)
    , m_identity(seeded(m_settings, m_bundle), dataDir)
    , m_connection(transport, hostsOf(m_settings))
    , m_navMenu(m_settings, m_content, m_bundle, *m_codec, m_identity, hostsOf(m_settings))
    , m_maxConcurrentDownloads(maxConcurrentDownloads) {}

void KioskContext::prepareDefaultHashes(const QString& dataDir, const QString& resourcesDir) {
    Dictionary defaults;
    for (const SettingsDefaults::Row& row : SettingsDefaults::textDefaults)
        defaults.insert(std::string(row.key), Value(std::string(row.value)));
    // A registered default hides the program's own, which is then never written.
    const ApplicationBundle bundle(resourcesDir);
    for (const auto& [key, value] : SettingsBundle(bundle.settingsBundlePath()).defaults())
        defaults.insert(key, value);
    DefaultSecretHashes(dataDir).prepare(defaults);
}

QString KioskContext::temporaryFolder() const {
    return QDir(m_dataDir).filePath("tmp");
}

ContentUpdater& KioskContext::updater(BusyView* busyView, Alerts* alerts) {
    // Made once. Later calls return the same updater and ignore the busy view and alerts passed,
    // so the first caller chooses them.
    if (!m_updater) {
        m_updater = std::make_unique<ContentUpdater>(
            ContentUpdater::Environment{m_settings, m_content, m_bundle, *m_codec, m_identity, m_connection,
                                        m_dispatcher, m_scheduler, m_navMenu, busyView, alerts},
            m_maxConcurrentDownloads);
    }
    return *m_updater;
}

} // namespace hallwise

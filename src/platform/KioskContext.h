#pragma once

#include "QtDispatcher.h"
#include "QtImageCodec.h"
#include "QtScheduler.h"
#include "content/ContentStore.h"
#include "menu/ContentUpdater.h"
#include "menu/NavMenu.h"
#include "net/ServerConnection.h"
#include "settings/ApplicationBundle.h"
#include "settings/ApplicationIdentity.h"
#include "settings/SettingsStore.h"

#include <memory>

namespace hallwise {

/// The object graph of one kiosk's data folder over the real platform: settings (seeded from the settings
/// bundle), content store, identity, the hotel's hosts, the main menu and the content update. Used by the
/// tools and the tests that run a kiosk without a screen.
class KioskContext {
public:
    /// Pictures go through `codec` when one is given (benchmarks compare codecs), else through QtImageCodec.
    KioskContext(const QString& dataDir, const QString& resourcesDir, Transport& transport,
                 int maxConcurrentDownloads = ContentUpdater::defaultDownloadConcurrency,
                 std::unique_ptr<ImageCodec> codec = nullptr);

    SettingsStore& settings() { return m_settings; }
    const ApplicationBundle& bundle() const { return m_bundle; }
    const ContentStore& content() const { return m_content; }
    ApplicationIdentity& identity() { return m_identity; }
    const ServerConnection& connection() const { return m_connection; }
    NavMenu& navMenu() { return m_navMenu; }
    const ImageCodec& codec() const { return *m_codec; }
    Scheduler& scheduler() { return m_scheduler; }
    Dispatcher& dispatcher() { return m_dispatcher; }
    /// Makes the hashes of the default staff passwords (the settings bundle's and the program's own) that
    /// the data folder does not keep yet, ahead of the start that uses them.
    static void prepareDefaultHashes(const QString& dataDir, const QString& resourcesDir);

    /// The data folder's temporary folder (print files and receipts).
    QString temporaryFolder() const;
    /// Made on first use, so that a screen's busy view and alerts can be given first.
    ContentUpdater& updater(BusyView* busyView = nullptr, Alerts* alerts = nullptr);

private:
    QString m_dataDir;
    SettingsStore m_settings;
    ApplicationBundle m_bundle;
    std::unique_ptr<ImageCodec> m_codec;
    ContentStore m_content;
    ApplicationIdentity m_identity;
    ServerConnection m_connection;
    QtDispatcher m_dispatcher;
    QtScheduler m_scheduler;
    NavMenu m_navMenu;
    int m_maxConcurrentDownloads;
    std::unique_ptr<ContentUpdater> m_updater;
};

} // namespace hallwise

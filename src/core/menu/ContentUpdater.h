#pragma once

#include "foundation/Value.h"
#include "menu/AutoData.h"
#include "menu/ContentKind.h"
#include "runtime/Lifetime.h"
#include "runtime/OperationQueue.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hallwise {

class Alerts;
class ApplicationBundle;
class ApplicationIdentity;
class BusyView;
class ContentStore;
class Dispatcher;
class ImageCodec;
class NavMenu;
class Scheduler;
class ServerConnection;
class SettingsStore;
struct Endpoint;

/// The content update of the main screen: asks the check-out host on a background thread whether the main
/// menu, the settings or the food menu is newer than the device's copy, applies newer content into the
/// settings store and fetches the pictures it names into the content store (in parallel on `queueDL`).
/// A never-downloaded device (no "Starter.png") updates at once behind the busy view; later updates are
/// offered with the "Update Found" prompt. Create, use and destroy it on the main thread.
class ContentUpdater {
public:
    static constexpr int defaultDownloadConcurrency = 4;
    static constexpr std::string_view starterImage{"Starter.png"};
    static constexpr int updatePromptTag = 8000;
    /// Between showing the busy view and starting the update, so that the view is drawn.
    static constexpr std::chrono::milliseconds updateDelay{100};

    /// What the updater works with. The references must outlive the updater and every check it started.
    struct Environment {
        SettingsStore& settings;
        const ContentStore& content;
        const ApplicationBundle& bundle;
        const ImageCodec& codec;
        const ApplicationIdentity& identity;
        const ServerConnection& connection;
        Dispatcher& dispatcher;
        Scheduler& scheduler;
        NavMenu& navMenu;
        /// Absent: headless, nothing is shown.
        BusyView* busyView = nullptr;
        /// Absent: later updates are not offered.
        Alerts* alerts = nullptr;
    };

    /// The result of the three checks: the records of the kinds that are newer than the device's copy,
    /// and the kinds whose check got no answer at all.
    struct CheckOutcome {
        std::optional<Dictionary> mainMenu;
        std::optional<Dictionary> settings;
        std::optional<Dictionary> foodMenu;
        std::vector<ContentKind> unanswered;

        const std::optional<Dictionary>& record(ContentKind kind) const;
        bool anyNewer() const { return mainMenu || settings || foodMenu; }
    };

    /// What the last update did.
    struct UpdateSummary {
        std::vector<ContentKind> applied;
        int picturesFetched = 0;
        int picturesFailed = 0;
        /// Failed pictures whose request got no answer at all.
        int picturesUnanswered = 0;
        int picturesRefused = 0; ///< names that are no plain file names
    };

    /// `maxConcurrentDownloads` is the concurrency of `queueDL` (1: one picture at a time).
    explicit ContentUpdater(Environment environment, int maxConcurrentDownloads = defaultDownloadConcurrency);
    ~ContentUpdater();
    ContentUpdater(const ContentUpdater&) = delete;
    ContentUpdater& operator=(const ContentUpdater&) = delete;

    /// Starts the check on a background thread and returns; the decision is taken on the main thread.
    void checkDataThread();
    /// The three checks, blocking the calling thread: a kind is newer when the stored update time is less
    /// than the record's `UpdateTime` (as 32-bit integers).
    static CheckOutcome runChecks(const AutoData& autoData, const ApplicationIdentity& identity);
    /// Keeps the newer records and decides: the first download on a never-downloaded device, otherwise the
    /// "Update Found" prompt ("YES" updates, "NO" drops the records).
    void takeCheckOutcome(CheckOutcome outcome);

    /// Shows the busy view and runs the update after updateDelay.
    void firstDownload();
    /// Applies the pending records and queues their pictures; completes at once when none was queued.
    void updateData2System();
    void downloadMainMenuImages();
    void downloadSettingsImages();
    void downloadFoodMenuImages();
    /// Blocks until every queued picture is fetched, then completes the update (tools without a display).
    void waitForDownloads();

    const std::optional<Dictionary>& dictUpdatedMainMenuData() const { return m_pending.mainMenu; }
    const std::optional<Dictionary>& dictUpdatedSettingsData() const { return m_pending.settings; }
    const std::optional<Dictionary>& dictUpdatedFoodMenuData() const { return m_pending.foodMenu; }
    /// Sets the pending records without deciding anything (tools that apply on their own terms).
    void setPending(CheckOutcome outcome) { m_pending = std::move(outcome); }
    void dropPending();

    bool starterImageExists() const;
    /// From the start of an update until its completion.
    bool isUpdating() const { return m_updating; }
    const UpdateSummary& lastSummary() const { return m_summary; }

    /// Called on the main thread when an update has completed.
    void setUpdateFinishedHandler(std::function<void(const UpdateSummary&)> handler);
    /// Called with false while the busy view holds the screen and with true when the screen is free again.
    void setUserInteractionHandler(std::function<void(bool enabled)> handler);

private:
    enum class PictureFolder { Menu, Food };
    enum class Fetched { Kept, NotKept, Unanswered };
    struct Download;

    bool applyMainMenu(const Dictionary& record);
    bool applySettings(const Dictionary& record);
    bool applyFoodMenu(const Dictionary& record);
    void writeSettingsFields(const Dictionary& fields);
    void storeUpdateTime(std::string_view key, const Dictionary& record);
    void renameMenuPicture(Dictionary& record);
    void renameFoodPicture(Dictionary& record, const QString& listKey);
    void renameFoodPictures(Array& list, const QString& listKey);
    bool acceptsPictureName(const QString& name);
    void queueDownload(PictureFolder folder, const QString& name, std::optional<QString> convertTo);
    void fetchFoodPictureNow(const QString& name, const QString& saveAs);
    void runDownload(const Download& download);
    Fetched fetchAndKeep(const Download& download, const QString& name);
    static const Endpoint& pictureEndpoint(PictureFolder folder);
    std::optional<std::string> pictureUrl(PictureFolder folder, const QString& name) const;
    OperationQueue& queueDL();
    void onQueueDrained();
    void completeUpdate();
    void saveStarterImage();
    void setUserInteraction(bool enabled);
    void offerUpdate();

    Environment m_env;
    const int m_maxConcurrentDownloads;
    CheckOutcome m_pending;
    UpdateSummary m_summary;
    bool m_updating = false;
    bool m_applying = false;
    std::atomic<int> m_fetched{0};
    std::atomic<int> m_failed{0};
    std::atomic<int> m_unanswered{0};
    std::function<void(const UpdateSummary&)> m_finished;
    std::function<void(bool)> m_userInteraction;
    // Destroyed before the members above: its running downloads use them.
    std::unique_ptr<OperationQueue> m_queueDL;
    // Last, so that it ends first: the check's answer, delayed calls and alert answers that come while the
    // updater is taken apart (the queue above serves the main thread while it waits) or after it are dropped.
    Lifetime m_lifetime;
};

} // namespace hallwise

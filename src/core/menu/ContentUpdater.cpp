/*
 * Brings newer server content onto the kiosk. Checks run in a background job, their outcome
 * returns to the main thread, and newer records wait in m_pending until a first download or an
 * accepted prompt starts the update. updateData2System applies each pending record to the
 * navigation menu or the settings store, rewrites picture names and queues the picture downloads
 * on a queue created on first use. completeUpdate runs once both the apply step has ended and the
 * queue is empty, whichever comes last. m_updating makes takeCheckOutcome ignore new outcomes
 * while an update runs, and m_applying keeps the drained handler from completing an update that is
 * still queuing.
 */
#include "menu/ContentUpdater.h"

#include "content/ContentStore.h"
#include "content/ImageCodec.h"
#include "menu/ContentRecords.h"
#include "menu/MenuLog.h"
#include "menu/NavMenu.h"
#include "menu/PictureNaming.h"
#include "net/Endpoints.h"
#include "net/ServerConnection.h"
#include "runtime/Alerts.h"
#include "runtime/BusyView.h"
#include "runtime/Dispatcher.h"
#include "runtime/Scheduler.h"
#include "settings/ApplicationBundle.h"
#include "settings/ApplicationIdentity.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "json/JsonConvenience.h"

#include <QFile>
#include <QUrl>

namespace hallwise {

namespace {

// A downloaded settings field, the settings key it is written to, and what an absent field writes
// (nothing: the key is removed).
struct SettingsRow {
    std::string_view field;
    std::string_view key;
    std::optional<std::string_view> fallback;
    // Marks rows whose text names a picture file. writeSettingsFields refuses such a name unless
    // ContentStore accepts it as a file name, and the row's fallback or removal applies instead.
    bool isPictureName = false;
};

// writeSettingsFields walks these rows in order, and every row writes or removes its key on each
// settings update, so no field keeps a stale value. An absent txtCheckoutDelay writes "72"; an
// absent txtHotelName removes its key.
constexpr SettingsRow settingsRows[] = {
    {"txtHotelName", SettingsKeys::CheckoutHotelName, std::nullopt},
    {"txtAdminPassword", SettingsKeys::AdminPassword, std::nullopt},
    {"switchRevealPassword", SettingsKeys::RevealPassword, std::nullopt},
    {"imgBackground", SettingsKeys::BackgroundImage, std::nullopt, true},
    {"imgHotelTitle", SettingsKeys::HotelTitle, "hotelname_0.png", true},
    {"txtCheckoutDelay", SettingsKeys::DelayedDisplay, "72"},
    {"txtMainTopTitle", SettingsKeys::MainTopTitle, "Welcome to Hallwise"},
    {"txtDiningTopTitle", SettingsKeys::DiningTopTitle, "Welcome to In Room Dining"},
    {"txtBarTopTitle", SettingsKeys::BarTopTitle, "Welcome to the Bar Menu"},
    {"topMiniBarTopTitle", SettingsKeys::MiniBarTopTitle, "Welcome to the Mini Bar Menu"},
};

// Indexed by the position of the three downloaded food lists: list 0 goes to the all-foods key, 1
// to the bar key and 2 to the mini bar key.
constexpr std::string_view foodListKeys[] = {SettingsKeys::arrayAllFoods, SettingsKeys::arrayBarFoods,
                                             SettingsKeys::arrayMiniBarFoods};

QString qtext(std::string_view s) {
    // Converts with the view's length, so the text needs no terminating zero.
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The text of a plain field (text, number, boolean); nothing for absent fields and other kinds.
std::optional<std::string> fieldText(const Dictionary& fields, std::string_view field) {
    const Value& value = fields[field];
    if (!value.isString() && !value.isNumber() && !value.isBool())
        return std::nullopt;
    // Numbers and booleans are stored as the text description() gives, so every settings field is
    // written as a string value.
    return value.description();
}

// The JSON value a record's text member holds; nothing when absent, not text, or not JSON.
std::optional<Value> jsonMember(const Dictionary& record, std::string_view key) {
    // The content arrives as JSON text inside the record and is parsed a second time here. A
    // member that is already an array or dictionary rather than text gives nothing.
    const std::string* text = record[key].asString();
    return text ? JSONValue(*text) : std::nullopt;
}

std::int64_t storedUpdateTime(const ApplicationIdentity& identity, ContentKind kind) {
    switch (kind) {
    case ContentKind::MainMenu:
        return identity.getMainMenuUpdateTime();
    case ContentKind::Settings:
        return identity.getSettingsUpdateTime();
    case ContentKind::FoodMenu:
        return identity.getFoodMenuUpdateTime();
    }
    // Only a kind value outside the enumerators gets 0, which any positive server time is newer
    // than.
    return 0;
}

void logStep(const char* line) {
    qCInfo(lcMenu).noquote() << line;
}

} // namespace

// One picture fetch. url is nothing when pictureUrl refused the menu name or no host URL exists,
// and fetchAndKeep then reports it as unanswered. convertTo, when set, is the name the picture
// ends up under.
struct ContentUpdater::Download {
    PictureFolder folder;
    QString name;
    std::optional<std::string> url;
    std::optional<QString> convertTo;
};

// FoodMenu breaks out of the switch, so an out-of-range kind also gets foodMenu and every path
// returns a reference.
const std::optional<Dictionary>& ContentUpdater::CheckOutcome::record(ContentKind kind) const {
    switch (kind) {
    case ContentKind::MainMenu:
        return mainMenu;
    case ContentKind::Settings:
        return settings;
    case ContentKind::FoodMenu:
        break;
    }
    return foodMenu;
}

// maxConcurrentDownloads is read only when queueDL creates the queue.
ContentUpdater::ContentUpdater(Environment environment, int maxConcurrentDownloads)
    : m_env(environment)
    , m_maxConcurrentDownloads(maxConcurrentDownloads) {}

ContentUpdater::~ContentUpdater() = default;

void ContentUpdater::setUpdateFinishedHandler(std::function<void(const UpdateSummary&)> handler) {
    m_finished = std::move(handler);
}

void ContentUpdater::setUserInteractionHandler(std::function<void(bool enabled)> handler) {
    m_userInteraction = std::move(handler);
}

void ContentUpdater::checkDataThread() {
    // The background job holds only what outlives the updater; the decision goes back to the main thread
    // and is dropped there when the updater is gone by then.
    AutoData autoData(m_env.connection, m_env.identity);
    // decide takes the outcome by reference and moves it on. runOnMainAndWait blocks the
    // background job until decide returns, so the job's local outcome is still alive while it is
    // moved.
    auto decide = m_lifetime.guard([this](CheckOutcome& outcome) { takeCheckOutcome(std::move(outcome)); });
    m_env.dispatcher.runInBackground(
        [autoData, identity = &m_env.identity, dispatcher = &m_env.dispatcher, decide = std::move(decide)] {
            CheckOutcome outcome = runChecks(autoData, *identity);
            dispatcher->runOnMainAndWait([&decide, &outcome] { decide(outcome); });
            logStep("Out checkDataThread");
        });
}

// Static, so ContentSync can call it directly on its own thread as well as checkDataThread from
// its background job.
ContentUpdater::CheckOutcome ContentUpdater::runChecks(const AutoData& autoData,
                                                       const ApplicationIdentity& identity) {
    CheckOutcome outcome;
    for (ContentKind kind : allContentKinds) {
        AutoData::CheckResult result = autoData.check(kind);
        // A failed check also falls through to the record test below, which skips it because a
        // failure carries no record.
        if (result.failure)
            outcome.unanswered.push_back(kind);
        if (!result.record)
            continue;
        const auto serverTime = ContentRecords::updateTime(*result.record);
        const auto deviceTime = static_cast<std::int32_t>(storedUpdateTime(identity, kind));
        if (!serverTime) {
            qCWarning(lcMenu).noquote()
                << "the" << contentKindName(kind).data() << "check record has no usable update time";
            continue;
        }
        // Only a strictly newer server time fills the slot. With a device time of 1700, a server
        // time of 1700 skips the kind, while 1701 keeps the record.
        if (deviceTime >= *serverTime)
            continue;
        auto& slot = kind == ContentKind::MainMenu   ? outcome.mainMenu
                     : kind == ContentKind::Settings ? outcome.settings
                                                     : outcome.foodMenu;
        slot = std::move(result.record);
    }
    return outcome;
}

void ContentUpdater::takeCheckOutcome(CheckOutcome outcome) {
    // An outcome that arrives during an update, or that has nothing newer, is dropped and does not
    // replace what is pending.
    if (m_updating || !outcome.anyNewer())
        return;
    m_pending = std::move(outcome);
    // A device without the starter image has never completed an update that stored content, so it
    // updates without asking; otherwise the user is asked first.
    if (!starterImageExists())
        firstDownload();
    else
        offerUpdate();
}

void ContentUpdater::offerUpdate() {
    // Without an alerts service the outcome stays in m_pending, where a later takeCheckOutcome can
    // replace it or a direct updateData2System can apply it.
    if (!m_env.alerts) {
        qCInfo(lcMenu) << "newer content stays pending: no one to ask";
        return;
    }
    AlertRequest prompt;
    prompt.title = QStringLiteral("Update Found");
    prompt.message = QStringLiteral("Updated data is avaiable, do you want to update it now?");
    prompt.buttons = {QStringLiteral("NO"), QStringLiteral("YES")};
    prompt.tag = updatePromptTag;
    // Index 1 is "YES" in the buttons list above; any other choice discards the pending outcome.
    prompt.onChosen = m_lifetime.guard([this](int buttonIndex) {
        if (buttonIndex == 1)
            firstDownload();
        else
            dropPending();
    });
    m_env.alerts->show(std::move(prompt));
}

void ContentUpdater::dropPending() {
    m_pending = CheckOutcome{};
}

bool ContentUpdater::starterImageExists() const {
    return m_env.content.checkIfFileExists(qtext(starterImage));
}

void ContentUpdater::firstDownload() {
    // Set before the delay, so that takeCheckOutcome ignores outcomes that arrive while the update
    // waits to start.
    m_updating = true;
    if (m_env.busyView)
        m_env.busyView->show(QStringLiteral("Downloading images..."));
    setUserInteraction(false);
    // The guard keeps the delayed call from running once the updater is gone.
    m_env.scheduler.after(updateDelay, m_lifetime.guard([this] { updateData2System(); }));
}

void ContentUpdater::updateData2System() {
    logStep("Update data");
    // Set again here because ContentSync calls this method directly, without firstDownload.
    m_updating = true;
    // Stays true until all three kinds have queued their pictures, so a queue that drains between
    // two kinds does not complete the update early.
    m_applying = true;
    // The summary and counters are reset before anything is queued, because runDownload starts
    // counting as soon as the first operation is added.
    m_summary = UpdateSummary{};
    m_fetched = 0;
    m_failed = 0;
    m_unanswered = 0;
    // The pending outcome is taken out first, which leaves m_pending empty whether or not each
    // kind applies.
    const CheckOutcome pending = std::exchange(m_pending, CheckOutcome{});
    if (pending.mainMenu && applyMainMenu(*pending.mainMenu))
        m_summary.applied.push_back(ContentKind::MainMenu);
    if (pending.settings && applySettings(*pending.settings))
        m_summary.applied.push_back(ContentKind::Settings);
    if (pending.foodMenu && applyFoodMenu(*pending.foodMenu))
        m_summary.applied.push_back(ContentKind::FoodMenu);
    setUserInteraction(true);
    logStep("Update data done.");
    // When the queue still has work, onQueueDrained or waitForDownloads completes the update after
    // the last picture; without a queue or with an empty one, the update completes right below.
    m_applying = false;
    // An update that queued nothing (or whose pictures are already in) completes now.
    if (!m_queueDL || m_queueDL->operationCount() == 0)
        completeUpdate();
}

bool ContentUpdater::applyMainMenu(const Dictionary& record) {
    logStep("Update Main Menu Data...");
    auto menu = jsonMember(record, "content");
    // Content that is missing, not JSON or the wrong shape leaves the stored menu and its update
    // time unchanged, so the next check still finds the menu newer.
    if (!menu || !ContentRecords::isMainMenu(*menu)) {
        qCWarning(lcMenu) << "the downloaded main menu is not eight item records; kept the stored one";
        return false;
    }
    // The menu is stored before downloadMainMenuImages, which reads it back from navMenu, renames
    // its pictures and stores it again.
    m_env.navMenu.setArrayNavMenu(std::move(menu->toArray()));
    m_env.navMenu.storeArrayNavMenu();
    // The update time is stored before the pictures arrive, so a picture that fails does not make
    // the next check download the menu again.
    storeUpdateTime(SettingsKeys::MainMenuUpdateTime, record);
    downloadMainMenuImages();
    return true;
}

bool ContentUpdater::applySettings(const Dictionary& record) {
    logStep("Update Settings Data...");
    auto fields = jsonMember(record, "settingsContent");
    if (!fields || !ContentRecords::isSettings(*fields)) {
        qCWarning(lcMenu) << "the downloaded settings are no dictionary; kept the stored ones";
        return false;
    }
    // Fields are written first because downloadSettingsImages reads the background picture name
    // back from the settings store.
    writeSettingsFields(fields->toDictionary());
    downloadSettingsImages();
    storeUpdateTime(SettingsKeys::SettingsUpdateTime, record);
    return true;
}

bool ContentUpdater::applyFoodMenu(const Dictionary& record) {
    logStep("Update Food Menu Data...");
    auto lists = jsonMember(record, "content");
    if (!lists || !ContentRecords::isFoodMenu(*lists)) {
        qCWarning(lcMenu) << "the downloaded food menu is not three lists of records; kept the stored one";
        return false;
    }
    const Array& parts = lists->toArray();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // An empty downloaded list keeps the stored list at that position instead of clearing it.
        if (!parts[i].toArray().empty())
            m_env.settings.setObject(parts[i], foodListKeys[i]);
    }
    // Reads all three lists back from the settings store, including any list kept from before, so
    // their pictures are queued again too.
    downloadFoodMenuImages();
    storeUpdateTime(SettingsKeys::FoodMenuUpdateTime, record);
    return true;
}

void ContentUpdater::writeSettingsFields(const Dictionary& fields) {
    for (const SettingsRow& row : settingsRows) {
        auto text = fieldText(fields, row.field);
        // A refused picture name is treated like an absent field: the background key is removed,
        // and the title picture falls back to "hotelname_0.png".
        if (text && row.isPictureName && !ContentStore::isValidFileName(QString::fromStdString(*text))) {
            qCWarning(lcMenu).noquote() << "refused the picture name of" << row.field.data();
            text.reset();
        }
        if (text)
            m_env.settings.setObject(Value(*text), row.key);
        else if (row.fallback)
            m_env.settings.setObject(Value(*row.fallback), row.key);
        else
            m_env.settings.removeObject(row.key);
    }
}

void ContentUpdater::storeUpdateTime(std::string_view key, const Dictionary& record) {
    // A record without a usable update time stores no time, but the settings are still
    // synchronised.
    if (const auto time = ContentRecords::updateTime(record))
        m_env.settings.setObject(Value(std::int64_t(*time)), key);
    m_env.settings.synchronize();
}

void ContentUpdater::downloadMainMenuImages() {
    // Works on a copy of the stored menu and stores it back once every Image has been renamed.
    Array menu = m_env.navMenu.arrayNavMenu();
    for (Value& item : menu) {
        if (!item.isDictionary())
            continue;
        Dictionary& record = item.toDictionary();
        renameMenuPicture(record);
        // Entries that are not dictionaries, and a SubMenu that is not an array, are passed over
        // without an error.
        if (Value* entries = record.find("SubMenu"); entries && entries->isArray()) {
            for (Value& entry : entries->toArray()) {
                if (entry.isDictionary())
                    renameMenuPicture(entry.toDictionary());
            }
        }
    }
    m_env.navMenu.setArrayNavMenu(std::move(menu));
    m_env.navMenu.storeArrayNavMenu();
}

void ContentUpdater::renameMenuPicture(Dictionary& record) {
    const std::string* image = record["Image"].asString();
    if (!image)
        return;
    const QString name = QString::fromStdString(*image);
    if (!acceptsPictureName(name))
        return;
    const QString newName = PictureNaming::menuPictureName(name);
    // An unchanged name is fetched as it is. A changed name is passed as the conversion target,
    // and the record then names the local file rather than the server's.
    if (newName == name) {
        queueDownload(PictureFolder::Menu, name, std::nullopt);
        return;
    }
    queueDownload(PictureFolder::Menu, name, newName);
    record.insert("Image", newName.toStdString());
}

void ContentUpdater::downloadSettingsImages() {
    const Dictionary stored = m_env.settings.persistentDictionary();
    // Reads the stored settings, so it sees the name writeSettingsFields just wrote, or no name
    // when that key was removed.
    if (const std::string* name = stored[SettingsKeys::BackgroundImage].asString()) {
        const QString picture = QString::fromStdString(*name);
        if (acceptsPictureName(picture))
            queueDownload(PictureFolder::Menu, picture, std::nullopt);
    }
}

void ContentUpdater::downloadFoodMenuImages() {
    // The food folder is created before any fetch, including fetchFoodPictureNow calls made during
    // the loop below.
    m_env.content.foodMenuStore().createFolder();
    for (std::string_view key : foodListKeys) {
        auto stored = m_env.settings.objectForKey(key);
        if (!stored || !stored->isArray())
            continue;
        renameFoodPictures(stored->toArray(), qtext(key));
        // The renamed list is written back under its own key, so the stored Image names match the
        // files being fetched.
        m_env.settings.setObject(*stored, key);
    }
    m_env.settings.synchronize();
}

void ContentUpdater::renameFoodPictures(Array& list, const QString& listKey) {
    for (Value& category : list) {
        if (!category.isDictionary())
            continue;
        Dictionary& record = category.toDictionary();
        renameFoodPicture(record, listKey);
        // Background pictures keep their server names and are queued into the food folder as they
        // are.
        if (const std::string* background = record["BackgroundImage"].asString()) {
            const QString name = QString::fromStdString(*background);
            if (acceptsPictureName(name))
                queueDownload(PictureFolder::Food, name, std::nullopt);
        }
        if (Value* items = record.find("SubFood"); items && items->isArray()) {
            for (Value& item : items->toArray()) {
                if (item.isDictionary())
                    renameFoodPicture(item.toDictionary(), listKey);
            }
        }
    }
}

void ContentUpdater::renameFoodPicture(Dictionary& record, const QString& listKey) {
    const std::string* image = record["Image"].asString();
    if (!image)
        return;
    const QString name = QString::fromStdString(*image);
    if (!acceptsPictureName(name))
        return;
    // PictureNaming picks one of three fetches: queued, queued then converted, or fetched at once
    // under the new name. Each case points the record at plan.newName.
    const PictureNaming::FoodPlan plan = PictureNaming::foodPlan(name, listKey);
    switch (plan.fetch) {
    case PictureNaming::FoodPlan::Fetch::QueueThenConvert:
        queueDownload(PictureFolder::Food, name, plan.newName);
        break;
    case PictureNaming::FoodPlan::Fetch::Queue:
        queueDownload(PictureFolder::Food, name, std::nullopt);
        break;
    case PictureNaming::FoodPlan::Fetch::FetchNowAs:
        // Runs on the calling thread and blocks until the picture is fetched and saved.
        fetchFoodPictureNow(name, plan.newName);
        break;
    }
    record.insert("Image", plan.newName.toStdString());
}

// A name from the server reaches a URL and a file path only when it is a plain file name.
bool ContentUpdater::acceptsPictureName(const QString& name) {
    if (ContentStore::isValidFileName(name))
        return true;
    // Counted straight into m_summary, which updateData2System reset before the apply step, so the
    // refusals are reported with this update.
    ++m_summary.picturesRefused;
    qCWarning(lcMenu) << "refused to fetch the picture name" << name;
    return false;
}

const Endpoint& ContentUpdater::pictureEndpoint(PictureFolder folder) {
    return folder == PictureFolder::Menu ? Endpoints::menuPicture : Endpoints::foodMenuPicture;
}

std::optional<std::string> ContentUpdater::pictureUrl(PictureFolder folder, const QString& name) const {
    // An identity without a menu name gives an empty menu name here.
    const QString menuName = QString::fromStdString(m_env.identity.getMenuName().value_or(std::string()));
    // Percent-encoding leaves dot segments as they are, and they would climb out of the site's folder.
    if (menuName == QLatin1String(".") || menuName == QLatin1String("..")) {
        qCWarning(lcMenu) << "refused a menu name that is a dot segment";
        return std::nullopt;
    }
    const Endpoint& endpoint = pictureEndpoint(folder);
    // Both names are percent-encoded before they are joined into the path, so a '/' or a space in
    // either one cannot add a path segment.
    const std::string path = endpoint.pathWith(QUrl::toPercentEncoding(menuName).toStdString(),
                                               QUrl::toPercentEncoding(name).toStdString());
    // A host role without a URL gives nothing, and fetchAndKeep then reports the download as
    // unanswered.
    auto url = m_env.connection.hosts().urlFor(endpoint.role, path);
    if (!url)
        return std::nullopt;
    return std::move(url.value());
}

OperationQueue& ContentUpdater::queueDL() {
    if (!m_queueDL) {
        // Created only when the first picture is queued, so an update that queues nothing leaves
        // m_queueDL empty and completes inside updateData2System.
        m_queueDL = m_env.dispatcher.createQueue(QStringLiteral("queueDL"), m_maxConcurrentDownloads);
        m_queueDL->setAllFinishedHandler([this] { onQueueDrained(); });
    }
    return *m_queueDL;
}

void ContentUpdater::queueDownload(PictureFolder folder, const QString& name,
                                   std::optional<QString> convertTo) {
    Download download{folder, name, pictureUrl(folder, name), std::move(convertTo)};
    queueDL().addOperation([this, download = std::move(download)] { runDownload(download); });
}

void ContentUpdater::fetchFoodPictureNow(const QString& name, const QString& saveAs) {
    runDownload(Download{PictureFolder::Food, name, pictureUrl(PictureFolder::Food, name), saveAs});
}

// Runs on a queue thread (or the main thread for the synchronous food picture); touches only the content
// store, the codec and the counters. A ".png" picture with a target name is kept under its own name and
// then converted; a food picture fetched now is saved as PNG under its target name at once.
void ContentUpdater::runDownload(const Download& download) {
    // With convertTo "a.jpg": a server name "a.png" is kept as "a.png" and then converted to
    // "a.jpg", while "a.gif" is saved straight as "a.jpg". Without convertTo, the server name is
    // kept.
    const bool converts = download.convertTo && PictureNaming::hasPngEnding(download.name);
    const QString keptName = converts ? download.name : download.convertTo.value_or(download.name);
    const Fetched fetched = fetchAndKeep(download, keptName);
    if (fetched == Fetched::Unanswered) {
        // An unanswered fetch also counts as failed, so picturesFailed includes
        // picturesUnanswered.
        ++m_failed;
        ++m_unanswered;
        return;
    }
    // The downloaded bytes and the decoded picture are gone by now: the conversion reads the kept file.
    const bool saved = fetched == Fetched::Kept &&
                       (!converts || m_env.content.convertPNGfile(download.name, *download.convertTo));
    // A picture that arrived but could not be written, decoded or converted counts only as failed.
    if (!saved) {
        ++m_failed;
        qCWarning(lcMenu) << "could not keep the picture" << download.name;
        return;
    }
    ++m_fetched;
    logStep("yes");
}

// A menu picture is kept as the bytes it came as, a food picture decoded and saved as PNG.
ContentUpdater::Fetched ContentUpdater::fetchAndKeep(const Download& download, const QString& name) {
    // A URL that pictureUrl refused is reported the same way as a request that got no answer.
    if (!download.url)
        return Fetched::Unanswered;
    // Each folder's endpoint sets its own limit on the size of the answer passed to downloadFrom.
    const auto answer =
        m_env.connection.downloadFrom(*download.url, pictureEndpoint(download.folder).answerLimit);
    if (!answer)
        return Fetched::Unanswered;
    const std::string& body = answer.value().data;
    // A view of the answer's bytes rather than a copy of them.
    const QByteArray bytes = QByteArray::fromRawData(body.data(), qsizetype(body.size()));
    if (download.folder == PictureFolder::Menu)
        return m_env.content.writeFile(name, bytes) ? Fetched::Kept : Fetched::NotKept;
    // Food pictures are decoded before anything is written, so bytes the codec cannot read leave
    // no file behind.
    const auto image = m_env.codec.decode(bytes);
    const bool saved = image && m_env.content.saveRequestImage(*image, name, ImageEncoding::PreferencePng);
    return saved ? Fetched::Kept : Fetched::NotKept;
}

void ContentUpdater::onQueueDrained() {
    logStep("queue has completed");
    // The handler can fire during the apply step or outside any update. Only a queue that drains
    // after the apply step of a running update completes that update.
    if (m_updating && !m_applying && m_queueDL->operationCount() == 0)
        completeUpdate();
}

void ContentUpdater::waitForDownloads() {
    // Blocks the calling thread until every queued picture has finished, which is how ContentSync
    // returns only after all pictures.
    if (m_queueDL)
        m_queueDL->waitUntilAllOperationsAreFinished();
    // completeUpdate clears m_updating, so a later call here or in onQueueDrained finds nothing to
    // complete.
    if (m_updating && !m_applying)
        completeUpdate();
}

void ContentUpdater::completeUpdate() {
    m_updating = false;
    // The counters are copied into the summary only at this point, after the queue has emptied.
    m_summary.picturesFetched = m_fetched;
    m_summary.picturesFailed = m_failed;
    m_summary.picturesUnanswered = m_unanswered;
    setUserInteraction(true);
    if (m_env.busyView)
        m_env.busyView->hide();
    // Only an update that stored content counts as the device's first download.
    if (!m_summary.applied.empty())
        saveStarterImage();
    logStep("Update data done.");
    if (m_finished)
        m_finished(m_summary);
}

// The maker's logo becomes the starter image; without a logo in the package a plain ivory picture marks
// the first download as done all the same, so that it is not repeated at every start.
void ContentUpdater::saveStarterImage() {
    const auto logo = m_env.bundle.logoName();
    // Each missing step, whether no logo name, no resource path, a file that will not open or
    // bytes that will not decode, leaves image empty and falls through to the filled picture.
    const auto path = logo ? m_env.bundle.resourceFile(*logo) : std::nullopt;
    QFile file(path.value_or(QString()));
    auto image = path && file.open(QIODevice::ReadOnly) ? m_env.codec.decode(file.readAll()) : std::nullopt;
    if (!image) {
        qCWarning(lcMenu) << "the logo picture is missing from the application bundle";
        image = Image::filled(64, 64, 0xFFF4EFE6);
    }
    // Saved under starterImage, the file starterImageExists tests, so later newer content goes to
    // the prompt instead of a download without asking.
    if (!m_env.content.saveRequestImage(*image, qtext(starterImage), ImageEncoding::MainScreenJpeg))
        qCWarning(lcMenu) << "could not save the starter image";
}

void ContentUpdater::setUserInteraction(bool enabled) {
    // Both handlers are optional, and an unset one is skipped.
    if (m_userInteraction)
        m_userInteraction(enabled);
}

} // namespace hallwise

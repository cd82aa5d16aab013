/*
 * Tests ContentUpdater's full update flow on a Kiosk built from temporary stores, a
 * RoutingTransport and a hand-driven dispatcher and scheduler. checkDataThread queues the three
 * checks on the background, and runPendingBackground runs them. On a device without Starter.png, a
 * newer record shows the busy view; otherwise a prompt is raised and waits for an answer. After
 * ContentUpdater::updateDelay the content and update times are stored and pictures are queued, and
 * draining the dispatcher finishes the downloads, hides the busy view and calls the finished
 * handler with a summary. The tests cover which server times count as newer, picture naming and
 * conversion, content validation, refused or failing pictures, and an updater destroyed mid-way.
 */
#include "menu/ContentUpdater.h"
#include "KioskStores.h"
#include "ManualDispatcher.h"
#include "ManualScheduler.h"
#include "PictureBombs.h"
#include "QtImageCodec.h"
#include "RecordingAlerts.h"
#include "RecordingBusyView.h"
#include "RoutingTransport.h"
#include "TempDataDir.h"
#include "TestPaths.h"
#include "content/ContentStore.h"
#include "menu/NavMenu.h"
#include "net/AnswerLimits.h"
#include "net/ServerConnection.h"
#include "settings/ApplicationBundle.h"
#include "settings/ApplicationIdentity.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "json/JsonConvenience.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <gtest/gtest.h>

namespace hallwise {
namespace {

using namespace std::chrono_literals;

const std::string host = "https://checkout.test";

// FoodMenu falls through to the return after the switch, so every path returns a URL.
std::string checkUrl(ContentKind kind) {
    switch (kind) {
    case ContentKind::MainMenu:
        return host + "/menu/menuDLAuto.php";
    case ContentKind::Settings:
        return host + "/menu/settingsDLAuto.php";
    case ContentKind::FoodMenu:
        break;
    }
    return host + "/foodMenu/menuDLAuto.php";
}

std::string menuPictureUrl(const std::string& name) {
    // "Site%201" is the percent-encoded MenuName "Site 1" that the Kiosk stores, used as the
    // picture folder.
    return host + "/menu/images/Site%201/" + name;
}

std::string foodPictureUrl(const std::string& name) {
    return host + "/foodMenu/images/Site%201/" + name;
}

// The answer of a check endpoint: one update check record whose content member holds the JSON text.
std::string checkAnswer(const Value& updateTime, const Value& content, const char* member = "content") {
    // member lets settings use "settingsContent", and JSONFragment lets scalar content be embedded
    // too.
    return *JSONRepresentation(
        Value(Array{Dictionary{{"UpdateTime", updateTime}, {member, *JSONFragment(content)}}}));
}

// Always builds 8 items, the size the main menu must have, since a menu of seven is refused. Only
// the first itemImages.size() items get an Image.
Array menuWithPictures(const std::vector<Value>& itemImages) {
    Array menu;
    for (std::size_t i = 0; i < 8; ++i) {
        Dictionary item{{"SimpleTitle", "Item " + std::to_string(i)}};
        if (i < itemImages.size())
            item.insert("Image", itemImages[i]);
        menu.push_back(item);
    }
    return menu;
}

bool isJpeg(const std::optional<QByteArray>& bytes) {
    // Compares the first bytes with the standard JPEG file signature; the PNG check below uses the
    // PNG signature.
    return bytes && bytes->startsWith("\xFF\xD8\xFF");
}

bool isPng(const std::optional<QByteArray>& bytes) {
    return bytes && bytes->startsWith("\x89PNG");
}

// The size a stored picture file says it has, read from its header alone.
QSize storedSize(const std::optional<QByteArray>& bytes) {
    // An absent file becomes an empty buffer, whose reader reports an invalid size instead of
    // failing.
    QByteArray data = bytes.value_or(QByteArray());
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).size();
}

// One kiosk on a temporary data folder, its servers answered by URL, threads and time driven by hand.
struct Kiosk : test::KioskStores {
    // The updater is built last, after navMenu has been set up, and is held by pointer so a test
    // can destroy it mid-update. The handler counts finished updates and keeps the last summary.
    explicit Kiosk(int downloadConcurrency = ContentUpdater::defaultDownloadConcurrency) {
        settings.setObject(Value(host), "CheckOutHost");
        settings.setObject(Value("http://content.test"), "ServiceHost");
        settings.setObject(Value("Site 1"), SettingsKeys::MenuName);
        navMenu.setupNavMenu();
        updater = std::make_unique<ContentUpdater>(
            ContentUpdater::Environment{settings, content, bundle, codec, identity, connection, dispatcher,
                                        scheduler, navMenu, &busy, &alerts},
            downloadConcurrency);
        updater->setUpdateFinishedHandler([this](const ContentUpdater::UpdateSummary& summary) {
            ++finishedCount;
            lastSummary = summary;
        });
    }

    void serve(ContentKind kind, const Value& updateTime, const Value& content) {
        // The settings check answer carries its content under "settingsContent"; the other kinds
        // use "content".
        const char* member = kind == ContentKind::Settings ? "settingsContent" : "content";
        transport.route(checkUrl(kind), checkAnswer(updateTime, content, member));
    }

    std::string png(quint32 colour = 0xFF2C3E50) const {
        // A small solid PNG that the updater can convert to JPEG; the encoder's result is assumed
        // present.
        return codec.encodePng(Image::filled(6, 4, colour))->toStdString();
    }

    // The start of the main screen: the check thread, the 0.1 s delay, the downloads and their completion.
    void start() {
        // The order matters: the check must run before the delay is advanced, and draining
        // afterwards finishes every queued download.
        updater->checkDataThread();
        dispatcher.runPendingBackground();
        scheduler.advance(ContentUpdater::updateDelay);
        dispatcher.drain();
    }

    // A missing key reads as an empty Value, so the tests can compare directly against expected
    // values.
    Value stored(std::string_view key) const { return settings.objectForKey(key).value_or(Value()); }
    std::optional<QByteArray> file(const QString& name) const { return content.readFile(name); }

    test::RoutingTransport transport;
    ServerConnection connection{transport, hosts()};
    test::ManualDispatcher dispatcher;
    test::ManualScheduler scheduler;
    NavMenu navMenu{
        settings, content,
        bundle,   codec,
        identity, HostDirectory([this](std::string_view key) { return settings.stringForKey(key); })};
    test::RecordingBusyView busy;
    test::RecordingAlerts alerts;
    std::unique_ptr<ContentUpdater> updater;
    int finishedCount = 0;
    ContentUpdater::UpdateSummary lastSummary;
};

// Equal or earlier times do not update, numeric text counts as a number, and text that is not a
// number does not update. A value beyond 32 bits is refused rather than taken as newer.
TEST(ContentUpdaterTest, OnlyALaterServerTimeIsNewer) {
    const struct {
        int storedTime;
        Value serverTime;
        bool updates;
    } cases[] = {
        {5, Value(5), false},     {5, Value("5"), false},
        {5, Value(4), false},     {5, Value(6), true},
        {5, Value("6"), true},    {0, Value("1700000000"), true},
        {5, Value("six"), false}, {5, Value::number("5000000000"), false}, // beyond 32 bits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(*c.serverTime.description());
        Kiosk kiosk;
        kiosk.settings.setObject(Value(c.storedTime), SettingsKeys::MainMenuUpdateTime);
        const Array menu = menuWithPictures({});
        kiosk.serve(ContentKind::MainMenu, c.serverTime, Value(menu));
        kiosk.start();
        // Without Starter.png, a newer record shows the busy view exactly once.
        EXPECT_EQ(kiosk.busy.shownMessages().size(), c.updates ? 1 : 0);
        EXPECT_EQ(kiosk.navMenu.arrayNavMenu() == menu, c.updates);
        const Value expectedTime =
            c.updates ? Value(std::int64_t(*c.serverTime.integer())) : Value(c.storedTime);
        EXPECT_EQ(kiosk.stored(SettingsKeys::MainMenuUpdateTime), expectedTime);
    }
}

// Traces each stage of a first download: the check, the busy view, the delayed store at exactly
// 100 ms, and the picture download that finally hides the view and leaves a JPEG Starter.png.
TEST(ContentUpdaterTest, FirstDownloadRunsBehindTheBusyViewAndLeavesTheStarterImage) {
    Kiosk kiosk;
    kiosk.serve(ContentKind::MainMenu, Value(6), Value(menuWithPictures({Value("spa.jpg")})));
    kiosk.transport.route(menuPictureUrl("spa.jpg"), "jpeg bytes");

    kiosk.updater->checkDataThread();
    // Nothing is requested until the background step runs.
    EXPECT_TRUE(kiosk.transport.requests().empty()) << "the check runs on the background thread";
    kiosk.dispatcher.runPendingBackground();
    EXPECT_TRUE(kiosk.busy.isShown());
    EXPECT_EQ(kiosk.busy.shownMessages(), QStringList{"Downloading images..."});
    // The newer main menu record is held as pending until the delayed step applies it.
    EXPECT_TRUE(kiosk.updater->dictUpdatedMainMenuData());
    EXPECT_FALSE(kiosk.updater->dictUpdatedSettingsData());

    // 99 ms is one short of updateDelay, so nothing is stored yet; the next 1 ms reaches it.
    kiosk.scheduler.advance(99ms);
    EXPECT_EQ(kiosk.stored(SettingsKeys::MainMenuUpdateTime), Value(0));
    kiosk.scheduler.advance(1ms);
    EXPECT_EQ(kiosk.stored(SettingsKeys::MainMenuUpdateTime), Value(6));
    EXPECT_FALSE(kiosk.updater->dictUpdatedMainMenuData());
    EXPECT_TRUE(kiosk.busy.isShown()) << "a picture is still queued";
    // Starter.png is written only after the downloads finish, not when the content is stored.
    EXPECT_FALSE(kiosk.content.checkIfFileExists("Starter.png"));

    kiosk.dispatcher.drain();
    EXPECT_FALSE(kiosk.busy.isShown());
    EXPECT_EQ(kiosk.file("spa.jpg"), QByteArray("jpeg bytes"));
    EXPECT_TRUE(isJpeg(kiosk.file("Starter.png")));
    EXPECT_EQ(kiosk.finishedCount, 1);
    EXPECT_EQ(kiosk.lastSummary.applied, std::vector<ContentKind>{ContentKind::MainMenu});
    EXPECT_EQ(kiosk.lastSummary.picturesFetched, 1);
}

// With no pictures queued, the delayed step alone completes the update, hides the busy view and
// writes Starter.png, with no drain.
TEST(ContentUpdaterTest, UpdateWithoutPicturesCompletesAtOnce) {
    Kiosk kiosk;
    kiosk.serve(ContentKind::MainMenu, Value(6), Value(menuWithPictures({})));
    kiosk.updater->checkDataThread();
    kiosk.dispatcher.runPendingBackground();
    kiosk.scheduler.advance(ContentUpdater::updateDelay);
    EXPECT_FALSE(kiosk.busy.isShown());
    EXPECT_EQ(kiosk.finishedCount, 1);
    EXPECT_TRUE(kiosk.content.checkIfFileExists("Starter.png"));
}

// The marker Starter.png makes the device count as downloaded before, so the newer settings record
// raises a prompt. The constructor stops right after the check, leaving the prompt unanswered.
class LaterUpdateTest : public ::testing::Test {
protected:
    LaterUpdateTest() {
        kiosk.content.writeFile("Starter.png", "marker");
        kiosk.serve(ContentKind::Settings, Value(9), Value(Dictionary{{"txtMainTopTitle", "Hello"}}));
        kiosk.updater->checkDataThread();
        kiosk.dispatcher.runPendingBackground();
    }

    Kiosk kiosk;
};

TEST_F(LaterUpdateTest, IsOfferedInsteadOfTheBusyView) {
    EXPECT_TRUE(kiosk.busy.shownMessages().isEmpty());
    ASSERT_EQ(kiosk.alerts.alerts().size(), 1u);
    const AlertRequest& prompt = kiosk.alerts.alerts().front();
    EXPECT_EQ(prompt.title, "Update Found");
    EXPECT_EQ(prompt.message, "Updated data is avaiable, do you want to update it now?");
    // NO is button 0 and YES is button 1, the indexes answerPending uses below.
    EXPECT_EQ(prompt.buttons, (QStringList{"NO", "YES"}));
    EXPECT_EQ(prompt.tag, 8000);
    EXPECT_TRUE(kiosk.updater->dictUpdatedSettingsData());
    EXPECT_EQ(kiosk.stored(SettingsKeys::SettingsUpdateTime), Value(0));
}

// YES shows the busy view and then follows the same delayed path as a first download;
// txtMainTopTitle lands under MainTopTitle.
TEST_F(LaterUpdateTest, YesAppliesItLikeTheFirstDownload) {
    ASSERT_TRUE(kiosk.alerts.answerPending(1));
    EXPECT_TRUE(kiosk.busy.isShown());
    kiosk.scheduler.advance(ContentUpdater::updateDelay);
    kiosk.dispatcher.drain();
    EXPECT_FALSE(kiosk.busy.isShown());
    EXPECT_EQ(kiosk.stored(SettingsKeys::MainTopTitle), Value("Hello"));
    EXPECT_EQ(kiosk.stored(SettingsKeys::SettingsUpdateTime), Value(9));
    EXPECT_EQ(kiosk.finishedCount, 1);
}

// NO clears the pending record, so even after a second passes nothing is stored and no busy view
// appears.
TEST_F(LaterUpdateTest, NoDropsThePendingRecords) {
    ASSERT_TRUE(kiosk.alerts.answerPending(0));
    kiosk.scheduler.advance(1s);
    kiosk.dispatcher.drain();
    EXPECT_FALSE(kiosk.updater->dictUpdatedSettingsData());
    EXPECT_TRUE(kiosk.busy.shownMessages().isEmpty());
    EXPECT_FALSE(kiosk.settings.objectForKey(SettingsKeys::MainTopTitle));
    EXPECT_EQ(kiosk.stored(SettingsKeys::SettingsUpdateTime), Value(0));
}

// A space in a name is percent-encoded in the request URL only. PNG pictures become .jpg in both
// the current and the archived menu, and the .png files are removed. JPEGs are stored unchanged,
// and ImageArray entries are never fetched, so four pictures are fetched.
TEST(ContentUpdaterTest, MenuPicturesArePercentEncodedAndPngBecomesJpeg) {
    Kiosk kiosk;
    Array menu = menuWithPictures({Value("spa.png"), Value("view.jpg"), Value("my pic.png")});
    // Gives the first item a submenu with one picture and one entry without any.
    menu[0].toDictionary().insert(
        "SubMenu", Array{Dictionary{{"Image", "pool.png"}, {"ImageArray", Array{Value("extra.png")}}},
                         Dictionary{{"SimpleTitle", "no picture"}}});
    kiosk.serve(ContentKind::MainMenu, Value(6), Value(menu));
    kiosk.transport.route(menuPictureUrl("spa.png"), kiosk.png());
    kiosk.transport.route(menuPictureUrl("pool.png"), kiosk.png());
    kiosk.transport.route(menuPictureUrl("view.jpg"), "raw bytes as sent");
    kiosk.transport.route(menuPictureUrl("my%20pic.png"), kiosk.png());
    kiosk.start();

    const Array& current = kiosk.navMenu.arrayNavMenu();
    EXPECT_EQ(current[0]["Image"], Value("spa.jpg"));
    EXPECT_EQ(current[0]["SubMenu"].toArray()[0]["Image"], Value("pool.jpg"));
    EXPECT_EQ(current[1]["Image"], Value("view.jpg"));
    EXPECT_EQ(current[2]["Image"], Value("my pic.jpg"));
    EXPECT_EQ(NavMenu::unarchive(kiosk.stored(SettingsKeys::arrayNavMenu)), current);
    for (const char* name : {"spa", "pool", "my pic"}) {
        EXPECT_TRUE(isJpeg(kiosk.file(QString(name) + ".jpg"))) << name;
        EXPECT_FALSE(kiosk.content.checkIfFileExists(QString(name) + ".png")) << name;
    }
    EXPECT_EQ(kiosk.file("view.jpg"), QByteArray("raw bytes as sent"));
    EXPECT_EQ(kiosk.transport.countRequestsTo(menuPictureUrl("extra.png")), 0);
    EXPECT_EQ(kiosk.lastSummary.picturesFetched, 4);
}

// Dining pictures gain the arrayAllFoods_ prefix, and bar and mini bar pictures gain
// arrayBarFoods_, unless a name already has it. Only a lowercase ".png" after a non-empty stem
// becomes a converted .jpg. Background images keep their names and bytes, and each picture is
// requested once under its served name.
TEST(ContentUpdaterTest, FoodPicturesFollowTheNamingRule) {
    Kiosk kiosk;
    auto items = [](std::initializer_list<const char*> names) {
        Array list;
        for (const char* name : names)
            list.push_back(Dictionary{{"Title", name}, {"Image", name}});
        return list;
    };
    const Array dining{Dictionary{
        {"Type", "Starters"},
        {"BackgroundImage", "bg-dining.png"},
        {"SubFood", items({"soup.png", "arrayAllFoods_cake.jpg", "tea.jpg", "x.PNG", "a.jpg", ".png"})}}};
    const Array bar{Dictionary{{"Type", "Wine"}, {"Image", "wine.png"}, {"SubFood", items({"red.jpg"})}}};
    const Array miniBar{Dictionary{{"Type", "Sundries"}, {"SubFood", items({"arrayBarFoods_nut.png"})}}};
    kiosk.serve(ContentKind::FoodMenu, Value(3), Value(Array{dining, bar, miniBar}));
    for (const char* name : {"soup.png", "arrayAllFoods_cake.jpg", "tea.jpg", "x.PNG", "a.jpg", ".png",
                             "bg-dining.png", "wine.png", "red.jpg", "arrayBarFoods_nut.png"})
        kiosk.transport.route(foodPictureUrl(name), kiosk.png());
    kiosk.start();

    // jpeg says whether the stored bytes were converted; names such as tea.jpg keep the PNG bytes
    // that were served.
    const struct {
        std::string_view list;
        std::size_t item;
        const char* image;
        bool jpeg;
    } expected[] = {
        {SettingsKeys::arrayAllFoods, 0, "arrayAllFoods_soup.jpg", true},
        {SettingsKeys::arrayAllFoods, 1, "arrayAllFoods_cake.jpg", false},
        {SettingsKeys::arrayAllFoods, 2, "arrayAllFoods_tea.jpg", false},
        {SettingsKeys::arrayAllFoods, 3, "arrayAllFoods_x.PNG", false},
        {SettingsKeys::arrayAllFoods, 4, "arrayAllFoods_a.jpg", false},
        {SettingsKeys::arrayAllFoods, 5, "arrayAllFoods_.png", false},
        {SettingsKeys::arrayBarFoods, 0, "arrayBarFoods_red.jpg", false},
        {SettingsKeys::arrayMiniBarFoods, 0, "arrayBarFoods_nut.jpg", true},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.image);
        const Value list = kiosk.stored(e.list);
        EXPECT_EQ(list.toArray().at(0)["SubFood"].toArray().at(e.item)["Image"], Value(e.image));
        const auto bytes = kiosk.file(e.image);
        EXPECT_TRUE(e.jpeg ? isJpeg(bytes) : isPng(bytes));
    }
    EXPECT_EQ(kiosk.stored(SettingsKeys::arrayBarFoods).toArray().at(0)["Image"],
              Value("arrayBarFoods_wine.jpg"));
    EXPECT_TRUE(isJpeg(kiosk.file("arrayBarFoods_wine.jpg")));
    EXPECT_EQ(kiosk.stored(SettingsKeys::arrayAllFoods).toArray().at(0)["BackgroundImage"],
              Value("bg-dining.png"));
    EXPECT_TRUE(isPng(kiosk.file("bg-dining.png")));
    // Converted or renamed originals are removed, so no file remains under its served name.
    for (const char* gone : {"soup.png", "wine.png", "arrayBarFoods_nut.png", "tea.jpg"})
        EXPECT_FALSE(kiosk.content.checkIfFileExists(gone)) << gone;
    EXPECT_EQ(kiosk.transport.countRequestsTo(foodPictureUrl("arrayAllFoods_cake.jpg")), 1);
    EXPECT_EQ(kiosk.transport.countRequestsTo(foodPictureUrl("tea.jpg")), 1);
    EXPECT_TRUE(QFileInfo(kiosk.content.foodMenuStore().folderPath()).isDir());
    EXPECT_EQ(kiosk.stored(SettingsKeys::FoodMenuUpdateTime), Value(3));
    EXPECT_EQ(kiosk.lastSummary.picturesFetched, 10);
    EXPECT_EQ(kiosk.lastSummary.picturesFailed, 0);
}

// The food content must be exactly three lists of dictionaries whose SubFood is a list and whose
// Image is text; any other shape stores nothing and keeps the time at 0. An empty dining list is
// valid and leaves the stored dining goods in place while the bar list is written.
TEST(ContentUpdaterTest, FoodContentMustBeThreeListsAndEmptyListsKeepTheStoredGoods) {
    const Array storedDining{Dictionary{{"Type", "Old"}, {"SubFood", Array{}}}};
    const Array newBar{Dictionary{{"Type", "New bar"}}};
    const struct {
        const char* name;
        Value content;
        bool applied;
    } cases[] = {
        {"two lists", Value(Array{newBar, newBar}), false},
        {"four lists", Value(Array{newBar, newBar, newBar, newBar}), false},
        {"a list that is text", Value(Array{Value("x"), newBar, newBar}), false},
        {"records that are numbers", Value(Array{Array{Value(1)}, newBar, newBar}), false},
        {"SubFood that is text", Value(Array{Array{Dictionary{{"SubFood", "x"}}}, newBar, newBar}), false},
        {"Image that is a number", Value(Array{Array{Dictionary{{"Image", 5}}}, newBar, newBar}), false},
        {"empty dining list", Value(Array{Array{}, newBar, Array{}}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Kiosk kiosk;
        kiosk.settings.setObject(Value(storedDining), SettingsKeys::arrayAllFoods);
        kiosk.serve(ContentKind::FoodMenu, Value(3), c.content);
        kiosk.start();
        EXPECT_EQ(kiosk.stored(SettingsKeys::arrayAllFoods), Value(storedDining));
        EXPECT_EQ(kiosk.stored(SettingsKeys::FoodMenuUpdateTime), Value(c.applied ? 3 : 0));
        EXPECT_EQ(kiosk.settings.objectForKey(SettingsKeys::arrayBarFoods).has_value(), c.applied);
        EXPECT_FALSE(kiosk.busy.isShown());
    }
}

// The stored admin password and hotel name are removed by a settings update. Fields are written
// under their own keys, the number 48 is stored as the text "48", and titles that are missing or
// not text get defaults. The background image is fetched from the menu picture folder.
TEST(ContentUpdaterTest, SettingsFieldsAreWrittenRemovedOrDefaulted) {
    Kiosk kiosk;
    kiosk.settings.setObject(Value("qzv"), SettingsKeys::AdminPassword);
    kiosk.settings.setObject(Value("old-site"), SettingsKeys::CheckoutHotelName);
    kiosk.settings.setObject(Value("Old title"), SettingsKeys::MainTopTitle);
    kiosk.serve(ContentKind::Settings, Value(4),
                Value(Dictionary{{"switchRevealPassword", "1"},
                                 {"imgBackground", "lobby.png"},
                                 {"txtCheckoutDelay", 48},
                                 {"txtBarTopTitle", "Bar!"},
                                 {"txtDiningTopTitle", Array{}}}));
    kiosk.transport.route(menuPictureUrl("lobby.png"), "background bytes");
    kiosk.start();

    EXPECT_FALSE(kiosk.settings.objectForKey(SettingsKeys::AdminPassword));
    EXPECT_FALSE(kiosk.settings.objectForKey(SettingsKeys::CheckoutHotelName));
    const struct {
        std::string_view key;
        const char* value;
    } written[] = {
        {SettingsKeys::RevealPassword, "1"},
        {SettingsKeys::BackgroundImage, "lobby.png"},
        {SettingsKeys::HotelTitle, "hotelname_0.png"},
        {SettingsKeys::DelayedDisplay, "48"},
        {SettingsKeys::MainTopTitle, "Welcome to Hallwise"},
        {SettingsKeys::DiningTopTitle, "Welcome to In Room Dining"},
        {SettingsKeys::BarTopTitle, "Bar!"},
        {SettingsKeys::MiniBarTopTitle, "Welcome to the Mini Bar Menu"},
    };
    for (const auto& w : written)
        EXPECT_EQ(kiosk.stored(w.key), Value(w.value)) << w.key;
    EXPECT_EQ(kiosk.file("lobby.png"), QByteArray("background bytes"));
    EXPECT_EQ(kiosk.stored(SettingsKeys::SettingsUpdateTime), Value(4));
}

TEST(ContentUpdaterTest, BadAnswersStoreNothingAndKeepTheUpdateTimes) {
    const std::string validMenu = checkAnswer(Value(6), Value(menuWithPictures({})));
    const struct {
        const char* name;
        std::string answer;
        // failure defaults to false, so only the transport case routes failures instead of an
        // answer.
        bool failure = false;
    } cases[] = {
        {"not JSON", "<html>500</html>"},
        {"truncated", validMenu.substr(0, validMenu.size() / 2)},
        {"empty array", "[]"},
        {"huge body", "[" + std::string(3 * 1024 * 1024, ' ') + "{\"UpdateTime\":6,\"content\":\"[1,2\"}]"},
        {"transport failure", "", true},
        {"content not text", R"([{"UpdateTime":6,"content":[1,2,3]}])"},
        {"content not JSON", R"([{"UpdateTime":6,"content":"[{]"}])"},
        {"content an object", checkAnswer(Value(6), Value(Dictionary{{"a", 1}}))},
        {"menu of seven", checkAnswer(Value(6), Value(Array(7, Value(Dictionary{}))))},
        {"Image a number", checkAnswer(Value(6), Value(menuWithPictures({Value(12)})))},
        {"SubMenu not a list",
         R"([{"UpdateTime":6,"content":"[{\"SubMenu\":\"x\"},{},{},{},{},{},{},{}]"}])"},
        {"no update time", R"([{"content":"[]"}])"},
        {"settings content a list", R"([{"UpdateTime":6,"settingsContent":"[1]"}])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Kiosk kiosk;
        const Value defaultMenu = kiosk.stored(SettingsKeys::arrayNavMenu);
        // Every endpoint gets the same bad answer, so no kind can supply content.
        for (ContentKind kind : allContentKinds) {
            if (c.failure)
                kiosk.transport.routeFailure(checkUrl(kind), TransportErrorKind::NoConnection);
            else
                kiosk.transport.route(checkUrl(kind), c.answer);
        }
        kiosk.start();
        EXPECT_EQ(kiosk.stored(SettingsKeys::arrayNavMenu), defaultMenu);
        for (auto key : {SettingsKeys::MainMenuUpdateTime, SettingsKeys::SettingsUpdateTime,
                         SettingsKeys::FoodMenuUpdateTime})
            EXPECT_EQ(kiosk.stored(key), Value(0)) << key;
        for (auto key : {SettingsKeys::arrayAllFoods, SettingsKeys::MainTopTitle, SettingsKeys::HotelTitle})
            EXPECT_FALSE(kiosk.settings.objectForKey(key)) << key;
        EXPECT_FALSE(kiosk.busy.isShown());
        EXPECT_FALSE(kiosk.content.checkIfFileExists("Starter.png"));
    }
}

// Failed pictures do not undo the content: the menu still names spa.jpg and the food time is
// stored. The picture files are missing, all four count as failed, and the 404 and the time-out
// count as unanswered.
TEST(ContentUpdaterTest, PicturesThatFailOrAreNoImagesStoreNothingUsable) {
    Kiosk kiosk;
    kiosk.serve(ContentKind::MainMenu, Value(6),
                Value(menuWithPictures({Value("spa.png"), Value("gone.jpg")})));
    kiosk.serve(ContentKind::FoodMenu, Value(2),
                Value(Array{Array{Dictionary{{"SubFood", Array{Dictionary{{"Image", "soup.png"}},
                                                               Dictionary{{"Image", "tea.jpg"}}}}}},
                            Array{}, Array{}}));
    // An HTML body with status 404 must not be saved as a picture.
    kiosk.transport.route(menuPictureUrl("spa.png"), "<html>Not Found</html>", 404);
    kiosk.transport.routeFailure(menuPictureUrl("gone.jpg"), TransportErrorKind::TimedOut);
    kiosk.transport.route(foodPictureUrl("soup.png"), "not a picture");
    kiosk.transport.route(foodPictureUrl("tea.jpg"), std::string(2 * 1024 * 1024, 'x'));
    kiosk.start();

    EXPECT_EQ(kiosk.navMenu.arrayNavMenu()[0]["Image"], Value("spa.jpg"));
    EXPECT_FALSE(kiosk.content.checkIfFileExists("spa.jpg"));
    EXPECT_FALSE(kiosk.content.checkIfFileExists("gone.jpg"));
    for (const char* name : {"soup.png", "arrayAllFoods_soup.jpg", "arrayAllFoods_tea.jpg"})
        EXPECT_FALSE(kiosk.content.checkIfFileExists(name)) << name;
    EXPECT_EQ(kiosk.lastSummary.picturesFetched, 0);
    EXPECT_EQ(kiosk.lastSummary.picturesFailed, 4);
    EXPECT_EQ(kiosk.lastSummary.picturesUnanswered, 2) << "the time-out and the 404";
    EXPECT_FALSE(kiosk.busy.isShown());
    EXPECT_EQ(kiosk.stored(SettingsKeys::FoodMenuUpdateTime), Value(2));
}

// Very large PNGs are stored at the screen-fitted 768 x 768. raw.jpg is stored as it came but
// decodes at width 768. A food picture named .jpg keeps its PNG format while shrinking. SVG data
// is never saved or read as a picture, and every picture GET carries the picture answer limit.
TEST(ContentUpdaterTest, LargePicturesAreKeptAtTheScreenSizeAndDisguisedOnesRefused) {
    Kiosk kiosk;
    kiosk.serve(ContentKind::MainMenu, Value(6),
                Value(menuWithPictures({Value("bomb.png"), Value("logo.png"), Value("raw.jpg")})));
    kiosk.serve(
        ContentKind::FoodMenu, Value(2),
        Value(Array{Array{Dictionary{{"SubFood", Array{Dictionary{{"Image", "soup.png"}},
                                                       Dictionary{{"Image", "arrayAllFoods_cake.jpg"}},
                                                       Dictionary{{"Image", "arrayAllFoods_tea.jpg"}}}}}},
                    Array{}, Array{}}));
    // Both are 5700 or 6000 pixels square, far beyond the screen size.
    const std::string bomb = test::PictureBombs::png(5700, 5700).toStdString();
    const std::string svg = test::PictureBombs::svg(6000, 6000).toStdString();
    kiosk.transport.route(menuPictureUrl("bomb.png"), bomb);
    kiosk.transport.route(menuPictureUrl("logo.png"), svg);
    kiosk.transport.route(menuPictureUrl("raw.jpg"), bomb);
    kiosk.transport.route(foodPictureUrl("soup.png"), bomb);
    kiosk.transport.route(foodPictureUrl("arrayAllFoods_cake.jpg"), bomb);
    kiosk.transport.route(foodPictureUrl("arrayAllFoods_tea.jpg"), svg);
    kiosk.start();

    const QSize screen(768, 768); // 5700 x 5700 fitted into 1024 x 768
    EXPECT_TRUE(isJpeg(kiosk.file("bomb.jpg")));
    EXPECT_EQ(storedSize(kiosk.file("bomb.jpg")), screen);
    EXPECT_EQ(kiosk.file("raw.jpg"), QByteArray::fromStdString(bomb))
        << "menu pictures are kept as they came";
    ASSERT_TRUE(kiosk.content.returnRequestedImage("raw.jpg"));
    EXPECT_EQ(kiosk.content.returnRequestedImage("raw.jpg")->width(), 768);
    EXPECT_TRUE(isPng(kiosk.file("arrayAllFoods_cake.jpg")));
    EXPECT_EQ(storedSize(kiosk.file("arrayAllFoods_cake.jpg")), screen);
    EXPECT_EQ(storedSize(kiosk.file("arrayAllFoods_soup.jpg")), screen);

    // The SVGs are no pictures: nothing is converted or saved from them, nothing reads as one.
    EXPECT_FALSE(kiosk.content.checkIfFileExists("logo.jpg"));
    EXPECT_FALSE(kiosk.content.returnRequestedImage("logo.png"));
    EXPECT_FALSE(kiosk.content.checkIfFileExists("arrayAllFoods_tea.jpg"));
    EXPECT_EQ(kiosk.lastSummary.picturesFetched, 4);
    EXPECT_EQ(kiosk.lastSummary.picturesFailed, 2);

    for (const TransportRequest& request : kiosk.transport.requests()) {
        if (request.method == "GET") {
            EXPECT_EQ(request.answerLimit, AnswerLimits::picture) << request.url;
        }
    }
}

// Names with a path separator, a control character, an embedded NUL or "..", in either the menu or
// the food content, are refused without a request or a file. The menu still keeps the name as
// text. That is five menu names and two food names, seven refused in all.
TEST(ContentUpdaterTest, HostilePictureNamesAreNeitherFetchedNorWritten) {
    Kiosk kiosk;
    const std::vector<Value> names = {Value("../evil.png"),
                                      Value("a/b.jpg"),
                                      Value(std::string("x\x01.png")),
                                      Value(std::string("nul\0.jpg", 8)),
                                      Value(".."),
                                      Value("ok.jpg")};
    kiosk.serve(ContentKind::MainMenu, Value(6), Value(menuWithPictures(names)));
    kiosk.serve(ContentKind::FoodMenu, Value(2),
                Value(Array{Array{Dictionary{{"BackgroundImage", "../../bg.png"},
                                             {"SubFood", Array{Dictionary{{"Image", "..\\up.jpg"}}}}}},
                            Array{}, Array{}}));
    kiosk.transport.route(menuPictureUrl("ok.jpg"), "fine");
    kiosk.start();

    // Only the three checks and ok.jpg reach the transport.
    EXPECT_EQ(kiosk.transport.requestedUrls().size(), 4u) << "three checks and ok.jpg";
    EXPECT_EQ(kiosk.transport.countRequestsTo(menuPictureUrl("ok.jpg")), 1);
    EXPECT_EQ(kiosk.lastSummary.picturesRefused, 7);
    EXPECT_EQ(kiosk.navMenu.arrayNavMenu()[0]["Image"], Value("../evil.png"));
    EXPECT_FALSE(QFile::exists(kiosk.dir.filePath("evil.png")));
    EXPECT_FALSE(QFile::exists(kiosk.dir.filePath("evil.jpg")));
    EXPECT_EQ(kiosk.file("ok.jpg"), QByteArray("fine"));
}

// The site's folder in a picture's address comes from a downloaded setting: a dot segment would climb out.
TEST(ContentUpdaterTest, AMenuNameThatIsADotSegmentFetchesNoPicture) {
    // With MenuName "." or "..", no picture URL is built, so only the three checks are requested.
    for (const char* menuName : {"..", "."}) {
        SCOPED_TRACE(menuName);
        Kiosk kiosk;
        kiosk.settings.setObject(Value(menuName), SettingsKeys::MenuName);
        kiosk.serve(ContentKind::MainMenu, Value(6), Value(menuWithPictures({Value("ok.jpg")})));
        kiosk.start();
        EXPECT_EQ(kiosk.transport.requestedUrls().size(), 3u) << "the three checks only";
        EXPECT_EQ(kiosk.lastSummary.picturesFetched, 0);
    }
}

// The updater is destroyed after queueing its check but before the check runs; the late answer
// must show nothing and store nothing.
TEST(ContentUpdaterTest, DroppedUpdaterIgnoresALateCheckAnswer) {
    Kiosk kiosk;
    kiosk.serve(ContentKind::MainMenu, Value(6), Value(menuWithPictures({})));
    kiosk.updater->checkDataThread();
    kiosk.updater.reset();
    kiosk.dispatcher.runPendingBackground();
    kiosk.scheduler.advance(1s);
    EXPECT_TRUE(kiosk.busy.shownMessages().isEmpty());
    EXPECT_EQ(kiosk.stored(SettingsKeys::MainMenuUpdateTime), Value(0));
}

// The start of an update that was asked for before the updater went: the delayed start behind the busy view
// on a new device, and "YES" to the prompt on a device that has downloaded before.
TEST(ContentUpdaterTest, DroppedUpdaterIgnoresALateStartOfTheUpdate) {
    // One case is destroyed while the delayed start is scheduled, the other while the prompt waits
    // for an answer.
    const struct {
        const char* name;
        bool downloadedBefore;
    } cases[] = {{"delayed start", false}, {"prompt answered", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Kiosk kiosk;
        if (c.downloadedBefore)
            kiosk.content.writeFile("Starter.png", "marker");
        kiosk.serve(ContentKind::MainMenu, Value(6), Value(menuWithPictures({})));
        kiosk.updater->checkDataThread();
        kiosk.dispatcher.runPendingBackground();
        // Checks the precondition: a prompt for a device that has downloaded before, the busy view
        // for a new one.
        ASSERT_EQ(kiosk.alerts.pendingCount(), c.downloadedBefore ? 1 : 0);
        ASSERT_EQ(kiosk.busy.isShown(), !c.downloadedBefore);

        kiosk.updater.reset();
        if (c.downloadedBefore) {
            // Answering YES after the updater is gone must still be accepted by the alert, yet
            // start nothing.
            EXPECT_TRUE(kiosk.alerts.answerPending(1));
        }
        kiosk.scheduler.advance(1s);
        kiosk.dispatcher.drain();
        // The one message counted for a new device is the view shown before the reset; no further
        // message may follow.
        EXPECT_EQ(kiosk.busy.shownMessages().size(), c.downloadedBefore ? 0 : 1);
        EXPECT_EQ(kiosk.stored(SettingsKeys::MainMenuUpdateTime), Value(0));
        EXPECT_EQ(kiosk.finishedCount, 0);
    }
}

} // namespace
} // namespace hallwise

#include "CurlTransport.h"
#include "EventLoopWait.h"
#include "KioskContext.h"
#include "PictureBombs.h"
#include "QtImageCodec.h"
#include "RecordingAlerts.h"
#include "RecordingBusyView.h"
#include "ServicesApp.h"
#include "TempDataDir.h"
#include "TestPaths.h"
#include "forms/FormField.h"
#include "menu/AutoData.h"
#include "settings/SettingsKeys.h"
#include "json/JsonConvenience.h"

#include <QBuffer>
#include <QImageReader>
#include <gtest/gtest.h>

#include <memory>

using namespace hallwise;
using namespace std::chrono_literals;

namespace {

// A record's picture name; empty when it names none.
std::string imageOf(const Value& record) {
    const std::string* name = record["Image"].asString();
    return name ? *name : std::string();
}

constexpr const char* demoSite = "Zede-Dezur-001";
const std::array<std::string_view, 3> foodLists = {SettingsKeys::arrayAllFoods, SettingsKeys::arrayBarFoods,
                                                   SettingsKeys::arrayMiniBarFoods};

bool endsWith(const std::string& s, std::string_view end) {
    return s.size() >= 5 && s.ends_with(end);
}

// The stored name a food picture must get in list L, written out from the naming rule.
std::string expectedFoodName(const std::string& name, std::string_view list) {
    if (endsWith(name, ".png")) {
        std::string jpg = name.substr(0, name.size() - 4) + ".jpg";
        return jpg.starts_with("array") ? jpg : std::string(list) + "_" + jpg;
    }
    if (name.size() >= 5 && name.starts_with("array"))
        return name;
    return std::string(list) + "_" + name;
}

// One start of a kiosk on a data folder: its stores and content update, with recording screen parts.
struct KioskStart {
    KioskStart(const QString& dataDir, Transport& transport)
        : kiosk(dataDir, test::sourceDir() + "/resources", transport) {
        kiosk.navMenu().setupNavMenu();
        kiosk.updater(&busyView, &alerts).setUpdateFinishedHandler([this](const auto&) { finished = true; });
    }
    ContentUpdater& updater() { return kiosk.updater(); }
    bool waitUntilFinished() {
        return test::processEventsUntil([this] { return finished; }, 60s);
    }

    test::RecordingBusyView busyView;
    test::RecordingAlerts alerts;
    KioskContext kiosk;
    bool finished = false;
};

class ContentSyncEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        services::ServicesOptions options;
        options.dataDir = servicesDir.path().toStdString();
        simulator = std::make_unique<services::ServicesApp>(options);
        ASSERT_FALSE(simulator->start());
        SettingsStore settings(device.path());
        for (const HostRole role : allHostRoles)
            settings.setObject(Value(simulator->server().baseUrl(role)), hostRoleSettingsKey(role));
    }

    std::unique_ptr<KioskStart> start() { return std::make_unique<KioskStart>(device.path(), transport); }

    // The first start of a fresh device: the update runs behind the busy view.
    void firstStart() {
        auto kiosk = start();
        kiosk->updater().checkDataThread();
        ASSERT_TRUE(kiosk->waitUntilFinished());
        EXPECT_EQ(kiosk->busyView.shownMessages(), QStringList{"Downloading images..."});
        EXPECT_FALSE(kiosk->busyView.isShown());
    }

    // The server's current record of a kind, read the way the kiosk reads it.
    Dictionary serverRecord(KioskStart& kiosk, ContentKind kind) {
        AutoData autoData(kiosk.kiosk.connection(), kiosk.kiosk.identity());
        auto result = autoData.check(kind);
        EXPECT_TRUE(result.record);
        return result.record.value_or(Dictionary{});
    }

    Array storedMenu(KioskStart& kiosk) {
        return NavMenu::unarchive(*kiosk.kiosk.settings().objectForKey(SettingsKeys::arrayNavMenu)).value();
    }

    test::TempDataDir servicesDir;
    test::TempDataDir device;
    CurlTransport transport;
    std::unique_ptr<services::ServicesApp> simulator;
};

// Every picture record of a menu: the items and their sub-entries.
std::vector<const Dictionary*> pictureRecords(const Array& menu) {
    std::vector<const Dictionary*> records;
    for (const Value& item : menu) {
        records.push_back(&item.toDictionary());
        if (const Array* sub = item["SubMenu"].asArray())
            for (const Value& entry : *sub)
                records.push_back(&entry.toDictionary());
    }
    return records;
}

} // namespace

TEST_F(ContentSyncEndToEnd, FirstStartStoresTheSiteWithEveryPicture) {
    firstStart();
    auto kiosk = start();
    const ContentStore& content = kiosk->kiosk.content();
    SettingsStore& settings = kiosk->kiosk.settings();

    const Array serverMenu =
        *JSONValue(serverRecord(*kiosk, ContentKind::MainMenu)["content"].toString())->asArray();
    const Array menu = storedMenu(*kiosk);
    ASSERT_EQ(menu.size(), 8u);
    const auto sent = pictureRecords(serverMenu);
    const auto stored = pictureRecords(menu);
    ASSERT_EQ(sent.size(), stored.size());
    int converted = 0;
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const std::string name = imageOf(Value(*sent[i]));
        const std::string now = imageOf(Value(*stored[i]));
        if (name.empty())
            continue;
        auto bytes = content.readFile(QString::fromStdString(now));
        ASSERT_TRUE(bytes) << now;
        if (endsWith(name, ".png")) {
            ++converted;
            EXPECT_EQ(now, name.substr(0, name.size() - 4) + ".jpg");
            EXPECT_TRUE(bytes->startsWith("\xFF\xD8\xFF")) << now << " holds JPEG data";
            EXPECT_FALSE(content.checkIfFileExists(QString::fromStdString(name))) << name << " is gone";
        } else {
            EXPECT_EQ(now, name);
        }
    }
    EXPECT_GT(converted, 0) << "the demo site names .png pictures";

    const Array serverFood =
        *JSONValue(serverRecord(*kiosk, ContentKind::FoodMenu)["content"].toString())->asArray();
    std::set<std::string> ruleCases;
    for (std::size_t l = 0; l < foodLists.size(); ++l) {
        const Array& sentGoods = serverFood[l].toArray();
        const Array goods = settings.objectForKey(foodLists[l]).value_or(Value(Array{})).toArray();
        ASSERT_EQ(goods.size(), sentGoods.size());
        for (std::size_t g = 0; g < goods.size(); ++g) {
            const std::string sentName = imageOf(sentGoods[g]);
            const std::string name = imageOf(goods[g]);
            EXPECT_EQ(name, expectedFoodName(sentName, foodLists[l]));
            EXPECT_TRUE(content.returnRequestedImage(QString::fromStdString(name))) << name;
            ruleCases.insert(endsWith(sentName, ".png")      ? "png"
                             : sentName.starts_with("array") ? "array"
                                                             : "other");
            const Array* sentSub = sentGoods[g]["SubFood"].asArray();
            const Array* sub = goods[g]["SubFood"].asArray();
            ASSERT_EQ(bool(sentSub), bool(sub));
            for (std::size_t s = 0; sub && s < sub->size(); ++s) {
                const std::string subName = imageOf((*sub)[s]);
                EXPECT_EQ(subName, expectedFoodName(imageOf((*sentSub)[s]), foodLists[l]));
                EXPECT_TRUE(content.returnRequestedImage(QString::fromStdString(subName))) << subName;
            }
        }
    }
    EXPECT_EQ(ruleCases.size(), 3u) << "every row of the naming rule was exercised";

    const ApplicationIdentity& identity = kiosk->kiosk.identity();
    const std::pair<ContentKind, std::int64_t> times[] = {
        {ContentKind::MainMenu, identity.getMainMenuUpdateTime()},
        {ContentKind::Settings, identity.getSettingsUpdateTime()},
        {ContentKind::FoodMenu, identity.getFoodMenuUpdateTime()},
    };
    for (const auto& [kind, stored] : times) {
        EXPECT_GT(stored, 0);
        EXPECT_EQ(stored, serverRecord(*kiosk, kind)["UpdateTime"].integer());
    }
    EXPECT_EQ(settings.readSettingsData(SettingsKeys::CheckoutHotelName), "demo");
    const auto background = settings.readSettingsData(SettingsKeys::BackgroundImage);
    ASSERT_TRUE(background);
    EXPECT_TRUE(content.returnRequestedImage(QString::fromStdString(*background)));
    EXPECT_TRUE(content.returnRequestedImage("Starter.png"));
}

TEST_F(ContentSyncEndToEnd, LaterStartsShowNoBusyViewAndOfferNewContent) {
    firstStart();

    // A later start with nothing new: no busy view, no prompt.
    {
        auto kiosk = start();
        AutoData autoData(kiosk->kiosk.connection(), kiosk->kiosk.identity());
        kiosk->updater().takeCheckOutcome(ContentUpdater::runChecks(autoData, kiosk->kiosk.identity()));
        test::processEventsFor(300ms);
        EXPECT_TRUE(kiosk->busyView.shownMessages().isEmpty());
        EXPECT_TRUE(kiosk->alerts.alerts().empty());
    }

    // The hotel edits its menu: a new title and a new picture for the first item.
    auto kiosk = start();
    const std::int64_t before = kiosk->kiosk.identity().getMainMenuUpdateTime();
    Array menu = *JSONValue(serverRecord(*kiosk, ContentKind::MainMenu)["content"].toString())->asArray();
    menu[0].toDictionary().insert("DetailTitle", "Spa & Wellness");
    menu[0].toDictionary().insert("Image", "spa.png");
    QtImageCodec codec;
    const QByteArray png = *codec.encodePng(Image::filled(64, 48, 0xFF2C3E50));
    const auto uploaded = kiosk->kiosk.connection().postForm(
        HostRole::CheckOutHost, "/menu/imageInput.php",
        {FormField::text("MenuName", demoSite), FormField::file("image", "spa.png", png.toStdString())});
    ASSERT_TRUE(uploaded && uploaded.value() == "1");
    ASSERT_EQ(AutoData(kiosk->kiosk.connection(), kiosk->kiosk.identity()).submitMainMenuData(Value(menu)),
              1);

    kiosk->alerts.queueAnswer(1); // "YES"
    kiosk->updater().checkDataThread();
    ASSERT_TRUE(kiosk->waitUntilFinished());
    ASSERT_EQ(kiosk->alerts.alerts().size(), 1u);
    const AlertRequest& prompt = kiosk->alerts.alerts().front();
    EXPECT_EQ(prompt.title, "Update Found");
    EXPECT_EQ(prompt.message, "Updated data is avaiable, do you want to update it now?");
    EXPECT_EQ(prompt.buttons, (QStringList{"NO", "YES"}));
    EXPECT_EQ(prompt.tag, 8000);
    EXPECT_EQ(kiosk->busyView.shownMessages(), QStringList{"Downloading images..."});

    const Array stored = storedMenu(*kiosk);
    EXPECT_EQ(stored[0]["DetailTitle"], Value("Spa & Wellness"));
    EXPECT_EQ(stored[0]["Image"], Value("spa.jpg"));
    EXPECT_TRUE(kiosk->kiosk.content().readFile("spa.jpg")->startsWith("\xFF\xD8\xFF"));
    EXPECT_FALSE(kiosk->kiosk.content().checkIfFileExists("spa.png"));
    EXPECT_GT(kiosk->kiosk.identity().getMainMenuUpdateTime(), before);
    EXPECT_EQ(kiosk->kiosk.identity().getMainMenuUpdateTime(),
              serverRecord(*kiosk, ContentKind::MainMenu)["UpdateTime"].integer());
}

TEST_F(ContentSyncEndToEnd, DecliningTheUpdateKeepsTheDevicesContent) {
    firstStart();
    auto kiosk = start();
    const Array before = storedMenu(*kiosk);
    const std::int64_t time = kiosk->kiosk.identity().getMainMenuUpdateTime();
    Array menu = before;
    menu[1].toDictionary().insert("DetailTitle", "Concierge");
    ASSERT_EQ(AutoData(kiosk->kiosk.connection(), kiosk->kiosk.identity()).submitMainMenuData(Value(menu)),
              1);

    kiosk->updater().checkDataThread();
    ASSERT_TRUE(test::processEventsUntil([&] { return kiosk->alerts.pendingCount() == 1; }, 30s));
    ASSERT_TRUE(kiosk->alerts.answerPending(0)); // "NO"
    test::processEventsFor(200ms);
    EXPECT_TRUE(kiosk->busyView.shownMessages().isEmpty());
    EXPECT_EQ(storedMenu(*kiosk), before);
    EXPECT_EQ(kiosk->kiosk.identity().getMainMenuUpdateTime(), time);
}

TEST_F(ContentSyncEndToEnd, PictureBombsAreKeptAtTheScreenSizeAndADisguisedSvgIsRefused) {
    // The hotel's menu names four 5700 x 5700 PNGs of some 100 KB, fetched several at once, and an SVG
    // under a ".png" name.
    services::SiteDatabase& database = simulator->database();
    Array menu =
        JSONValue(database.latestContent(demoSite, services::ContentKind::MainMenu)->content)->toArray();
    const QByteArray bomb = test::PictureBombs::png(5700, 5700);
    for (int i = 0; i < 4; ++i) {
        const std::string name = "bomb" + std::to_string(i + 1) + ".png";
        menu[std::size_t(i)].toDictionary().insert("Image", name);
        ASSERT_TRUE(database.storePicture(demoSite, services::PictureArea::Menu, name, bomb.toStdString()));
    }
    menu[4].toDictionary().insert("Image", "poster.png");
    ASSERT_TRUE(database.storePicture(demoSite, services::PictureArea::Menu, "poster.png",
                                      test::PictureBombs::svg(6000, 6000).toStdString()));
    ASSERT_TRUE(database.storeContent(demoSite, services::ContentKind::MainMenu,
                                      *JSONRepresentation(Value(menu)), "test"));

    firstStart();
    auto kiosk = start();
    const ContentStore& content = kiosk->kiosk.content();
    for (int i = 0; i < 4; ++i) {
        const QString name = QStringLiteral("bomb%1.jpg").arg(i + 1);
        SCOPED_TRACE(name.toStdString());
        QByteArray bytes = content.readFile(name).value_or(QByteArray());
        EXPECT_TRUE(bytes.startsWith("\xFF\xD8\xFF"));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_EQ(QImageReader(&buffer).size(), QSize(768, 768));
    }
    EXPECT_EQ(storedMenu(*kiosk)[4]["Image"], Value("poster.jpg"));
    EXPECT_FALSE(content.checkIfFileExists("poster.jpg"));
    EXPECT_FALSE(content.returnRequestedImage("poster.png"));
}

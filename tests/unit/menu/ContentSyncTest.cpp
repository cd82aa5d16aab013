/*
 * Runs ContentSync end to end on the Qt dispatcher and scheduler, once with one picture download
 * at a time and once with four. The fixture routes the three check endpoints and every picture URL
 * on a RoutingTransport. Each sync() builds a new ContentUpdater and AutoData over the same
 * stores, so only stored settings and files carry state between runs. The report says which kinds
 * were newer, whether the device had never downloaded, whether the update ran, which kinds went
 * unanswered and the picture counts.
 */
#include "menu/ContentSync.h"
#include "KioskStores.h"
#include "QtDispatcher.h"
#include "QtImageCodec.h"
#include "QtScheduler.h"
#include "RoutingTransport.h"
#include "TempDataDir.h"
#include "TestPaths.h"
#include "content/ContentStore.h"
#include "menu/AutoData.h"
#include "menu/NavMenu.h"
#include "net/ServerConnection.h"
#include "settings/ApplicationBundle.h"
#include "settings/ApplicationIdentity.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "json/JsonConvenience.h"

#include <gtest/gtest.h>

namespace hallwise {
namespace {

const std::string host = "http://checkout.test";

// Builds a one-record check answer whose "content" member holds the content as JSON text, so the
// content is encoded twice.
std::string checkAnswer(int updateTime, const Value& content) {
    return *JSONRepresentation(
        Value(Array{Dictionary{{"UpdateTime", updateTime}, {"content", *JSONRepresentation(content)}}}));
}

// The headless sync on the real dispatcher and scheduler, with the picture queue one-at-a-time or parallel.
class ContentSyncTest : public ::testing::TestWithParam<int>, protected test::KioskStores {
protected:
    // The main menu has 8 items, each with a PNG picture and one submenu picture, and the dining
    // list has 6 dishes; 8 + 8 + 6 gives the 22 pictures expected later.
    ContentSyncTest() {
        settings.setObject(Value(host), "CheckOutHost");
        navMenu.setupNavMenu();
        Array menu;
        for (int i = 0; i < 8; ++i)
            menu.push_back(
                Dictionary{{"Image", "item" + std::to_string(i) + ".png"},
                           {"SubMenu", Array{Dictionary{{"Image", "entry" + std::to_string(i) + ".jpg"}}}}});
        Array dining;
        for (int i = 0; i < 6; ++i)
            dining.push_back(
                Dictionary{{"SubFood", Array{Dictionary{{"Image", "dish" + std::to_string(i) + ".png"}}}}});
        transport.route(host + "/menu/menuDLAuto.php", checkAnswer(6, Value(menu)));
        transport.route(host + "/foodMenu/menuDLAuto.php",
                        checkAnswer(8, Value(Array{dining, Array{}, Array{}})));
        // An empty array yields no record, so settings never count as newer here.
        transport.route(host + "/menu/settingsDLAuto.php", "[]");
        // Item and dish pictures are real PNGs so they can be converted to JPEG, while the submenu
        // pictures are stored exactly as sent.
        const std::string png = codec.encodePng(Image::filled(8, 8, 0xFFC9A25E))->toStdString();
        for (int i = 0; i < 8; ++i) {
            transport.route(host + "/menu/images/Zede-Dezur-001/item" + std::to_string(i) + ".png", png);
            transport.route(host + "/menu/images/Zede-Dezur-001/entry" + std::to_string(i) + ".jpg", "jpeg");
        }
        for (int i = 0; i < 6; ++i)
            transport.route(host + "/foodMenu/images/Zede-Dezur-001/dish" + std::to_string(i) + ".png", png);
    }

    // GetParam() is the download concurrency. apply asks for the update even on a device that has
    // downloaded before, which otherwise only reports newer kinds.
    ContentSync::Report sync(bool apply) {
        ContentUpdater updater(
            {settings, content, bundle, codec, identity, connection, dispatcher, scheduler, navMenu},
            GetParam());
        AutoData autoData(connection, identity);
        return ContentSync(updater, autoData, identity).run(apply);
    }

    test::RoutingTransport transport;
    ServerConnection connection{transport, hosts()};
    QtDispatcher dispatcher;
    QtScheduler scheduler;
    NavMenu navMenu{settings, content, bundle, codec, identity, hosts()};
};

// Without Starter.png the device counts as never downloaded, so the update runs unasked. PNG items
// end up as .jpg with the .png removed, and dishes gain the arrayAllFoods_ prefix.
TEST_P(ContentSyncTest, NeverDownloadedDeviceIsUpdatedAndEveryPictureFetched) {
    const ContentSync::Report report = sync(false);
    EXPECT_TRUE(report.neverDownloaded);
    ASSERT_EQ(report.newer.size(), 2u);
    EXPECT_EQ(report.newer[0].kind, ContentKind::MainMenu);
    EXPECT_EQ(report.newer[0].updateTime, 6);
    EXPECT_EQ(report.newer[1].kind, ContentKind::FoodMenu);
    EXPECT_EQ(report.newer[1].updateTime, 8);
    ASSERT_TRUE(report.updateRan);
    EXPECT_EQ(report.update.applied,
              (std::vector<ContentKind>{ContentKind::MainMenu, ContentKind::FoodMenu}));
    EXPECT_EQ(report.update.picturesFetched, 22);
    EXPECT_EQ(report.update.picturesFailed, 0);
    EXPECT_FALSE(report.hostUnreachable());
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(content.returnRequestedImage(QString("item%1.jpg").arg(i))) << i;
        EXPECT_FALSE(content.checkIfFileExists(QString("item%1.png").arg(i))) << i;
    }
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(content.returnRequestedImage(QString("arrayAllFoods_dish%1.jpg").arg(i))) << i;
    EXPECT_TRUE(content.checkIfFileExists("Starter.png"));
    EXPECT_EQ(settings.objectForKey(SettingsKeys::FoodMenuUpdateTime), Value(8));
}

// Writing Starter.png marks the device as downloaded before, so the first sync reports and stores
// nothing. The second applies, and the third finds nothing newer because the stored times now
// equal the server's.
TEST_P(ContentSyncTest, DownloadedDeviceIsUpdatedOnlyWhenAsked) {
    ASSERT_TRUE(content.writeFile("Starter.png", "marker"));
    const ContentSync::Report checked = sync(false);
    EXPECT_FALSE(checked.neverDownloaded);
    EXPECT_EQ(checked.newer.size(), 2u);
    EXPECT_FALSE(checked.updateRan);
    EXPECT_EQ(settings.objectForKey(SettingsKeys::MainMenuUpdateTime), Value(0));

    const ContentSync::Report applied = sync(true);
    EXPECT_TRUE(applied.updateRan);
    EXPECT_EQ(applied.update.applied.size(), 2u);
    EXPECT_EQ(settings.objectForKey(SettingsKeys::MainMenuUpdateTime), Value(6));
    EXPECT_TRUE(sync(true).newer.empty()) << "nothing newer once applied";
}

// A failed settings check marks the host unreachable but does not stop the other two kinds; one
// timed-out picture drops the fetched count from 22 to 21.
TEST_P(ContentSyncTest, UnreachableHostIsReportedAndTheOtherKindsStillApplied) {
    transport.routeFailure(host + "/menu/settingsDLAuto.php", TransportErrorKind::NoConnection);
    transport.routeFailure(host + "/menu/images/Zede-Dezur-001/entry3.jpg", TransportErrorKind::TimedOut);
    const ContentSync::Report report = sync(false);
    EXPECT_EQ(report.unanswered, std::vector<ContentKind>{ContentKind::Settings});
    EXPECT_TRUE(report.hostUnreachable());
    EXPECT_EQ(report.update.applied.size(), 2u);
    EXPECT_EQ(report.update.picturesFetched, 21);
    EXPECT_EQ(report.update.picturesUnanswered, 1);
}

// Runs every test with one and with four concurrent picture downloads.
INSTANTIATE_TEST_SUITE_P(QueueConcurrency, ContentSyncTest, ::testing::Values(1, 4));

} // namespace
} // namespace hallwise

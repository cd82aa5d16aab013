/*
 * Tests NavMenu, which is built over the settings, content store, bundle, codec and identity from
 * the KioskStores fixture. setupNavMenu keeps a stored, archived menu only when it unarchives to
 * eight usable records. Otherwise it builds defaultMenu(ServiceHost), writes the built-in pictures
 * into the content store and stores the new archive in settings. The ServiceHost setting must be
 * written before a NavMenu is made, because the default Content addresses are built from it.
 */
#include "menu/NavMenu.h"
#include "KioskStores.h"
#include "QtImageCodec.h"
#include "TempDataDir.h"
#include "TestPaths.h"
#include "content/ContentStore.h"
#include "settings/ApplicationBundle.h"
#include "settings/ApplicationIdentity.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

namespace hallwise {
namespace {

constexpr const char* serviceHost = "http://content.test";

class NavMenuTest : public ::testing::Test, protected test::KioskStores {
protected:
    // The setting is written before any menu exists, so every default entry's Content starts with
    // this host.
    NavMenuTest() { settings.setObject(Value(serviceHost), "ServiceHost"); }

    // Each call makes a fresh NavMenu over the same fixture stores, so it sees whatever earlier
    // steps stored or wrote.
    NavMenu makeMenu() { return NavMenu(settings, content, bundle, codec, identity, hosts()); }
};

const Dictionary& item(const Array& menu, std::size_t position) {
    return menu.at(position).toDictionary();
}

// The entry number n is one-based, so entry(items, i, 2) reads index 1 of the item's SubMenu.
const Dictionary& entry(const Array& menu, std::size_t position, std::size_t n) {
    return item(menu, position)["SubMenu"].toArray().at(n - 1).toDictionary();
}

// The records have only SimpleTitle and Image and no SubMenu. An archive of 8 of them is kept,
// while 7 or 9 are rejected.
Array customMenu(std::size_t items) {
    Array menu;
    for (std::size_t i = 0; i < items; ++i)
        menu.push_back(Dictionary{{"SimpleTitle", "Item " + std::to_string(i)}, {"Image", "own.jpg"}});
    return menu;
}

// The default menu has eight items: the first seven each have five sub-entries, and the last has
// none.
TEST_F(NavMenuTest, FreshInstallationBuildsTheDefaultMenuAndItsPictures) {
    NavMenu menu = makeMenu();
    menu.setupNavMenu();

    const Array& items = menu.arrayNavMenu();
    ASSERT_EQ(items.size(), 8u);
    struct Row {
        const char* simpleTitle;
        const char* detailTitle;
        const char* image;
        const char* secondEntryTitle;
        const char* secondEntryDetail2;
        const char* secondEntryPath;
    };
    // The rows cover items 0 to 6 only; item 7 has no SubMenu and is checked separately below.
    const Row rows[] = {
        {"Dining", "Dining Details", "img-plumora.png", "Dining - 2", "Details of Dining - 2",
         "/ec/demo/dining-2.html"},
        {"Guest Services", "Guest Services", "img-show.png", "Guest Services - 2",
         "Details of Guest Services - 2", "/ec/demo/guestsvc-2.html"},
        {"Local Attractions", "Local Attractions", "img-sport.png", "Local Attractions - 2",
         "Details of Local Attractions - 2", "/ec/demo/local-2.html"},
        {"Maps & Directions", "Maps & Directions", "img-house.png", "Maps & Directions - 2",
         "Details of Maps & Directions - 2", "/ec/demo/maps-2.html"},
        {"Airlines & Boarding Pass", "Airlines & Boarding Pass", "img-transportation.png",
         "Airlines & Boarding Pass - 2", "Details of Airlines & Boarding Pass - 2",
         "/ec/demo/traveler-2.html"},
        {"Transportation", "Transportation", "img-golf.png", "Transportation - 2",
         "Details of Transportation - 2", "/ec/demo/transport-2.html"},
        {"Virtual Tour /Room Upgrade", "Virtual Tour / Room Upgrade", "img-roomupgrade.png", "Room:2",
         "$ 200", "/ec/demo/tour-2.html"},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(item(items, i)["SimpleTitle"], Value(rows[i].simpleTitle));
        EXPECT_EQ(item(items, i)["DetailTitle"], Value(rows[i].detailTitle));
        EXPECT_EQ(item(items, i)["Image"], Value(rows[i].image));
        ASSERT_EQ(item(items, i)["SubMenu"].toArray().size(), 5u);
        EXPECT_EQ(entry(items, i, 2)["SimpleTitle"], Value(rows[i].secondEntryTitle));
        EXPECT_EQ(entry(items, i, 2)["DetailTitle2"], Value(rows[i].secondEntryDetail2));
        EXPECT_EQ(entry(items, i, 2)["Content"], Value(std::string(serviceHost) + rows[i].secondEntryPath));
        EXPECT_EQ(entry(items, i, 2)["Image"], Value("img-show.png"));
        EXPECT_EQ(entry(items, i, 2)["ImageArray"], Value(Array{}));
        EXPECT_EQ(entry(items, i, 5)["Image"], Value("img-transportation.png"));
    }
    // The room entries' prices follow the entry number: entry 2 is "$ 200", entry 3 is "$ 300" and
    // entry 5 is "$ 500".
    EXPECT_EQ(entry(items, 0, 4)["DetailTitle1"], Value("Dining - 4"));
    EXPECT_EQ(entry(items, 6, 3)["SimpleTitle"], Value("Room:3"));
    EXPECT_EQ(entry(items, 6, 3)["DetailTitle1"], Value("Room 3"));
    EXPECT_EQ(entry(items, 6, 3)["DetailTitle2"], Value("$ 300"));
    EXPECT_EQ(entry(items, 6, 5)["DetailTitle2"], Value("$ 500"));

    EXPECT_EQ(item(items, 7)["SimpleTitle"], Value("Room Service /In Room Dining"));
    EXPECT_EQ(item(items, 7)["DetailTitle"], Value("Room Service/In Room Dining"));
    EXPECT_EQ(item(items, 7)["Image"], Value("img-restaurant.png"));
    EXPECT_FALSE(item(items, 7).contains("SubMenu"));

    // Only item 3's Phone list is inspected in full; items 0 and 7 must carry equal Phone values.
    const Array& phones = item(items, 3)["Phone"].toArray();
    ASSERT_EQ(phones.size(), 4u);
    EXPECT_EQ(phones[1],
              Value(Dictionary{
                  {"Title", "Chinese"}, {"Image", "flag-CN"}, {"Tips", "通话中..."}, {"Number", "*43"}}));
    EXPECT_EQ(phones[3]["Title"], Value("Spanish"));
    EXPECT_EQ(phones[3]["Image"], Value("flag-SPAN"));
    EXPECT_EQ(phones[0]["Tips"], Value("Call in progress..."));
    EXPECT_EQ(item(items, 7)["Phone"], item(items, 0)["Phone"]);

    // Each built-in picture is judged by its leading JPEG bytes and decoded size, not by its file
    // name's extension.
    for (std::string_view name : NavMenu::builtInPictures) {
        const QString file = QString::fromUtf8(name.data(), qsizetype(name.size()));
        const auto bytes = content.readFile(file);
        ASSERT_TRUE(bytes) << name;
        EXPECT_TRUE(bytes->startsWith("\xFF\xD8\xFF")) << name << " is not JPEG data";
        const auto image = content.returnRequestedImage(file);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width(), 400);
        EXPECT_EQ(image->height(), 300);
    }

    // Setup both stores the archive and resets the three update times to 0.
    EXPECT_EQ(NavMenu::unarchive(*settings.objectForKey(SettingsKeys::arrayNavMenu)), items);
    EXPECT_EQ(settings.objectForKey(SettingsKeys::MenuName), Value("Zede-Dezur-001"));
    for (auto key : {SettingsKeys::MainMenuUpdateTime, SettingsKeys::SettingsUpdateTime,
                     SettingsKeys::FoodMenuUpdateTime})
        EXPECT_EQ(settings.objectForKey(key), Value(0)) << key;
}

// A stored archive of exactly eight records is used as is, and no default picture is written.
TEST_F(NavMenuTest, StoredMenuOfEightItemsIsKept) {
    settings.setObject(Value(NavMenu::archive(customMenu(8))), SettingsKeys::arrayNavMenu);
    NavMenu menu = makeMenu();
    menu.setupNavMenu();
    EXPECT_EQ(menu.arrayNavMenu(), customMenu(8));
    EXPECT_FALSE(content.checkIfFileExists("img-plumora.png"));
}

// Each case fails a different check: the wrong count, unreadable or empty bytes, a string instead
// of bytes, records that are not dictionaries, or a SubMenu that is not a list.
TEST_F(NavMenuTest, UnusableStoredMenuIsReplacedByTheDefault) {
    Array notRecords(8, Value(3));
    Array badSubMenu = customMenu(8);
    // Only the third record gets a SubMenu, and it is text rather than a list.
    badSubMenu[2].toDictionary().insert("SubMenu", "not a list");
    const struct {
        const char* name;
        Value stored;
    } cases[] = {
        {"seven items", Value(NavMenu::archive(customMenu(7)))},
        {"nine items", Value(NavMenu::archive(customMenu(9)))},
        {"unreadable archive", Value(Bytes{"HWVA\x01\x07garbage"})},
        {"empty bytes", Value(Bytes{})},
        {"text instead of an archive", Value("menu")},
        {"eight numbers", Value(NavMenu::archive(notRecords))},
        {"sub-menu that is no list", Value(NavMenu::archive(badSubMenu))},
    };
    // The fixture is shared across cases, so each iteration overwrites the stored setting before
    // building a new menu.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings.setObject(c.stored, SettingsKeys::arrayNavMenu);
        NavMenu menu = makeMenu();
        menu.setupNavMenu();
        EXPECT_EQ(menu.arrayNavMenu(), NavMenu::defaultMenu(serviceHost));
        EXPECT_EQ(settings.objectForKey(SettingsKeys::arrayNavMenu),
                  Value(NavMenu::archive(menu.arrayNavMenu())));
        // A default picture on disk shows that the replacement path also wrote the pictures.
        EXPECT_TRUE(content.checkIfFileExists("img-golf.png"));
    }
}

// An existing file under a built-in picture name must survive setup unchanged.
TEST_F(NavMenuTest, PresentPictureIsNotOverwritten) {
    ASSERT_TRUE(content.writeFile("img-show.png", "own picture"));
    NavMenu menu = makeMenu();
    menu.setupNavMenu();
    EXPECT_EQ(content.readFile("img-show.png"), QByteArray("own picture"));
}

// The archive must keep numbers, booleans and bytes exactly. defaultMenu("") leaves the Content
// paths with no host.
TEST_F(NavMenuTest, ArchiveRoundTripsEveryRecordExactly) {
    Array menu = NavMenu::defaultMenu("");
    menu[0].toDictionary().insert("Extra", Value::number("1.50"));
    menu[1].toDictionary().insert("Flag", true);
    // The explicit length keeps the leading NUL byte, which a C-string constructor would stop at.
    menu[2].toDictionary().insert("Raw", Bytes{std::string("\0\x01", 2)});
    EXPECT_EQ(NavMenu::unarchive(Value(NavMenu::archive(menu))), menu);
    EXPECT_EQ(entry(menu, 0, 1)["Content"], Value("/ec/demo/dining-1.html"));
}

// setupNavMenuDefault replaces whatever menu is held and also writes the default to settings.
TEST_F(NavMenuTest, SetupNavMenuDefaultStoresTheDefaultMenu) {
    NavMenu menu = makeMenu();
    menu.setArrayNavMenu(customMenu(8));
    menu.setupNavMenuDefault();
    EXPECT_EQ(menu.arrayNavMenu(), NavMenu::defaultMenu(serviceHost));
    EXPECT_EQ(NavMenu::unarchive(*settings.objectForKey(SettingsKeys::arrayNavMenu)), menu.arrayNavMenu());
}

} // namespace
} // namespace hallwise

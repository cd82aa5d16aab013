/*
 * Checks SettingsDefaults::setupSettings together with ApplicationIdentity on a Kiosk: a
 * SettingsStore and a ContentStore in one temporary folder, over an application bundle. Each Kiosk
 * seeds the registration layer from the bundle's settings files when it is built, and start() runs
 * setupMainMenuKeys and then setupSettings. The tests cover a fresh start, values that are present
 * beforehand, a bundle with no built-in background, and PreferenceAccess reading objects and
 * saving pictures.
 */
#include "settings/SettingsDefaults.h"
#include "PreferenceAccess.h"
#include "QtImageCodec.h"
#include "TempDataDir.h"
#include "TestPaths.h"
#include "settings/ApplicationIdentity.h"
#include "settings/SettingsBundle.h"
#include "settings/SettingsKeys.h"

#include <gtest/gtest.h>

using namespace hallwise;

namespace {

// A kiosk's stores on a fresh data folder, over the shipped application bundle.
struct Kiosk {
    // Uses the shipped resources unless a test passes another folder. The initialisers depend on
    // dir and codec, which are declared before the stores that use them.
    explicit Kiosk(const QString& resources = test::sourceDir() + "/resources")
        : settings(dir.path())
        , content(dir.documentsPath(), codec)
        , bundle(resources) {
        SettingsBundle(bundle.settingsBundlePath()).initUserDefaults(settings);
    }

    void start() {
        ApplicationIdentity(settings, dir.path()).setupMainMenuKeys(bundle);
        SettingsDefaults(settings, content, bundle, codec).setupSettings();
    }

    test::TempDataDir dir;
    QtImageCodec codec;
    SettingsStore settings;
    ContentStore content;
    ApplicationBundle bundle;
};

} // namespace

TEST(SettingsDefaultsTest, FirstStartWritesEveryDefault) {
    Kiosk kiosk;
    kiosk.start();

    // Each key is read back as text, including MenuName taken from the bundle's HotelName and the
    // update times as "0".
    const std::pair<std::string_view, const char*> expected[] = {
        {SettingsKeys::CheckoutHotelName, "demo"},
        {SettingsKeys::RevealPassword, "0"},
        {SettingsKeys::EnablrIvodovoziPassword, "1"},
        {SettingsKeys::BackgroundImage, "main_bg.jpg"},
        {SettingsKeys::MenuName, "Zede-Dezur-001"},
        {SettingsKeys::Portal5, "citrixreceiver://"},
        {SettingsKeys::MainMenuUpdateTime, "0"},
        {SettingsKeys::SettingsUpdateTime, "0"},
        {SettingsKeys::FoodMenuUpdateTime, "0"},
        {SettingsKeys::HouseKeepingEmail, "requests@example.com"},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(kiosk.settings.readSettingsData(key), value) << key;

    // Although it reads as "0", the update time is stored as the number 0.
    EXPECT_EQ(kiosk.settings.objectForKey(SettingsKeys::MainMenuUpdateTime), Value(0));
    EXPECT_TRUE(kiosk.settings.verifyPassword(SettingsKeys::AdminPassword, "qzv"));
    EXPECT_TRUE(kiosk.settings.verifyPassword(SettingsKeys::ConciergePassword, "7"));
    // Password checks are case-sensitive: the uppercase form is refused.
    EXPECT_FALSE(kiosk.settings.verifyPassword(SettingsKeys::AdminPassword, "QZV"));
    EXPECT_TRUE(kiosk.settings.verifyPassword(SettingsKeys::MasterPassword, "mossgate!"));

    auto background = kiosk.content.readFile("main_bg.jpg");
    ASSERT_TRUE(background);
    // FF D8 FF is the start of a JPEG file, so the default background is re-encoded as JPEG before
    // it is stored.
    EXPECT_TRUE(background->startsWith("\xFF\xD8\xFF")) << "stored as JPEG";
    EXPECT_TRUE(kiosk.content.returnRequestedImage("main_bg.jpg"));
}

TEST(SettingsDefaultsTest, ValuesAlreadyPresentAreNeverOverwritten) {
    Kiosk kiosk;
    // Everything written before start() stands for downloaded settings that setupSettings must
    // leave as they are.
    kiosk.settings.writeSettingsData(Value("downloaded"), SettingsKeys::AdminPassword);
    kiosk.settings.writeSettingsData(Value("grand"), SettingsKeys::CheckoutHotelName);
    kiosk.settings.writeSettingsData(Value("lobby.jpg"), SettingsKeys::BackgroundImage);
    kiosk.settings.writeSettingsData(Value("Other-Site"), SettingsKeys::MenuName);
    kiosk.settings.writeSettingsData(Value(1700000000), SettingsKeys::FoodMenuUpdateTime);
    kiosk.start();

    EXPECT_TRUE(kiosk.settings.verifyPassword(SettingsKeys::AdminPassword, "downloaded"));
    EXPECT_FALSE(kiosk.settings.verifyPassword(SettingsKeys::AdminPassword, "qzv"));
    EXPECT_EQ(kiosk.settings.readSettingsData(SettingsKeys::CheckoutHotelName), "grand");
    EXPECT_EQ(kiosk.settings.readSettingsData(SettingsKeys::BackgroundImage), "lobby.jpg");
    EXPECT_EQ(kiosk.settings.readSettingsData(SettingsKeys::MenuName), "Other-Site");
    EXPECT_EQ(kiosk.settings.integerForKey(SettingsKeys::FoodMenuUpdateTime), 1700000000);
    // With BackgroundImage already set, no default picture is written to the content folder.
    EXPECT_FALSE(kiosk.content.checkIfFileExists("main_bg.jpg")) << "no default picture when one is set";
}

TEST(SettingsDefaultsTest, MissingBuiltInBackgroundLeavesTheKeyForTheNextStart) {
    test::TempDataDir emptyBundle;
    // The empty folder has no built-in image and no settings files, so BackgroundImage is left
    // unset while the other defaults are still written.
    Kiosk kiosk(emptyBundle.path());
    kiosk.start();
    EXPECT_EQ(kiosk.settings.readSettingsData(SettingsKeys::BackgroundImage), std::nullopt);
    EXPECT_EQ(kiosk.settings.readSettingsData(SettingsKeys::CheckoutHotelName), "demo");
}

TEST(PreferenceAccessTest, ReadsAnyObjectAndSavesPicturesAsPng) {
    Kiosk kiosk;
    PreferenceAccess access(kiosk.settings, kiosk.content);
    // A nested array of dictionaries with number text must round-trip unchanged.
    Value goods(Array{Dictionary{{"Name", "Tea"}, {"Price", Value::number("3.50")}}});
    ASSERT_TRUE(access.writeSettingsData(goods, "arrayAllFoods"));
    EXPECT_EQ(access.readSettingsData("arrayAllFoods"), goods);
    EXPECT_EQ(access.readSettingsData("absent"), std::nullopt);

    // A 4 by 3 image filled with one ARGB colour, saved under a .jpg name.
    ASSERT_TRUE(access.saveRequestImage(Image::filled(4, 3, 0xFF336699), "tile.jpg"));
    EXPECT_TRUE(access.checkIfFileExists("tile.jpg"));
    // Despite the name, the stored bytes start with the PNG signature.
    EXPECT_TRUE(kiosk.content.readFile("tile.jpg")->startsWith("\x89PNG"));
    auto image = access.returnRequestedImage("tile.jpg");
    ASSERT_TRUE(image);
    // PNG keeps pixels exactly, so the colour reads back unchanged at any point.
    EXPECT_EQ(image->pixel(2, 1), 0xFF336699u);
}

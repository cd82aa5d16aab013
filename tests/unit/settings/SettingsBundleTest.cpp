/*
 * Checks SettingsBundle, which gathers the DefaultValue of each keyed specifier in a
 * Settings.bundle folder's plist files into a Dictionary, and ApplicationBundle over the shipped
 * resources folder. Generated files in a temporary folder show which file wins a shared key and
 * that unreadable or odd files are skipped. initUserDefaults is shown to seed only the
 * SettingsStore's registration layer, beneath stored values. The shipped-bundle tests check the
 * real Info.plist, a URL for every HostRole, a master password, and that resourceFile accepts only
 * the plain names of existing files.
 */
#include "settings/SettingsBundle.h"
#include "net/HostRole.h"
#include "settings/ApplicationBundle.h"
#include "settings/SettingsStore.h"

#include "TempDataDir.h"
#include "TestPaths.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace hallwise;
using hallwise::test::TempDataDir;

namespace {

// The resources folder in the source tree, not a copy, so the tests see the files that ship.
QString shippedResources() {
    return QDir(test::sourceDir()).filePath(QStringLiteral("resources"));
}

// A settings file with one specifier per (key, default) pair; a null key or default leaves the field out.
QByteArray settingsFile(std::initializer_list<std::pair<const char*, const char*>> specifiers) {
    // Every specifier is a text field whose Key and DefaultValue are strings.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                     "<key>PreferenceSpecifiers</key><array>";
    for (const auto& [key, value] : specifiers) {
        xml += "<dict><key>Type</key><string>PSTextFieldSpecifier</string>";
        // A null key or default leaves that entry out, for testing specifiers that lack one.
        if (key)
            xml += QByteArray("<key>Key</key><string>") + key + "</string>";
        if (value)
            xml += QByteArray("<key>DefaultValue</key><string>") + value + "</string>";
        xml += "</dict>";
    }
    return xml + "</array></dict></plist>";
}

class SettingsBundleTest : public ::testing::Test {
protected:
    // An ASSERT failure here returns only from this helper; the calling test goes on running.
    void write(const char* name, const QByteArray& bytes) {
        ASSERT_TRUE(m_bundle.writeFile(QStringLiteral("Settings.bundle/") + name, bytes));
    }
    // A new SettingsBundle is built on each call, so it reads the files as they stand at that
    // moment.
    SettingsBundle bundle() const {
        return SettingsBundle(m_bundle.filePath(QStringLiteral("Settings.bundle")));
    }

    TempDataDir m_bundle;
};

} // namespace

TEST_F(SettingsBundleTest, LaterFilesWinAndBadOnesAreSkipped) {
    // NoDefault has no DefaultValue, so it must not appear in the result.
    write("Root.plist", settingsFile({{"Shared", "root"}, {"RootOnly", "r"}, {"NoDefault", nullptr}}));
    // Advanced.plist is missing.
    write("Network.plist", settingsFile({{"Shared", "network"}, {nullptr, "no key"}}));
    // Truncated XML, so this file cannot be parsed and must be skipped without discarding the
    // defaults already gathered.
    write("Phone.plist", "<plist><dict><key>PreferenceSpecifiers</key><array><dict>"); // unreadable
    write("Codec.plist", settingsFile({{"Shared", "codec"}}));

    const Dictionary defaults = bundle().defaults();
    // Shared takes Codec's value over Network's and Root's, RootOnly survives from Root, and
    // neither the key-less nor the value-less specifier adds anything.
    EXPECT_EQ(defaults, (Dictionary{{"Shared", "codec"}, {"RootOnly", "r"}}));
}

TEST_F(SettingsBundleTest, FilesWithoutSpecifiersAddNothing) {
    const struct {
        const char* label;
        QByteArray bytes;
    } cases[] = {
        {"no specifiers", "<plist><dict><key>Title</key><string>x</string></dict></plist>"},
        {"specifiers not a list",
         "<plist><dict><key>PreferenceSpecifiers</key><string>x</string></dict></plist>"},
        {"root is a list", "<plist><array><string>x</string></array></plist>"},
        {"specifier not a dictionary",
         "<plist><dict><key>PreferenceSpecifiers</key><array><string>Key</string>"
         "</array></dict></plist>"},
    };
    for (const auto& c : cases) {
        write("Root.plist", c.bytes);
        // The entry written beforehand proves that a file with no usable specifiers neither clears
        // nor changes the dictionary it is merging into.
        Dictionary defaults{{"Earlier", "kept"}};
        // This overload reads just the named file into the given dictionary.
        bundle().initUserDefaults(defaults, "Root.plist");
        EXPECT_EQ(defaults, (Dictionary{{"Earlier", "kept"}})) << c.label;
    }
}

TEST_F(SettingsBundleTest, DefaultValuesKeepTheirKind) {
    write("Root.plist",
          "<plist><dict><key>PreferenceSpecifiers</key><array>"
          "<dict><key>Key</key><string>Toggle</string><key>DefaultValue</key><true/></dict>"
          "<dict><key>Key</key><string>Count</string><key>DefaultValue</key><integer>3</integer></dict>"
          "</array></dict></plist>");
    const Dictionary defaults = bundle().defaults();
    // A boolean or integer DefaultValue comes through as that kind, not as text.
    EXPECT_TRUE(defaults["Toggle"].isBool());
    EXPECT_TRUE(defaults["Count"].isNumber());
}

TEST_F(SettingsBundleTest, SeedsTheRegistrationLayerOnly) {
    write("Root.plist", settingsFile({{"useCachedWebPages", "0"}}));
    TempDataDir data;
    SettingsStore store(data.path());
    // A persistent value is stored before seeding, to show that seeding does not replace it.
    ASSERT_TRUE(store.setObject("1", "useCachedWebPages"));
    bundle().initUserDefaults(store);
    EXPECT_EQ(store.stringForKey("useCachedWebPages"), "1"); // the persistent value wins
    ASSERT_TRUE(store.removeObject("useCachedWebPages"));
    // With the persistent value removed, the registered default "0" shows through.
    EXPECT_EQ(store.stringForKey("useCachedWebPages"), "0");
    // keys() lists persistent keys only, so seeding wrote nothing to that layer.
    EXPECT_TRUE(store.keys().empty());
}

TEST(ShippedBundleTest, InformationDictionaryAndSettingsDefaults) {
    const ApplicationBundle app(shippedResources());
    EXPECT_EQ(app.hotelName(), "Zede-Dezur-001");
    EXPECT_EQ(app.logoName(), "logo_hallwise.png");
    EXPECT_TRUE(app.infoDictionary().contains("CFBundleShortVersionString"));

    const Dictionary defaults = SettingsBundle(app.settingsBundlePath()).defaults();
    const struct {
        HostRole role;
        const char* url;
    } hosts[] = {
        {HostRole::ServiceHost, "https://services.example.com"},
        {HostRole::CheckInHost, "https://checkin.example.com"},
        {HostRole::CheckOutHost, "https://checkout.example.com"},
        {HostRole::PropertyServer, "http://property.example.com"},
        {HostRole::BridgeHost, "http://bridge.example.com"},
        {HostRole::PrintServiceHost, "http://print.example.com"},
        {HostRole::EncoderBridge, "http://encoder.example.com"},
    };
    // Ties the table to allHostRoles, so adding a role fails to compile until its URL is listed
    // here.
    static_assert(std::size(hosts) == allHostRoles.size());
    for (const auto& h : hosts)
        EXPECT_EQ(defaults[hostRoleSettingsKey(h.role)], Value(h.url)) << hostRoleSettingsKey(h.role);
    EXPECT_EQ(defaults["useCachedWebPages"], Value("0"));
    EXPECT_EQ(defaults["DocuvaneLocale"], Value("Vantorel"));

    TempDataDir data;
    SettingsStore store(data.path());
    SettingsBundle(app.settingsBundlePath()).initUserDefaults(store);
    // The master password is checked with verifyPassword rather than read back as text.
    EXPECT_TRUE(store.verifyPassword("MasterPassword", "mossgate!"));
}

TEST(ShippedBundleTest, ResourceFilesAreFoundByPlainNameOnly) {
    const ApplicationBundle app(shippedResources());
    EXPECT_EQ(app.resourceFile("Info.plist"), QDir(shippedResources()).filePath("Info.plist"));
    // Empty, dot and parent names, paths with folders, a folder, a missing file and a trailing
    // newline are all refused.
    for (const char* name : {"", ".", "..", "../resources/Info.plist", "Settings.bundle/Root.plist",
                             "Settings.bundle", "missing.png", "Info.plist\n"})
        EXPECT_FALSE(app.resourceFile(name)) << name;
}

TEST(ShippedBundleTest, MissingInformationDictionaryReadsAsEmpty) {
    TempDataDir empty;
    // A folder with no Info.plist: both names read as absent, and the settings bundle path leads
    // to no defaults.
    const ApplicationBundle app(empty.path());
    EXPECT_FALSE(app.hotelName());
    EXPECT_FALSE(app.logoName());
    EXPECT_TRUE(SettingsBundle(app.settingsBundlePath()).defaults().empty());
}

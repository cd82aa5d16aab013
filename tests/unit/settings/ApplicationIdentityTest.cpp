/*
 * Checks how ApplicationIdentity seeds and reads the menu name, the three update-time keys and a
 * device ID, all kept under one temporary data folder. setupMainMenuKeys takes an
 * ApplicationBundle built from a generated Info.plist and, as the tests show, fills only the keys
 * that are absent. Many tests then open a new SettingsStore and ApplicationIdentity on the same
 * folder to prove the values reached disk. The device ID tests require a UUID that stays the same
 * across instances, that is replaced when its file is damaged, and that concurrent first starts in
 * child processes agree on.
 */
#include "settings/ApplicationIdentity.h"
#include "settings/ApplicationBundle.h"
#include "settings/SettingsStore.h"

#include "ChildProcess.h"
#include "TempDataDir.h"

#include <QUuid>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace hallwise;
using hallwise::test::ChildProcess;
using hallwise::test::TempDataDir;

namespace {

// m_data holds the store and the device ID, and m_resources holds the generated package, so the
// two folders never mix.
class ApplicationIdentityTest : public ::testing::Test {
protected:
    // A package whose information dictionary holds the given HotelName (none when null).
    ApplicationBundle package(const char* hotelName) {
        // LogoName is always present, so the only thing that varies between packages is HotelName.
        QByteArray info = "<plist><dict><key>LogoName</key><string>logo.png</string>";
        if (hotelName)
            info += QByteArray("<key>HotelName</key><string>") + hotelName + "</string>";
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // returning void and this helper returns the bundle.
        EXPECT_TRUE(m_resources.writeFile("Info.plist", info + "</dict></plist>"));
        return ApplicationBundle(m_resources.path());
    }

    // Members are initialised in declaration order, so both folders must come before m_store and
    // m_identity, which take m_data's path.
    TempDataDir m_data;
    TempDataDir m_resources;
    SettingsStore m_store{m_data.path()};
    ApplicationIdentity m_identity{m_store, m_data.path()};
};

} // namespace

TEST_F(ApplicationIdentityTest, FirstStartStoresTheMainMenuKeys) {
    m_identity.setupMainMenuKeys(package("Zede-Dezur-001"));

    // A fresh store on the same folder reads from disk, so this checks the write was persisted and
    // not just held by the fixture's objects.
    SettingsStore reopened(m_data.path());
    ApplicationIdentity identity(reopened, m_data.path());
    EXPECT_EQ(identity.getMenuName(), "Zede-Dezur-001");
    for (const char* key : {"MainMenuUpdateTime", "SettingsUpdateTime", "FoodMenuUpdateTime"})
        EXPECT_EQ(reopened.objectForKey(key), Value(0)) << key; // the number 0, not text
    EXPECT_EQ(identity.getMainMenuUpdateTime(), 0);
    EXPECT_EQ(identity.getMainMenuUpdateTimeString(), "0");
    EXPECT_EQ(identity.getSettingsUpdateTimeString(), "0");
    EXPECT_EQ(identity.getFoodMenuUpdateTimeString(), "0");
}

TEST_F(ApplicationIdentityTest, PresentValuesAreNotOverwritten) {
    // Values set before setup must be seen as present and left as they are, whatever their kind.
    ASSERT_TRUE(m_store.setObject("Harbour-View-007", "MenuName"));
    ASSERT_TRUE(m_store.setObject(std::int64_t{1718000000}, "MainMenuUpdateTime"));
    ASSERT_TRUE(m_store.setObject("1700000001", "SettingsUpdateTime")); // downloaded as text
    m_identity.setupMainMenuKeys(package("Zede-Dezur-001"));

    EXPECT_EQ(m_identity.getMenuName(), "Harbour-View-007");
    EXPECT_EQ(m_store.objectForKey("MainMenuUpdateTime"), Value(std::int64_t{1718000000}));
    EXPECT_EQ(m_store.objectForKey("SettingsUpdateTime"), Value("1700000001"));
    // Only the key that was absent gets the number 0.
    EXPECT_EQ(m_store.objectForKey("FoodMenuUpdateTime"), Value(0));
}

TEST_F(ApplicationIdentityTest, UpdateTimesAsIntegersAndText) {
    // A stored value of nullopt means the key is removed before the case is read.
    const struct {
        const char* label;
        std::optional<Value> stored;
        std::int64_t integer;
        const char* text;
    } cases[] = {
        {"absent", std::nullopt, 0, "0"},
        {"number", Value(std::int64_t{1718000000}), 1718000000, "1718000000"},
        {"text", Value("1700000001"), 1700000001, "1700000001"},
        {"decimal text kept", Value::number("12.0"), 12, "12.0"},
        {"not a number", Value("soon"), 0, "soon"},
    };
    // Every case shares one store, so each one overwrites or removes the key first. Example:
    // number text "12.0" reads as integer 12 but as text "12.0", while "soon" reads as 0 but keeps
    // its text.
    for (const auto& c : cases) {
        if (c.stored)
            ASSERT_TRUE(m_store.setObject(*c.stored, "FoodMenuUpdateTime"));
        else
            ASSERT_TRUE(m_store.removeObject("FoodMenuUpdateTime"));
        EXPECT_EQ(m_identity.getFoodMenuUpdateTime(), c.integer) << c.label;
        EXPECT_EQ(m_identity.getFoodMenuUpdateTimeString(), c.text) << c.label;
    }
}

TEST_F(ApplicationIdentityTest, WithoutHotelNameTheMenuNameStaysAbsent) {
    m_identity.setupMainMenuKeys(package(nullptr));
    // With no HotelName the menu name is not written, but the update times are still seeded.
    EXPECT_FALSE(m_identity.getMenuName());
    EXPECT_EQ(m_store.objectForKey("MainMenuUpdateTime"), Value(0));
}

TEST_F(ApplicationIdentityTest, DeviceIdIsARandomUuidKeptAcrossStarts) {
    const std::string id = m_identity.getDeviceID();
    EXPECT_FALSE(QUuid::fromString(QString::fromStdString(id)).isNull()) << id;
    // 36 is the length of a UUID's canonical text: 32 hex digits and 4 hyphens.
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(m_identity.getDeviceID(), id);

    SettingsStore store(m_data.path());
    EXPECT_EQ(ApplicationIdentity(store, m_data.path()).getDeviceID(), id);

    TempDataDir otherDevice;
    SettingsStore otherStore(otherDevice.path());
    // A separate data folder gets a different ID, so the ID is generated and not derived from
    // anything both folders share.
    EXPECT_NE(ApplicationIdentity(otherStore, otherDevice.path()).getDeviceID(), id);
}

TEST_F(ApplicationIdentityTest, DamagedDeviceIdFileIsReplaced) {
    // The device-id file in the data folder holds text that does not parse as a UUID.
    ASSERT_TRUE(m_data.writeFile("device-id", "not-a-uuid"));
    const std::string id = m_identity.getDeviceID();
    EXPECT_FALSE(QUuid::fromString(QString::fromStdString(id)).isNull()) << id;
    SettingsStore store(m_data.path());
    // The replacement ID was stored, because a new instance returns it.
    EXPECT_EQ(ApplicationIdentity(store, m_data.path()).getDeviceID(), id);
}

TEST_F(ApplicationIdentityTest, ConcurrentFirstStartsAgree) {
    std::vector<std::unique_ptr<ChildProcess>> starts;
    // The folder path is one that no process has used before, so all four children start from
    // nothing.
    const QString folder = m_data.filePath("fresh");
    for (int i = 0; i < 4; ++i) {
        // Each child writes the ID it got to its report descriptor and exits with status 0.
        starts.push_back(std::make_unique<ChildProcess>([&folder](int report) {
            SettingsStore store(folder);
            test::writeAll(report, ApplicationIdentity(store, folder).getDeviceID());
            return 0;
        }));
    }
    std::vector<std::string> ids;
    for (auto& start : starts) {
        EXPECT_EQ(start->wait(), 0);
        ids.push_back(start->reports());
    }
    SettingsStore store(folder);
    // The parent reads the ID only after every child has exited, and each child's ID must equal
    // it, so only one ID survived the race.
    const std::string id = ApplicationIdentity(store, folder).getDeviceID();
    for (const std::string& other : ids)
        EXPECT_EQ(other, id);
}

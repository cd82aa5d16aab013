#include "services/ServiceEmailViewController.h"

#include "ScreenFixture.h"
#include "services/GuestRequestViewController.h"
#include "settings/SettingsKeys.h"

#include <gtest/gtest.h>

namespace hallwise {
namespace {

struct ServiceEmailViewControllerTest : ::testing::Test, test::ScreenFixture {
    QString stored(std::string_view key) {
        return QString::fromStdString(settings.readSettingsData(key).value_or("<absent>"));
    }
};

// Each field shows its setting; an absent or empty one shows the maker's address.
TEST_F(ServiceEmailViewControllerTest, FieldsShowTheSettingsOrTheMakersAddress) {
    const QString maker = GuestRequestViewController::defaultAddress(SettingsKeys::BellDeskEmail);
    ASSERT_FALSE(maker.isEmpty());
    settings.setObject(Value("bell@hotel.example"), SettingsKeys::BellDeskEmail);
    settings.setObject(Value(""), SettingsKeys::HouseKeepingEmail);
    ServiceEmailViewController screen(context);
    EXPECT_EQ(screen.txtBellDeskEmail(), "bell@hotel.example");
    EXPECT_EQ(screen.txtHousekeepingEmail(), maker);
}

// Back stores both fields as typed and closes; a cleared field is stored empty, and the next opening (and
// the request screens) fall back to the maker's address.
TEST_F(ServiceEmailViewControllerTest, BackStoresBothAddressesAndCloses) {
    ServiceEmailViewController screen(context);
    screen.setTxtBellDeskEmail("desk@hotel.example");
    screen.setTxtHousekeepingEmail("");
    screen.goBack();
    EXPECT_EQ(stored(SettingsKeys::BellDeskEmail), "desk@hotel.example");
    EXPECT_EQ(stored(SettingsKeys::HouseKeepingEmail), "");
    EXPECT_EQ(navigator.calls(), QStringList({"hide serviceEmail"}));

    ServiceEmailViewController again(context);
    EXPECT_EQ(again.txtBellDeskEmail(), "desk@hotel.example");
    EXPECT_EQ(again.txtHousekeepingEmail(),
              GuestRequestViewController::defaultAddress(SettingsKeys::HouseKeepingEmail));
}

} // namespace
} // namespace hallwise

/*
 * Checks SiteDirectory, which reads the CheckoutHotelName setting from the kiosk stores for two
 * uses. As a form value (text and the dirLocation field) it is sent unchanged, with an empty
 * string or the setting default as fallback only while the setting is absent. As a URL path
 * segment it is returned only when plain; otherwise, or when absent, the result is a BadUrl
 * failure, and each stored refusal writes one log line.
 */
#include "net/SiteDirectory.h"
#include "KioskStores.h"
#include "LogCapture.h"
#include "settings/SettingsKeys.h"

#include <gtest/gtest.h>

using namespace hallwise;
using hallwise::test::KioskStores;
using hallwise::test::LogCapture;

namespace {

class SiteDirectoryTest : public ::testing::Test, protected KioskStores {
protected:
    // An ASSERT inside this void helper ends only the helper, not the calling test.
    void store(const char* directory) {
        ASSERT_TRUE(settings.setObject(Value(directory), SettingsKeys::CheckoutHotelName));
    }
};

TEST_F(SiteDirectoryTest, FormsSendTheSettingAsItIsOrTheirFallbackWhileItIsAbsent) {
    store("../grand hotel");
    EXPECT_EQ(SiteDirectory::text(settings), "../grand hotel") << "a form value is not a path";
    EXPECT_EQ(SiteDirectory::field(settings), FormField::text("dirLocation", "../grand hotel"));

    // Once the setting is removed, the plain call falls back to an empty value and SettingDefault
    // falls back to "demo".
    settings.removeObject(SettingsKeys::CheckoutHotelName);
    EXPECT_EQ(SiteDirectory::field(settings), FormField::text("dirLocation", ""));
    EXPECT_EQ(SiteDirectory::field(settings, SiteDirectory::WhenAbsent::SettingDefault),
              FormField::text("dirLocation", "demo"));

    store("");
    EXPECT_EQ(SiteDirectory::text(settings, SiteDirectory::WhenAbsent::SettingDefault), "")
        << "an empty setting is not an absent one";
}

TEST_F(SiteDirectoryTest, APathTakesOnlyAPlainSegmentAndLogsEachRefusal) {
    store("grand-hotel_2");
    const NetResult<std::string> plain = SiteDirectory::pathSegment(settings);
    ASSERT_TRUE(plain.ok());
    EXPECT_EQ(plain.value(), "grand-hotel_2");

    for (const char* directory : {"", "..", "a/b", "grand?x=", "grand#top", "%2e%2e", "grand hotel"}) {
        SCOPED_TRACE(directory);
        store(directory);
        // A fresh LogCapture for each case makes the one-line count apply per refusal, not as a
        // running total.
        const LogCapture log;
        const NetResult<std::string> refused = SiteDirectory::pathSegment(settings);
        ASSERT_FALSE(refused.ok());
        EXPECT_EQ(refused.failure().kind, TransportErrorKind::BadUrl);
        EXPECT_EQ(log.lines("hallwise.net.sitedirectory").size(), 1u);
    }

    settings.removeObject(SettingsKeys::CheckoutHotelName);
    // With the setting removed, pathSegment fails too, so a path is never built from a fallback.
    EXPECT_FALSE(SiteDirectory::pathSegment(settings).ok()) << "an absent setting names no directory";
}

} // namespace

/*
 * Tests AutoData, which posts update checks and content submissions through a ServerConnection
 * over a RecordingTransport, by inspecting the last request the transport saw. A check for each
 * content kind posts a multipart form with the device ID, that kind's stored update time and the
 * site name to a kind-specific URL with its own answer limit. Its result is the first record of
 * the JSON array answer. Malformed answers give neither a record nor a failure, while transport
 * errors are reported as a failure. Submissions post the content as JSON text and read an integer
 * answer, giving 0 on failure.
 */
#include "menu/AutoData.h"
#include "RecordingTransport.h"
#include "TempDataDir.h"
#include "forms/MultipartForm.h"
#include "net/AnswerLimits.h"
#include "net/ServerConnection.h"
#include "settings/ApplicationIdentity.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

namespace hallwise {
namespace {

// Members are built in declaration order, so settings exists before identity, connection and
// autoData use it. The constructor body then stores the host and site name before any test runs.
class AutoDataTest : public ::testing::Test {
protected:
    AutoDataTest() {
        settings.setObject(Value("https://checkout.test/"), "CheckOutHost");
        settings.setObject(Value("Site 1"), SettingsKeys::MenuName);
    }

    // Encodes the expected fields with the same form style AutoData is expected to use, so whole
    // request bodies can be compared; the body is dereferenced on the assumption that text fields
    // always encode.
    std::string expectedBody(const std::vector<FormField>& fields) {
        return *MultipartForm::encode(fields, FormStyle::Standard).body;
    }

    test::TempDataDir dir;
    SettingsStore settings{dir.path()};
    ApplicationIdentity identity{settings, dir.path()};
    test::RecordingTransport transport;
    // The lambda looks the host up in settings at each call, so it sees the CheckOutHost stored in
    // the constructor body after this member was built.
    ServerConnection connection{
        transport, HostDirectory([this](std::string_view key) { return settings.stringForKey(key); })};
    AutoData autoData{connection, identity};
};

TEST_F(AutoDataTest, ChecksPostTheDeviceTheStoredTimeAndTheSite) {
    const struct {
        ContentKind kind;
        std::string_view timeKey;
        const char* url;
        std::size_t answerLimit;
    } cases[] = {
        {ContentKind::MainMenu, SettingsKeys::MainMenuUpdateTime, "https://checkout.test/menu/menuDLAuto.php",
         2 * 1024 * 1024},
        {ContentKind::Settings, SettingsKeys::SettingsUpdateTime,
         "https://checkout.test/menu/settingsDLAuto.php", 256 * 1024},
        {ContentKind::FoodMenu, SettingsKeys::FoodMenuUpdateTime,
         "https://checkout.test/foodMenu/menuDLAuto.php", 4 * 1024 * 1024},
    };
    // Pre-incremented per kind, giving 41, 42 and 43, so each body proves it carries the time
    // stored under that kind's own key.
    int time = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        settings.setObject(Value(++time), c.timeKey);
        // The answer holds two records; only the first (UpdateTime "50") must become the check's
        // record.
        transport.queueAnswer(200, R"([{"UpdateTime":"50","content":"[]"},{"UpdateTime":1}])");
        const auto record = autoData.check(c.kind).record;
        const TransportRequest request = transport.lastRequest();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.url, c.url);
        // Expected limits are 2 MiB for the main menu, 256 KiB for settings and 4 MiB for the food
        // menu.
        EXPECT_EQ(request.answerLimit, c.answerLimit);
        EXPECT_EQ(request.body, expectedBody({FormField::text("UDID", identity.getDeviceID()),
                                              FormField::text("UpdateTime", std::to_string(time)),
                                              FormField::text("MenuName", "Site 1")}));
        ASSERT_TRUE(record);
        EXPECT_EQ((*record)["UpdateTime"], Value("50"));
    }
    transport.queueAnswer(200, R"([{"UpdateTime":7}])");
    // checkFoodMenuData returns the record itself as a dictionary rather than a check result.
    EXPECT_EQ(autoData.checkFoodMenuData(), (Dictionary{{"UpdateTime", Value(7)}}));
}

// Every malformed body, including 5000 unclosed brackets, must give neither a record nor a
// failure; failure is kept for transport errors.
TEST_F(AutoDataTest, BadAnswersGiveNoRecord) {
    const struct {
        const char* name;
        std::string body;
    } cases[] = {
        {"empty", ""},
        {"not JSON", "<html>Not Found</html>"},
        {"truncated", R"([{"UpdateTime":"6","content":"[)"},
        {"empty array", "[]"},
        {"object", R"({"UpdateTime":6})"},
        {"first element a number", R"([6,{"UpdateTime":6}])"},
        {"first element a list", R"([[{"UpdateTime":6}]])"},
        {"huge nesting", std::string(5000, '[')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        transport.queueAnswer(200, c.body);
        const AutoData::CheckResult result = autoData.check(ContentKind::Settings);
        EXPECT_FALSE(result.record);
        EXPECT_FALSE(result.failure);
    }
    // An answer past the check's limit is not read at all.
    transport.queueAnswer(200, "[\"" + std::string(4 * 1024 * 1024, 'x') + "\"]");
    // About 4 MiB is far past the 256 KiB settings limit, so the transport reports TooLarge
    // instead of delivering the body.
    const AutoData::CheckResult huge = autoData.check(ContentKind::Settings);
    EXPECT_FALSE(huge.record);
    ASSERT_TRUE(huge.failure);
    EXPECT_EQ(huge.failure->kind, TransportErrorKind::TooLarge);

    transport.queueFailure(TransportErrorKind::TimedOut);
    const AutoData::CheckResult failed = autoData.check(ContentKind::MainMenu);
    EXPECT_FALSE(failed.record);
    ASSERT_TRUE(failed.failure);
    EXPECT_EQ(failed.failure->kind, TransportErrorKind::TimedOut);
}

// The content travels as compact JSON text in the "content" field, between UDID and MenuName, and
// the answer "12\n" reads as 12 despite its newline.
TEST_F(AutoDataTest, SubmitsPostTheContentAsJsonAndReadTheAnswersInteger) {
    const Value menu(Array{Dictionary{{"SimpleTitle", "Spa"}}});
    transport.queueAnswer(200, "12\n");
    EXPECT_EQ(autoData.submitMainMenuData(menu), 12);
    EXPECT_EQ(transport.lastRequest().url, "https://checkout.test/menu/menuInputAuto.php");
    EXPECT_EQ(transport.lastRequest().answerLimit, AnswerLimits::statusAnswer);
    EXPECT_EQ(transport.lastRequest().body,
              expectedBody({FormField::text("UDID", identity.getDeviceID()),
                            FormField::text("content", R"([{"SimpleTitle":"Spa"}])"),
                            FormField::text("MenuName", "Site 1")}));

    transport.queueAnswer(200, "1");
    EXPECT_EQ(autoData.submitSettingsData(Value("plain")), 1);
    EXPECT_EQ(transport.lastRequest().url, "https://checkout.test/menu/settingsInputAuto.php");
    // The blank line ends the part's headers, so this finds a part whose body is exactly the JSON
    // fragment "plain"; scalar content is therefore accepted.
    EXPECT_NE(transport.lastRequest().body->find("\r\n\r\n\"plain\"\r\n"), std::string::npos);

    transport.queueFailure(TransportErrorKind::NoConnection);
    // A transport failure yields 0, yet the request was still attempted against the food menu's
    // input URL.
    EXPECT_EQ(autoData.submitFoodMenuData(Value(Array{})), 0);
    EXPECT_EQ(transport.lastRequest().url, "https://checkout.test/foodMenu/menuInputAuto.php");

    // Comparing request counts shows that content with no JSON form is refused before anything is
    // sent.
    const std::size_t sent = transport.requestCount();
    EXPECT_EQ(autoData.submitFoodMenuData(Value(Bytes{"raw"})), 0);
    EXPECT_EQ(transport.requestCount(), sent) << "a value without JSON text is not sent";
}

} // namespace
} // namespace hallwise

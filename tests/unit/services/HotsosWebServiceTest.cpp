/*
 * Checks HotsosWebService, the bridge the housekeeping screen sends service orders through. Each
 * call queues its exchange as background work on the fixture's dispatcher, and the delegate gets
 * the result only when main work runs, so a test runs both halves or drains. Every result arrives
 * as a Dictionary: ReponderWhat names the page, ReponderCode tells how the exchange went, and
 * ReponderData holds parsed JSON only when there is some. orderFields turns an Order into the form
 * fields that are sent.
 */
#include "services/HotsosWebService.h"

#include "BadAnswers.h"
#include "ScreenFixture.h"
#include "forms/FormDataFormatter.h"

#include <gtest/gtest.h>

#include <optional>

namespace hallwise {
namespace {

struct HotsosWebServiceTest : ::testing::Test, test::ScreenFixture {
    HotsosWebService bridge{connection, dispatcher};
    std::vector<Dictionary> answers;
    // Collects each answer in arrival order so tests can count and inspect them.
    HotsosWebService::Delegate keep = [this](const Dictionary& answer) { answers.push_back(answer); };
};

// The expected body: each field rendered by FormDataFormatter, which takes the value before the
// name, then the closing boundary after the last field.
std::string bridgeBody(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    for (const auto& [name, value] : fields)
        body += FormDataFormatter::preparePostString(value, name);
    return body + FormDataFormatter::prepareBoundaryEnder();
}

TEST_F(HotsosWebServiceTest, StatusOfAllOrdersPostsNoBodyAndAnswersOnTheMainThread) {
    transport.queueAnswer(200, R"([{"ID":7,"Status":"DIRECTED"}])");
    // An id of -1 asks for every order and is posted with no body.
    bridge.getServiceOrderStatus(-1, keep);
    // The call only queues the exchange: nothing is sent until background work runs, and the
    // delegate is not called until main work runs.
    EXPECT_EQ(transport.requestCount(), 0u) << "the caller returns at once";
    dispatcher.runPendingBackground();
    ASSERT_EQ(transport.requestCount(), 1u);
    const TransportRequest request = transport.lastRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.url, "https://bridgehost.example/site/hotsos/Hallwise/ServiceOrderStatus.php");
    EXPECT_EQ(request.body, std::nullopt);
    EXPECT_TRUE(answers.empty());
    dispatcher.runPendingMain();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["ReponderWhat"], Value("ServiceOrderStatus.php"));
    // Status 200 with a JSON array gives code 1 and the parsed array as data.
    EXPECT_EQ(answers[0]["ReponderCode"], Value(1));
    EXPECT_EQ(answers[0]["ReponderData"],
              Value(Array{Value(Dictionary{{"ID", Value(7)}, {"Status", Value("DIRECTED")}})}));

    transport.queueAnswer(200, "[]");
    // A real id goes out as a single issueId field.
    bridge.getServiceOrderStatus(12, keep);
    dispatcher.drain();
    EXPECT_EQ(transport.lastRequest().body, bridgeBody({{"issueId", "12"}}));
    // Unlike the bell desk post, the bridge's header carries charset=utf-8 before the boundary.
    EXPECT_EQ(transport.lastRequest().headers.at(0).second,
              "multipart/form-data; charset=utf-8; boundary=0xSbGiHwHaDfJwS");
}

TEST_F(HotsosWebServiceTest, OrderFieldsAreSentOnlyWhenGiven) {
    // Only fields that are set are sent: this order leaves priority, status, the assignees, trade
    // and login unset, so four fields go out.
    HotsosWebService::Order housekeeping;
    housekeeping.issueId = 3;
    housekeeping.roomId = 12;
    housekeeping.comment = QStringLiteral("Extra pillows, please");
    housekeeping.actionTime = QStringLiteral("2013-05-02T14:30:00Z");
    EXPECT_EQ(HotsosWebService::orderFields(housekeeping, false),
              (std::vector<FormField>{FormField::text("issueId", "3"), FormField::text("locationId", "12"),
                                      FormField::text("comment", "Extra pillows, please"),
                                      FormField::text("actionTime", "2013-05-02T14:30:00Z")}));

    HotsosWebService::Order update;
    update.issueId = 40;
    // Zero still counts as given, so locationId and priority are sent as "0".
    update.roomId = 0;
    update.priority = 0;
    update.status = QStringLiteral("STARTED");
    update.assignedId = 5;
    update.assignedLogin = 9;
    update.trade = QStringLiteral("HSKP");
    update.loginName = QStringLiteral("jdoe");
    update.loginPassword = QStringLiteral("s3cret");
    // Some fields go out under other names: roomId as locationId, assignedId as assignedID,
    // loginName as login, loginPassword as password. The second argument, true here, adds status.
    EXPECT_EQ(
        HotsosWebService::orderFields(update, true),
        (std::vector<FormField>{FormField::text("issueId", "40"), FormField::text("locationId", "0"),
                                FormField::text("priority", "0"), FormField::text("status", "STARTED"),
                                FormField::text("assignedID", "5"), FormField::text("assignedLogin", "9"),
                                FormField::text("trade", "HSKP"), FormField::text("login", "jdoe"),
                                FormField::text("password", "s3cret")}));
    // A create never carries a status.
    EXPECT_EQ(HotsosWebService::orderFields(update, false).size(), 8u);
}

// Every outcome becomes an answer: the code says what happened, the data is there only for JSON.
TEST_F(HotsosWebServiceTest, EveryBadAnswerBecomesACodeAndNoData) {
    for (const test::BadAnswer& bad : test::badAnswers()) {
        SCOPED_TRACE(bad.name);
        answers.clear();
        transport.queueResult(bad.result);
        // An empty Order is enough, since the outcome comes from the transport.
        bridge.updateServiceOrder({}, keep);
        dispatcher.drain();
        ASSERT_EQ(answers.size(), 1u);
        const Dictionary& answer = answers[0];
        EXPECT_EQ(answer["ReponderWhat"], Value("ServiceOrderUpdate.php"));
        const auto code = answer["ReponderCode"].integer();
        ASSERT_TRUE(code);
        // Only these three codes occur, and data may appear only with code 1, as an array or a
        // dictionary.
        EXPECT_TRUE(*code == 1 || *code == 0 || *code == -2);
        if (*code != 1) {
            EXPECT_FALSE(answer.contains("ReponderData"));
        }
        if (answer.contains("ReponderData")) {
            EXPECT_TRUE(answer["ReponderData"].isArray() || answer["ReponderData"].isDictionary());
        }
    }
}

TEST_F(HotsosWebServiceTest, CodesForEmptyFailedAndNonJsonBodies) {
    struct Case {
        const char* name;
        TransportResult result;
        int code;
        bool data;
    };
    // A 200 with JSON gives 1 with data; a 200 whose text is not JSON still gives 1, without data;
    // an empty 200 gives 0; an error status or a failed exchange gives -2.
    const Case cases[] = {
        {"JSON", HttpAnswer{200, {}, R"({"ID":1})"}, 1, true},
        {"not JSON", HttpAnswer{200, {}, "OK"}, 1, false},
        {"empty", HttpAnswer{200, {}, ""}, 0, false},
        {"refused", HttpAnswer{503, {}, "busy"}, -2, false},
        {"no connection", TransportFailure{TransportErrorKind::NoConnection, "refused"}, -2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        transport.queueResult(c.result);
        bridge.createServiceOrder({}, keep);
        dispatcher.drain();
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0]["ReponderCode"], Value(c.code));
        EXPECT_EQ(answers[0].contains("ReponderData"), c.data);
    }
}

TEST_F(HotsosWebServiceTest, WithoutADelegateTheRequestStillGoesOut) {
    transport.queueAnswer(200, "{}");
    // An empty delegate still sends the request.
    bridge.createServiceOrder({}, {});
    dispatcher.drain();
    EXPECT_EQ(transport.requestCount(), 1u);
    // After draining, no main-thread work is left waiting.
    EXPECT_EQ(dispatcher.pendingMainCount(), 0);
}

} // namespace
} // namespace hallwise

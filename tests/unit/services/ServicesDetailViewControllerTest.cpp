/*
 * Checks ServicesDetailViewController, the screen for a single service order.
 * setAndRequestDetail() takes the order record and reload() posts its issueId to the bridge's
 * status page; the screen waits until that answer arrives, and its buttons do nothing meanwhile.
 * The fixture's fake transport, dispatcher and scheduler let each test hand in answers and move
 * time by hand. Start, Complete, Stop and Update post the order's fields to the update page. A
 * non-empty answer emits closeRequested half a second later, and an empty or failed one raises the
 * network alert. mark() posts to a separate in-progress page and never reports its outcome.
 */
#include "services/ServicesDetailViewController.h"

#include "BadAnswers.h"
#include "LogCapture.h"
#include "ScreenFixture.h"
#include "forms/MultipartForm.h"
#include "net/Endpoints.h"
#include "json/JsonConvenience.h"

#include "TestValues.h"

#include <gtest/gtest.h>

namespace hallwise {
namespace {

using namespace std::chrono_literals;

using test::json;

// A record with every field the screen reads; for example, ID 40 becomes issueId "40" and
// Location.ID 1204 becomes locationId "1204" in the expected forms below.
const char* const fullOrder =
    R"({"ID":40,"RequestTime":"2024-01-01 09:30","Reservation":{"Name":"Ada Lovelace"},"Location":{"ID":1204},)"
    R"("Request":"More Pillows!","Status":"STARTED","Comment":"Two, please","Trade":"HSKP",)"
    R"("AssignedTo":{"ID":5},"CreatedBy":{"ID":9,"Login":"jdoe"}})";

// Encodes fields the way the bridge requests are built, so an expected body can be compared byte
// for byte with the one the transport saw.
std::optional<std::string> bridgeBody(const std::vector<FormField>& fields) {
    return MultipartForm::encode(fields, FormStyle::Bridge).body;
}

struct ServicesDetailViewControllerTest : ::testing::Test, test::ScreenFixture {
    ServicesDetailViewControllerTest() {
        // Counts closeRequested emissions; the tests read closes to learn whether the delayed
        // close fired.
        QObject::connect(&detail, &ServicesDetailViewController::closeRequested, [this] { ++closes; });
    }

    /// Opens the order as the board does, its status answered.
    void open(const char* record) {
        // Queueing "{}" before draining answers the status request, so the screen stops waiting
        // and the buttons can send.
        detail.setAndRequestDetail(json(record));
        detail.reload();
        transport.queueAnswer(200, "{}");
        dispatcher.drain();
    }
    /// Answers the update that is out.
    void answerUpdate(TransportResult result) {
        // Answers the one request in flight; draining the dispatcher carries the reply back to the
        // controller.
        transport.queueResult(std::move(result));
        dispatcher.drain();
    }

    ServicesDetailViewController detail{context};
    int closes = 0;
};

TEST_F(ServicesDetailViewControllerTest, OpeningAnOrderAsksForItsStatusAndTakesNoActionMeanwhile) {
    detail.setAndRequestDetail(json(fullOrder));
    detail.reload();
    // While the status is outstanding, start() and cancel() neither close the screen nor queue an
    // update beside the status request.
    EXPECT_TRUE(detail.waiting());
    detail.start();
    detail.cancel();
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(dispatcher.pendingBackgroundCount(), 1) << "only the status request";

    transport.queueAnswer(200, R"({"ID":40,"Status":"STARTED"})");
    dispatcher.drain();
    EXPECT_EQ(transport.lastRequest().url,
              "https://bridgehost.example/site/hotsos/Hallwise/ServiceOrderStatus.php");
    EXPECT_EQ(transport.lastRequest().body, bridgeBody({FormField::text("issueId", "40")}));
    EXPECT_FALSE(detail.waiting());
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(alerts.alerts().empty());

    // An empty Value counts as no record: the screen stops waiting and sends nothing.
    detail.setAndRequestDetail(Value());
    EXPECT_FALSE(detail.waiting());
    EXPECT_EQ(dispatcher.pendingBackgroundCount(), 0) << "no record, no request";
}

TEST_F(ServicesDetailViewControllerTest, TheSixFieldsShowTheOrderAndACompletedOrderIsLocked) {
    open(fullOrder);
    EXPECT_EQ(detail.serviceID(), "40");
    EXPECT_EQ(detail.txtDateTime(), "2024-01-01 09:30");
    EXPECT_EQ(detail.txtGuestName(), "Ada Lovelace");
    EXPECT_EQ(detail.txtRequest(), "More Pillows!");
    EXPECT_EQ(detail.txtRoomNumber(), "1204");
    EXPECT_EQ(detail.txtServiceType(), "STARTED");
    EXPECT_EQ(detail.txtStatusComment(), "Two, please");
    EXPECT_TRUE(detail.editable());

    // Status COMPLETED makes the screen read-only; fields absent from the record show empty, and
    // an ID given as a string shows as given.
    open(R"({"ID":"41","Status":"COMPLETED"})");
    EXPECT_EQ(detail.serviceID(), "41");
    EXPECT_FALSE(detail.editable()) << "fields locked, both buttons hidden";
    EXPECT_EQ(detail.txtGuestName(), "");
    EXPECT_EQ(detail.txtRoomNumber(), "");
    EXPECT_EQ(detail.txtStatusComment(), "");
}

TEST_F(ServicesDetailViewControllerTest, InProgressPostsTheDeviceAndTheOrderToTheSiteDirectory) {
    settings.setObject(Value("grandhotel"), "CheckoutHotelName");
    open(fullOrder);
    // The in-progress post times out; the test checks only what was sent and that no alert
    // follows.
    transport.queueFailure(TransportErrorKind::TimedOut);
    detail.mark();
    const TransportRequest sent = transport.lastRequest();
    EXPECT_EQ(sent.url, "https://servicehost.example/site/grandhotel/ipad_inprogress.php");
    EXPECT_EQ(sent.body, MultipartForm::encode(
                             {FormField::text("A888", identity.getDeviceID()), FormField::text("id", "40")},
                             FormStyle::Standard)
                             .body);
    EXPECT_TRUE(alerts.alerts().empty()) << "its outcome is not reported";
    EXPECT_EQ(closes, 0);

    const std::size_t before = transport.requestCount();
    // Each of these values is refused as a path segment, so mark() sends nothing and the request
    // count stays at before.
    for (const char* directory : {"../admin", "grandhotel?x=", "%2e%2e"}) {
        settings.setObject(Value(directory), "CheckoutHotelName");
        detail.mark();
        EXPECT_EQ(transport.requestCount(), before) << directory << ": no plain path segment, not used";
    }
}

TEST_F(ServicesDetailViewControllerTest, AnUpdateSendsOnlyWhatTheOrderHas) {
    struct Case {
        const char* name;
        const char* record;
        const char* room; // typed over the record's
        void (ServicesDetailViewController::*button)();
        std::vector<FormField> fields;
    };
    using F = FormField;
    // Each case expects only the fields the record supports, with missing keys left out rather
    // than sent empty. assignedLogin takes CreatedBy.ID and login takes CreatedBy.Login. A typed
    // room with no leading digits ("Room A") sends locationId "0", while "1204 east" sends its
    // leading number, 1204.
    const Case cases[] = {
        {"start",
         fullOrder,
         nullptr,
         &ServicesDetailViewController::start,
         {F::text("issueId", "40"), F::text("locationId", "1204"), F::text("comment", "Two, please"),
          F::text("status", "STARTED"), F::text("assignedID", "5"), F::text("assignedLogin", "9"),
          F::text("trade", "HSKP"), F::text("login", "jdoe")}},
        {"complete",
         fullOrder,
         nullptr,
         &ServicesDetailViewController::complete,
         {F::text("issueId", "40"), F::text("locationId", "1204"), F::text("comment", "Two, please"),
          F::text("status", "COMPLETED"), F::text("assignedID", "5"), F::text("assignedLogin", "9"),
          F::text("trade", "HSKP"), F::text("login", "jdoe")}},
        {"comment only, nobody assigned",
         R"({"ID":40,"Location":{"ID":"1204"},"CreatedBy":{"ID":9,"Login":"jdoe"}})",
         nullptr,
         &ServicesDetailViewController::update,
         {F::text("issueId", "40"), F::text("locationId", "1204"), F::text("assignedLogin", "9"),
          F::text("login", "jdoe")}},
        {"stop, no creator",
         R"({"ID":40,"Comment":"Later","AssignedTo":{"ID":5}})",
         "Room A",
         &ServicesDetailViewController::withdrawMark,
         {F::text("issueId", "40"), F::text("locationId", "0"), F::text("comment", "Later"),
          F::text("status", "STOPPED"), F::text("assignedID", "5")}},
        {"room typed with digits first",
         R"({"ID":"40"})",
         "1204 east",
         &ServicesDetailViewController::update,
         {F::text("issueId", "40"), F::text("locationId", "1204")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.record);
        if (c.room)
            detail.setTxtRoomNumber(QString::fromUtf8(c.room));
        // Captures log output while the button runs, so the check below can prove the login never
        // reaches the log.
        test::LogCapture log;
        (detail.*c.button)();
        EXPECT_TRUE(detail.waiting());
        // "1" is a non-empty answer, so a close is scheduled; advancing 1s at the end of each pass
        // lets it fire before the next case reopens the record.
        answerUpdate(HttpAnswer{200, {}, "1"});
        const TransportRequest sent = transport.lastRequest();
        EXPECT_EQ(sent.url, "https://bridgehost.example/site/hotsos/Hallwise/ServiceOrderUpdate.php");
        EXPECT_EQ(sent.body, bridgeBody(c.fields));
        EXPECT_FALSE(log.text().contains("jdoe")) << "the login is never logged";
        scheduler.advance(1s);
    }
}

TEST_F(ServicesDetailViewControllerTest, AnEmptyUpdateAnswerShowsTheNetworkAlertAndKeepsTheEdits) {
    open(fullOrder);
    detail.setTxtStatusComment("Brought two pillows");
    detail.start();
    // A 200 with an empty body counts as failure: one alert, no close even after 5s, and the typed
    // comment is kept so the user can retry.
    answerUpdate(HttpAnswer{200, {}, ""});
    ASSERT_EQ(alerts.alerts().size(), 1u);
    EXPECT_EQ(alerts.alerts()[0].title, "Hallwise message");
    EXPECT_EQ(alerts.alerts()[0].message, "There was a network error\n\nPlease try again");
    EXPECT_EQ(alerts.alerts()[0].buttons, QStringList{"OK"});
    scheduler.advance(5s);
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(detail.waiting());
    EXPECT_EQ(detail.txtStatusComment(), "Brought two pillows");
}

TEST_F(ServicesDetailViewControllerTest, AnyNonEmptyUpdateAnswerClosesHalfASecondLater) {
    open(fullOrder);
    detail.update();
    answerUpdate(HttpAnswer{200, {}, R"({"result":"ok"})"});
    EXPECT_FALSE(detail.waiting());
    // The close fires at exactly 500ms: none at 499ms, one a millisecond later.
    scheduler.advance(499ms);
    EXPECT_EQ(closes, 0);
    scheduler.advance(1ms);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(alerts.alerts().empty());
}

// The update takes the outcome the bridge gives it: a page that answered anything closes the screen, a
// failed exchange or an empty body shows the alert; nothing crashes.
TEST_F(ServicesDetailViewControllerTest, EveryBadAnswerToAnUpdateClosesOrAlertsAsTheBridgeCodeSays) {
    for (const test::BadAnswer& bad : test::badAnswers()) {
        SCOPED_TRACE(bad.name);
        // Closing is expected only for a delivered result with status below 400 and a body that is
        // neither empty nor larger than the update endpoint's answerLimit; every other bad answer
        // must give exactly one alert.
        const bool answered = bad.result.ok() && bad.result.value().status < 400 &&
                              !bad.result.value().body.empty() &&
                              bad.result.value().body.size() <= Endpoints::serviceOrderUpdate.answerLimit;
        open(fullOrder);
        const std::size_t alertsBefore = alerts.alerts().size();
        const int closesBefore = closes;
        detail.start();
        answerUpdate(bad.result);
        // 500ms is the close delay, so an answered update has closed by the time of the checks.
        scheduler.advance(500ms);
        EXPECT_FALSE(detail.waiting());
        EXPECT_EQ(closes - closesBefore, answered ? 1 : 0);
        EXPECT_EQ(alerts.alerts().size() - alertsBefore, answered ? 0u : 1u);
    }
}

TEST_F(ServicesDetailViewControllerTest, EveryBadAnswerToTheStatusIsIgnored) {
    for (const test::BadAnswer& bad : test::badAnswers()) {
        SCOPED_TRACE(bad.name);
        // Each pass reopens the record; no bad status answer may clear the fields taken from it,
        // alert or close.
        detail.setAndRequestDetail(json(fullOrder));
        detail.reload();
        transport.queueResult(bad.result);
        dispatcher.drain();
        scheduler.advance(1s);
        EXPECT_FALSE(detail.waiting());
        EXPECT_EQ(detail.txtGuestName(), "Ada Lovelace");
    }
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(ServicesDetailViewControllerTest, AnswersThatComeAfterTheBoardClosedAreDropped) {
    open(fullOrder);
    detail.start();
    // close() while the update is out clears waiting, so its late empty answer raises no alert.
    detail.close();
    EXPECT_FALSE(detail.waiting());
    answerUpdate(HttpAnswer{200, {}, ""});
    scheduler.advance(1s);
    EXPECT_TRUE(alerts.alerts().empty());

    open(fullOrder);
    detail.start();
    answerUpdate(HttpAnswer{200, {}, "1"});
    // Closing after the answer but within the 500ms delay drops the scheduled close as well.
    detail.close();
    scheduler.advance(1s);
    EXPECT_EQ(closes, 0) << "the delayed close is dropped too";
}

} // namespace
} // namespace hallwise

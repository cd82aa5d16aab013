/*
 * Exercises the dining order detail screen. Opening an order shows its lines and total and marks
 * the order in progress on the host. Taps tick lines, and update, complete, cancel, delete and
 * submit each post multipart forms to the order pages. Requests run inline on the dispatcher, and
 * the host's answers are queued on the fixture's transport in the order the requests go out.
 * Whatever closes the screen withdraws the in-progress mark once, and an alert answered after the
 * board closed is dropped.
 */
#include "dining/DiningDetailViewController.h"

#include "BadAnswers.h"
#include "ScreenFixture.h"
#include "forms/MultipartForm.h"

#include "TestValues.h"

#include <gtest/gtest.h>

#include <functional>

namespace hallwise {
namespace {

using namespace std::chrono_literals;

using test::json;
using F = FormField;

// Every order page shares this base; pagesFrom compares only the part after the last slash.
const char* const base = "https://servicehost.example/site/orders/";

// Three lines of order 431. The third has no qty, so it counts as 1. The statuses 0, 4 and 2 show
// as ticked, unticked and ticked.
const char* const threeItems =
    R"([{"itemID":"11","orderID":"431","description":"Soup 1","amount":"2.99","qty":"2","status":"0"},)"
    R"({"itemID":"12","orderID":"431","description":"Steak","amount":"13.99","qty":"1","status":"4"},)"
    R"({"itemID":"13","orderID":"431","description":"Tea","amount":"0.10","status":"2"}])";

// The body a request with these fields should carry, for comparing with what the transport
// recorded.
std::optional<std::string> form(const std::vector<FormField>& fields) {
    return MultipartForm::encode(fields, FormStyle::Standard).body;
}

struct DiningDetailViewControllerTest : ::testing::Test, test::ScreenFixture {
    DiningDetailViewControllerTest() {
        // The marks and ticks go out in the background; here they are sent at once.
        dispatcher.setInline(true);
        settings.setObject(Value("grandhotel"), "CheckoutHotelName");
        QObject::connect(&detail, &DiningDetailViewController::closeRequested, [this] { ++closes; });
        QObject::connect(&detail, &DiningDetailViewController::endEditingRequested,
                         [this] { ++editingEnds; });
    }

    void open(const char* lines, const char* status = "1") {
        // Every order is opened as an all-foods order for room 1204, with status "1" unless a test
        // passes another; reload fills the model and sends the mark.
        detail.setOrder("arrayAllFoods", "Room #: 1204", status, json(lines).toArray());
        detail.reload();
    }
    /// The last path segment of every request since `from`.
    QStringList pagesFrom(std::size_t from) const {
        QStringList pages;
        const auto sent = transport.requests();
        for (std::size_t i = from; i < sent.size(); ++i)
            pages << QString::fromStdString(sent[i].url.substr(sent[i].url.rfind('/') + 1));
        return pages;
    }
    /// Queues the placement's answers: the restaurant, the order number, then each item's.
    void queuePlacement(const char* orderID, std::initializer_list<const char*> itemAnswers) {
        // The restaurant id comes as a number here, and the order id as a string the placement
        // then sends back.
        transport.queueAnswer(200, R"([{"restaurantID":7}])");
        transport.queueAnswer(200, std::string(R"([{"orderID":")") + orderID + R"("}])");
        for (const char* answer : itemAnswers)
            transport.queueAnswer(200, answer);
    }
    // The three fields every order-level request carries.
    std::vector<FormField> orderFields() const {
        return {FormField::text("A888", identity.getDeviceID()), F::text("dirLocation", "grandhotel"),
                F::text("orderID", "431")};
    }
    // Reads one role, looked up by name, from every row of the lines model as text.
    QStringList column(const char* role) {
        RecordListModel& model = *detail.lines();
        QStringList values;
        for (int row = 0; row < model.count(); ++row)
            values << model.data(model.index(row), model.roleOf(role)).toString();
        return values;
    }

    DiningDetailViewController detail{context};
    int closes = 0;
    int editingEnds = 0;
};

TEST_F(DiningDetailViewControllerTest, OpeningShowsTheLinesAndTheirTotalAndMarksTheOrderInProgress) {
    open(threeItems);
    EXPECT_EQ(column("description"), QStringList({"Soup 1", "Steak", "Tea"}));
    EXPECT_EQ(column("price"), QStringList({"$2.99", "$13.99", "$0.10"}));
    EXPECT_EQ(column("quantity"), QStringList({"2", "1", "1"}));
    // 2.99 × 2 = 5.98, and the total 5.98 + 13.99 + 0.10 = 20.07.
    EXPECT_EQ(column("amount"), QStringList({"$5.98", "$13.99", "$0.10"}));
    EXPECT_EQ(column("ticked"), QStringList({"true", "false", "true"}));
    EXPECT_EQ(detail.labelTotal(), "$20.07");
    EXPECT_EQ(detail.lblOrderNumber(), "Order #: 431");
    EXPECT_TRUE(detail.editable());
    ASSERT_EQ(transport.requestCount(), 1u);
    EXPECT_EQ(transport.lastRequest().url, std::string(base) + "ipadorders_inprogress.php");
    EXPECT_EQ(transport.lastRequest().body, form(orderFields()));

    open("[]");
    // With no lines the order number is left blank.
    EXPECT_EQ(detail.lblOrderNumber(), "Order #:");
    EXPECT_EQ(detail.labelTotal(), "$0.00");
    EXPECT_EQ(transport.requestCount(), 1u) << "no lines, no mark";
}

TEST_F(DiningDetailViewControllerTest, ATapTicksAndUnticksALineAndACompletedOrderTakesNone) {
    open(threeItems);
    detail.tickLine(0);
    // A tap on a ticked line sets status 4, and a tap on an unticked one sets 2.
    EXPECT_EQ(detail.arrayOrder()[0]["status"], Value("4"));
    detail.tickLine(0);
    EXPECT_EQ(detail.arrayOrder()[0]["status"], Value("2"));
    detail.tickLine(1);
    EXPECT_EQ(column("ticked"), QStringList({"true", "true", "true"}));
    // Rows 3 and -1 lie outside the three lines and change nothing.
    detail.tickLine(3);
    detail.tickLine(-1);
    EXPECT_EQ(editingEnds, 5) << "every tap on a line ends the room's editing, even one that ticks nothing";

    // An order opened with status "2" is complete: it is not editable and taps leave statuses
    // alone, but each tap still ends editing.
    open(threeItems, "2");
    EXPECT_FALSE(detail.editable());
    detail.tickLine(1);
    EXPECT_EQ(detail.arrayOrder()[1]["status"], Value("4"));
    EXPECT_EQ(editingEnds, 6);
}

TEST_F(DiningDetailViewControllerTest, UpdateSendsTheOrderThenEveryLinesTickThenCloses) {
    open(threeItems);
    detail.tickLine(1);
    const std::size_t before = transport.requestCount();
    transport.queueAnswer(200, "1");
    detail.update();
    EXPECT_EQ(busyView.shownMessages().back(), DiningDetailViewController::busyText);
    // The requests go out after a short delay, so the scheduler is advanced past it.
    scheduler.advance(100ms);
    // The order goes first, then one update per line in order, then the mark is withdrawn.
    EXPECT_EQ(pagesFrom(before), QStringList({"ipadorders_updateorders.php", "ipadorders_updateitems.php",
                                              "ipadorders_updateitems.php", "ipadorders_updateitems.php",
                                              "ipadorders_canceledit.php"}));
    const auto sent = transport.requests();
    std::vector<FormField> update = orderFields();
    // Update sends status 3 for the order.
    update.push_back(F::text("status", "3"));
    EXPECT_EQ(sent[before].body, form(update));
    // The second line carries itemID 12 and the status its tap gave it.
    EXPECT_EQ(sent[before + 2].body,
              form({FormField::text("A888", identity.getDeviceID()), F::text("dirLocation", "grandhotel"),
                    F::text("itemID", "12"), F::text("status", "2")}));
    EXPECT_EQ(sent[before + 4].body, form(orderFields()));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(DiningDetailViewControllerTest, AnUpdateTheHostDidNotTakeSendsNoItemsAndKeepsTheTicks) {
    std::vector<test::BadAnswer> answers = test::badAnswers();
    // Only the exact body "1" with a success status counts as taken: a trailing line break or a
    // 500 status is a refusal.
    answers.push_back({"\"1\" with a line break", HttpAnswer{200, {}, "1\n"}});
    answers.push_back({"\"1\" refused with status 500", HttpAnswer{500, {}, "1"}});
    for (const test::BadAnswer& bad : answers) {
        SCOPED_TRACE(bad.name);
        open(threeItems);
        detail.tickLine(1);
        const std::size_t before = transport.requestCount();
        const std::size_t alertsBefore = alerts.alerts().size();
        transport.queueResult(bad.result);
        detail.update();
        scheduler.advance(100ms);
        // A refusal stops after the order request: no line is sent and the mark is not withdrawn.
        EXPECT_EQ(pagesFrom(before), QStringList{"ipadorders_updateorders.php"});
        EXPECT_EQ(closes, 0) << "the screen stays open";
        ASSERT_EQ(alerts.alerts().size(), alertsBefore + 1);
        EXPECT_EQ(alerts.alerts().back().title, "Order Status");
        EXPECT_EQ(detail.arrayOrder()[1]["status"], Value("2")) << "the tick is kept for another try";
        // The busy message comes down on every kind of failure.
        EXPECT_FALSE(busyView.isShown());
    }
}

TEST_F(DiningDetailViewControllerTest, CompleteSendsTheOrderWithoutAStatusAndClosesUnlessTheExchangeFailed) {
    struct Case {
        const char* name;
        TransportResult answer;
        bool closes;
    };
    // Complete looks only at the exchange: any text with status 200 closes, while a 500 or a
    // failed connection alerts once and stays open.
    const Case cases[] = {
        {"taken", HttpAnswer{200, {}, "1"}, true},
        {"any answer text", HttpAnswer{200, {}, "<html>oops</html>"}, true},
        {"refused with status 500", HttpAnswer{500, {}, "1"}, false},
        {"no connection", TransportFailure{TransportErrorKind::NoConnection, "reset"}, false},
        {"time-out", TransportFailure{TransportErrorKind::TimedOut, "60 s"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closes = 0;
        open(threeItems);
        const std::size_t before = transport.requestCount();
        const std::size_t alertsBefore = alerts.alerts().size();
        transport.queueResult(c.answer);
        detail.complete();
        scheduler.advance(100ms);
        EXPECT_EQ(transport.requests()[before].url, std::string(base) + "ipadorders_updateorders.php");
        EXPECT_EQ(transport.requests()[before].body, form(orderFields()));
        EXPECT_EQ(closes, c.closes ? 1 : 0);
        EXPECT_EQ(alerts.alerts().size(), alertsBefore + (c.closes ? 0 : 1));
    }
    for (const test::BadAnswer& bad : test::badAnswers()) {
        SCOPED_TRACE(bad.name);
        open(threeItems);
        transport.queueResult(bad.result);
        detail.complete();
        scheduler.advance(100ms);
        EXPECT_FALSE(busyView.isShown());
    }
}

TEST_F(DiningDetailViewControllerTest, ClosingWithdrawsTheMarkOnlyWhenThereAreLines) {
    open("[]");
    // With no lines nothing was marked, so closing sends nothing.
    detail.cancel();
    EXPECT_EQ(transport.requestCount(), 0u);
    EXPECT_EQ(closes, 1);

    open(threeItems);
    const std::size_t before = transport.requestCount();
    detail.cancel();
    EXPECT_EQ(pagesFrom(before), QStringList{"ipadorders_canceledit.php"});
    EXPECT_EQ(transport.lastRequest().body, form(orderFields()));
    EXPECT_EQ(closes, 2);
}

// The mark set on opening is withdrawn, once, by whatever closes the screen, even when the lines it was
// opened with have gone since.
TEST_F(DiningDetailViewControllerTest, EveryCloseWithdrawsTheMarkOfTheOrderOpenedOnce) {
    // Each case changes the lines in some way and then closes twice; only the first close may
    // send.
    const auto nothing = [] {};
    const auto removeEveryLine = [this] {
        while (!detail.arrayOrder().empty()) {
            detail.deleteLine(0);
            // Answer 0 is "Yes", confirming each removal.
            alerts.answerPending(0);
        }
    };
    const auto placeTheLines = [this] {
        detail.setTextFieldRoom("1204");
        // The restaurant, order 503 and three line answers of "1" place all three lines.
        queuePlacement("503", {"1", "1", "1"});
        detail.btnSubmitClick();
        scheduler.advance(100ms);
        EXPECT_TRUE(detail.arrayOrder().empty()) << "placed";
    };
    const auto closeButton = [this] { detail.cancel(); };
    // cancel is the Close button, and close is the board closing around the screen.
    const auto boardClosed = [this] { detail.close(); };
    struct Case {
        const char* name;
        std::function<void()> meanwhile;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"lines left, Close", nothing, closeButton},
        {"every line removed, Close", removeEveryLine, closeButton},
        {"lines left, the board closed", nothing, boardClosed},
        {"the lines placed, Close", placeTheLines, closeButton},
        {"the lines placed, the board closed", placeTheLines, boardClosed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(threeItems);
        c.meanwhile();
        const std::size_t before = transport.requestCount();
        c.close();
        EXPECT_EQ(pagesFrom(before), QStringList{"ipadorders_canceledit.php"});
        EXPECT_EQ(transport.lastRequest().body, form(orderFields()));
        c.close();
        EXPECT_EQ(transport.requestCount(), before + 1) << "withdrawn once";
    }
}

TEST_F(DiningDetailViewControllerTest, ALineIsRemovedFromTheScreenOnlyAfterYes) {
    open(threeItems);
    // The removal waits for the alert, and "NO", button 1, keeps all three lines.
    detail.deleteLine(1);
    ASSERT_EQ(alerts.pendingCount(), 1);
    EXPECT_EQ(alerts.alerts().back().title, "Remove item");
    EXPECT_EQ(alerts.alerts().back().message, "Please confirm the removal of this item.");
    EXPECT_EQ(alerts.alerts().back().buttons, QStringList({"Yes", "NO"}));
    alerts.answerPending(1);
    EXPECT_EQ(detail.arrayOrder().size(), 3u);

    const std::size_t before = transport.requestCount();
    detail.deleteLine(1);
    alerts.answerPending(0);
    EXPECT_EQ(column("description"), QStringList({"Soup 1", "Tea"}));
    // Without the steak, 5.98 + 0.10 = 6.08.
    EXPECT_EQ(detail.labelTotal(), "$6.08");
    EXPECT_EQ(transport.requestCount() - before, 1u) << "reloaded, the order is marked again";

    detail.deleteLine(1);
    // The board closes before the answer, so the later "Yes" removes nothing.
    detail.close();
    alerts.answerPending(0);
    EXPECT_EQ(detail.arrayOrder().size(), 2u) << "an answer after the board closed is dropped";
}

TEST_F(DiningDetailViewControllerTest, PlacingAsksForLinesAndARoomFirst) {
    struct Case {
        const char* lines;
        const char* room;
        const char* message;
    };
    // An empty cart is caught before the room is looked at, and a blank room stops a full cart.
    const Case cases[] = {{"[]", "1204", "Your cart is empty."},
                          {threeItems, "", "Please enter your room number."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        open(c.lines);
        detail.setTextFieldRoom(c.room);
        editingEnds = 0;
        const std::size_t before = transport.requestCount();
        detail.btnSubmitClick();
        // Advancing a whole second shows that nothing goes out later either.
        scheduler.advance(1s);
        EXPECT_EQ(editingEnds, 1) << "the room's editing ends before the check";
        EXPECT_EQ(transport.requestCount(), before);
        ASSERT_FALSE(alerts.alerts().empty());
        EXPECT_EQ(alerts.alerts().back().title, "Submit Order");
        EXPECT_EQ(alerts.alerts().back().message, c.message);
        EXPECT_EQ(alerts.alerts().back().buttons, QStringList{"Done"});
    }
}

TEST_F(DiningDetailViewControllerTest, APlacedOrderEmptiesTheScreenAndAFailedOneKeepsEverything) {
    open(threeItems);
    detail.setTextFieldRoom("1204");
    // The second line's answer "0" refuses it, so the whole placement fails.
    queuePlacement("502", {"1", "0", "1"});
    detail.btnSubmitClick();
    scheduler.advance(100ms);
    ASSERT_FALSE(alerts.alerts().empty());
    EXPECT_EQ(alerts.alerts().back().title, "");
    EXPECT_EQ(alerts.alerts().back().message,
              "Failed to place your order\r\n please checked your network connection!.");
    EXPECT_EQ(alerts.alerts().back().buttons, QStringList({"Cancel", "OK"}));
    EXPECT_EQ(detail.arrayOrder().size(), 3u) << "one dish was refused: nothing is lost";
    EXPECT_EQ(detail.textFieldRoom(), "1204");

    queuePlacement("503", {"1", "1", "1"});
    detail.btnSubmitClick();
    scheduler.advance(100ms);
    // A retry with every line taken confirms with the new order number and clears the lines, the
    // room and the total.
    EXPECT_EQ(alerts.alerts().back().message, "Confirmation#:503\r\nThank you for your order!");
    EXPECT_TRUE(detail.arrayOrder().empty());
    EXPECT_EQ(detail.textFieldRoom(), "");
    EXPECT_EQ(detail.lines()->count(), 0);
    EXPECT_EQ(detail.labelTotal(), "$0.00");
}

} // namespace
} // namespace hallwise

/*
 * Checks ServicesStatusViewController, the board that lists service orders. populateTable() shows
 * the list stored under "ServiceOrderStatus" after 200ms, then polls the bridge's status page.
 * Each good answer is sorted by ID, highest first, replaces the rows, is written back to the store
 * and schedules the next poll 10 seconds later. Failed or bad polls change nothing, stay silent
 * and leave a refresh scheduled. Tapping a row opens one reused detail controller for that row's
 * order; closing it polls at once and again 5 seconds later, and Back stops all polling and drops
 * late answers.
 */
#include "services/ServicesStatusViewController.h"

#include "BadAnswers.h"
#include "ScreenFixture.h"
#include "forms/MultipartForm.h"
#include "services/ServicesDetailViewController.h"
#include "json/JsonConvenience.h"

#include "TestValues.h"

#include <gtest/gtest.h>

namespace hallwise {
namespace {

using namespace std::chrono_literals;

using test::json;

// IDs are given as both numbers and strings and sort numerically: 12 before 7 before 3, which a
// text sort would not give ("7" sorts above "12").
const char* const threeOrders =
    R"([{"ID":3,"Reservation":{"Name":"Ada Lovelace"},"Location":{"ID":101},"IssueID":1,"Status":"STARTED"},)"
    R"({"ID":"12","Reservation":{"Name":"Zoë Smith"},"Location":{"ID":1204},"IssueID":3,"Status":"DIRECTED"},)"
    R"({"ID":7,"Reservation":{"Name":"Bob Jones"},"Location":{"ID":"310"},"IssueID":5,"Status":"COMPLETED"}])";

struct ServicesStatusViewControllerTest : ::testing::Test, test::ScreenFixture {
    ServicesStatusViewController board{context};

    /// Lets the bridge's requests go out and answers them, in order; a request without a queued answer
    /// finds no connection.
    void deliver() { dispatcher.drain(); }
    void answerPoll(std::string body) {
        transport.queueAnswer(200, std::move(body));
        deliver();
    }
    /// The board's polls sent so far: status requests for every order, which carry no body.
    int polls() const {
        // Counts only body-less status requests; the detail's status request carries an issueId,
        // so it is not counted as a poll.
        int count = 0;
        for (const TransportRequest& request : transport.requests())
            count += request.url.ends_with("/ServiceOrderStatus.php") && !request.body;
        return count;
    }
    QStringList column(const char* role) const {
        // model() is not const, so this const helper casts the board to read its rows.
        RecordListModel& model = *const_cast<ServicesStatusViewController&>(board).model();
        QStringList values;
        for (int row = 0; row < model.count(); ++row)
            values << model.data(model.index(row), model.roleOf(role)).toString();
        return values;
    }
    // What the store holds once the board's list writes are done.
    std::optional<Value> stored() {
        // Waits for the board's pending list writes, so the stored value reflects the last answer
        // handled.
        board.board().flushStore();
        return settings.objectForKey("ServiceOrderStatus");
    }
};

TEST_F(ServicesStatusViewControllerTest, TheStoredListShowsAtOnceThenEveryOrderIsAskedFor) {
    // The stored IDs 7 and 9 are shown as 9 then 7 (rooms 512, 310), sorted highest first even
    // when read from the store.
    settings.setObject(json(R"([{"ID":7,"Location":{"ID":"310"}},{"ID":9,"Location":{"ID":"512"}}])"),
                       "ServiceOrderStatus");
    board.viewDidLoad();
    scheduler.advance(199ms);
    EXPECT_EQ(board.model()->count(), 0);
    scheduler.advance(1ms);
    EXPECT_EQ(column("roomNumber"), QStringList({"512", "310"})) << "shown before any answer";
    // Once the stored list shows, exactly one poll is queued.
    EXPECT_EQ(dispatcher.pendingBackgroundCount(), 1);

    answerPoll(threeOrders);
    ASSERT_EQ(polls(), 1);
    EXPECT_EQ(transport.lastRequest().url,
              "https://bridgehost.example/site/hotsos/Hallwise/ServiceOrderStatus.php");
    EXPECT_EQ(column("roomNumber"), QStringList({"1204", "310", "101"}));
}

TEST_F(ServicesStatusViewControllerTest, AnAnswerSortedByIdHighestFirstReplacesTheListAndIsStored) {
    board.populateTable();
    answerPoll(threeOrders);
    EXPECT_EQ(column("guestName"), QStringList({"Zoë Smith", "Bob Jones", "Ada Lovelace"}));
    const Array sent = json(threeOrders).toArray();
    // The stored list is in display order: IDs 12, 7, 3, which are sent[1], sent[2] and sent[0].
    EXPECT_EQ(stored(), Value(Array{sent[1], sent[2], sent[0]}));

    scheduler.advance(10s);
    // The next poll comes 10s later, and a one-order answer replaces all three rows.
    answerPoll(R"([{"ID":2,"Reservation":{"Name":"Cy"}}])");
    EXPECT_EQ(column("guestName"), QStringList({"Cy"}));
}

TEST_F(ServicesStatusViewControllerTest, WithAStoredListAndNoNetworkItKeepsRetryingEvery10SecondsSilently) {
    const Value list = json(R"([{"ID":9,"Comment":"Extra towels"}])");
    settings.setObject(list, "ServiceOrderStatus");
    board.populateTable();
    // Each attempt finds no connection: the poll count rises by one, the stored list stays shown
    // and stored, and the next poll is queued exactly 10s later.
    for (int attempt = 1; attempt <= 4; ++attempt) {
        SCOPED_TRACE(attempt);
        deliver(); // no connection
        EXPECT_EQ(polls(), attempt);
        EXPECT_EQ(column("comment"), QStringList({"Extra towels"}));
        EXPECT_EQ(stored(), list);
        EXPECT_TRUE(alerts.alerts().empty());
        EXPECT_TRUE(busyView.shownMessages().isEmpty());
        EXPECT_TRUE(board.board().isPollWaiting()) << "one refresh is waiting";
        scheduler.advance(10s - 1ms);
        EXPECT_EQ(dispatcher.pendingBackgroundCount(), 0);
        scheduler.advance(1ms);
        EXPECT_EQ(dispatcher.pendingBackgroundCount(), 1);
    }
}

TEST_F(ServicesStatusViewControllerTest, AnUpdateCancelsTheWaitingRefreshSoOneAtMostIsPending) {
    // First answer at 0s schedules a refresh for 10s; the update at 4s answers and schedules 14s,
    // dropping the one at 10s, so nothing goes out at 10s and one poll goes out at 14s.
    board.populateTable();
    answerPoll("[]");
    scheduler.advance(4s);
    board.updateEntries();
    answerPoll("[]");
    EXPECT_EQ(scheduler.pendingCount(), 1);
    scheduler.advance(6s);
    EXPECT_EQ(dispatcher.pendingBackgroundCount(), 0) << "the refresh of the first answer is gone";
    scheduler.advance(4s);
    EXPECT_EQ(dispatcher.pendingBackgroundCount(), 1);
}

TEST_F(ServicesStatusViewControllerTest, RowsShowTheOrderAsStaffReadIt) {
    struct Case {
        const char* record;
        const char* guest;
        const char* room;
        const char* service;
        const char* icon;
        bool statusLine;
    };
    // serviceName comes from IssueID, also when given as the string "3", and unknown or non-number
    // IssueIDs give none. COMPLETED, DIRECTED and STARTED each have an icon, and only DIRECTED
    // hides the status line. Empty, missing or non-string statuses show the processing icon, while
    // CANCELLED and ON HOLD show none. Empty or wrong-typed Reservation and Location leave guest
    // and room empty.
    const Case cases[] = {
        {R"({"ID":20,"Reservation":{"Name":"Ada"},"Location":{"ID":1204},"IssueID":3,"Status":"COMPLETED"})",
         "Ada", "1204", "More Pillows!", "icon-done-on", true},
        {R"({"ID":19,"IssueID":"3","Status":"DIRECTED"})", "", "", "More Pillows!", "icon-new.png", false},
        {R"({"ID":18,"IssueID":1,"Status":"STARTED"})", "", "", "Clean the Room", "icon-processing.png",
         true},
        {R"({"ID":17,"IssueID":7,"Status":""})", "", "", "Bring out car", "icon-processing.png", true},
        {R"({"ID":16,"IssueID":0})", "", "", "", "icon-processing.png", true},
        {R"({"ID":15,"IssueID":8,"Status":"CANCELLED"})", "", "", "", "", true},
        {R"({"ID":14,"Status":"ON HOLD","Reservation":{},"Location":{}})", "", "", "", "", true},
        {R"({"ID":13,"IssueID":{"n":1},"Status":{},"Reservation":"x","Location":7})", "", "", "",
         "icon-processing.png", true},
    };
    // Joins the records into one array, with the last comma overwritten by ']'; their IDs fall
    // from 20 to 13, so sorting keeps case order and row i matches cases[i].
    std::string answer = "[";
    for (const Case& c : cases)
        answer += std::string(c.record) + ",";
    answer.back() = ']';
    board.populateTable();
    answerPoll(answer);
    ASSERT_EQ(board.model()->count(), int(std::size(cases)));
    RecordListModel& model = *board.model();
    for (int row = 0; row < model.count(); ++row) {
        const Case& c = cases[row];
        SCOPED_TRACE(c.record);
        const auto role = [&](const char* name) { return model.data(model.index(row), model.roleOf(name)); };
        EXPECT_EQ(role("guestName").toString(), QString::fromUtf8(c.guest));
        EXPECT_EQ(role("roomNumber").toString(), QString::fromUtf8(c.room));
        EXPECT_EQ(role("serviceName").toString(), QString::fromUtf8(c.service));
        EXPECT_EQ(role("statusIcon").toString(), QString::fromUtf8(c.icon));
        EXPECT_EQ(role("statusLineShown").toBool(), c.statusLine);
    }
    const Value full =
        json(R"({"ID":1,"RequestTime":"2024-01-01 10:00","Comment":"Two, please","Status":"STARTED"})");
    scheduler.advance(10s);
    // A record carrying RequestTime, Comment and Status fills the requestTime, comment and
    // statusText columns.
    answerPoll("[" + JSONRepresentation(full).value_or("") + "]");
    EXPECT_EQ(column("requestTime"), QStringList({"2024-01-01 10:00"}));
    EXPECT_EQ(column("comment"), QStringList({"Two, please"}));
    EXPECT_EQ(column("statusText"), QStringList({"STARTED"}));
}

TEST_F(ServicesStatusViewControllerTest, SearchMatchesGuestNameAndRoomIgnoringCaseAndDiacritics) {
    board.populateTable();
    answerPoll(threeOrders);
    // Search matches the guest name or the room: "zoe" finds the name written with "ë", and "10"
    // finds rooms 310 and 101 but not 1204. Matches keep list order.
    const struct {
        const char* text;
        QStringList guests;
    } cases[] = {
        {"zoe", {"Zoë Smith"}},
        {"SMITH", {"Zoë Smith"}},
        {"10", {"Bob Jones", "Ada Lovelace"}},
        {"1204", {"Zoë Smith"}},
        {"o", {"Zoë Smith", "Bob Jones", "Ada Lovelace"}},
        {"nobody", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        board.filterData(QString::fromUtf8(c.text));
        EXPECT_EQ(column("guestName"), c.guests);
    }
    board.clearSearch();
    EXPECT_EQ(board.searchText(), QString());
    EXPECT_EQ(board.model()->count(), 3);
}

TEST_F(ServicesStatusViewControllerTest, TappingARowDuringASearchOpensThatVeryRowsOrder) {
    board.populateTable();
    answerPoll(threeOrders);
    board.filterData("jones");
    // Rows are counted in the filtered list: with "jones" only row 0 exists, so row 3 opens
    // nothing and row 0 opens order 7.
    board.showDetailsAt(3);
    EXPECT_EQ(board.detail(), nullptr) << "no such row";
    board.showDetailsAt(0);
    ASSERT_NE(board.detail(), nullptr);
    EXPECT_TRUE(board.detailShown());
    EXPECT_EQ(board.detail()->dictReceipt()["ID"], Value(7));
    EXPECT_EQ(board.detail()->txtGuestName(), "Bob Jones");
    deliver();
    // The detail's own status request carries issueId 7, the tapped order's ID.
    EXPECT_EQ(transport.lastRequest().body,
              MultipartForm::encode({FormField::text("issueId", "7")}, FormStyle::Bridge).body);
}

// The board keeps refreshing behind its detail (only the refresh after a detail stops); closing the
// detail refreshes at once and again 5 seconds later, and the detail is made once.
TEST_F(ServicesStatusViewControllerTest, RefreshingGoesOnBehindTheDetailAndClosingItRefreshes) {
    // A valid directory lets the detail's in-progress mark go out, 500ms after the detail opens.
    settings.setObject(Value("grandhotel"), "CheckoutHotelName");
    board.populateTable();
    answerPoll(threeOrders);
    board.showDetailsAt(1);
    ServicesDetailViewController* detail = board.detail();
    deliver(); // the detail's status
    scheduler.advance(500ms);
    EXPECT_TRUE(transport.lastRequest().url.ends_with("/grandhotel/ipad_inprogress.php"));
    // This reaches 10s after the first answer, so the board polls again while the detail is shown.
    scheduler.advance(9500ms);
    deliver();
    EXPECT_EQ(polls(), 2);

    detail->cancel();
    EXPECT_FALSE(board.detailShown());
    deliver();
    EXPECT_EQ(polls(), 3) << "closing refreshes at once";
    scheduler.advance(5s);
    deliver();
    EXPECT_EQ(polls(), 4) << "and 5 seconds later";

    board.showDetailsAt(2);
    // The same detail object is reused, now holding the order in row 2, ID 3.
    EXPECT_EQ(board.detail(), detail);
    EXPECT_EQ(detail->dictReceipt()["ID"], Value(3));
}

TEST_F(ServicesStatusViewControllerTest, BackStopsEveryRefreshAndDropsAnswersStillToCome) {
    const Value list = json(R"([{"ID":9,"Comment":"Extra towels"}])");
    settings.setObject(list, "ServiceOrderStatus");
    board.populateTable();
    // Back is pressed while a detail is open; both the pending poll answer and the detail's
    // in-progress mark must come to nothing.
    board.showDetailsAt(0);
    board.backBtnClick();
    EXPECT_EQ(navigator.calls(), QStringList({"hide serviceStatus"}));
    transport.queueAnswer(200, threeOrders);
    deliver();
    EXPECT_EQ(column("comment"), QStringList({"Extra towels"})) << "a late answer is dropped";
    EXPECT_EQ(stored(), list);
    const std::size_t sent = transport.requestCount();
    scheduler.advance(1min);
    deliver();
    EXPECT_EQ(transport.requestCount(), sent) << "no refresh, no in-progress mark after Back";
    EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(ServicesStatusViewControllerTest, EveryBadAnswerToAPollChangesNothing) {
    settings.setObject(json(threeOrders), "ServiceOrderStatus");
    board.populateTable();
    deliver();
    const QStringList shown = column("guestName");
    const std::optional<Value> before = stored();
    // Each pass polls again and hands in a bad answer; the rows and the store stay as before, no
    // alert appears, and a refresh is still scheduled.
    for (const test::BadAnswer& bad : test::badAnswers()) {
        SCOPED_TRACE(bad.name);
        board.updateEntries();
        transport.queueResult(bad.result);
        deliver();
        EXPECT_EQ(column("guestName"), shown);
        EXPECT_EQ(stored(), before);
        EXPECT_TRUE(alerts.alerts().empty());
        EXPECT_TRUE(board.board().isPollWaiting());
    }
}

} // namespace
} // namespace hallwise

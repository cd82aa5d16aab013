/*
 * Drives DiningStatusViewController, the board that lists dining orders and their items, through
 * ScreenFixture's fake transport, scheduler, dispatcher and settings. Each poll sends two
 * multipart requests, the orders list and then the items list, and merges their JSON answers into
 * records kept under the settings keys "DiningStatus" and "DiningStatusDetail". Each row's icon
 * and item counts are read from those records. Helpers build server JSON with times counted back
 * from the manual clock's start, seed the store as the board writes it, and read back the model's
 * columns and the pages polled. Opening an order's detail pauses polling until the detail closes.
 */
#include "dining/DiningStatusViewController.h"

#include "BadAnswers.h"
#include "ScreenFixture.h"
#include "forms/MultipartForm.h"
#include "json/JsonConvenience.h"

#include "TestValues.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace hallwise {
namespace {

using namespace std::chrono_literals;

using test::json;
using F = FormField;

// 2024-01-01 00:00:00 UTC, the manual clock's start, in seconds since 1970.
constexpr std::int64_t start = 1'704'067'200;

// Timestamps go out as decimal seconds counted back from the clock's start, so ago(600) is ten
// minutes before it.
std::string ago(std::int64_t seconds) {
    return std::to_string(start - seconds);
}

// One order record as the server sends it. age sets its creation timestamp and changed sets its
// updateTime, both in seconds before the start; orderTotal is always "19.97".
std::string order(std::int64_t age, const char* orderID, const char* status, std::int64_t changed,
                  const char* type = "arrayAllFoods", const char* destination = "1204") {
    return R"({"orderID":")" + std::string(orderID) + R"(","timestamp":")" + ago(age) +
           R"(","destination":")" + destination + R"(","updateTime":")" + ago(changed) + R"(","status":")" +
           status + R"(","strType":")" + type + R"(","orderTotal":"19.97"})";
}

// One item record of an order, priced 2.99 with quantity 2. Datetime is when it was made and
// updateTime when it last changed.
std::string item(const char* itemID, const char* orderID, const char* status, std::int64_t age = 600,
                 std::int64_t changed = 600) {
    return R"({"itemID":")" + std::string(itemID) + R"(","orderID":")" + orderID +
           R"(","description":"Dish )" + itemID + R"(","amount":"2.99","qty":"2","status":")" + status +
           R"(","Datetime":")" + ago(age) + R"(","updateTime":")" + ago(changed) + R"("})";
}

// Joins records into a JSON array. A comma goes before every record but the first, because the
// text holds more than "[" only once a record has been added.
std::string list(std::initializer_list<std::string> records) {
    std::string text = "[";
    for (const std::string& record : records)
        text += (text.size() > 1 ? "," : "") + record;
    return text + "]";
}

struct DiningStatusViewControllerTest : ::testing::Test, test::ScreenFixture {
    DiningStatusViewControllerTest() {
        // Polls go out in the background; here they are sent and answered at once.
        dispatcher.setInline(true);
        // The board formats times in local time. Fixing TZ to UTC, with tzset so the C library
        // rereads it, makes ten minutes before the start read as "12-31-2023 23:50:00".
        qputenv("TZ", "UTC");
        tzset();
        // This hotel name is what every list request must send as dirLocation, as listForm
        // expects.
        settings.setObject(Value("grandhotel"), "CheckoutHotelName");
    }

    /// Queues the answers of one poll: the orders, then the items.
    void queuePoll(std::string orders, std::string items) {
        // The order matters: the fake transport hands out answers in turn, and each poll asks for
        // the orders before the items.
        transport.queueAnswer(200, std::move(orders));
        transport.queueAnswer(200, std::move(items));
    }
    // Seeds settings with both lists in the board's stored form, so a board opened next shows them
    // before any answer arrives.
    void store(std::string orders, std::string items) {
        settings.setObject(storedRecords(orders, DiningBoardList::orders()), "DiningStatus");
        settings.setObject(storedRecords(items, DiningBoardList::items()), "DiningStatusDetail");
    }
    // Converts a JSON answer into records with DiningBoardList::recordOf and the kind's key list,
    // matching what the board writes. Tests compare stored values against this.
    static Value storedRecords(const std::string& answer, const DiningBoardList::Kind& kind) {
        Array records;
        const Value elements = json(answer);
        for (const Value& element : elements.toArray())
            records.push_back(DiningBoardList::recordOf(element, kind.keys));
        return Value(std::move(records));
    }
    // The text of one role for every row, top to bottom.
    QStringList column(const char* role) {
        RecordListModel& model = *board.model();
        QStringList values;
        for (int row = 0; row < model.count(); ++row)
            values << model.data(model.index(row), model.roleOf(role)).toString();
        return values;
    }
    /// The list requests' pages and whether each asked only for changes.
    QStringList polls() const {
        QStringList pages;
        for (const TransportRequest& request : transport.requests()) {
            // The page is the URL after its last slash. A body with an updateTime form field marks
            // a request that asks only for changes since then.
            const std::string page = request.url.substr(request.url.rfind('/') + 1);
            if (page.find("_list.php") != std::string::npos)
                pages << QString::fromStdString(page) +
                             (request.body && request.body->find("name=\"updateTime\"") != std::string::npos
                                  ? " since"
                                  : "");
        }
        return pages;
    }
    // The multipart body a list request must carry: the device ID under "A888", the hotel as
    // dirLocation, and, once something is known, the newest updateTime of that list.
    std::optional<std::string> listForm(std::optional<std::string> since) const {
        std::vector<FormField> fields{FormField::text("A888", identity.getDeviceID()),
                                      F::text("dirLocation", "grandhotel")};
        if (since)
            fields.push_back(F::text("updateTime", *since));
        return MultipartForm::encode(fields, FormStyle::Standard).body;
    }

    DiningStatusViewController board{context};
};

TEST_F(DiningStatusViewControllerTest, AFirstOpeningAsksForBothWholeListsThenOnlyForWhatChanged) {
    queuePoll(list({order(600, "101", "0", 500), order(300, "102", "1", 100)}),
              list({item("11", "101", "0", 600, 40), item("12", "102", "1", 300, 400)}));
    board.viewDidLoad();
    // The first poll waits 200 ms after the view loads: nothing has gone out at 199 ms, and both
    // lists go out at 200 ms.
    scheduler.advance(199ms);
    EXPECT_EQ(transport.requestCount(), 0u);
    scheduler.advance(1ms);

    auto sent = transport.requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].url, "https://servicehost.example/site/orders/ipadorders_orders_list.php");
    EXPECT_EQ(sent[0].body, listForm(std::nullopt));
    EXPECT_EQ(sent[1].url, "https://servicehost.example/site/orders/ipadorders_details_list.php");
    EXPECT_EQ(sent[1].body, listForm(std::nullopt));
    // Order 102 was made 300 s ago and 101 600 s ago, so 102 is the first row.
    EXPECT_EQ(column("orderID"), QStringList({"102", "101"})) << "newest first";

    queuePoll("[]", "[]");
    // Later polls follow every 5 s, each asking since the newest updateTime of its own list.
    // Orders changed 500 s and 100 s ago give ago(100); items changed 40 s and 400 s ago give
    // ago(40).
    scheduler.advance(5s - 1ms);
    EXPECT_EQ(transport.requestCount(), 2u);
    scheduler.advance(1ms);
    sent = transport.requests();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[2].body, listForm(ago(100))) << "the newest change of the orders";
    EXPECT_EQ(sent[3].body, listForm(ago(40))) << "the newest change of the items";
}

TEST_F(DiningStatusViewControllerTest, PollsNeverWaitForTheServerOnTheMainThread) {
    dispatcher.setInline(false);
    queuePoll(list({order(600, "101", "0", 500)}), list({item("11", "101", "0")}));
    // With the dispatcher no longer inline, populateTable only queues the poll. Neither a request
    // nor a row exists until the background jobs and their main-thread results are drained.
    board.populateTable();
    EXPECT_EQ(transport.requestCount(), 0u) << "the orders are asked for in the background";
    EXPECT_EQ(board.model()->count(), 0);

    dispatcher.drain();
    EXPECT_EQ(polls(), QStringList({"ipadorders_orders_list.php", "ipadorders_details_list.php"}));
    EXPECT_EQ(column("orderID"), QStringList({"101"}));
    // Status "0" is a new order, whose text gives only its number of items.
    EXPECT_EQ(column("statusText"), QStringList({"1 item total"}));
}

TEST_F(DiningStatusViewControllerTest, StoredListsShowAtOnceAndAnswersMergeByIdentity) {
    store(list({order(600, "101", "0", 600), order(300, "102", "0", 300)}), list({item("11", "101", "0")}));
    // Stored lists show at once. Because the store already has records, even the first poll asks
    // only for changes.
    board.populateTable();
    EXPECT_EQ(polls(),
              QStringList({"ipadorders_orders_list.php since", "ipadorders_details_list.php since"}));
    EXPECT_EQ(column("orderID"), QStringList({"102", "101"}));

    // The same number replaces its order; another number made in the same second is another row. Items
    // made in the same second are told apart by their own number.
    queuePoll(list({order(600, "101", "2", 10), order(300, "103", "1", 10)}),
              list({item("12", "101", "4", 600, 10), item("13", "101", "2", 600, 10)}));
    scheduler.advance(5s);
    // Orders 103 and 102 share a creation time, and the newly arrived 103 is listed first. Order
    // 101 stays last as the oldest, now carrying its new status.
    EXPECT_EQ(column("orderID"), QStringList({"103", "102", "101"}));
    // Icons follow the status: "1" is processing, "0" is new, "2" is done.
    EXPECT_EQ(column("statusIcon"), QStringList({"icon-processing.png", "icon-new.png", "icon-done-on"}));
    // Item 11 from the store plus the new items 12 and 13 make three records.
    EXPECT_EQ(board.items().records().size(), 3u);

    // flushStore writes the merged records back. The third stored record is order 101: its status
    // is now "2", and its timestamp, stored as Datetime, stays ago(600).
    board.orders().flushStore();
    board.items().flushStore();
    const std::optional<Value> stored = settings.objectForKey("DiningStatus");
    ASSERT_TRUE(stored && stored->asArray());
    ASSERT_EQ(stored->asArray()->size(), 3u);
    EXPECT_EQ((*stored->asArray())[2]["status"], Value("2"));
    EXPECT_EQ((*stored->asArray())[2]["Datetime"], Value(ago(600)));
    const std::optional<Value> storedItems = settings.objectForKey("DiningStatusDetail");
    ASSERT_TRUE(storedItems && storedItems->asArray());
    EXPECT_EQ(storedItems->asArray()->size(), 3u);
}

TEST_F(DiningStatusViewControllerTest, ARowShowsItsOrderAndTheProgressOfItsItems) {
    struct Case {
        const char* name;
        const char* status;
        std::vector<const char*> itemStatuses;
        const char* icon;
        const char* text;
        bool updateTimeShown;
    };
    // Item statuses traced: items with status "4" are left out of the count, so "2","4","0" gives
    // 2 counted of 3. The word is "item" for zero or one and "items" above that. Status "0" shows
    // only the total and hides the update time. An unknown status gets no icon and only the total.
    const Case cases[] = {
        {"completed, one of three unticked",
         "2",
         {"2", "4", "0"},
         "icon-done-on",
         "2 items completed out of 3 items total",
         true},
        {"new with one item", "0", {"0"}, "icon-new.png", "1 item total", false},
        {"processing, one of two ticked",
         "1",
         {"4", "2"},
         "icon-processing.png",
         "1 item processing out of 2 items total",
         true},
        {"in progress (3), nothing ticked",
         "3",
         {"4", "4"},
         "icon-processing.png",
         "0 item processing out of 2 items total",
         true},
        {"an unknown status", "7", {"2", "2"}, "", "2 items total", true},
        {"no items", "2", {}, "icon-done-on", "0 item completed out of 0 item total", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string items = "[";
        // Item numbers start at 20 and rise, so each item of order B7 is its own record.
        int id = 20;
        for (const char* status : c.itemStatuses)
            items += (items.size() > 1 ? "," : "") + item(std::to_string(id++).c_str(), "B7", status);
        items += "]";
        store(list({order(600, "B7", c.status, 60)}), items);
        // A new board for each case reads the store just written.
        DiningStatusViewController fresh{context};
        fresh.populateTable();
        RecordListModel& model = *fresh.model();
        ASSERT_EQ(model.count(), 1);
        const auto role = [&](const char* name) { return model.data(model.index(0), model.roleOf(name)); };
        EXPECT_EQ(role("statusIcon").toString(), c.icon);
        EXPECT_EQ(role("statusText").toString(), c.text);
        EXPECT_EQ(role("updateTimeShown").toBool(), c.updateTimeShown);
        // The order was created 600 s and changed 60 s before the start, read in UTC.
        EXPECT_EQ(role("createdTime").toString(), "12-31-2023 23:50:00");
        EXPECT_EQ(role("updateTime").toString(), "12-31-2023 23:59:00");
        EXPECT_EQ(role("orderTotal").toString(), "$19.97");
        EXPECT_EQ(role("destination").toString(), "1204");
    }
}

TEST_F(DiningStatusViewControllerTest, TheMenuColumnNamesTheThreeMenusAndLeavesOtherCodesAsTheyAre) {
    // Ages of 100 to 400 s keep the rows in the written order, newest first. The last order's
    // "spa" is no known menu code.
    store(list({order(100, "4", "0", 1, "arrayAllFoods"), order(200, "3", "0", 1, "arrayBarFoods"),
                order(300, "2", "0", 1, "arrayMiniBarFoods"), order(400, "1", "0", 1, "spa")}),
          "[]");
    board.populateTable();
    EXPECT_EQ(column("menuLabel"), QStringList({"In Room Dining", "Bar", "Mini Bar", "spa"}));
}

TEST_F(DiningStatusViewControllerTest, AnItemTickedElsewhereChangesItsOrdersCountsAtTheNextPoll) {
    store(list({order(600, "101", "1", 60), order(300, "102", "1", 60)}),
          list({item("11", "101", "4"), item("12", "101", "4")}));
    board.populateTable();
    // Order 102 is newer, so it is the first row, and it has no items. Order 101's two items both
    // have status "4" and count as 0 of 2.
    EXPECT_EQ(column("statusText"), QStringList({"0 item processing out of 0 item total",
                                                 "0 item processing out of 2 items total"}));
    // The spy catches the model's change signal even though every order record stays the same.
    QSignalSpy changed(board.model(), &QAbstractItemModel::dataChanged);
    // Only item 11 comes back, now with status "2" and changed 5 s ago.
    queuePoll("[]", list({item("11", "101", "2", 600, 5)}));
    scheduler.advance(5s);
    ASSERT_GE(changed.count(), 1) << "the rows are read again though no order changed";
    EXPECT_EQ(column("statusText")[1], "1 item processing out of 2 items total");
}

TEST_F(DiningStatusViewControllerTest, OrdersOlderThanTheAgeLimitGoAtTheNextPoll) {
    // Order 201 is 25 hours old: inside the default limit of 72 hours but past 24.
    store(list({order(25 * 3600, "201", "2", 25 * 3600), order(3600, "202", "0", 3600)}), "[]");
    board.populateTable();
    EXPECT_EQ(column("orderID"), QStringList({"202", "201"})) << "within the default 72 hours";
    EXPECT_EQ(settings.readSettingsData("DelayedDisplay"), "72") << "the default is stored";

    // DelayedDisplay holds the age limit in hours as text. Lowering it takes effect at the next
    // poll, which drops the order from both the rows and the store.
    settings.setObject(Value("24"), "DelayedDisplay");
    queuePoll("[]", "[]");
    scheduler.advance(5s);
    EXPECT_EQ(column("orderID"), QStringList({"202"}));
    board.orders().flushStore();
    const std::optional<Value> stored = settings.objectForKey("DiningStatus");
    ASSERT_TRUE(stored && stored->asArray());
    EXPECT_EQ(stored->asArray()->size(), 1u);
}

TEST_F(DiningStatusViewControllerTest, ABadAnswerToEitherListChangesNothingAndPollingGoesOn) {
    const std::string orders = list({order(600, "101", "1", 60)});
    const std::string items = list({item("11", "101", "4")});
    // Each bad answer is tried on the orders request and on the items request, and the other list
    // gets a good empty answer.
    for (const bool toItems : {false, true}) {
        for (const test::BadAnswer& bad : test::badAnswers()) {
            SCOPED_TRACE(std::string(toItems ? "items: " : "orders: ") + bad.name);
            store(orders, items);
            DiningStatusViewController fresh{context};
            fresh.populateTable(); // no answers queued: both fail
            const std::size_t before = transport.requestCount();
            // For the items case, the orders' "[]" is queued first because orders are asked for
            // first. Otherwise the bad result goes first and the items get "[]".
            if (toItems)
                transport.queueAnswer(200, "[]");
            transport.queueResult(bad.result);
            if (!toItems)
                transport.queueAnswer(200, "[]");
            scheduler.advance(5s);
            EXPECT_EQ(transport.requestCount() - before, 2u) << "both lists are polled";
            fresh.orders().flushStore();
            fresh.items().flushStore();
            // Neither store changes: the failed list keeps its records, and the good empty answer
            // adds none.
            EXPECT_EQ(settings.objectForKey("DiningStatus"),
                      storedRecords(orders, DiningBoardList::orders()));
            EXPECT_EQ(settings.objectForKey("DiningStatusDetail"),
                      storedRecords(items, DiningBoardList::items()));
            ASSERT_EQ(fresh.model()->count(), 1);
            EXPECT_EQ(
                fresh.model()->data(fresh.model()->index(0), fresh.model()->roleOf("statusText")).toString(),
                "0 item processing out of 1 item total");
            // After the failure the board is still waiting for its next poll.
            EXPECT_TRUE(fresh.orders().isPollWaiting());
            // Back stops this board's polling, so it sends nothing during later cases.
            fresh.backBtnClick();
        }
    }
}

TEST_F(DiningStatusViewControllerTest, AnOpenedOrderStopsPollingUntilItsDetailCloses) {
    store(list({order(600, "101", "1", 60, "arrayBarFoods", "12"), order(300, "102", "0", 60)}),
          list({item("14", "101", "2"), item("12", "102", "0"), item("11", "101", "4")}));
    board.populateTable();
    const std::size_t before = transport.requestCount();
    // Row 1 is order 101, the older one. Its menu is the bar, so its destination reads as a table,
    // while row 0, a room-dining order, later reads as a room.
    board.showDetailsAt(1);
    ASSERT_NE(board.detail(), nullptr);
    EXPECT_TRUE(board.detailShown());
    EXPECT_EQ(board.detail()->lblDestination(), "Table #: 12");
    EXPECT_EQ(board.detail()->lblOrderNumber(), "Order #: 101");
    ASSERT_EQ(board.detail()->arrayOrder().size(), 2u);
    // Items 11 and 14 were made in the same second and are listed by item number, not in stored
    // order. Item 12 belongs to order 102 and is left out.
    EXPECT_EQ(board.detail()->arrayOrder()[0]["itemID"], Value("11")) << "in the order they were made";
    EXPECT_EQ(board.detail()->arrayOrder()[1]["itemID"], Value("14"));
    // Opening sends only the in-progress mark, to ipadorders_inprogress.php.
    EXPECT_EQ(transport.requestCount() - before, 1u) << "only the in-progress mark";
    EXPECT_TRUE(transport.lastRequest().url.ends_with("/ipadorders_inprogress.php"));

    scheduler.advance(1min);
    EXPECT_EQ(transport.requestCount() - before, 1u) << "no poll while the detail is open";

    // cancel closes the detail. The board then polls at once, asking only for changes, and goes
    // back to its 5 s rhythm.
    board.detail()->cancel();
    EXPECT_FALSE(board.detailShown());
    EXPECT_EQ(polls().mid(polls().size() - 2),
              QStringList({"ipadorders_orders_list.php since", "ipadorders_details_list.php since"}))
        << "the board polls at once";
    const std::size_t afterClose = transport.requestCount();
    scheduler.advance(5s);
    EXPECT_EQ(transport.requestCount() - afterClose, 2u) << "and again 5 s later";

    board.showDetailsAt(0);
    EXPECT_EQ(board.detail()->lblDestination(), "Room #: 1204");
}

// However the threads' pool orders its jobs, the detail's mark and its withdrawal reach the server before
// the poll its close asks for: the detail sends on the board's lane.
TEST_F(DiningStatusViewControllerTest, TheDetailsExchangesGoOutBeforeTheBoardsNextPoll) {
    store(list({order(600, "101", "1", 60)}), list({item("11", "101", "2"), item("12", "101", "4")}));
    board.populateTable();
    const std::size_t before = transport.requestCount();
    // From here jobs wait in queues, so the loop below can run them in the least helpful order.
    dispatcher.setInline(false);
    board.showDetailsAt(0);
    board.detail()->cancel();
    // Runs queued background jobs newest first, then main-thread jobs, until neither queue has
    // anything left.
    while (dispatcher.runPendingBackgroundNewestFirst() + dispatcher.runPendingMain() > 0) {
    }
    QStringList pages;
    const std::vector<TransportRequest> sent = transport.requests();
    for (std::size_t i = before; i < sent.size(); ++i)
        pages << QString::fromStdString(sent[i].url.substr(sent[i].url.rfind('/') + 1));
    EXPECT_EQ(pages, QStringList({"ipadorders_inprogress.php", "ipadorders_canceledit.php",
                                  "ipadorders_orders_list.php", "ipadorders_details_list.php"}));
}

// An order opened before its items have reached the board asks for them, and its lines show when they come.
TEST_F(DiningStatusViewControllerTest, AnOrderOpenedBeforeItsItemsShowsThemWhenTheyCome) {
    store(list({order(600, "101", "1", 60), order(30, "102", "0", 30)}), list({item("11", "101", "2")}));
    board.populateTable();
    const std::size_t before = transport.requestCount();
    // Order 102, row 0, has no stored items. The answer queued here is the one its detail's
    // request for items receives.
    transport.queueAnswer(200, list({item("21", "102", "0", 30, 30), item("22", "102", "0", 30, 30)}));
    board.showDetailsAt(0);
    ASSERT_NE(board.detail(), nullptr);
    EXPECT_EQ(polls().mid(polls().size() - 1), QStringList({"ipadorders_details_list.php since"}))
        << "the items are asked for at once";
    ASSERT_EQ(board.detail()->arrayOrder().size(), 2u);
    EXPECT_EQ(board.detail()->arrayOrder()[0]["itemID"], Value("21"));
    EXPECT_EQ(board.detail()->lblOrderNumber(), "Order #: 102");
    EXPECT_TRUE(transport.lastRequest().url.ends_with("/ipadorders_inprogress.php"))
        << "marked in progress once it has its lines";
    // The items request and the in-progress mark are the only two requests sent.
    EXPECT_EQ(transport.requestCount() - before, 2u);

    // An answer without them leaves the detail as it is, waiting.
    board.detail()->cancel();
    // A second board whose order 103 has no items, and whose request for items brings back only an
    // item of another order, 109.
    store(list({order(10, "103", "0", 10)}), list({}));
    DiningStatusViewController other{context};
    other.populateTable();
    transport.queueAnswer(200, list({item("31", "109", "0", 10, 10)}));
    other.showDetailsAt(0);
    EXPECT_TRUE(other.detail()->arrayOrder().empty());
    // With no lines, the order number is left blank.
    EXPECT_EQ(other.detail()->lblOrderNumber(), "Order #:");
}

TEST_F(DiningStatusViewControllerTest, BackStopsPollingAndClosesTheBoard) {
    board.populateTable();
    // Back hides the board through the navigator and stops its timer, so a minute later no request
    // has gone out.
    board.backBtnClick();
    EXPECT_EQ(navigator.calls(), QStringList{"hide diningStatus"});
    const std::size_t before = transport.requestCount();
    scheduler.advance(1min);
    EXPECT_EQ(transport.requestCount(), before);
}

} // namespace
} // namespace hallwise

/*
 * Checks that the departure list falls back to fifty built-in guests for today when no property
 * server is set, and otherwise fetches departures at opening and again each refreshInterval after
 * an answer. Fetched records are merged by ID into a copy kept in settings, past departure dates
 * are pruned, and the search over them is rebuilt. Time moves only through the fixture's manual
 * scheduler, and queued work runs only on dispatcher.drain(). So a refresh is an answer queued on
 * the transport, a request started by the list, and a drain that delivers it.
 */
#include "frontdesk/DepartureList.h"

#include "BadAnswers.h"
#include "ScreenFixture.h"
#include "SentForm.h"
#include "TestValues.h"
#include "frontdesk/DepartureRecords.h"
#include "settings/SettingsKeys.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>

namespace hallwise {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// The comma operator calls setDeviceTimeZone during static initialization and yields true, so the
// zone is UTC before any test runs; the first test asserts the flag so it is read.
const bool zoneSet = (test::setDeviceTimeZone("UTC0"), true);
// The manual clock's day.
const std::string today = "240101";

// Builds one departure as JSON text with CheckoutFlag "0" and reservation "R" plus the ID. For
// example, departure("7", "Smith, John", "512", "240101", "100") gives ID 7 and reservation R7.
std::string departure(const std::string& id, const std::string& name, const std::string& room,
                      const std::string& date, const std::string& stamp) {
    // Values are pasted in unescaped, so none may hold a quote or a backslash.
    return R"({"ID":")" + id + R"(","LastName":")" + name + R"(","RoomNumber":")" + room +
           R"(","ReservtionNumber":"R)" + id + R"(","GuestDepartureDate":")" + date +
           R"(","CheckoutFlag":"0","UpdateTime":")" + stamp + R"("})";
}

// The IDs of the records, in the list's (search) order.
std::vector<std::string> idsOf(const DepartureSearch& search) {
    std::vector<std::string> ids;
    for (std::size_t row = 0; row < search.size(); ++row)
        ids.push_back(DepartureRecords::text(search.record(row), DepartureRecords::ID));
    return ids;
}

struct DepartureListTest : ::testing::Test, test::ScreenFixture {
    // Setting BuiltInDepartures to "0" makes the list ask the property server; without it no
    // request is sent, as the first test shows.
    void useServer() { settings.setObject(Value("0"), SettingsKeys::BuiltInDepartures); }
    // One refresh answered with `answer`.
    void refreshWith(const std::string& answer) {
        // The answer must be queued before the refresh starts, since the request takes the next
        // queued answer; drain() then runs the request and applies the result.
        transport.queueAnswer(200, answer);
        list.loadGDListWithOperation();
        dispatcher.drain();
    }
    Array stored() const {
        const auto value = settings.objectForKey(DepartureList::storedKey);
        // Yields an empty Array when the key is missing or not an array, so callers compare
        // without null checks.
        return value && value->asArray() ? *value->asArray() : Array();
    }
    std::vector<std::string> storedIds() const {
        std::vector<std::string> ids;
        for (const Value& record : stored())
            ids.push_back(DepartureRecords::text(record, DepartureRecords::ID));
        return ids;
    }

    // Built over the fixture's context, so it shares the same settings, transport, scheduler and
    // dispatcher that the tests inspect.
    DepartureList list{context};
};

TEST_F(DepartureListTest, ByDefaultTheFiftyBuiltInGuestsDepartTodayAndNothingIsAsked) {
    ASSERT_TRUE(zoneSet);
    list.open();
    const DepartureSearch& search = *list.search();
    ASSERT_EQ(search.size(), 50u);
    const Array builtIn = DepartureRecords::builtIn(today);
    std::map<std::string, int> rooms;
    const std::regex nameForm(R"([^,]+, [^,]+)");
    for (std::size_t i = 0; i < builtIn.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const Value& record = builtIn[i];
        const std::string& room = DepartureRecords::text(record, DepartureRecords::RoomNumber);
        EXPECT_TRUE(std::regex_match(room, std::regex("[0-9]{3,5}")));
        EXPECT_TRUE(std::regex_match(DepartureRecords::text(record, DepartureRecords::LastName), nameForm));
        // Built-in guests use the room number as both their ID and their reservation number.
        EXPECT_EQ(DepartureRecords::text(record, DepartureRecords::ID), room);
        EXPECT_EQ(DepartureRecords::text(record, DepartureRecords::ReservtionNumber), room);
        EXPECT_EQ(DepartureRecords::text(record, DepartureRecords::GuestDepartureDate), today);
        EXPECT_EQ(DepartureRecords::text(record, DepartureRecords::UpdateTime), "2");
        // Every fifth guest among the first forty is checked out: rows 5, 10, …, 40, which is
        // eight guests, while rows 45 and 50 are not.
        const bool checkedOut = (i + 1) % 5 == 0 && i + 1 <= 40;
        EXPECT_EQ(DepartureRecords::text(record, DepartureRecords::CheckoutFlag), checkedOut ? "1" : "0");
        ++rooms[room];
    }
    // Fewer distinct rooms than records means at least two built-in guests share a room.
    EXPECT_LT(rooms.size(), builtIn.size()) << "some rooms are shared";
    // A minute of clock time sends nothing: built-in mode never asks the server.
    scheduler.advance(std::chrono::minutes(1));
    dispatcher.drain();
    EXPECT_EQ(transport.requestCount(), 0u);
}

TEST_F(DepartureListTest, WithAPropertyServerTheListIsFetchedAtOpeningAndEveryFifteenSecondsAfterAnAnswer) {
    useServer();
    transport.queueAnswer(200, "[" + departure("7", "Smith, John", "512", today, "100") + "," +
                                   departure("8", "Núñez, Sofía", "707", "240102", "120") + "]");
    list.open();
    // open() only posts the refresh; the flag is already set while the request waits for the
    // drain.
    EXPECT_TRUE(list.refreshing());
    EXPECT_EQ(transport.requestCount(), 0u) << "the refresh runs off the main thread";
    dispatcher.drain();
    const TransportRequest first = transport.lastRequest();
    EXPECT_EQ(first.url, "https://ipaddress.example/site/getGDList.php");
    // With nothing stored yet, the first request asks from stamp "0".
    EXPECT_EQ(test::sentForm(first.body.value_or("")), (Fields{{"Location", "demo"}, {"UpdateTime", "0"}}));
    // The search orders by room: 512 before 707.
    EXPECT_EQ(idsOf(*list.search()), (std::vector<std::string>{"7", "8"}));
    EXPECT_EQ(storedIds(), (std::vector<std::string>{"7", "8"}));

    // Record 7 changes in place, 9 joins the end; the request names the newest stamp held.
    transport.queueAnswer(200, "[" + departure("9", "Dvořák, Petr", "615", today, "140") + "," +
                                   departure("7", "Smith, John", "1204", today, "130") + "]");
    // The next refresh is timed from the answer, so one millisecond short of the interval nothing
    // more is sent.
    scheduler.advance(DepartureList::refreshInterval - std::chrono::milliseconds(1));
    dispatcher.drain();
    EXPECT_EQ(transport.requestCount(), 1u);
    scheduler.advance(std::chrono::milliseconds(1));
    dispatcher.drain();
    ASSERT_EQ(transport.requestCount(), 2u);
    // The request carries the newest stamp held, which is record 8's 120 rather than record 7's
    // 100.
    EXPECT_EQ(test::sentForm(transport.lastRequest().body.value_or("")),
              (Fields{{"Location", "demo"}, {"UpdateTime", "120"}}));
    // In the stored order, record 7 is replaced in its own slot and the new record 9 is appended.
    EXPECT_EQ(storedIds(), (std::vector<std::string>{"7", "8", "9"}));
    EXPECT_EQ(DepartureRecords::text(stored()[0], DepartureRecords::RoomNumber), "1204");
    // Rooms compare as text, so "1204" sorts before "615".
    EXPECT_EQ(idsOf(*list.search()), (std::vector<std::string>{"7", "9", "8"}))
        << "room order: 1204, 615, 707";

    // Closed: no more refreshes.
    list.close();
    scheduler.advance(std::chrono::minutes(1));
    dispatcher.drain();
    EXPECT_EQ(transport.requestCount(), 2u);
}

// While the check-out board shows, no refresh is armed; one still out is taken; resuming refreshes at once.
TEST_F(DepartureListTest, ASuspendedListIsNotRefreshedUntilItResumes) {
    useServer();
    transport.queueAnswer(200, "[" + departure("7", "Smith, John", "512", today, "100") + "]");
    // suspend() comes before the drain, so the refresh posted by open() is still in flight and is
    // still applied.
    list.open();
    list.suspend();
    dispatcher.drain();
    EXPECT_EQ(idsOf(*list.search()), (std::vector<std::string>{"7"}));
    // While suspended no timer is armed: a minute passes and still only one request has gone out.
    scheduler.advance(std::chrono::minutes(1));
    dispatcher.drain();
    EXPECT_EQ(transport.requestCount(), 1u);

    transport.queueAnswer(200, "[" + departure("8", "Núñez, Sofía", "707", today, "120") + "]");
    // resume() sends a request straight away, without waiting out the interval.
    list.resume();
    dispatcher.drain();
    EXPECT_EQ(transport.requestCount(), 2u);
    EXPECT_EQ(idsOf(*list.search()), (std::vector<std::string>{"7", "8"}));
    scheduler.advance(DepartureList::refreshInterval);
    dispatcher.drain();
    EXPECT_EQ(transport.requestCount(), 3u) << "the refresh is armed again";
}

TEST_F(DepartureListTest, PastDeparturesArePrunedAndAnEmptyListIsNoLongerStored) {
    useServer();
    // The stored copy starts with one departure dated the day before `today` and one dated
    // `today`.
    settings.setObject(test::json("[" + departure("1", "Old, Guest", "101", "231231", "50") + "," +
                                  departure("2", "Today, Guest", "102", today, "60") + "]"),
                       DepartureList::storedKey);
    // An empty answer changes nothing but still prunes, so record 1 goes from the stored copy.
    refreshWith("[]");
    EXPECT_EQ(storedIds(), std::vector<std::string>{"2"});
    EXPECT_EQ(test::sentForm(transport.lastRequest().body.value_or("")),
              (Fields{{"Location", "demo"}, {"UpdateTime", "60"}}))
        << "the stamp is that of the list after pruning";

    // Record 2 is moved to a past date, which leaves nothing; the settings key is removed rather
    // than set to an empty array.
    refreshWith("[" + departure("2", "Today, Guest", "102", "231230", "70") + "]");
    EXPECT_FALSE(settings.objectForKey(DepartureList::storedKey));
    EXPECT_EQ(list.search()->size(), 0u);
}

TEST_F(DepartureListTest, BadAnswersChangeNeitherTheListNorItsStoredCopy) {
    useServer();
    refreshWith("[" + departure("7", "Smith, John", "512", today, "100") + "]");
    const Array before = stored();
    std::vector<test::BadAnswer> answers = test::badAnswers();
    // A record with no RoomNumber is added to the shared bad answers; here it is the answer's only
    // record.
    answers.push_back({"a record without a room", HttpAnswer{200,
                                                             {},
                                                             R"([{"ID":"9","LastName":"A, B",)"
                                                             R"("GuestDepartureDate":"240101"}])"}});
    // Each bad answer goes through a manual refresh and must leave the stored copy, the search and
    // the refreshing flag as they were.
    for (const test::BadAnswer& bad : answers) {
        SCOPED_TRACE(bad.name);
        transport.queueResult(bad.result);
        list.loadGDListWithOperation();
        dispatcher.drain();
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(idsOf(*list.search()), std::vector<std::string>{"7"});
        EXPECT_FALSE(list.refreshing());
    }
}

// One bad departure must not hold the list still: the others are taken, and the next refresh asks past the
// bad one's stamp, or every answer would bring it again.
TEST_F(DepartureListTest, ABadDepartureIsSkippedTheRestTakenAndTheNextRefreshAsksPastIt) {
    useServer();
    refreshWith("[" + departure("7", "Smith, John", "512", today, "100") + "]");
    // Four entries arrive: a valid 9; a bare number 5; record 10 whose optional fields are null;
    // and record 11, stamped 300, whose LastName is null.
    refreshWith(
        "[" + departure("9", "Ok, Guest", "900", today, "200") + ",5," +
        R"({"ID":"10","LastName":"Null, Fields","RoomNumber":"901","ReservtionNumber":null,)"
        R"("GuestDepartureDate":"240101","CheckoutFlag":null,"UpdateTime":"210"},)"
        R"({"ID":"11","LastName":null,"RoomNumber":"902","GuestDepartureDate":"240101","UpdateTime":"300"}])");
    // Records 9 and 10 are taken; the number 5 and record 11 are skipped.
    EXPECT_EQ(storedIds(), (std::vector<std::string>{"7", "9", "10"}));
    EXPECT_EQ(DepartureRecords::text(stored()[2], DepartureRecords::ReservtionNumber), "")
        << "a null optional field reads as empty";

    // The next request asks from 300, the skipped record's stamp, not from 210, the newest record
    // taken.
    refreshWith("[]");
    EXPECT_EQ(test::sentForm(transport.lastRequest().body.value_or("")),
              (Fields{{"Location", "demo"}, {"UpdateTime", "300"}}));
}

TEST_F(DepartureListTest, AnAnswerThatComesAfterClosingIsDropped) {
    useServer();
    transport.queueAnswer(200, "[" + departure("7", "Smith, John", "512", today, "100") + "]");
    list.open();
    // Any listChanged after close() fails the test, so the dropped answer must emit nothing.
    QObject::connect(&list, &DepartureList::listChanged, [] { FAIL() << "a closed list changed"; });
    // Closing comes before the drain, while the request from open() is still queued.
    list.close();
    dispatcher.drain();
    EXPECT_EQ(list.search()->size(), 0u);
    // No timer is left scheduled once the late answer is dropped.
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

} // namespace
} // namespace hallwise

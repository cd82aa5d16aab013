/*
 * Drives the check-in board and the group check-in board through a fixture whose transport,
 * scheduler, dispatcher and settings are fakes, checking the polls they send, the rows their
 * models show and the list they store. Check-in records are built as JSON text from CheckIn values
 * whose times are seconds before the clock's start, so every shown date is known in advance. store
 * preloads a list into settings the way the board keeps it, and form builds the exact multipart
 * body a poll must carry, device ID first. A populated board polls 5 s after each answer, and Back
 * stops it.
 */
#include "checkin/CheckInStatusViewController.h"
#include "checkin/GroupCheckInStatusViewController.h"

#include "BadAnswers.h"
#include "ScreenFixture.h"
#include "forms/MultipartForm.h"
#include "screens/FeatureScreen.h"

#include "TestValues.h"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <memory>

namespace hallwise {
namespace {

using namespace std::chrono_literals;

using test::json;
using F = FormField;

// 2024-01-01 00:00:00 UTC, the manual clock's start, in seconds since 1970.
constexpr std::int64_t start = 1'704'067'200;

// Turns an age into the Date_Time or updateTime text the host sends: ago(30) is "1704067170", 30 s
// before the clock's start.
std::string ago(std::int64_t seconds) {
    return std::to_string(start - seconds);
}

// One check-in as the host lists it. The defaults describe a new check-in, status "0", made and
// last changed 600 s before start.
struct CheckIn {
    std::int64_t age = 600;
    const char* status = "0";
    std::int64_t changed = 600;
    const char* guest = "Ann Lee";
    const char* room = "";
    const char* note = "";
};

// Date_Time comes from age and updateTime from changed, while the first and last names are always
// Ann and Lee whatever guest is. Values go in as they are, so a guest, room or note must hold no
// quote or backslash for the text to stay valid JSON.
std::string record(const CheckIn& c) {
    return R"({"Date_Time":")" + ago(c.age) + R"(","Guest_Name":")" + c.guest +
           R"(","Guest_Name2":"","email":"ann@example.com","status":")" + c.status +
           R"(","status_comment":")" + c.note + R"(","roomNumber":")" + c.room + R"(","updateTime":")" +
           ago(c.changed) + R"(","nameFirst_1":"Ann","nameLast_1":"Lee"})";
}

// A comma goes before every record but the first; until then text is only "[", which the size
// check detects. An empty list gives "[]".
std::string list(std::initializer_list<CheckIn> checkIns) {
    std::string text = "[";
    for (const CheckIn& c : checkIns)
        text += (text.size() > 1 ? "," : "") + record(c);
    return text + "]";
}

// Each test gets a fresh fixture and board, so settings, the clock and the transport's request
// count start over every time.
struct CheckInStatusViewControllerTest : ::testing::Test, test::ScreenFixture {
    CheckInStatusViewControllerTest() {
        // Polls go out in the background; here they are sent and answered at once.
        dispatcher.setInline(true);
        // TZ is set to UTC and tzset re-reads it, so the boards' date texts, such as 23:55:00 for
        // 300 s before start, are the same on every machine.
        qputenv("TZ", "UTC");
        tzset();
        // MenuName is sent as each poll's location field, and CheckoutHotelName is the directory
        // of the detail pages, as in "/grandhotel/ipad_list_image.php".
        settings.setObject(Value("Zede-Dezur-001"), "MenuName");
        settings.setObject(Value("grandhotel"), "CheckoutHotelName");
    }

    // Each element of the answer goes through the same recordOf conversion and key list the board
    // uses. The array is stored under "CheckinStatus", where a board that populates afterwards
    // finds it.
    void store(const std::string& answer) {
        Array records;
        const Value elements = json(answer);
        for (const Value& element : elements.toArray())
            records.push_back(ListRequestBoard::recordOf(element, CheckInBoardList::checkIns().keys));
        settings.setObject(Value(std::move(records)), "CheckinStatus");
    }
    // Reads one role from every row of a board's model as text, in row order, so that both the
    // content and the shown order can be compared.
    QStringList column(BoardScreen& shown, const char* role) {
        RecordListModel& model = *shown.model();
        QStringList values;
        for (int row = 0; row < model.count(); ++row)
            values << model.data(model.index(row), model.roleOf(role)).toString();
        return values;
    }
    QStringList column(const char* role) { return column(board, role); }
    // flushStore is called first so that what the board holds is written before settings are read.
    std::optional<Value> stored(BoardScreen& shown, const char* key) {
        shown.board().flushStore();
        return settings.objectForKey(key);
    }
    // The device ID under A888 is inserted ahead of the given fields, which keep the order given.
    std::optional<std::string> form(std::vector<FormField> fields) const {
        fields.insert(fields.begin(), FormField::text("A888", identity.getDeviceID()));
        return MultipartForm::encode(fields, FormStyle::Standard).body;
    }

    CheckInStatusViewController board{context};
};

TEST_F(CheckInStatusViewControllerTest, AFirstOpeningAsksForTheWholeListThenOnlyForChangesSinceTheNewest) {
    // The answer holds check-ins made 900 s and 300 s before start, so the 23:55:00 row is shown
    // above the 23:45:00 one. The next poll must carry B888 = ago(30), the newest updateTime, even
    // though the newest check-in is the one made 300 s before.
    transport.queueAnswer(200, list({{.age = 900, .changed = 30}, {.age = 300, .changed = 200}}));
    board.viewDidLoad();
    ASSERT_EQ(transport.requestCount(), 1u);
    EXPECT_EQ(transport.lastRequest().url, "https://checkinhost.example/site/preview/list_json.php");
    EXPECT_EQ(transport.lastRequest().body, form({F::text("location", "Zede-Dezur-001")}));
    EXPECT_EQ(column("dateTime"), QStringList({"12-31-2023 23:55:00", "12-31-2023 23:45:00"}))
        << "newest first";

    transport.queueAnswer(200, "[]");
    // The poll is due exactly 5 s after the answer; one millisecond earlier nothing has gone out.
    scheduler.advance(5s - 1ms);
    EXPECT_EQ(transport.requestCount(), 1u);
    scheduler.advance(1ms);
    ASSERT_EQ(transport.requestCount(), 2u);
    EXPECT_EQ(transport.lastRequest().body,
              form({F::text("B888", ago(30)), F::text("location", "Zede-Dezur-001")}))
        << "the newest change, not the newest check-in";
}

// Both boards ask for the whole list, then for the changes of the last 260000 s while they hold nothing,
// then for the changes since the newest they hold, each with its own fields in its own order.
TEST_F(CheckInStatusViewControllerTest, EachBoardSendsItsFieldsInItsOrder) {
    const F location = F::text("location", "Zede-Dezur-001");
    const F group = F::text("groupDisplay", "1");
    // The second poll's answer holds a check-in changed 60 s before start, so the third poll asks
    // for changes since then.
    const F sinceNewest = F::text("B888", ago(60));
    struct Case {
        const char* name;
        std::function<std::unique_ptr<BoardScreen>()> make;
        std::string url;
        bool groupOrder;
    };
    const Case cases[] = {
        {"check-ins", [&] { return std::make_unique<CheckInStatusViewController>(context); },
         "https://checkinhost.example/site/preview/list_json.php", false},
        {"group check-ins",
         [&] { return std::make_unique<GroupCheckInStatusViewController>(context, nullptr); },
         "https://checkinhost.example/site/preview/list_group_json.php", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fake clock keeps running across cases, so each case reads its own opening second.
        // The second poll goes out 5 s later and, while the board holds nothing, asks from that
        // second minus 260000; with the clock at start that is 1703807205.
        const auto opened =
            std::chrono::floor<std::chrono::seconds>(scheduler.now()).time_since_epoch().count();
        const F lookBack = F::text("B888", std::to_string(opened + 5 - 260000));
        const std::size_t before = transport.requestCount();
        std::unique_ptr<BoardScreen> shown = c.make();
        transport.queueAnswer(200, "[]");
        shown->populateTable();
        transport.queueAnswer(200, list({{.changed = 60}}));
        scheduler.advance(5s);
        transport.queueAnswer(200, "[]");
        scheduler.advance(5s);
        const std::vector<TransportRequest> sent = transport.requests();
        ASSERT_EQ(sent.size() - before, 3u);
        EXPECT_EQ(sent[before].url, c.url);
        // The group board puts groupDisplay before location. It puts B888 between the two when
        // looking back, but first when asking since the newest change.
        if (c.groupOrder) {
            EXPECT_EQ(sent[before].body, form({group, location}));
            EXPECT_EQ(sent[before + 1].body, form({group, lookBack, location}));
            EXPECT_EQ(sent[before + 2].body, form({sinceNewest, group, location}));
        } else {
            EXPECT_EQ(sent[before].body, form({location}));
            EXPECT_EQ(sent[before + 1].body, form({lookBack, location}));
            EXPECT_EQ(sent[before + 2].body, form({sinceNewest, location}));
        }
        // Back stops this board's polling so that the next case's three requests are only its own.
        shown->backBtnClick();
    }
}

TEST_F(CheckInStatusViewControllerTest, ARecordOfTheSameDateTimeReplacesTheStoredOne) {
    // The stored list holds two new check-ins. The answer sets the one made 900 s before start to
    // status "1" with room 1204 and adds one made 100 s before. The record with the same Date_Time
    // is replaced, not added, so there are three rows, newest first, with the replaced one last.
    store(list({{.age = 900, .status = "0"}, {.age = 300, .status = "0"}}));
    transport.queueAnswer(200, list({{.age = 900, .status = "1", .changed = 10, .room = "1204"},
                                     {.age = 100, .status = "0", .changed = 100, .guest = "Zoë Martin"}}));
    board.populateTable();
    EXPECT_EQ(column("guestName"), QStringList({"Zoë Martin", "Ann Lee", "Ann Lee"}));
    // An empty room shows as "-".
    EXPECT_EQ(column("roomNumber"), QStringList({"-", "-", "1204"}));
    EXPECT_EQ(column("statusIcon"), QStringList({"icon-new.png", "icon-new.png", "icon-processing.png"}));

    // The stored list keeps the shown order, so the replaced record is its third element.
    const std::optional<Value> kept = stored(board, "CheckinStatus");
    ASSERT_TRUE(kept && kept->asArray());
    ASSERT_EQ(kept->asArray()->size(), 3u);
    EXPECT_EQ((*kept->asArray())[2]["Date_Time"], Value(ago(900)));
    EXPECT_EQ((*kept->asArray())[2]["status"], Value("1"));
}

TEST_F(CheckInStatusViewControllerTest, NullBecomesEmptyTextAndAMissingKeyStaysMissing) {
    // Date_Time comes as a JSON number, roomNumber and updateTime as null, status as the number 0,
    // and email not at all.
    transport.queueAnswer(200,
                          R"([{"Date_Time":)" + ago(60) +
                              R"(,"Guest_Name":"Ann Lee","roomNumber":null,"status":0,"updateTime":null}])");
    board.populateTable();
    // A null room is kept as "" and so shows "-" like any empty room; a null updateTime shows as
    // empty text.
    EXPECT_EQ(column("roomNumber"), QStringList({"-"}));
    EXPECT_EQ(column("updateTime"), QStringList({""}));
    const std::optional<Value> kept = stored(board, "CheckinStatus");
    ASSERT_TRUE(kept && kept->asArray());
    const Value& first = (*kept->asArray())[0];
    EXPECT_EQ(first["Date_Time"], Value(ago(60))) << "a number becomes its text";
    EXPECT_EQ(first["roomNumber"], Value(""));
    EXPECT_EQ(first["status"], Value("0"));
    // A key absent from the answer stays absent in the store rather than becoming "".
    EXPECT_FALSE(first.asDictionary()->contains("email"));
}

TEST_F(CheckInStatusViewControllerTest, CheckInsOlderThanTheAgeLimitGo) {
    struct Case {
        const char* name;
        std::optional<const char*> delayedDisplay;
        QStringList kept;
    };
    // Without a DelayedDisplay setting the board keeps 72 hours and writes "72" back. With "24",
    // the check-in 25 hours old goes too, and the one 73 hours old goes in both cases.
    const Case cases[] = {
        {"absent: 72 hours, and 72 is stored", std::nullopt, {"Now", "Day"}},
        {"24 hours", "24", {"Now"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.delayedDisplay)
            settings.setObject(Value(*c.delayedDisplay), "DelayedDisplay");
        else
            settings.removeObject("DelayedDisplay");
        store(list({{.age = 73 * 3600, .guest = "Old"},
                    {.age = 25 * 3600, .guest = "Day"},
                    {.age = 60, .guest = "Now"}}));
        // A new board per case reads that case's setting and stored list when it populates.
        CheckInStatusViewController shown{context};
        transport.queueAnswer(200, "[]");
        shown.populateTable();
        EXPECT_EQ(column(shown, "guestName"), c.kept);
        EXPECT_EQ(settings.readSettingsData("DelayedDisplay"), c.delayedDisplay.value_or("72"));
        shown.backBtnClick();
    }
}

TEST_F(CheckInStatusViewControllerTest, ARowShowsItsStatusIconAndHidesTheUpdateTimeOfANewCheckIn) {
    struct Case {
        const char* status;
        const char* icon;
        bool updateTimeShown;
    };
    // Status "0" is the only one whose update time is hidden. "1" and "3" share the processing
    // icon, and an unknown status such as "7" gets no icon.
    const Case cases[] = {{"0", "icon-new.png", false},
                          {"1", "icon-processing.png", true},
                          {"2", "icon-done-on", true},
                          {"3", "icon-processing.png", true},
                          {"7", "", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        store(
            list({{.age = 600, .status = c.status, .changed = 60, .room = "1204", .note = "Late arrival"}}));
        CheckInStatusViewController shown{context};
        shown.populateTable();
        RecordListModel& model = *shown.model();
        ASSERT_EQ(model.count(), 1);
        const auto role = [&](const char* name) { return model.data(model.index(0), model.roleOf(name)); };
        EXPECT_EQ(role("statusIcon").toString(), c.icon);
        EXPECT_EQ(role("updateTimeShown").toBool(), c.updateTimeShown);
        // Made 600 s and changed 60 s before midnight UTC, the record shows 23:50:00 and 23:59:00
        // on the day before start.
        EXPECT_EQ(role("dateTime").toString(), "12-31-2023 23:50:00");
        EXPECT_EQ(role("updateTime").toString(), "12-31-2023 23:59:00");
        EXPECT_EQ(role("roomNumber").toString(), "1204");
        EXPECT_EQ(role("email").toString(), "ann@example.com");
        EXPECT_EQ(role("statusComment").toString(), "Late arrival");
        shown.backBtnClick();
    }
}

TEST_F(CheckInStatusViewControllerTest,
       TheSearchKeepsGuestsAndRoomsThatContainTheTextIgnoringCaseAndAccents) {
    // "zoe" finds Zoë with the accent ignored, "SMI" finds Smith with case ignored, and "12" finds
    // both rooms 1204 and 312. "example" only occurs in the e-mail, which the search does not look
    // at, so nothing matches. Empty text shows every row.
    store(list({{.age = 100, .guest = "Zoë Martin", .room = "1204"},
                {.age = 200, .guest = "Bo Smith", .room = "312"},
                {.age = 300, .guest = "Ann Lee", .room = ""}}));
    board.populateTable();
    struct Case {
        const char* text;
        QStringList guests;
    };
    const Case cases[] = {{"zoe", {"Zoë Martin"}},
                          {"SMI", {"Bo Smith"}},
                          {"12", {"Zoë Martin", "Bo Smith"}},
                          {"example", {}},
                          {"", {"Zoë Martin", "Bo Smith", "Ann Lee"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        board.filterData(QString::fromUtf8(c.text));
        EXPECT_EQ(column("guestName"), c.guests);
    }
    // The filter stays in force when a poll brings new rows. "Lee Park" matches "lee" and is shown
    // above Ann Lee, while the others stay hidden until clearSearch shows all four.
    board.filterData("lee");
    transport.queueAnswer(200, list({{.age = 50, .guest = "Lee Park"}}));
    scheduler.advance(5s);
    EXPECT_EQ(column("guestName"), QStringList({"Lee Park", "Ann Lee"})) << "new answers are searched too";
    board.clearSearch();
    EXPECT_EQ(board.model()->count(), 4);
}

TEST_F(CheckInStatusViewControllerTest, ABadAnswerChangesNothingAndPollingGoesOn) {
    const std::string held = list({{.age = 600, .status = "1", .changed = 60}});
    // Each bad answer from the shared table goes to a fresh board preloaded with one check-in in
    // status "1". The store keeps that one record, the row keeps its processing icon, and the
    // board still waits for its next poll.
    for (const test::BadAnswer& bad : test::badAnswers()) {
        SCOPED_TRACE(bad.name);
        store(held);
        CheckInStatusViewController shown{context};
        transport.queueResult(bad.result);
        shown.populateTable();
        const std::optional<Value> kept = stored(shown, "CheckinStatus");
        ASSERT_TRUE(kept && kept->asArray());
        EXPECT_EQ(kept->asArray()->size(), 1u);
        EXPECT_EQ(column(shown, "statusIcon"), QStringList({"icon-processing.png"}));
        EXPECT_TRUE(shown.board().isPollWaiting());
        shown.backBtnClick();
    }
}

TEST_F(CheckInStatusViewControllerTest, PollsNeverWaitForTheServerOnTheMainThreadAndNeverOverlap) {
    // From here background jobs wait until the dispatcher runs them. A minute later and an
    // explicit updateEntries still leave only one poll pending. Draining answers it with one
    // check-in, and the poll asked for meanwhile is sent only after that answer.
    dispatcher.setInline(false);
    board.populateTable();
    EXPECT_EQ(transport.requestCount(), 0u) << "the list is asked for in the background";
    scheduler.advance(1min);
    board.updateEntries();
    EXPECT_EQ(dispatcher.pendingBackgroundCount(), 1) << "one poll out at most";

    transport.queueAnswer(200, list({{}}));
    transport.queueAnswer(200, "[]");
    dispatcher.drain();
    EXPECT_EQ(transport.requestCount(), 2u) << "the poll asked for meanwhile follows the answer";
    EXPECT_EQ(board.model()->count(), 1);
}

TEST_F(CheckInStatusViewControllerTest, AnOpenedCheckInStopsPollingUntilItsDetailCloses) {
    store(list({{.age = 600, .changed = 60}}));
    transport.queueAnswer(200, "[]");
    board.populateTable();
    const std::size_t before = transport.requestCount();
    // Opening row 0 fetches the card photo at once and marks the check-in in progress 500 ms
    // later, both under CheckoutHotelName. The detail's serviceID is the record's Date_Time text.
    // While the detail is open no poll goes out.
    board.showDetailsAt(0);
    ASSERT_NE(board.detail(), nullptr);
    EXPECT_TRUE(board.detailShown());
    EXPECT_EQ(board.detail()->serviceID(), QString::fromStdString(ago(600)));
    ASSERT_EQ(transport.requestCount() - before, 1u) << "the card photo";
    EXPECT_TRUE(transport.lastRequest().url.ends_with("/grandhotel/ipad_list_image.php"));
    scheduler.advance(499ms);
    EXPECT_EQ(transport.requestCount() - before, 1u);
    scheduler.advance(1ms);
    EXPECT_TRUE(transport.lastRequest().url.ends_with("/grandhotel/ipad_inprogress.php"));
    scheduler.advance(1min);
    EXPECT_EQ(transport.requestCount() - before, 2u) << "no poll while the detail is open";

    // Cancel sends ipad_canceledit and then an immediate list poll, and regular polling resumes 5
    // s later.
    board.detail()->cancel();
    EXPECT_FALSE(board.detailShown());
    const std::vector<TransportRequest> sent = transport.requests();
    ASSERT_EQ(sent.size() - before, 4u);
    EXPECT_TRUE(sent[before + 2].url.ends_with("/grandhotel/ipad_canceledit.php"));
    EXPECT_TRUE(sent[before + 3].url.ends_with("/preview/list_json.php")) << "the board polls at once";
    scheduler.advance(5s);
    EXPECT_EQ(transport.requestCount() - before, 5u) << "and again 5 s later";
}

// However the threads' pool orders its jobs, the cancel-edit reaches the server before the refresh the close
// asks for; the photo and the mark that had not gone out when it closed are dropped.
TEST_F(CheckInStatusViewControllerTest, TheCancelEditGoesOutBeforeTheBoardsRefresh) {
    // With the dispatcher holding jobs, waiting inProgressDelay after opening leaves the photo and
    // the mark queued, and cancel adds cancel-edit and a refresh. Running background jobs newest
    // first, then main jobs, until none remain still sends only cancel-edit followed by the list
    // poll.
    store(list({{.age = 600, .changed = 60}}));
    transport.queueAnswer(200, "[]");
    board.populateTable();
    const std::size_t before = transport.requestCount();
    dispatcher.setInline(false);
    board.showDetailsAt(0);
    scheduler.advance(CheckInStatusViewController::inProgressDelay);
    board.detail()->cancel();
    // Loops until neither queue ran a job, since running one job can queue more.
    while (dispatcher.runPendingBackgroundNewestFirst() + dispatcher.runPendingMain() > 0) {
    }
    const std::vector<TransportRequest> sent = transport.requests();
    ASSERT_EQ(sent.size() - before, 2u);
    EXPECT_TRUE(sent[before].url.ends_with("/grandhotel/ipad_canceledit.php"));
    EXPECT_TRUE(sent[before + 1].url.ends_with("/preview/list_json.php"));
}

TEST_F(CheckInStatusViewControllerTest, ADetailClosedWithinHalfASecondIsNotMarkedInProgressAfterItsCancel) {
    store(list({{.age = 600, .changed = 60}}));
    transport.queueAnswer(200, "[]");
    board.populateTable();
    board.showDetailsAt(0);
    // Cancelling before the 500 ms mark is due means no ipad_inprogress request follows, even a
    // second later.
    board.detail()->cancel();
    scheduler.advance(1s);
    for (const TransportRequest& request : transport.requests())
        EXPECT_FALSE(request.url.ends_with("/ipad_inprogress.php"));
}

TEST_F(CheckInStatusViewControllerTest, TheGroupBoardsDetailMarksOnlyANewCheckInAndKeepsTheGroupNames) {
    // The group board's second constructor argument is a function that returns empty bytes.
    GroupCheckInStatusViewController group{context, [] { return QByteArray(); }};
    transport.queueAnswer(200,
                          list({{.age = 600, .status = "3", .changed = 60}, {.age = 300, .status = "0"}}));
    group.populateTable();
    // The group board stores under "GroupCheckInStatus" and keeps nameFirst_1 and nameLast_1 as
    // firstname and lastname.
    const std::optional<Value> kept = stored(group, "GroupCheckInStatus");
    ASSERT_TRUE(kept && kept->asArray());
    EXPECT_EQ((*kept->asArray())[0]["firstname"], Value("Ann"));
    EXPECT_EQ((*kept->asArray())[0]["lastname"], Value("Lee"));

    // Rows are newest first, so row 0 is the new check-in made 300 s before start, marked at once
    // through ipad_group_inprogress.php. Row 1, in status "3", only fetches its photo from
    // ipad_group_list_image.php. Either way the detail shows the first name, nothing goes out for
    // a minute, and cancel ends with a group list poll.
    for (const auto& [row, page] :
         {std::pair{0, "ipad_group_inprogress.php"}, std::pair{1, "ipad_group_list_image.php"}}) {
        SCOPED_TRACE(row);
        const std::size_t before = transport.requestCount();
        group.showDetailsAt(row);
        ASSERT_NE(group.detail(), nullptr);
        EXPECT_EQ(group.detail()->txtFirstName(), "Ann");
        EXPECT_TRUE(transport.requests()[before].url.ends_with(page));
        const std::size_t opened = transport.requestCount();
        scheduler.advance(1min);
        EXPECT_EQ(transport.requestCount(), opened) << "no delayed mark and no poll while the detail is open";
        group.detail()->cancel();
        EXPECT_FALSE(group.detailShown());
        EXPECT_TRUE(transport.lastRequest().url.ends_with("/preview/list_group_json.php"));
    }
    group.backBtnClick();
    // Back on the group board hides its own screen, groupCheckInStatus.
    EXPECT_EQ(navigator.calls(), QStringList({"hide groupCheckInStatus"}));
}

TEST_F(CheckInStatusViewControllerTest, BackStopsPollingDropsLateAnswersAndClosesTheBoard) {
    dispatcher.setInline(false);
    board.populateTable();
    transport.queueAnswer(200, list({{}}));
    // The answer to this poll is handled only after Back, so it is dropped, no poll follows a
    // minute later, and the check-in screen is hidden.
    dispatcher.runPendingBackground(); // the poll is out when Back is pressed
    board.backBtnClick();
    dispatcher.drain();
    EXPECT_EQ(board.model()->count(), 0) << "the answer came after Back";
    scheduler.advance(1min);
    dispatcher.drain();
    EXPECT_EQ(transport.requestCount(), 1u);
    EXPECT_EQ(navigator.calls(), QStringList({"hide checkInStatus"}));

    // A board kept while closed polls again when it is shown again.
    board.populateTable();
    // Populating the same board again restarts polling: its answer is shown and the next poll
    // comes 5 s later.
    transport.queueAnswer(200, list({{}}));
    dispatcher.drain();
    EXPECT_EQ(transport.requestCount(), 2u);
    EXPECT_EQ(board.model()->count(), 1);
    transport.queueAnswer(200, "[]");
    scheduler.advance(5s);
    dispatcher.drain();
    EXPECT_EQ(transport.requestCount(), 3u);
}

} // namespace
} // namespace hallwise

/*
 * Tests for the check-out status board. A fixture drives CheckOutStatusViewController with a fake
 * transport, a manual scheduler and a settings store. It feeds the board service-host answers
 * built from Request descriptions, then reads back the model's columns, the form fields sent and
 * the records kept under "RealTimeStatus". The helpers element, list and record turn a Request
 * into the JSON text the host would send, or into the normalized record the board keeps, so each
 * test states only the fields it cares about. The CheckOutRows tests check what a single record
 * presents in each role, with no board involved.
 */
#include "checkout/CheckOutStatusViewController.h"

#include "BadAnswers.h"
#include "ScreenFixture.h"
#include "SentForm.h"
#include "TestValues.h"
#include "checkout/CheckOutRows.h"
#include "settings/SettingsStore.h"
#include "json/JsonConvenience.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <ctime>

namespace hallwise {
namespace {

using namespace std::chrono_literals;
using Fields = std::vector<std::pair<std::string, std::string>>;

// 2024-01-01 00:00:00 UTC, the manual clock's start, in seconds since 1970.
constexpr std::int64_t start = 1'704'067'200;

// Turns an age into an epoch-seconds string counted back from start; ago(600) gives "1704066600",
// ten minutes before the clock's start.
std::string ago(std::int64_t seconds) {
    return std::to_string(start - seconds);
}

// Describes one request as the host would list it. Every field has a default, so designated
// initializers name only what a case changes. age sets both InputTime and ID, changed sets
// UpdateTime, and code goes to RoomBillStatus or CheckoutStatus depending on type.
struct Request {
    std::int64_t age = 600;
    std::int64_t changed = 600;
    const char* status = "0";
    const char* type = "CheckOut";
    const char* name = "Lee, Ann";
    const char* room = "512";
    const char* code = "";
    std::string charges = "";
    std::string balance = "";
};

// A record as the service host lists it; its ID is its age, so that each request has its own.
std::string element(const Request& r) {
    // Only a RoomBill request carries its code in RoomBillStatus; any other type carries it in
    // CheckoutStatus, leaving the other key empty.
    const bool roomBill = std::string_view(r.type) == "RoomBill";
    Dictionary record{{"ID", Value(std::to_string(r.age))},
                      {"InputTime", Value(ago(r.age))},
                      {"RoomNumber", Value(r.room)},
                      {"LastName", Value(r.name)},
                      {"RequestType", Value(r.type)},
                      {"Status", Value(r.status)},
                      {"XI", Value(r.charges)},
                      {"XB", Value(r.balance)},
                      {"RoomBillStatus", Value(roomBill ? r.code : "")},
                      {"CheckoutStatus", Value(roomBill ? "" : r.code)},
                      {"UpdateTime", Value(ago(r.changed))},
                      {"CT", Value("")},
                      {"A0", Value("")},
                      {"AutoEmail", Value("0")},
                      {"AutoEmailUpdateTime", Value("0")},
                      {"ErrorUpdateTime", Value("0")}};
    return *JSONRepresentation(Value(std::move(record)));
}

// Builds a JSON array of elements. The test text.size() > 1 is true once anything follows the
// opening bracket, so the first element gets no leading comma and an empty list gives "[]".
std::string list(std::initializer_list<Request> requests) {
    std::string text = "[";
    for (const Request& r : requests)
        text += (text.size() > 1 ? "," : "") + element(r);
    return text + "]";
}

// Parses the element and normalizes it as the board would, giving the record that the CheckOutRows
// presenter reads.
Value record(const Request& r) {
    return CheckOutBoardList::recordOf(test::json(element(r)));
}

// Builds one charge line whose BI is the amount in cents and whose FD flag, "Y" by default, marks
// whether it counts toward the sum. The other fields are fixed, so two calls with the same
// arguments give identical lines.
std::string charge(const char* amount, const char* counts = "Y", const char* description = "Main Bar") {
    return std::string(R"({"RN":"512","G#":"134542","F#":"2","FD":")") + counts + R"(","BD":")" +
           description + R"(","BI":")" + amount + R"(","DC":"6040","DA":"240101","TI":"101500"})";
}

// Builds a one-entry balance list whose BA is the balance due in cents.
std::string balanceOf(const char* cents) {
    return std::string(R"([{"RN":"512","G#":"134542","BA":")") + cents + R"(","DA":"240101","TI":"101500"}])";
}

struct CheckOutStatusViewControllerTest : ::testing::Test, test::ScreenFixture {
    // Inline dispatching makes background work finish inside the call that starts it. TZ is set to
    // UTC and tzset is called so formatted times do not depend on the host's zone. The MenuName
    // value comes back as the location form field.
    CheckOutStatusViewControllerTest() {
        dispatcher.setInline(true);
        qputenv("TZ", "UTC");
        tzset();
        settings.setObject(Value("Zede-Dezur-001"), "MenuName");
        // The automatic answers have tests of their own; here the polls are alone on the wire.
        settings.setObject(Value("0"), "CheckOutAutoAnswer");
    }

    // Builds a board whose viewer factory records each viewer kind and record asked for. It keeps
    // the close callback in close so a test can close the viewer, and hands back a plain QObject
    // as the viewer object.
    std::unique_ptr<CheckOutStatusViewController> makeBoard() {
        return std::make_unique<CheckOutStatusViewController>(CheckOutStatusViewController::Environment{
            context,
            [this](CheckOutStatusViewController::ViewerKind kind, const Value& shown,
                   std::function<void()> closed) {
                opened.push_back({kind, shown});
                close = std::move(closed);
                return std::make_unique<QObject>();
            },
            nullptr, [](std::uint32_t) { return 0u; }});
    }
    // Seeds the settings with records as if an earlier run had stored them, normalized through
    // recordOf like received ones.
    void store(std::initializer_list<Request> requests) {
        Array records;
        const Value elements = test::json(list(requests));
        for (const Value& e : elements.toArray())
            records.push_back(CheckOutBoardList::recordOf(e));
        settings.setObject(Value(std::move(records)), "RealTimeStatus");
    }
    // Reads one role from every row of the board's model as text, in row order, so tests see what
    // the list shows after sorting and filtering.
    QStringList column(const char* role) {
        RecordListModel& model = *board->model();
        QStringList values;
        for (int row = 0; row < model.count(); ++row)
            values << model.data(model.index(row), model.roleOf(role)).toString();
        return values;
    }
    // Flushes the board's pending store first, since without it the settings may still hold an
    // older list. A missing or non-array value reads as empty.
    Array stored() {
        board->board().flushStore();
        const std::optional<Value> kept = settings.objectForKey("RealTimeStatus");
        return kept && kept->asArray() ? *kept->asArray() : Array();
    }
    // Decodes the last request body as form fields; a body that is not a form reads as no fields.
    // Field order matters, because Fields compare as ordered pairs.
    Fields lastForm() const { return test::sentForm(*transport.lastRequest().body).value_or(Fields()); }

    struct Opened {
        CheckOutStatusViewController::ViewerKind kind;
        Value record;
    };
    std::vector<Opened> opened;
    std::function<void()> close;
    // board is declared after opened and close, so both exist before the board can call the
    // factory that captures them.
    std::unique_ptr<CheckOutStatusViewController> board = makeBoard();
};

TEST_F(CheckOutStatusViewControllerTest, AnEmptyBoardAsksForThreeDaysOfChangesThenForChangesSinceTheNewest) {
    // Row ages 900 and 300 give request times of 23:45:00 and 23:55:00 on the day before start.
    // The older row changed most recently, at ago(30).
    transport.queueAnswer(200, list({{.age = 900, .changed = 30}, {.age = 300, .changed = 200}}));
    board->populateTable();
    ASSERT_EQ(transport.requestCount(), 1u);
    EXPECT_EQ(transport.lastRequest().url, "https://servicehost.example/site/front_list.php");
    const std::string device = identity.getDeviceID();
    // With nothing stored, the first poll asks for changes since ago(260000). The next poll sends
    // its fields in another order, and each test checks the order as sent.
    EXPECT_EQ(lastForm(),
              (Fields{{"UDID", device}, {"location", "Zede-Dezur-001"}, {"UpdateTime", ago(260000)}}));
    EXPECT_EQ(column("requestTime"), QStringList({"12-31-2023 23:55:00", "12-31-2023 23:45:00"}))
        << "newest first";

    transport.queueAnswer(200, "[]");
    // The next poll is due exactly 5 seconds after the first answer; one millisecond short,
    // nothing is sent.
    scheduler.advance(5s - 1ms);
    EXPECT_EQ(transport.requestCount(), 1u);
    scheduler.advance(1ms);
    ASSERT_EQ(transport.requestCount(), 2u);
    EXPECT_EQ(lastForm(), (Fields{{"location", "Zede-Dezur-001"}, {"UDID", device}, {"UpdateTime", ago(30)}}))
        << "the greatest UpdateTime, not the newest request";
}

TEST_F(CheckOutStatusViewControllerTest, AStoredListShowsAtOnceAndItsNewestChangeIsAskedFor) {
    store({{.age = 700, .changed = 100, .name = "Stored"}});
    // The poll fails, so the rows and the asked-for time must come from the stored list alone.
    // UpdateTime is ago(100), the stored record's change.
    transport.queueFailure(TransportErrorKind::NoConnection);
    board->populateTable();
    EXPECT_EQ(column("lastName"), QStringList({"Stored"}));
    EXPECT_EQ(lastForm().back(), (std::pair<std::string, std::string>{"UpdateTime", ago(100)}));
}

TEST_F(CheckOutStatusViewControllerTest,
       ARecordIsBuiltOfEveryKeyInOrderWithNullsAsEmptyTextAndChargesMerged) {
    const std::string twice = "[" + charge("1000") + "," + charge("1000") + "," + charge("250") + "]";
    // A raw answer with numeric ID and Status, null XB and CT, and no A0. XI is a JSON string that
    // repeats one charge; JSONFragment quotes the list so it arrives as text.
    transport.queueAnswer(200, std::string(R"([{"XB":null,"InputTime":)") + ago(60) +
                                   R"(,"ID":7,"LastName":"Lee","Status":2,"CT":null,"XI":)" +
                                   *JSONFragment(Value(twice)) + "}]");
    board->populateTable();
    const Array kept = stored();
    ASSERT_EQ(kept.size(), 1u);
    const Dictionary& first = kept[0].toDictionary();
    std::vector<std::string> keys;
    // Every value is kept as a string and the keys follow CheckOutRecord::keys in order, whatever
    // order or types the answer used.
    for (const auto& [key, value] : first) {
        keys.push_back(key);
        EXPECT_TRUE(value.isString()) << key;
    }
    EXPECT_EQ(keys, std::vector<std::string>(CheckOutRecord::keys.begin(), CheckOutRecord::keys.end()));
    EXPECT_EQ(first["ID"], Value("7"));
    EXPECT_EQ(first["InputTime"], Value(ago(60)));
    EXPECT_EQ(first["Status"], Value("2"));
    EXPECT_EQ(first["XB"], Value(""));
    EXPECT_EQ(first["CT"], Value(""));
    EXPECT_EQ(first["A0"], Value("")) << "missing";
    EXPECT_EQ(first["XI"], Value("[" + charge("1000") + "," + charge("250") + "]")) << "the repeat merged";
}

TEST_F(CheckOutStatusViewControllerTest, ChargesThatAreNoJsonListBecomeAnEmptyList) {
    // Covers an empty string, text that is not JSON, a JSON object, truncated JSON and JSON null;
    // each ends as the text "[]".
    for (const char* charges : {"", "not json", R"({"RN":"512"})", "[1,2", "null"}) {
        SCOPED_TRACE(charges);
        Request r{.charges = charges};
        EXPECT_EQ(record(r)["XI"], Value("[]"));
    }
}

TEST_F(CheckOutStatusViewControllerTest, AReceivedRequestReplacesTheOneOfTheSameInputTime) {
    // Old and the answer's first element share age 900 and so the same InputTime. The answered
    // copy, now status 2 with code NG, takes Old's place rather than being added, giving three
    // rows, newest first.
    store({{.age = 900, .name = "Old"}, {.age = 300, .name = "Kept"}});
    transport.queueAnswer(200, list({{.age = 900, .changed = 10, .status = "2", .name = "Old", .code = "NG"},
                                     {.age = 100, .changed = 100, .name = "New"}}));
    board->populateTable();
    EXPECT_EQ(column("lastName"), QStringList({"New", "Kept", "Old"}));
    EXPECT_EQ(column("statusIcon"),
              QStringList({"icon-done-RoomBill.png", "icon-done-RoomBill.png", "icon-error.png"}));
    EXPECT_EQ(stored().size(), 3u);
}

TEST_F(CheckOutStatusViewControllerTest,
       TheBoardKeeps250RequestsOfTheLast288HoursWhateverDelayedDisplaySays) {
    struct Case {
        const char* name;
        std::optional<const char*> delayedDisplay;
        const char* storedAfter;
    };
    // With no DelayedDisplay setting, the board stores "288". A stored "24" is kept as it is,
    // while the board still keeps records by the 288-hour limit.
    const Case cases[] = {{"absent: 288 is stored", std::nullopt, "288"}, {"24 is not followed", "24", "24"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.removeObject("RealTimeStatus");
        settings.removeObject("DelayedDisplay");
        if (c.delayedDisplay)
            settings.setObject(Value(*c.delayedDisplay), "DelayedDisplay");
        // A new board for each case, so it reads the settings as that case left them.
        board = makeBoard();
        // One record is 289 hours old, beyond 288. It is followed by 300 records from 60 to 60 +
        // 299 * 3000 = 897060 seconds old, all within 288 hours (1036800 seconds). Only the 250
        // newest remain, so the last one kept is 60 + 249 * 3000 seconds old.
        std::string answer = "[" + element({.age = 289 * 3600, .name = "Too old"});
        for (int i = 0; i < 300; ++i)
            answer += "," + element({.age = 60 + i * 3000});
        transport.queueAnswer(200, answer + "]");
        board->populateTable();
        const Array kept = stored();
        ASSERT_EQ(kept.size(), 250u);
        EXPECT_EQ(kept.front()["InputTime"], Value(ago(60)));
        EXPECT_EQ(kept.back()["InputTime"], Value(ago(60 + 249 * 3000)));
        EXPECT_EQ(settings.readSettingsData("DelayedDisplay"), std::optional<std::string>(c.storedAfter));
    }
}

TEST_F(CheckOutStatusViewControllerTest, TheSearchKeepsRequestsWhoseNameOrRoomContainsTheText) {
    transport.queueAnswer(200, list({{.age = 100, .name = "Smith", .room = "1204"},
                                     {.age = 200, .name = "Mc12ain", .room = "77"},
                                     {.age = 300, .name = "Durand", .room = "305"}}));
    board->populateTable();
    // "12" matches room 1204 and the name Mc12ain but neither 77 nor 305; "DURAND" finds Durand,
    // so the match ignores case.
    board->filterData("12");
    EXPECT_EQ(column("lastName"), QStringList({"Smith", "Mc12ain"}));
    board->filterData("DURAND");
    EXPECT_EQ(column("lastName"), QStringList({"Durand"}));
    board->clearSearch();
    EXPECT_EQ(column("lastName").size(), 3);
}

TEST_F(CheckOutStatusViewControllerTest, OneTappedAnsweredRequestOpensItsViewerWhichFadesAndGoesWhenClosed) {
    const std::string zero = balanceOf("0");
    // Ages 100 to 800 sort newest first, so each request's row is its position in this list, 0 to
    // 7.
    transport.queueAnswer(
        200, list({{.age = 100, .status = "2", .name = "Ok", .code = "OK", .balance = zero},
                   {.age = 200, .status = "2", .type = "RoomBill", .name = "Bill", .code = "OK"},
                   {.age = 300, .status = "2", .name = "Fx", .code = "FX", .balance = zero},
                   {.age = 400, .status = "2", .name = "FxOwes", .code = "FX", .balance = balanceOf("500")},
                   {.age = 500, .status = "0", .name = "New"},
                   {.age = 600, .status = "2", .type = "RoomBill", .name = "BillNg", .code = "NG"},
                   {.age = 700, .status = "2", .name = "Cd", .code = "CD"},
                   {.age = 800, .status = "2", .name = "CdSettled", .code = "CD", .balance = zero}}));
    board->populateTable();
    struct Case {
        int row;
        std::optional<CheckOutStatusViewController::ViewerKind> kind;
        const char* file;
    };
    using Kind = CheckOutStatusViewController::ViewerKind;
    // Here OK with a zero balance and FX with a zero balance open a receipt, and a RoomBill OK
    // opens the room bill view. CD opens a receipt only with a zero balance. FX owing, new,
    // RoomBill NG, CD without a balance and a row past the end open nothing.
    const Case cases[] = {{0, Kind::Receipt, "checkout/CheckoutPDFReceiptView"},
                          {1, Kind::RoomBill, "checkout/CheckoutRoomBillView"},
                          {2, Kind::Receipt, "checkout/CheckoutPDFReceiptView"},
                          {3, std::nullopt, ""},
                          {4, std::nullopt, ""},
                          {5, std::nullopt, ""},
                          {6, std::nullopt, ""},
                          {7, Kind::Receipt, "checkout/CheckoutPDFReceiptView"},
                          {99, std::nullopt, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        opened.clear();
        board->showDetailsAt(c.row);
        if (!c.kind) {
            EXPECT_TRUE(opened.empty());
            EXPECT_FALSE(board->detailShown());
            continue;
        }
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].kind, *c.kind);
        EXPECT_EQ(opened[0].record, *board->board().displayedRecord(c.row));
        EXPECT_EQ(board->detailFile(), c.file);
        EXPECT_NE(board->detailObject(), nullptr);
        EXPECT_TRUE(board->detailShown());
        // Closing hides the viewer at once but keeps its object until detailFade has passed. After
        // that, both the object and its file are cleared.
        close();
        EXPECT_FALSE(board->detailShown());
        EXPECT_NE(board->detailObject(), nullptr) << "kept while it fades";
        scheduler.advance(CheckOutStatusViewController::detailFade);
        EXPECT_EQ(board->detailObject(), nullptr);
        EXPECT_EQ(board->detailFile(), "");
    }
}

// The time under the e-mail icons is the time of the latest poll, so every poll has it read again.
TEST_F(CheckOutStatusViewControllerTest, EveryPollShowsTheEmailTimeAnew) {
    transport.queueAnswer(200, list({{.age = 100, .status = "2", .code = "OK", .balance = balanceOf("0")}}));
    board->populateTable();
    const QStringList first = column("emailTime");
    // dataChanged's third argument is its list of roles. The poll after 5 seconds must signal
    // once, for emailTime alone, and the shown time changes because the clock moved.
    QSignalSpy changed(board->model(), &QAbstractItemModel::dataChanged);
    scheduler.advance(5s);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][2].value<QList<int>>(), QList<int>{board->model()->roleOf("emailTime")});
    EXPECT_NE(column("emailTime"), first);
}

TEST_F(CheckOutStatusViewControllerTest, PollsGoOnWhileAViewerShowsAndAfterBack) {
    transport.queueAnswer(200, list({{.age = 100, .status = "2", .code = "OK", .balance = balanceOf("0")}}));
    board->populateTable();
    // A shown viewer must not stop the 5-second poll.
    board->showDetailsAt(0);
    ASSERT_TRUE(board->detailShown());
    scheduler.advance(5s);
    EXPECT_EQ(transport.requestCount(), 2u);

    // Going back hides the screen through the navigator, yet polling goes on until stopTimer. A
    // later populateTable polls at once.
    board->backBtnClick();
    EXPECT_EQ(navigator.calls(), QStringList{"hide checkOutStatus"});
    scheduler.advance(5s);
    EXPECT_EQ(transport.requestCount(), 3u);

    board->stopTimer();
    scheduler.advance(60s);
    EXPECT_EQ(transport.requestCount(), 3u);
    board->populateTable();
    EXPECT_EQ(transport.requestCount(), 4u) << "polls again when shown again";
}

TEST_F(CheckOutStatusViewControllerTest, NeverTwoPollsAtOnce) {
    // With background work queued rather than run inline, the first poll stays pending. Neither
    // updateEntries nor 30 seconds of timer ticks may start a second one. The poll asked for
    // meanwhile is sent once the pending one finishes in drain.
    dispatcher.setInline(false);
    board->populateTable();
    board->updateEntries();
    scheduler.advance(30s);
    EXPECT_EQ(dispatcher.pendingBackgroundCount(), 1);
    transport.queueAnswer(200, "[]");
    dispatcher.drain();
    EXPECT_EQ(transport.requestCount(), 2u) << "the poll asked for meanwhile follows the answer";
}

TEST_F(CheckOutStatusViewControllerTest, ABadAnswerChangesNothingAndTheNextPollComesFiveSecondsLater) {
    store({{.age = 100, .name = "Kept"}});
    board->populateTable();
    // Each bad answer must leave the list as it was, with the next poll due exactly 5 seconds
    // later: one request per step.
    for (const test::BadAnswer& bad : test::badAnswers()) {
        SCOPED_TRACE(bad.name);
        const std::size_t before = transport.requestCount();
        transport.queueResult(bad.result);
        scheduler.advance(5s);
        ASSERT_EQ(transport.requestCount(), before + 1);
        EXPECT_EQ(column("lastName"), QStringList({"Kept"}));
    }
    EXPECT_EQ(stored().size(), 1u);
}

// Rows: what each kind of request shows, on its three lines.
TEST(CheckOutRowsTest, EachRequestShowsItsIconNotesAmountsAndMessage) {
    qputenv("TZ", "UTC");
    tzset();
    test::ManualScheduler clock;
    // The presenter reads a single record against the manual clock, with no board or transport.
    const RowPresenter rows = CheckOutRows::presenter(clock);
    const auto role = [&](const Value& r, CheckOutRows::Role which) {
        return rows.present(r, which).toString();
    };
    const std::string noCharges = "[]";
    struct Case {
        const char* name;
        Request request;
        const char* icon;
        bool updateShown;
        const char* balance;
        const char* sum;
        const char* note;
        const char* pmsNotes;
        bool emailShown;
        const char* kind;
    };
    // Charges of 1000 and 250 cents count and the 999 marked "N" does not, so the sum is 1250
    // cents, shown as "$12.50*". The balance of 12345 cents shows as "$123.45".
    const std::string counted = "[" + charge("1000") + "," + charge("250") + "," + charge("999", "N") + "]";
    const std::string cd = "Check-out date is not today, Please see front desk for further assistance";
    // Among these cases, only status "0" hides the update time, and non-numeric amounts read as
    // zero. Charges with none counting show no asterisk, and an unknown code falls back to the
    // guest-not-found note. An FX request shows the tick only when nothing is due, and a room
    // bill's CD message goes to PmsNotes, not Note. An unparsable balance shows $0.00, while an
    // empty balance list shows "---".
    const Case cases[] = {
        {"new", {.status = "0"}, "icon-done-RoomBill.png", false, "---", "---", "", "", true, "CheckOut"},
        {"on its way",
         {.status = "1"},
         "icon-done-RoomBill.png",
         true,
         "---",
         "---",
         "",
         "",
         true,
         "CheckOut"},
        {"processing",
         {.status = "3"},
         "icon-done-RoomBill.png",
         true,
         "---",
         "---",
         "",
         "",
         true,
         "CheckOut"},
        {"cancelled", {.status = "5"}, "icon-canceled.png", true, "---", "---", "", "", true, "CheckOut"},
        {"answered OK",
         {.status = "2", .code = "OK", .charges = counted, .balance = balanceOf("12345")},
         "vuro-icon-tick.png",
         true,
         "$123.45",
         "$12.50*",
         "",
         "",
         true,
         "CheckOut"},
        {"charges not counted",
         {.status = "2", .code = "OK", .charges = "[" + charge("999", "N") + "]", .balance = balanceOf("5")},
         "vuro-icon-tick.png",
         true,
         "$0.05",
         "$0.00",
         "",
         "",
         true,
         "CheckOut"},
        {"not found",
         {.status = "2", .code = "NG"},
         "icon-error.png",
         true,
         "---",
         "---",
         "Guest not found, Please see front desk for further assistance",
         "",
         false,
         "CheckOut"},
        {"unprocessable",
         {.status = "2", .code = "UR"},
         "icon-error.png",
         true,
         "---",
         "---",
         "Unprocessable request, Please see front desk for further assistance",
         "",
         false,
         "CheckOut"},
        {"not today",
         {.status = "2", .code = "CD"},
         "icon-error.png",
         true,
         "---",
         "---",
         cd.c_str(),
         "",
         false,
         "CheckOut"},
        {"unknown code",
         {.status = "2", .code = "ZZ"},
         "icon-error.png",
         true,
         "---",
         "---",
         "Guest not found, Please see front desk for further assistance",
         "",
         false,
         "CheckOut"},
        {"not allowed, nothing due",
         {.status = "2", .code = "FX", .balance = balanceOf("0")},
         "vuro-icon-tick.png",
         true,
         "$0.00",
         "---",
         "Guest not allowed this feature, Please see front desk for further assistance",
         "",
         false,
         "CheckOut"},
        {"not allowed, owing",
         {.status = "2", .code = "FX", .balance = balanceOf("100")},
         "icon-error.png",
         true,
         "$1.00",
         "---",
         "Guest not allowed this feature, Please see front desk for further assistance",
         "",
         false,
         "CheckOut"},
        {"room bill new",
         {.status = "0", .type = "RoomBill"},
         "icon-done-Roombill.png",
         false,
         "---",
         "---",
         "",
         "",
         true,
         "Folio Request"},
        {"room bill cancelled",
         {.status = "5", .type = "RoomBill"},
         "icon-error.png",
         true,
         "---",
         "---",
         "",
         "",
         true,
         "Folio Request"},
        {"room bill OK",
         {.status = "2", .type = "RoomBill", .code = "OK"},
         "vuro-icon-tick.png",
         true,
         "---",
         "---",
         "",
         "",
         true,
         "Folio Request"},
        {"room bill not today",
         {.status = "2", .type = "RoomBill", .code = "CD"},
         "icon-error.png",
         true,
         "---",
         "---",
         "",
         "Check-out date is note today, Please see front desk for further assistance",
         true,
         "Folio Request"},
        {"amounts not numbers",
         {.status = "2", .code = "OK", .charges = "[" + charge("abc") + "]", .balance = balanceOf("x1")},
         "vuro-icon-tick.png",
         true,
         "$0.00",
         "$0.00*",
         "",
         "",
         true,
         "CheckOut"},
        {"balance not json",
         {.status = "2", .code = "OK", .balance = "{oops"},
         "vuro-icon-tick.png",
         true,
         "$0.00",
         "---",
         "",
         "",
         true,
         "CheckOut"},
        {"balance too short",
         {.status = "2", .code = "OK", .balance = "[]"},
         "vuro-icon-tick.png",
         true,
         "---",
         "---",
         "",
         "",
         true,
         "CheckOut"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case goes through record, so the presenter sees the normalized form.
        const Value r = record(c.request);
        EXPECT_EQ(role(r, CheckOutRows::StatusIcon), c.icon);
        EXPECT_EQ(rows.present(r, CheckOutRows::UpdateTimeShown).toBool(), c.updateShown);
        EXPECT_EQ(role(r, CheckOutRows::BalanceDue), c.balance);
        EXPECT_EQ(role(r, CheckOutRows::SumDue), c.sum);
        EXPECT_EQ(role(r, CheckOutRows::Note), c.note);
        EXPECT_EQ(role(r, CheckOutRows::PmsNotes), c.pmsNotes);
        EXPECT_EQ(rows.present(r, CheckOutRows::EmailShown).toBool(), c.emailShown);
        EXPECT_EQ(role(r, CheckOutRows::RequestKind), c.kind);
    }
}

TEST(CheckOutRowsTest, TheTopLineShowsTimesNameRoomAndTheKiosksAddressForARecordWithout) {
    qputenv("TZ", "UTC");
    tzset();
    test::ManualScheduler clock;
    const RowPresenter rows = CheckOutRows::presenter(clock);
    // Age 3600 and change 60 give request and update times of 23:00:00 and 23:59:00 on the day
    // before start. EmailTime is the clock's start itself, and the room keeps its leading zero as
    // text.
    Value r = record({.age = 3600, .changed = 60, .name = "Lee, Ann", .room = "0512"});
    EXPECT_EQ(rows.present(r, CheckOutRows::RequestTime).toString(), "12-31-2023 23:00:00");
    EXPECT_EQ(rows.present(r, CheckOutRows::UpdateTime).toString(), "12-31-2023 23:59:00");
    EXPECT_EQ(rows.present(r, CheckOutRows::LastName).toString(), "Lee, Ann");
    EXPECT_EQ(rows.present(r, CheckOutRows::RoomNumber).toString(), "0512");
    // With no A0, the kiosk's own address is shown.
    EXPECT_EQ(rows.present(r, CheckOutRows::Email).toString(), "frontdesk@hallwise.example");
    EXPECT_EQ(rows.present(r, CheckOutRows::EmailTime).toString(), "01-01-2024 00:00:00");
    // Once A0 and CT are set, Email shows A0 and PmsNotes shows CT.
    r.toDictionary().insert("A0", Value("ann@example.com"));
    r.toDictionary().insert("CT", Value("Late check-out granted"));
    EXPECT_EQ(rows.present(r, CheckOutRows::Email).toString(), "ann@example.com");
    EXPECT_EQ(rows.present(r, CheckOutRows::PmsNotes).toString(), "Late check-out granted");
}

} // namespace
} // namespace hallwise

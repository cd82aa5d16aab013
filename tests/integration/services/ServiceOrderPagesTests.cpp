/*
 * Tests the simulator's service-order bridge pages (create, status, update), the bell-desk mail
 * page and the in-progress page; each test gets a fresh simulator with its own data folder and
 * seeded day. The fixture's helpers post bridge-style forms through the kiosk's ServerConnection
 * and parse the JSON answers, while refusal uses postRaw to read status codes that the access
 * point does not expose. outbox downloads the mails the bell-desk page stored, and expectBoardKeys
 * checks the shape every order record must have. The KioskBridge fixture drives the kiosk's own
 * bridge client instead and drains a ManualDispatcher after each call, so that call's single
 * answer can be read at once.
 */
#include "DemoServiceDay.h"
#include "ManualDispatcher.h"
#include "RunningSimulator.h"
#include "ServiceIssues.h"
#include "ServiceOrderPages.h"
#include "UnixTime.h"
#include "forms/FormField.h"
#include "net/Endpoints.h"
#include "services/HotsosWebService.h"
#include "json/JsonConvenience.h"

#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

using namespace hallwise;
using namespace hallwise::services;

// The service-management bridge, the bell-desk form and the in-progress page of the simulator, run in this
// process and reached through the kiosk's own access point and CurlTransport.

namespace {

using Fields = std::vector<FormField>;

// The content type of a bridge-style post; it is used to send the status page a raw post with an
// empty body.
const std::string bridgeType = "multipart/form-data; charset=utf-8; boundary=0xSbGiHwHaDfJwS";

class ServiceOrderPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto error = m_simulator.start();
        ASSERT_FALSE(error) << *error;
    }

    // The body the page answers to a bridge-style post (no body at all without fields).
    std::string bridge(const Endpoint& page, const Fields& fields) const {
        // Bridge style, with no site segment in the path.
        const auto answer = m_simulator.connection().post(page, fields, {}, FormStyle::Bridge);
        EXPECT_TRUE(answer.ok()) << page.path;
        return answer.ok() ? answer.value() : std::string();
    }
    // A bridge-style post the page refuses: its status; the body is `body`.
    int refusal(const Endpoint& page, const Fields& fields, const std::string& body = "") const {
        // The body is checked here and the status is returned, so each case can compare its own
        // expected code.
        const auto answer = m_simulator.postRaw(page, fields, {}, FormStyle::Bridge);
        EXPECT_EQ(answer.body, body) << page.path;
        return answer.status;
    }
    Dictionary bridgeRecord(const Endpoint& page, const Fields& fields) const {
        const auto record = JSONValue(bridge(page, fields));
        // Anything other than a JSON object fails the test and yields an empty dictionary.
        if (!record || !record->asDictionary()) {
            ADD_FAILURE() << page.path << " answered no order";
            return {};
        }
        return record->toDictionary();
    }
    Array status(const Fields& fields = {}) const {
        const auto list = JSONValue(bridge(Endpoints::serviceOrderStatus, fields));
        if (!list || !list->asArray()) {
            ADD_FAILURE() << "the status page answered no array";
            return {};
        }
        return list->toArray();
    }
    Dictionary orderWithId(std::int64_t id) const {
        // On status and update, the field named issueId carries the order's ID; on create it
        // carries the issue number (see housekeepingOrder).
        const Array found = status({FormField::text("issueId", std::to_string(id))});
        if (found.size() != 1) {
            ADD_FAILURE() << "order " << id << " found " << found.size() << " times";
            return {};
        }
        return found[0].toDictionary();
    }
    std::string servicePost(const Endpoint& page, const Fields& fields, std::string_view site = {}) const {
        // Plain form style, unlike bridge(), with an optional site segment.
        const auto answer = m_simulator.connection().post(page, fields, site);
        EXPECT_TRUE(answer.ok()) << page.path;
        return answer.ok() ? answer.value() : std::string();
    }
    Array outbox() const {
        const auto answer = m_simulator.connection().download(HostRole::ServiceHost, "/outbox");
        // A failed download is handled the same way as a body that is not a JSON array.
        const auto list = answer.ok() ? JSONValue(answer.value().data) : std::nullopt;
        if (!list || !list->asArray()) {
            ADD_FAILURE() << "the outbox is no JSON array";
            return {};
        }
        return list->toArray();
    }

    test::RunningSimulator m_simulator;
};

std::int64_t idOf(const Value& record) {
    // A missing or non-integer ID gives -1, which makes the ordering and equality checks fail.
    return record["ID"].integer().value_or(-1);
}

Fields housekeepingOrder(int issueId, int room, const std::string& comment) {
    // Here issueId is the issue catalogue number, which the create page looks up in ServiceIssues;
    // the action time is sent as given.
    return {FormField::text("issueId", std::to_string(issueId)),
            FormField::text("locationId", std::to_string(room)), FormField::text("comment", comment),
            FormField::text("actionTime", "2026-03-02T14:30:00Z")};
}

bool isRequestTime(const Value& value) {
    // Request times are local minutes written as date, a blank and hour:minute, unlike ActionTime,
    // which comes back exactly as it was sent.
    static const std::regex minute(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2})");
    return value.isString() && std::regex_match(value.toString(), minute);
}

// Checks the keys the services board and its detail read.
void expectBoardKeys(const Value& record) {
    SCOPED_TRACE(JSONFragment(record).value_or("?"));
    EXPECT_TRUE(record["ID"].isNumber());
    EXPECT_TRUE(isRequestTime(record["RequestTime"]));
    EXPECT_TRUE(record["Location"]["ID"].isNumber());
    EXPECT_TRUE(record["IssueID"].isNumber());
    for (const char* key : {"Status", "Comment", "Request", "Trade"}) {
        ASSERT_TRUE(record[key].isString()) << key;
    }
    // IssueID must name a known catalogue issue; Request and Trade must be that issue's name and
    // trade.
    const ServiceIssue* issue = ServiceIssues::find(record["IssueID"].integer().value_or(0));
    ASSERT_TRUE(issue);
    EXPECT_EQ(record["Request"].toString(), issue->name);
    EXPECT_EQ(record["Trade"].toString(), issue->trade);
    EXPECT_TRUE(record["CreatedBy"]["ID"].isNumber());
    EXPECT_TRUE(record["CreatedBy"]["Login"].isString());
    // A record may lack Reservation, but when it has one, the name must be a non-empty string.
    if (record.asDictionary()->contains("Reservation")) {
        ASSERT_TRUE(record["Reservation"]["Name"].isString());
        EXPECT_FALSE(record["Reservation"]["Name"].toString().empty());
    }
    if (record.asDictionary()->contains("AssignedTo")) {
        EXPECT_TRUE(record["AssignedTo"]["ID"].isNumber());
    }
}

TEST_F(ServiceOrderPagesTest, FreshDataFolderHoldsTheSeededDayNewestFirst) {
    const Array orders = status();
    ASSERT_EQ(orders.size(), DemoServiceDay::orders(0).size());
    const std::int64_t now = UnixTime::now();
    // Both bounds use the same fixed-width local-minute format, so plain string comparison orders
    // them by time; every seeded request must fall within the last 24 hours.
    const std::string dayAgo = UnixTime::localMinute(now - 24 * 3600);
    const std::string latest = UnixTime::localMinute(now);
    std::set<std::string> statuses;
    std::set<std::int64_t> issues;
    int withoutGuest = 0;
    for (std::size_t index = 0; index < orders.size(); ++index) {
        const Value& order = orders[index];
        expectBoardKeys(order);
        if (index > 0) {
            // IDs must fall strictly while request times may not rise, so the newest order comes
            // first.
            EXPECT_LT(idOf(order), idOf(orders[index - 1])) << "newest first";
            EXPECT_LE(order["RequestTime"].toString(), orders[index - 1]["RequestTime"].toString());
        }
        EXPECT_GE(order["RequestTime"].toString(), dayAgo);
        EXPECT_LE(order["RequestTime"].toString(), latest);
        statuses.insert(order["Status"].toString());
        issues.insert(order["IssueID"].integer().value_or(0));
        withoutGuest += !order.asDictionary()->contains("Reservation");
    }
    // The seeded day covers four statuses and issues 1 to 7. It has at least two orders without a
    // guest, but fewer than half of all orders: with 20 orders, 2 to 9 qualify.
    EXPECT_EQ(statuses, (std::set<std::string>{"COMPLETED", "DIRECTED", "STARTED", "STOPPED"}));
    EXPECT_EQ(issues, (std::set<std::int64_t>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_GE(withoutGuest, 2);
    EXPECT_LT(withoutGuest, static_cast<int>(orders.size()) / 2);
}

TEST_F(ServiceOrderPagesTest, CreatedOrderIsListedUpdatedAndLookedUp) {
    // The new order's ID must be above the newest seeded ID read here.
    const std::int64_t newestSeeded = idOf(status().at(0));
    const Dictionary created =
        bridgeRecord(Endpoints::serviceOrderCreate, housekeepingOrder(3, 1204, "Two firm pillows, please"));
    expectBoardKeys(created);
    EXPECT_GT(idOf(created), newestSeeded);
    EXPECT_EQ(created["Status"].toString(), "DIRECTED");
    EXPECT_EQ(created["IssueID"].integer(), 3);
    EXPECT_EQ(created["Request"].toString(), "More Pillows!");
    EXPECT_EQ(created["Trade"].toString(), "HSKP");
    EXPECT_EQ(created["Location"]["ID"].integer(), 1204);
    // The guest name comes from the seeded reservation of room 1204, not from the form.
    EXPECT_EQ(created["Reservation"]["Name"].toString(), "Margaret Okafor") << "the guest of the room";
    EXPECT_EQ(created["Comment"].toString(), "Two firm pillows, please");
    EXPECT_EQ(created["ActionTime"].toString(), "2026-03-02T14:30:00Z");
    EXPECT_EQ(created["CreatedBy"]["ID"].integer(), ServiceOrderPages::kioskUserId);
    EXPECT_EQ(created["CreatedBy"]["Login"].toString(), ServiceOrderPages::kioskUserLogin);
    EXPECT_FALSE(created.contains("AssignedTo"));

    const Array listed = status();
    ASSERT_FALSE(listed.empty());
    // The created record must come back unchanged as the first entry of the list and as the single
    // result of the detail lookup.
    EXPECT_EQ(listed[0], Value(created)) << "the newest order has the highest id";
    EXPECT_EQ(orderWithId(idOf(created)), created);

    const std::string id = std::to_string(idOf(created));
    const struct {
        const char* name;
        Fields change;
        const char* status;
        const char* comment;
        std::optional<std::int64_t> assignedTo;
    } updates[] = {
        {"started with a comment",
         {FormField::text("issueId", id), FormField::text("locationId", "1204"),
          FormField::text("comment", "On my way"), FormField::text("status", "STARTED"),
          FormField::text("assignedLogin", "100"), FormField::text("login", "HALLWISE")},
         "STARTED",
         "On my way",
         std::nullopt},
        {"the comment alone",
         {FormField::text("issueId", id), FormField::text("locationId", "1204"),
          FormField::text("comment", "Pillows delivered")},
         "STARTED",
         "Pillows delivered",
         std::nullopt},
        {"completed and assigned",
         {FormField::text("issueId", id), FormField::text("locationId", "1204"),
          FormField::text("status", "COMPLETED"), FormField::text("assignedID", "34")},
         "COMPLETED",
         "Pillows delivered",
         34},
        {"stopped",
         {FormField::text("issueId", id), FormField::text("status", "STOPPED")},
         "STOPPED",
         "Pillows delivered",
         34},
    };
    // The rows are applied in turn to the same order, so each sees the earlier ones. A row without
    // a comment keeps the last comment, and a row without a status keeps STARTED. assignedLogin
    // leaves AssignedTo unset, while assignedID 34 sets it and it stays.
    for (const auto& update : updates) {
        SCOPED_TRACE(update.name);
        const Dictionary updated = bridgeRecord(Endpoints::serviceOrderUpdate, update.change);
        EXPECT_EQ(idOf(updated), idOf(created));
        EXPECT_EQ(updated["Status"].toString(), update.status);
        EXPECT_EQ(updated["Comment"].toString(), update.comment);
        // An absent AssignedTo gives no integer, which is compared with nullopt.
        EXPECT_EQ(updated["AssignedTo"]["ID"].integer(), update.assignedTo);
        // An update never changes these keys, whatever fields it sends.
        for (const char* kept :
             {"RequestTime", "Reservation", "Location", "IssueID", "Request", "CreatedBy"}) {
            EXPECT_EQ(updated[kept], created[kept]) << kept;
        }
        EXPECT_EQ(orderWithId(idOf(created)), updated);
    }
    EXPECT_EQ(status().size(), listed.size()) << "updates add no order";
}

TEST_F(ServiceOrderPagesTest, OrderForARoomWithoutAGuestHasNoReservation) {
    // Room 1108 has no guest, so the record has no Reservation; an empty comment is stored as an
    // empty string.
    const Dictionary created = bridgeRecord(Endpoints::serviceOrderCreate, housekeepingOrder(1, 1108, ""));
    EXPECT_FALSE(created.contains("Reservation"));
    EXPECT_EQ(created["Comment"].toString(), "");
    EXPECT_TRUE(isRequestTime(created["RequestTime"]));
}

TEST_F(ServiceOrderPagesTest, TextsThatAreNoUtf8AreKeptRepairedSoEveryListStaysJson) {
    // These bytes are not valid UTF-8; each of the two invalid bytes must come back as the same
    // three-byte sequence in `repaired`.
    const std::string latin1 = "Caf\xe9 au lait, \xff";
    const std::string repaired = "Caf\xef\xbf\xbd au lait, \xef\xbf\xbd";
    const Dictionary created = bridgeRecord(Endpoints::serviceOrderCreate, housekeepingOrder(2, 605, latin1));
    EXPECT_EQ(created["Comment"].toString(), repaired);
    const Dictionary updated = bridgeRecord(
        Endpoints::serviceOrderUpdate, {FormField::text("issueId", std::to_string(idOf(created))),
                                        FormField::text("status", latin1), FormField::text("login", latin1)});
    EXPECT_EQ(updated["Status"].toString(), repaired);
    // The status list still parses as JSON and holds the repaired record first.
    EXPECT_EQ(status().at(0), Value(updated));

    Fields mail{FormField::text("email", "belldesk@example.com"), FormField::text("message", latin1)};
    // The bell-desk page answers "1" when it has stored the mail.
    EXPECT_EQ(servicePost(Endpoints::bellDeskRequest, mail), "1");
    const Array mails = outbox();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0]["message"].toString(), repaired);
}

TEST_F(ServiceOrderPagesTest, StatusWithoutAnyBodyListsEveryOrder) {
    const std::size_t seeded = status().size();
    // An empty body sent as multipart carries no issueId, so the page lists every order, the same
    // as a post with no fields.
    const auto answer = m_simulator.sendRaw(HostRole::BridgeHost, "POST",
                                            std::string(Endpoints::serviceOrderStatus.path), bridgeType, "");
    EXPECT_EQ(answer.status, 200);
    const auto list = JSONValue(answer.body);
    ASSERT_TRUE(list && list->isArray()) << answer.body;
    EXPECT_EQ(list->toArray().size(), seeded);
}

TEST_F(ServiceOrderPagesTest, StatusOfAnUnknownOrMalformedIdIsARefusedEmptyArray) {
    const struct {
        const char* id;
        int status;
    } cases[] = {{"999999", 404}, {"abc", 400}, {"", 400}, {"-3", 400}, {"12 ", 400}};
    for (const auto& c : cases) {
        EXPECT_EQ(refusal(Endpoints::serviceOrderStatus, {FormField::text("issueId", c.id)}, "[]"), c.status)
            << c.id;
    }
}

TEST_F(ServiceOrderPagesTest, RefusedRequestsAnswerAnEmptyBodyAndChangeNothing) {
    const Array before = status();
    // The newest existing order, so that the update cases fail only because of their other field.
    const std::string known = std::to_string(idOf(before.at(0)));
    const struct {
        const char* name;
        const Endpoint& page;
        Fields fields;
        int status;
    } refused[] = {
        {"update of an unknown order",
         Endpoints::serviceOrderUpdate,
         {FormField::text("issueId", "999999"), FormField::text("status", "STARTED")},
         404},
        {"update without an order",
         Endpoints::serviceOrderUpdate,
         {FormField::text("status", "STARTED")},
         400},
        {"update with a malformed assignee",
         Endpoints::serviceOrderUpdate,
         {FormField::text("issueId", known), FormField::text("status", "STARTED"),
          FormField::text("assignedID", "-1")},
         400},
        {"update with a room that is no number",
         Endpoints::serviceOrderUpdate,
         {FormField::text("issueId", known), FormField::text("locationId", "12A")},
         400},
        {"update with an overlong comment",
         Endpoints::serviceOrderUpdate,
         {FormField::text("issueId", known),
          FormField::text("comment", std::string(ServiceOrderPages::longestText + 1, 'c'))},
         400},
        {"create of issue 0", Endpoints::serviceOrderCreate, housekeepingOrder(0, 1204, ""), 404},
        {"create of issue 8", Endpoints::serviceOrderCreate, housekeepingOrder(8, 1204, ""), 404},
        {"create without an issue",
         Endpoints::serviceOrderCreate,
         {FormField::text("locationId", "1204")},
         400},
        {"create without any field", Endpoints::serviceOrderCreate, {}, 400},
        {"create with a malformed priority",
         Endpoints::serviceOrderCreate,
         {FormField::text("issueId", "2"), FormField::text("locationId", "605"),
          FormField::text("priority", "high")},
         400},
    };
    for (const auto& request : refused) {
        SCOPED_TRACE(request.name);
        // refusal's default body "" requires every refusal to answer with an empty body.
        EXPECT_EQ(refusal(request.page, request.fields), request.status);
    }
    // After all the refusals, the list is identical to the one taken before them.
    EXPECT_EQ(status(), before);
}

TEST_F(ServiceOrderPagesTest, PasswordIsNeitherKeptNorLoggedAndTheCallerIsTheCreator) {
    const std::string secret = "Pa55-word-8812";
    Fields fields = housekeepingOrder(4, 917, "No hot water since this morning");
    fields.push_back(FormField::text("assignedLogin", "52"));
    fields.push_back(FormField::text("login", "tnakamura"));
    fields.push_back(FormField::text("password", secret));
    const std::string answer = bridge(Endpoints::serviceOrderCreate, fields);
    const auto created = JSONValue(answer);
    ASSERT_TRUE(created && created->asDictionary());
    // On create, assignedLogin 52 and login become CreatedBy, replacing the kiosk user; on update,
    // assignedID sets AssignedTo instead.
    EXPECT_EQ((*created)["CreatedBy"]["ID"].integer(), 52);
    EXPECT_EQ((*created)["CreatedBy"]["Login"].toString(), "tnakamura");
    EXPECT_EQ(answer.find(secret), std::string::npos);
    // The app is stopped before its log and data folder are searched.
    m_simulator.stop();

    bool logged = false;
    for (const std::string& line : m_simulator.logLines()) {
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
        EXPECT_EQ(line.find("tnakamura"), std::string::npos) << line;
        // The password must appear only as its name and byte count; a 14-character password
        // appears as "password=14B".
        logged = logged || line.find("password=" + std::to_string(secret.size()) + "B") != std::string::npos;
    }
    EXPECT_TRUE(logged) << "the field is logged by name and size";
    // Only files directly in the data folder are read, and none may contain the password.
    QDirIterator files(m_simulator.dataDir(), QDir::Files);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains(QByteArray::fromStdString(secret)))
            << file.fileName().toStdString();
    }
}

TEST_F(ServiceOrderPagesTest, BellDeskMailsLandInTheOutboxInTheOrderTheyCame) {
    const Fields mail{FormField::text("A888", "device-7"),
                      FormField::text("email", "belldesk@example.com"),
                      FormField::text("from", "requests@example.com"),
                      FormField::text("subject", "Bell Desk Request - 2026-03-02 14:30 - room: 1204"),
                      FormField::text("message",
                                      "DATE: 2026-03-02 14:30 \nNAME: Margaret Okafor \nROOM: 1204 "
                                      "\nTICKETNUMBER: 88 \nMESSAGE: \nPick Up Luggage\n\nTwo bags"),
                      FormField::text("serviceType", "BellDesk"),
                      FormField::text("roomNumber", "1204"),
                      FormField::text("guestName", "Margaret Okafor"),
                      FormField::text("request", "Pick Up Luggage\n\nMESSAGE: Two bags"),
                      FormField::text("location", "demo")};
    EXPECT_EQ(servicePost(Endpoints::bellDeskRequest, mail), "1");
    Fields second = mail;
    // Index 6 is roomNumber, so the second mail differs from the first only in its room.
    second[6] = FormField::text("roomNumber", "605");
    EXPECT_EQ(servicePost(Endpoints::bellDeskRequest, second), "1");
    const auto noRecipient =
        m_simulator.postRaw(Endpoints::bellDeskRequest, {FormField::text("A888", "device-7")});
    EXPECT_EQ(noRecipient.status, 400) << "no recipient, no mail";
    EXPECT_EQ(noRecipient.body, "0");

    const Array mails = outbox();
    ASSERT_EQ(mails.size(), 2u);
    for (const FormField& field : mail) {
        // The first mail keeps every posted field exactly, under its own name.
        EXPECT_EQ(mails[0][field.name].toString(), field.value) << field.name;
    }
    EXPECT_EQ(mails[1]["roomNumber"].toString(), "605");
    // Mail IDs rise in the order of arrival, and the mail time is no more than a minute old.
    EXPECT_LT(mails[0]["id"].integer(), mails[1]["id"].integer());
    EXPECT_GE(mails[0]["time"].integer().value_or(0), UnixTime::now() - 60);
}

TEST_F(ServiceOrderPagesTest, InProgressRecordsThatStaffOpenedTheOrder) {
    const Dictionary created =
        bridgeRecord(Endpoints::serviceOrderCreate, housekeepingOrder(5, 1412, "Towels"));
    // A new order carries no Viewed key until the in-progress page records one.
    EXPECT_FALSE(created.contains("Viewed"));
    const std::string id = std::to_string(idOf(created));
    const struct {
        const char* name;
        Fields fields;
        int status;
    } cases[] = {
        {"unknown order", {FormField::text("A888", "device-7"), FormField::text("id", "999999")}, 404},
        {"no order", {FormField::text("A888", "device-7")}, 400},
        {"malformed order", {FormField::text("A888", "device-7"), FormField::text("id", "x1")}, 400},
        {"the new order", {FormField::text("A888", "device-7"), FormField::text("id", id)}, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Posted with a site segment in the path; the body is "1" for the 200 case and "0" for
        // every refusal.
        const auto answer = m_simulator.postRaw(Endpoints::serviceInProgress, c.fields, "Zede-Dezur-001");
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.body, c.status == 200 ? "1" : "0");
    }
    const Dictionary viewed = orderWithId(idOf(created));
    EXPECT_TRUE(isRequestTime(viewed["Viewed"]));
    // Recording a view leaves the status as created.
    EXPECT_EQ(viewed["Status"].toString(), "DIRECTED") << "opening is no update";
}

TEST_F(ServiceOrderPagesTest, OrdersOutliveARestartAndTheDayIsSeededOnce) {
    const Dictionary created =
        bridgeRecord(Endpoints::serviceOrderCreate, housekeepingOrder(7, 1412, "At 8"));
    const Array before = status();
    // start() stops the running app and starts it again on the same folder; an unchanged list
    // shows that the orders were kept and the day was not seeded a second time.
    const auto error = m_simulator.start();
    ASSERT_FALSE(error) << *error;
    EXPECT_EQ(status(), before);
    EXPECT_EQ(orderWithId(idOf(created)), created);
}

TEST_F(ServiceOrderPagesTest, BridgeLatencyHoldsEachBridgePageBeforeItAnswers) {
    ServicesOptions options;
    options.bridgeLatency = std::chrono::milliseconds(150);
    const auto error = m_simulator.start(options);
    ASSERT_FALSE(error) << *error;
    // Times the exchange on the steady clock and also requires a non-empty answer, so a fast
    // failure cannot pass as a delayed one.
    const auto timed = [](const std::function<std::string()>& exchange) {
        const auto start = std::chrono::steady_clock::now();
        const std::string answer = exchange();
        EXPECT_FALSE(answer.empty());
        return std::chrono::steady_clock::now() - start;
    };
    // The create lambda sets id and the update lambda reads it by reference, so the rows must run
    // in this order.
    std::int64_t id = 0;
    const struct {
        const char* page;
        std::function<std::string()> exchange;
    } pages[] = {
        {"create",
         [&] {
             const Dictionary created =
                 bridgeRecord(Endpoints::serviceOrderCreate, housekeepingOrder(2, 605, "Two, please"));
             id = idOf(created);
             return JSONRepresentation(created).value_or("");
         }},
        {"status", [&] { return bridge(Endpoints::serviceOrderStatus, {}); }},
        {"update",
         [&] {
             return bridge(Endpoints::serviceOrderUpdate, {FormField::text("issueId", std::to_string(id)),
                                                           FormField::text("status", "STARTED")});
         }},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.page);
        // Each bridge page must take at least the configured 150 ms.
        EXPECT_GE(timed(page.exchange), options.bridgeLatency);
    }
    EXPECT_EQ(orderWithId(id)["Status"].toString(), "STARTED");
}

/// The kiosk's own bridge client against the running simulator; its background work and main-thread
/// answers are run by the test.
class KioskBridge : public ServiceOrderPagesTest {
protected:
    // The delegate appends each answer; drain() runs the queued work, and exactly one answer must
    // arrive.
    Dictionary answerOf(const std::function<void(HotsosWebService::Delegate)>& call) {
        std::vector<Dictionary> answers;
        call([&answers](const Dictionary& answer) { answers.push_back(answer); });
        m_dispatcher.drain();
        if (answers.size() != 1) {
            ADD_FAILURE() << answers.size() << " answers";
            return {};
        }
        return answers[0];
    }

    test::ManualDispatcher m_dispatcher;
    // The base fixture's m_simulator is built before this member, so its connection already
    // exists, even though SetUp has not started the simulator yet.
    HotsosWebService m_bridge{m_simulator.connection(), m_dispatcher};
};

TEST_F(KioskBridge, HousekeepingOrderReachesTheBoardAndTheDetailUpdatesIt) {
    HotsosWebService::Order order;
    order.issueId = 1;
    order.roomId = 815;
    order.comment = QStringLiteral("Clean after 2 pm, please");
    order.actionTime = QStringLiteral("2026-03-02T14:00:00Z");
    const Dictionary created = answerOf([&](auto delegate) { m_bridge.createServiceOrder(order, delegate); });
    // Each answer is a dictionary holding the page name, a result code and, when answered, the
    // page's data.
    EXPECT_EQ(created["ReponderWhat"].toString(), "ServiceOrderCreate.php");
    ASSERT_EQ(created["ReponderCode"].integer(), HotsosWebService::codeAnswered);
    const Value& record = created["ReponderData"];
    EXPECT_EQ(record["Reservation"]["Name"].toString(), "Carlos Mendes");

    // -1 asks for the whole board, whose first entry must be the order just created.
    const Dictionary board = answerOf([&](auto delegate) { m_bridge.getServiceOrderStatus(-1, delegate); });
    ASSERT_EQ(board["ReponderCode"].integer(), HotsosWebService::codeAnswered);
    ASSERT_TRUE(board["ReponderData"].isArray());
    ASSERT_FALSE(board["ReponderData"].toArray().empty());
    EXPECT_EQ(board["ReponderData"].toArray()[0], record);

    HotsosWebService::Order update;
    update.issueId = static_cast<int>(idOf(record));
    update.roomId = 815;
    update.comment = QStringLiteral("Room done");
    update.status = QStringLiteral("COMPLETED");
    // The update reuses the creator's ID and login from the created record.
    update.assignedLogin = static_cast<int>(record["CreatedBy"]["ID"].integer().value_or(-1));
    update.loginName = QString::fromStdString(record["CreatedBy"]["Login"].toString());
    const Dictionary updated =
        answerOf([&](auto delegate) { m_bridge.updateServiceOrder(update, delegate); });
    ASSERT_EQ(updated["ReponderCode"].integer(), HotsosWebService::codeAnswered);
    EXPECT_EQ(updated["ReponderData"]["Status"].toString(), "COMPLETED");

    const Dictionary detail =
        answerOf([&](auto delegate) { m_bridge.getServiceOrderStatus(update.issueId, delegate); });
    ASSERT_EQ(detail["ReponderCode"].integer(), HotsosWebService::codeAnswered);
    // The detail lookup answers a one-element array holding the updated record.
    EXPECT_EQ(detail["ReponderData"], Value(Array{updated["ReponderData"]}));
}

TEST_F(KioskBridge, AnUnknownOrderAndAStoppedSimulatorFail) {
    HotsosWebService::Order unknown;
    unknown.issueId = 999999;
    unknown.roomId = 815;
    unknown.status = QStringLiteral("STARTED");
    const Dictionary refused =
        answerOf([&](auto delegate) { m_bridge.updateServiceOrder(unknown, delegate); });
    EXPECT_EQ(refused["ReponderCode"].integer(), HotsosWebService::codeFailed) << "the page refuses it";
    // A refused page yields codeFailed and no ReponderData.
    EXPECT_FALSE(refused.contains("ReponderData"));

    m_simulator.stop();
    const Dictionary failed = answerOf([&](auto delegate) { m_bridge.getServiceOrderStatus(-1, delegate); });
    // With the simulator stopped, the transfer itself fails, which also yields codeFailed.
    EXPECT_EQ(failed["ReponderCode"].integer(), HotsosWebService::codeFailed);
}

} // namespace

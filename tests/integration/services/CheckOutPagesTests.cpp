/*
 * Drives the check-out board's pages end to end through a simulator that SetUp starts for each
 * test. Guests' requests are made at the front desk, answered with a status code and charges, then
 * followed through the folio mail, the failure report, the room-bill check-out and the receipt
 * print. After each step the test reads the board's list back from an update stamp. request()
 * takes the newest stamp before it posts, so single() can pick out exactly the record that
 * changed. Refusals are checked by their "0" body and their status, and each test then checks that
 * the refused step changed nothing.
 */
#include "CheckOutPages.h"
#include "DemoCheckOuts.h"
#include "DemoDepartures.h"
#include "DemoSite.h"
#include "FolioPages.h"
#include "ListAnswer.h"
#include "RunningSimulator.h"
#include "UnixTime.h"
#include "forms/FormField.h"
#include "net/AnswerLimits.h"
#include "net/Endpoints.h"
#include "json/JsonConvenience.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace hallwise;
using namespace hallwise::services;

// The check-out board's pages on the service host, the property server, the check-out host and the print
// service host, run in this process and reached through the kiosk's own access point and CurlTransport.

namespace {

using Fields = std::vector<FormField>;

// The demo site's name, sent as the location of every request and poll; "No-Such-Hotel" stands for
// a site that holds no records.
const std::string hotel(DemoSite::siteName);
// Sent as UDID, UID or A888, depending on the form.
const std::string device = "kiosk-lobby-1";
// The exact key order of every list record. The first test compares each record's keys to this in
// sequence, so an added, dropped or reordered key fails it.
const std::vector<std::string> recordKeys{
    "ID", "InputTime", "RoomNumber",          "LastName",       "RequestType", "Status",
    "XI", "XB",        "RoomBillStatus",      "CheckoutStatus", "UpdateTime",  "CT",
    "A0", "AutoEmail", "AutoEmailUpdateTime", "ErrorUpdateTime"};

// Any value that is not a string reads as empty text, so a check against "" cannot tell an empty
// string from a value of another kind.
std::string textIn(const Value& value) {
    return value.isString() ? value.toString() : std::string();
}

// Gives -1 for a value without an integer. newestStamp starts from 0, so such records never raise
// the stamp.
std::int64_t numberIn(const Value& value) {
    return value.integer().value_or(-1);
}

// A small PDF whose body holds every byte value, so that a round trip shows the bytes are kept as sent.
std::string samplePdf() {
    // The PDF header sets this body apart from the "<html>" body that the folio mail refuses. The
    // whole sample is 10 + 256 + 7 = 273 bytes.
    std::string pdf = "%PDF-1.4\n%";
    // All 256 values go in, NUL and bytes above 127 among them. Any handling that stops at NUL or
    // re-encodes text would change the size or bytes compared after the round trip.
    for (int byte = 0; byte < 256; ++byte) {
        pdf.push_back(static_cast<char>(byte));
    }
    return pdf + "\n%%EOF\n";
}

class CheckOutPagesTest : public ::testing::Test {
protected:
    // Starts with default options; the size-limit test calls start again with its own.
    void SetUp() override { start(); }

    void start(ServicesOptions options = {}) {
        // The error is an optional message that is set only when the start failed.
        const auto error = m_simulator.start(std::move(options));
        ASSERT_FALSE(error) << *error;
    }
    // The body of the page's answer. A refusal ("0", but for the e-mail check's "no folio due") comes with
    // a client error status, anything else with 200.
    std::string post(const Endpoint& page, const Fields& fields) const {
        const auto answer = m_simulator.postRaw(page, fields);
        // Endpoints are compared by address, so this works only while callers pass the shared
        // Endpoints objects themselves. For the e-mail check, "0" is an ordinary answer and must
        // come with 200.
        if (answer.body == "0" && &page != &Endpoints::folioEmailCheck) {
            EXPECT_TRUE(answer.status >= 400 && answer.status < 500) << page.path << " " << answer.status;
        } else {
            EXPECT_EQ(answer.status, 200) << page.path;
        }
        return answer.body;
    }
    Array array(const std::string& text) const {
        const auto parsed = JSONValue(text);
        // On text that is not a JSON array, the failure is recorded but the test goes on with zero
        // records; only the first 80 characters are shown.
        if (!parsed || !parsed->asArray()) {
            ADD_FAILURE() << "no array: " << text.substr(0, 80);
            return {};
        }
        return parsed->toArray();
    }
    // Returns the records changed strictly after the stamp. With "0", the demo's records come back
    // in full, and an unknown location gives an empty list with status 200.
    Array list(const std::string& since, const std::string& location = hotel) const {
        return array(post(Endpoints::checkOutList,
                          {FormField::text("UDID", device), FormField::text("location", location),
                           FormField::text("UpdateTime", since)}));
    }
    Array download(HostRole role, std::string_view path) const {
        // A failed download is reported and read as an empty array.
        const auto answer = m_simulator.connection().download(role, path);
        EXPECT_TRUE(answer.ok()) << path;
        return array(answer.ok() ? answer.value().data : std::string());
    }
    // Takes the largest UpdateTime as text, or "0" for an empty list. For example, stamps 100 and
    // 250 give "250", and list("250") then holds only what changed later.
    static std::string newestStamp(const Array& records) {
        std::int64_t newest = 0;
        for (const Value& record : records) {
            newest = std::max(newest, numberIn(record["UpdateTime"]));
        }
        return std::to_string(newest);
    }
    // Makes a request at the front desk and hands back its record as the board's next poll brings it.
    Dictionary request(const Endpoint& page, const std::string& lastName, const std::string& room,
                       const char* autoEmail = "1") {
        // The stamp is taken before the post, so the next poll from it brings back only the new
        // record, provided nothing else changes in between.
        const std::string stamp = newestStamp(list("0"));
        Fields fields{FormField::text("location", hotel), FormField::text("UDID", device),
                      FormField::text("LastName", lastName), FormField::text("RoomNumber", room)};
        // Only the express check-out form carries AutoEmail. A room-bill request sends just
        // location, device, name and room.
        if (&page == &Endpoints::expressCheckOut) {
            fields.push_back(FormField::text("AutoEmail", autoEmail));
        }
        EXPECT_EQ(post(page, fields), "1");
        return single(stamp);
    }
    // The one record changed after the stamp.
    Dictionary single(const std::string& stamp) const {
        const Array changed = list(stamp);
        // No record or several records count as a failure. The empty Dictionary returned then
        // reads as "" for every key.
        if (changed.size() != 1 || !changed[0].asDictionary()) {
            ADD_FAILURE() << changed.size() << " records changed after " << stamp;
            return {};
        }
        return changed[0].toDictionary();
    }
    // Scans the full list instead of polling from a stamp, so the record is found even when other
    // records changed at the same time.
    Dictionary current(const Dictionary& record) const {
        for (const Value& held : list("0")) {
            if (textIn(held["ID"]) == textIn(record["ID"])) {
                return held.toDictionary();
            }
        }
        ADD_FAILURE() << "no record " << textIn(record["ID"]);
        return {};
    }
    std::string answer(const Dictionary& record, const std::string& type, const std::string& code,
                       const std::string& charges, const std::string& balance,
                       const std::string& location = hotel) const {
        // The code's field depends on the type: "RoomBill" sends RoomBillStatus, and any other
        // type, even an unknown one such as "Refund", sends CheckoutStatus. For example,
        // answer(made, "CheckOut", "NG", "", "") posts CheckoutStatus=NG with empty XI and XB.
        return post(Endpoints::checkOutAnswer,
                    {FormField::text("ID", textIn(record["ID"])), FormField::text("location", location),
                     FormField::text("RequestType", type),
                     FormField::text(type == "RoomBill" ? "RoomBillStatus" : "CheckoutStatus", code),
                     FormField::text("XI", charges), FormField::text("XB", balance)});
    }
    std::string emailCheck(const std::string& id) const {
        return post(Endpoints::folioEmailCheck, {FormField::text("ID", id)});
    }
    Fields folioFields(const Dictionary& record, const std::string& pdf, const std::string& toAddress) const {
        // The PDF goes as a file part named theFile. The subject and file name are fixed apart
        // from the last name, and the folio list is later checked against them.
        return {FormField::text("UDID", device), FormField::text("ID", textIn(record["ID"])),
                FormField::text("Subject", textIn(record["LastName"]) + " Conf#134542"),
                FormField::text("toAddress", toAddress),
                FormField::file("theFile", "guest_folio134542.pdf", pdf)};
    }
    Fields failureFields(const Dictionary& record, const std::string& first, const std::string& last) const {
        // Room and e-mail are copied from the record itself, so a report carries what the board
        // holds for that ID.
        return {FormField::text("A888", device),
                FormField::text("firstname", first),
                FormField::text("lastname", last),
                FormField::text("room", textIn(record["RoomNumber"])),
                FormField::text("email", textIn(record["A0"])),
                FormField::text("ipademail", "lobby@hotel.example"),
                FormField::text("vip", "0"),
                FormField::text("checkoutOnly", "0"),
                FormField::text("emailOnFile", "0"),
                FormField::text("location", hotel),
                FormField::text("ID", textIn(record["ID"])),
                FormField::text("ReservtionNumber", "1111111111")};
    }

    // 1250 + 499 = 1749, the balance given on the next line, so charges and balance agree in the
    // same way the demo's OK records are checked to agree.
    const std::string charges = DemoCheckOuts::chargesText(
        "907", {{"Main Bar", 1250, 1'765'000'000}, {"Gift Shop", 499, 1'765'003'600}});
    const std::string balance = DemoCheckOuts::balanceText("907", 1749, 1'765'010'000);
    test::RunningSimulator m_simulator;
};

} // namespace

TEST_F(CheckOutPagesTest, TheListCarriesTheDemoRecordsInEveryStateWithTheBoardsKeys) {
    const Array records = list("0");
    // The demo requests are built for the current time, so the count is taken at the same moment
    // as the list.
    ASSERT_EQ(records.size(), DemoCheckOuts::requests(UnixTime::now()).size());
    std::set<std::string> states;
    std::set<std::string> codes;
    for (const Value& record : records) {
        ASSERT_TRUE(record.asDictionary());
        const Dictionary& fields = record.toDictionary();
        std::vector<std::string> keys;
        // The comparison with the unsorted recordKeys works only because Dictionary keeps the
        // answer's key order; it checks the order, not just the set of keys.
        for (const auto& [key, value] : fields) {
            keys.push_back(key);
            EXPECT_TRUE(value.isString()) << key;
        }
        EXPECT_EQ(keys, recordKeys) << "the board builds its record in this order";
        states.insert(textIn(record["Status"]));
        // A CheckOut record's code is its CheckoutStatus, and any other type's code is its
        // RoomBillStatus.
        const std::string code =
            textIn(record[textIn(record["RequestType"]) == "CheckOut" ? "CheckoutStatus" : "RoomBillStatus"]);
        codes.insert(code);
        // The code is empty exactly when Status is not "2". Status "0" with "" passes, while
        // Status "2" with "" fails.
        EXPECT_EQ(code.empty(), textIn(record["Status"]) != "2") << "only answered records carry a code";
        // For OK answers, XI and XB must both parse as arrays. The BI values are summed and must
        // equal the first XB entry's BA; a BI without an integer adds -1 and breaks the match.
        if (code == "OK") {
            const auto items = JSONValue(textIn(record["XI"]));
            const auto balanceRecord = JSONValue(textIn(record["XB"]));
            ASSERT_TRUE(items && items->isArray() && balanceRecord && balanceRecord->isArray());
            std::int64_t total = 0;
            for (const Value& item : items->toArray()) {
                EXPECT_EQ(textIn(item["FD"]), "Y");
                total += numberIn(item["BI"]);
            }
            EXPECT_EQ(numberIn(balanceRecord->toArray().at(0)["BA"]), total);
            EXPECT_EQ(textIn(balanceRecord->toArray().at(0)["G#"]), DemoCheckOuts::confirmationNumber);
        }
    }
    // The demo must cover these five states and, below, all five codes plus the empty code of
    // unanswered records.
    EXPECT_EQ(states, (std::set<std::string>{"0", "1", "2", "3", "5"}));
    EXPECT_EQ(codes, (std::set<std::string>{"", "OK", "NG", "UR", "FX", "CD"}));
}

TEST_F(CheckOutPagesTest, TheListHoldsOnlyWhatChangedAfterTheStamp) {
    const std::string stamp = newestStamp(list("0"));
    // The list holds changes strictly after the stamp, so polling from the newest stamp brings
    // nothing.
    EXPECT_EQ(list(stamp), Array{});
    const Dictionary made = request(Endpoints::expressCheckOut, "Smétana, Léa", "512");
    EXPECT_EQ(textIn(made["LastName"]), "Smétana, Léa");
    EXPECT_EQ(textIn(made["Status"]), "0");
    EXPECT_EQ(textIn(made["AutoEmail"]), "1");
    EXPECT_EQ(textIn(made["A0"]), FrontDeskPages::guestAddress("512"));
    EXPECT_EQ(textIn(made["XI"]), "");
    EXPECT_EQ(textIn(made["AutoEmailUpdateTime"]), "0");
    EXPECT_EQ(textIn(made["ErrorUpdateTime"]), "0");
    // A new record's stamp must be greater than the newest stamp in the list before it.
    EXPECT_GT(numberIn(made["UpdateTime"]), std::stoll(stamp)) << "a change goes above every stamp given";

    // An answer in the same second as the request still comes after the request's stamp.
    const std::string madeStamp = textIn(made["UpdateTime"]);
    // The answer may come in the same second as the request, yet polling from the request's stamp
    // must still bring it back.
    ASSERT_EQ(answer(made, "CheckOut", "NG", "", ""), "1");
    EXPECT_EQ(textIn(single(madeStamp)["CheckoutStatus"]), "NG");

    // Refused stamps: empty, letters, a negative, a leading space, an exponent, and a 20-digit
    // number that is beyond any int64. postRaw is used because post would expect 200 for a body
    // other than "0".
    for (const char* malformed : {"", "abc", "-1", " 7", "1e3", "99999999999999999999"}) {
        const auto refused = m_simulator.postRaw(
            Endpoints::checkOutList, {FormField::text("UDID", device), FormField::text("location", hotel),
                                      FormField::text("UpdateTime", malformed)});
        EXPECT_EQ(refused.status, 400) << malformed;
        EXPECT_EQ(refused.body, "[]") << malformed;
    }
    // An unknown location is not refused; it just holds nothing.
    EXPECT_EQ(list("0", "No-Such-Hotel"), Array{});
}

TEST_F(CheckOutPagesTest, AnExpressCheckOutMovesFromTheFrontDeskToTheMailedFolioAndThePrintedReceipt) {
    const Dictionary made = request(Endpoints::expressCheckOut, "Lindqvist", "907");
    const std::string id = textIn(made["ID"]);
    // Before the answer, the check says "0"; post makes no status check for this page.
    EXPECT_EQ(emailCheck(id), "0") << "not answered yet";

    ASSERT_EQ(answer(made, "CheckOut", "OK", charges, balance), "1");
    // Polling from the request's own stamp shows the answered state of the same record.
    const Dictionary answered = single(textIn(made["UpdateTime"]));
    EXPECT_EQ(textIn(answered["Status"]), "2");
    EXPECT_EQ(textIn(answered["CheckoutStatus"]), "OK");
    EXPECT_EQ(textIn(answered["RoomBillStatus"]), "");
    EXPECT_EQ(JSONValue(textIn(answered["XI"])), JSONValue(charges));
    EXPECT_EQ(JSONValue(textIn(answered["XB"])), JSONValue(balance));
    // A second answer to a request that already has one is refused.
    EXPECT_EQ(answer(made, "CheckOut", "OK", charges, balance), "0") << "answered once";

    EXPECT_EQ(emailCheck(id), "1");
    const std::string pdf = samplePdf();
    EXPECT_EQ(post(Endpoints::folioMail, folioFields(answered, pdf, textIn(answered["A0"]))), "1");
    const Dictionary mailed = single(textIn(answered["UpdateTime"]));
    // The mail stamp leaves "0", and that change is what brings the record back in the poll after
    // the answer's stamp.
    EXPECT_NE(textIn(mailed["AutoEmailUpdateTime"]), "0");
    EXPECT_EQ(emailCheck(id), "0") << "mailed once";

    const Array folios = download(HostRole::CheckOutHost, FolioPages::listPath);
    // This is the only folio mailed in this test's simulator, so the list holds exactly one entry.
    ASSERT_EQ(folios.size(), 1u);
    EXPECT_EQ(textIn(folios[0]["ID"]), id);
    EXPECT_EQ(textIn(folios[0]["Subject"]), "Lindqvist Conf#134542");
    EXPECT_EQ(textIn(folios[0]["toAddress"]), FrontDeskPages::guestAddress("907"));
    EXPECT_EQ(textIn(folios[0]["fileName"]), "guest_folio134542.pdf");
    EXPECT_EQ(numberIn(folios[0]["size"]), static_cast<std::int64_t>(pdf.size()));
    // The lowercase "id" is the stored folio's own key, distinct from the request's "ID". The
    // download must return the 273 bytes unchanged.
    const auto kept = m_simulator.connection().download(
        HostRole::CheckOutHost, std::string(FolioPages::listPath) + "/" + textIn(folios[0]["id"]));
    ASSERT_TRUE(kept.ok());
    EXPECT_EQ(kept.value().data, pdf);
    // An id the folio list does not hold does not download.
    EXPECT_FALSE(m_simulator.connection()
                     .download(HostRole::CheckOutHost, std::string(FolioPages::listPath) + "/999")
                     .ok());

    // The receipt's print goes to the print service's second upload page, kept with the first one's.
    const std::string path = "/tmp/hallwise/receipt" + id + ".pdf";
    EXPECT_EQ(
        post(Endpoints::receiptPrint, {FormField::text("UID", device), FormField::file("myFile", path, pdf)}),
        "1");
    const Array uploads = download(HostRole::PrintServiceHost, "/page2/uploads");
    // Uploads are listed in order, so this print is the last entry.
    ASSERT_FALSE(uploads.empty());
    EXPECT_EQ(textIn(uploads.back()["name"]), path) << "named by the full path the kiosk gives";
}

TEST_F(CheckOutPagesTest, AFailedCheckOutIsReportedToTheDeskOnce) {
    const Dictionary made = request(Endpoints::expressCheckOut, "Dubois, Claire", "1219");
    // Before an answer, a failure report is refused.
    EXPECT_EQ(post(Endpoints::failedCheckOutReport, failureFields(made, "Claire", "Dubois")), "0")
        << "not answered yet";
    ASSERT_EQ(answer(made, "CheckOut", "CD", "", ""), "1");
    // current() is used here because the answer gave the record a new UpdateTime, which the next
    // poll starts from.
    const Dictionary failed = current(made);
    EXPECT_EQ(emailCheck(textIn(made["ID"])), "0") << "a failed check-out has no folio";
    EXPECT_EQ(post(Endpoints::failedCheckOutReport, failureFields(failed, "Claire", "Dubois")), "1");
    // A taken report sets ErrorUpdateTime, and that change surfaces in the poll after the
    // failure's stamp.
    EXPECT_NE(textIn(single(textIn(failed["UpdateTime"]))["ErrorUpdateTime"]), "0");
    // A second report for the same record is refused.
    EXPECT_EQ(post(Endpoints::failedCheckOutReport, failureFields(failed, "Claire", "Dubois")), "0");

    const Array reports = download(HostRole::PropertyServer, CheckOutPages::failuresPath);
    // Only the one report that was taken is kept on the property server.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(textIn(reports[0]["ID"]), textIn(made["ID"]));
    EXPECT_EQ(textIn(reports[0]["firstname"]), "Claire");
    EXPECT_EQ(textIn(reports[0]["lastname"]), "Dubois");
    EXPECT_EQ(textIn(reports[0]["room"]), "1219");
    EXPECT_EQ(textIn(reports[0]["ReservtionNumber"]), "1111111111");

    const Dictionary succeeded = request(Endpoints::expressCheckOut, "Lindqvist", "907");
    ASSERT_EQ(answer(succeeded, "CheckOut", "OK", charges, balance), "1");
    EXPECT_EQ(post(Endpoints::failedCheckOutReport, failureFields(succeeded, "", "Lindqvist")), "0")
        << "a successful check-out is no failure";
}

TEST_F(CheckOutPagesTest, ASignedRoomBillChecksTheGuestOutOfTheRoom) {
    const std::int64_t now = UnixTime::now();
    const auto departures = DemoDepartures::departures(now);
    // The room-bill request must name a guest whose departure is still open, so the first one not
    // checked out is used.
    const auto staying = std::find_if(departures.begin(), departures.end(),
                                      [](const Departure& departure) { return !departure.checkedOut; });
    ASSERT_NE(staying, departures.end());
    const Dictionary made = request(Endpoints::roomBillRequest, staying->lastName, staying->roomNumber);
    const Fields change{FormField::text("location", hotel), FormField::text("UDID", device),
                        FormField::text("ID", textIn(made["ID"]))};
    // With no bill answered yet, the room-bill check-out is refused.
    EXPECT_EQ(post(Endpoints::roomBillCheckOut, change), "0") << "no bill to sign yet";
    // A RoomBill answer sets RoomBillStatus and leaves CheckoutStatus empty.
    ASSERT_EQ(answer(made, "RoomBill", "OK", charges, balance), "1");
    const Dictionary billed = current(made);
    EXPECT_EQ(textIn(billed["RoomBillStatus"]), "OK");
    EXPECT_EQ(textIn(billed["CheckoutStatus"]), "");

    const auto departuresSince = [this](std::int64_t stamp) {
        // The departure list spells its site field "Location", unlike the check-out pages'
        // "location".
        return array(post(Endpoints::departureList, {FormField::text("Location", hotel),
                                                     FormField::text("UpdateTime", std::to_string(stamp))}));
    };
    // The departure stamp taken before the check-out marks where the changed departures begin.
    const std::string newestDeparture = newestStamp(departuresSince(0));
    EXPECT_EQ(post(Endpoints::roomBillCheckOut,
                   {FormField::text("location", "No-Such-Hotel"), FormField::text("UDID", device),
                    FormField::text("ID", textIn(made["ID"]))}),
              "0");
    // After a refused try from another site, the right site's check-out is still taken.
    EXPECT_EQ(post(Endpoints::roomBillCheckOut, change), "1");
    EXPECT_EQ(textIn(single(textIn(billed["UpdateTime"]))["CT"]), "Checked out at the kiosk");
    const Array changedDepartures = departuresSince(std::stoll(newestDeparture));
    ASSERT_FALSE(changedDepartures.empty());
    // Every departure changed since that stamp must be this guest's room, now flagged "1".
    for (const Value& departure : changedDepartures) {
        EXPECT_EQ(textIn(departure["RoomNumber"]), staying->roomNumber);
        EXPECT_EQ(textIn(departure["CheckoutFlag"]), "1");
    }
    // Checking out the same record a second time is refused.
    EXPECT_EQ(post(Endpoints::roomBillCheckOut, change), "0") << "checked out once";
}

TEST_F(CheckOutPagesTest, AnswersThatDoNotFitTheRequestAreRefusedAndChangeNothing) {
    const Dictionary made = request(Endpoints::expressCheckOut, "Rossi", "506");
    const struct {
        const char* name;
        std::string type;
        std::string code;
        std::string charges;
        std::string balance;
        std::string location;
    } refused[] = {
        {"another request type", "RoomBill", "OK", charges, balance, hotel},
        {"an unknown type", "Refund", "OK", charges, balance, hotel},
        {"an unknown code", "CheckOut", "MAYBE", "", "", hotel},
        {"a lower-case code", "CheckOut", "ok", charges, balance, hotel},
        {"a success without a balance", "CheckOut", "OK", charges, "", hotel},
        {"a failure with charges", "CheckOut", "NG", charges, "", hotel},
        {"charges that are not JSON", "CheckOut", "OK", "[{\"BI\":", balance, hotel},
        {"charges that are not a list", "CheckOut", "OK", "{\"BI\":\"100\"}", balance, hotel},
        {"a balance that is not a list", "CheckOut", "OK", charges, "\"1749\"", hotel},
        {"charges above the limit", "CheckOut", "OK",
         "[\"" + std::string(CheckOutPages::longestCharges, 'x') + "\"]", balance, hotel},
        {"another hotel", "CheckOut", "OK", charges, balance, "No-Such-Hotel"},
    };
    // Each refusal is checked against the same open request, so a wrongly taken answer would also
    // make every later case fail as answered once.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(answer(made, c.type, c.code, c.charges, c.balance, c.location), "0");
    }
    // The record with ID 999999 inserted, which the server does not hold.
    Dictionary unknown = made;
    unknown.insert("ID", Value("999999"));
    EXPECT_EQ(answer(unknown, "CheckOut", "OK", charges, balance), "0");
    // Nothing changed after the request's stamp, so every one of the refusals above left it
    // untouched.
    EXPECT_EQ(list(textIn(made["UpdateTime"])), Array{}) << "the request is still unanswered";
    // The still-open request then takes a valid answer: FX with an empty charges list and a zero
    // balance.
    EXPECT_EQ(answer(made, "CheckOut", "FX", "[]", DemoCheckOuts::balanceText("506", 0, UnixTime::now())),
              "1");
}

TEST_F(CheckOutPagesTest, OnlyAnAnsweredCheckOutThatAskedForItsFolioPassesTheEmailCheck) {
    // AutoEmail "0" means the check-out asked for no folio.
    const Dictionary withoutMail = request(Endpoints::expressCheckOut, "Weiß", "318", "0");
    ASSERT_EQ(answer(withoutMail, "CheckOut", "OK", charges, balance), "1");
    const Dictionary roomBill = request(Endpoints::roomBillRequest, "Nakamura", "1102");
    ASSERT_EQ(answer(roomBill, "RoomBill", "OK", charges, balance), "1");
    const Dictionary failed = request(Endpoints::expressCheckOut, "Smythe", "733");
    ASSERT_EQ(answer(failed, "CheckOut", "UR", "", ""), "1");
    // An express check-out that asked for no mail, a room bill, and a failed check-out all fail
    // the e-mail check even once answered.
    for (const Dictionary* record : {&withoutMail, &roomBill, &failed}) {
        SCOPED_TRACE(textIn((*record)["LastName"]));
        EXPECT_EQ(emailCheck(textIn((*record)["ID"])), "0");
    }
    // IDs that are empty, not numbers, unknown or negative are all answered "0".
    for (const char* id : {"", "abc", "999999", "-1"}) {
        EXPECT_EQ(emailCheck(id), "0") << id;
    }
}

TEST_F(CheckOutPagesTest, FolioMailsWithoutARequestAnAddressOrAPdfAreRefused) {
    const Dictionary made = request(Endpoints::expressCheckOut, "Lindqvist", "907");
    const std::string address = textIn(made["A0"]);
    Dictionary unknown = made;
    unknown.insert("ID", Value("999999"));
    const struct {
        const char* name;
        Fields fields;
    } refused[] = {
        {"bytes that are no PDF", folioFields(made, "<html>folio</html>", address)},
        {"no address", folioFields(made, samplePdf(), "")},
        {"an address without @", folioFields(made, samplePdf(), "front desk")},
        {"an unknown request", folioFields(unknown, samplePdf(), address)},
        {"the PDF as a text field",
         {FormField::text("UDID", device), FormField::text("ID", textIn(made["ID"])),
          FormField::text("Subject", "x"), FormField::text("toAddress", address),
          FormField::text("theFile", samplePdf())}},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(post(Endpoints::folioMail, c.fields), "0");
    }
    // No refused mail left a folio behind.
    EXPECT_EQ(download(HostRole::CheckOutHost, FolioPages::listPath), Array{});
}

TEST_F(CheckOutPagesTest, AFolioAboveTheSizeLimitIsRefusedWithItsStatus) {
    ServicesOptions options;
    // The limit is in bytes; the folio below is 9 + 1000 = 1009 bytes of file data alone, over the
    // limit.
    options.uploadLimit = 1000;
    // Restarts the simulator that SetUp began, this time with the limit.
    start(options);
    const Dictionary made = request(Endpoints::expressCheckOut, "Lindqvist", "907");
    const std::string large = "%PDF-1.4\n" + std::string(1000, 'x');
    // connection().post reports a status outside success as a failure, which is why the kind is
    // checked and not the body.
    const auto answer =
        m_simulator.connection().post(Endpoints::folioMail, folioFields(made, large, "a@b.example"));
    ASSERT_FALSE(answer.ok());
    EXPECT_EQ(answer.failure().kind, TransportErrorKind::HttpError);
    EXPECT_EQ(download(HostRole::CheckOutHost, FolioPages::listPath), Array{});
}

TEST_F(CheckOutPagesTest, ListsStayWithinTheirBudgetAndTheNextPollFromTheNewestStampBringsTheRest) {
    // The brackets and quotes add 4 bytes, so each charges text is exactly longestCharges bytes,
    // the largest an answer can take.
    const std::string bulky = "[\"" + std::string(CheckOutPages::longestCharges - 4, 'x') + "\"]";
    std::vector<Dictionary> made;
    for (const char* room : {"601", "602", "603", "604", "605"}) {
        made.push_back(request(Endpoints::expressCheckOut, "Okafor", room));
    }
    std::set<std::string> answered;
    for (const Dictionary& record : made) {
        ASSERT_EQ(answer(record, "CheckOut", "OK", bulky, balance), "1");
        answered.insert(textIn(record["ID"]));
    }
    // Poll as the board does: from the newest stamp it holds, until nothing new comes.
    std::map<std::string, std::size_t> chargesById;
    std::int64_t stamp = 0;
    int polls = 0;
    // At most ten polls; a list that never empties ends the loop there and then fails the checks
    // below.
    for (; polls < 10; ++polls) {
        const auto answer = m_simulator.postRaw(
            Endpoints::checkOutList, {FormField::text("UDID", device), FormField::text("location", hotel),
                                      FormField::text("UpdateTime", std::to_string(stamp))});
        ASSERT_EQ(answer.status, 200);
        EXPECT_LE(answer.body.size(), ListAnswer::largestAnswer);
        // Each answer must fit both the list's own budget and the size the kiosk reads.
        ASSERT_LT(answer.body.size(), AnswerLimits::boardList) << "an answer the kiosk reads";
        const Array records = array(answer.body);
        if (records.empty()) {
            break;
        }
        for (const Value& record : records) {
            chargesById[textIn(record["ID"])] = textIn(record["XI"]).size();
            // As the board does, the next poll starts from the largest stamp received; records
            // with no integer stamp count as 0.
            stamp = std::max(stamp, record["UpdateTime"].integer().value_or(0));
        }
    }
    // polls counts only the non-empty answers, because the empty one breaks out before the
    // increment; at least two means the five records were split.
    EXPECT_GE(polls, 2) << "five answers of 1 MiB charges do not fit one list";
    for (const std::string& id : answered) {
        // The map keeps each record's last charges size, so a record that was cut short or never
        // listed shows a wrong size or 0.
        EXPECT_EQ(chargesById[id], bulky.size()) << id;
    }
}

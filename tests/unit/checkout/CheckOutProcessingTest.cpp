/*
 * Tests the check-out processing that answers new check-out requests with invented outcomes when
 * the CheckOutAutoAnswer setting is "1". It also mails a folio once the e-mail check page answers
 * exactly "1", and reports failed check-outs to the error page. Records are built through
 * CheckOutBoardList::recordOf from a Request of defaults, so each test sets only the fields it
 * cares about. Random draws come from a script that also records every bound asked, so tests
 * choose outcomes by the values they queue. The receipt writer is a fake with fixed bytes. A post
 * in flight blocks further posts until its answer is handled.
 */
#include "checkout/CheckOutProcessing.h"

#include "BadAnswers.h"
#include "ScreenFixture.h"
#include "SentForm.h"
#include "TestValues.h"
#include "checkout/CheckOutBoardList.h"
#include "checkout/ReceiptWriter.h"
#include "forms/MultipartForm.h"
#include "settings/SettingsStore.h"
#include "json/JsonConvenience.h"

#include <gtest/gtest.h>

#include <ctime>
#include <deque>
#include <mutex>

namespace hallwise {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// The defaults describe a new (status 0) check-out with no status code, charges or balance, an
// e-mail address, auto-email off, and never mailed or reported. Designated initializers override
// single fields per test.
struct Request {
    const char* id = "41";
    const char* inputTime = "1704060000";
    const char* status = "0";
    const char* type = "CheckOut";
    const char* name = "Lee, Ann";
    const char* code = "";
    std::string charges = "";
    std::string balance = "";
    const char* email = "ann@example.com";
    const char* autoEmail = "0";
    const char* mailed = "0";
    const char* reported = "0";
};

// The code goes into RoomBillStatus for a room bill and into CheckoutStatus otherwise, leaving the
// other empty, matching the field the answer post is checked under.
Value record(const Request& r) {
    const bool roomBill = std::string_view(r.type) == "RoomBill";
    return CheckOutBoardList::recordOf(Value(Dictionary{{"ID", Value(r.id)},
                                                        {"InputTime", Value(r.inputTime)},
                                                        {"RoomNumber", Value("512")},
                                                        {"LastName", Value(r.name)},
                                                        {"RequestType", Value(r.type)},
                                                        {"Status", Value(r.status)},
                                                        {"XI", Value(r.charges)},
                                                        {"XB", Value(r.balance)},
                                                        {"RoomBillStatus", Value(roomBill ? r.code : "")},
                                                        {"CheckoutStatus", Value(roomBill ? "" : r.code)},
                                                        {"UpdateTime", Value("1704066000")},
                                                        {"CT", Value("")},
                                                        {"A0", Value(r.email)},
                                                        {"AutoEmail", Value(r.autoEmail)},
                                                        {"AutoEmailUpdateTime", Value(r.mailed)},
                                                        {"ErrorUpdateTime", Value(r.reported)}}));
}

// Wraps the record the way the board list holds it, as a shared const value, with every other
// member left at its default.
BoardRecord held(const Request& r) {
    BoardRecord shown;
    shown.value = std::make_shared<const Value>(record(r));
    return shown;
}

// Its G# is the confirmation number seen in folio subjects, in attachment names and in
// ReservtionNumber. Its BA of "0" counts as nothing owed.
const std::string balance = R"([{"RN":"512","G#":"880042","BA":"0","DA":"240101","TI":"101500"}])";

// Hands out fixed bytes and remembers what it drew.
class FakeReceiptWriter : public ReceiptWriter {
public:
    // The write may run on a background post, so the mutex guards the log. The fixed bytes
    // returned are what the folio post attaches.
    QByteArray write(const Value& record, Layout layout, const QString& propertyName) const override {
        std::lock_guard lock(m_mutex);
        drawn.push_back({record, layout, propertyName});
        return QByteArrayLiteral("%PDF-1.4 folio");
    }
    struct Drawn {
        Value record;
        Layout layout;
        QString property;
    };
    // Mutable so the const write can record each drawing.
    mutable std::vector<Drawn> drawn;

private:
    mutable std::mutex m_mutex;
};

// Random numbers from a script, then 0.
struct ScriptedRandom {
    std::deque<std::uint32_t> values;
    std::vector<std::uint32_t> bounds;
    // Each bound is recorded before answering, so tests can check which ranges were drawn from.
    // Once the script is spent, every draw is 0.
    std::uint32_t operator()(std::uint32_t bound) {
        bounds.push_back(bound);
        if (values.empty())
            return 0;
        const std::uint32_t value = values.front();
        values.pop_front();
        return value;
    }
};

struct CheckOutProcessingTest : ::testing::Test, test::ScreenFixture {
    CheckOutProcessingTest() {
        dispatcher.setInline(true);
        // Setting TZ and calling tzset fixes the zone, so the dates and times in generated charges
        // do not depend on the machine.
        qputenv("TZ", "UTC");
        tzset();
        settings.setObject(Value("Zede-Dezur-001"), "MenuName");
        // Answers are on by default here; the setting test removes or changes it per case.
        settings.setObject(Value("1"), "CheckOutAutoAnswer");
    }

    // Decodes the body of the request at that index into ordered name/value pairs, or an empty
    // list if it cannot be decoded.
    Fields form(std::size_t index) const {
        return test::sentForm(*transport.requests().at(index).body).value_or(Fields());
    }
    static std::string field(const Fields& fields, const std::string& name) {
        for (const auto& [key, value] : fields) {
            if (key == name)
                return value;
        }
        // A sentinel no real field carries, so a missing field is never mistaken for an empty one.
        return "(absent)";
    }
    std::vector<std::string> urls() const {
        std::vector<std::string> sent;
        for (const TransportRequest& request : transport.requests())
            sent.push_back(request.url);
        return sent;
    }

    ScriptedRandom random;
    FakeReceiptWriter writer;
    // The lambda forwards to the fixture member, so tests can refill random.values between calls.
    CheckOutProcessing processing{{context, &writer, [this](std::uint32_t bound) { return random(bound); }}};
};

TEST_F(CheckOutProcessingTest, OnePollAnswersOnlyTheNewestNewRequest) {
    const std::string charges = R"([{"FD":"Y","BI":"100","DA":"240101","TI":"1","DC":"1","BD":"x"}])";
    // Id 3 already has status 2. Of the two new requests, only id 2, listed first, gets an answer,
    // and id 1 gets none.
    const std::vector<BoardRecord> list{
        held({.id = "3", .status = "2", .code = "OK"}),
        held({.id = "2", .status = "0", .charges = charges, .balance = balance}),
        held({.id = "1", .status = "0"})};
    transport.queueAnswer(200, "1");
    processing.answerNewest(list);
    ASSERT_EQ(transport.requestCount(), 1u);
    EXPECT_EQ(transport.lastRequest().url, "https://servicehost.example/site/mid_input.php");
    EXPECT_EQ(form(0), (Fields{{"ID", "2"},
                               {"location", "Zede-Dezur-001"},
                               {"RequestType", "CheckOut"},
                               {"CheckoutStatus", "OK"},
                               {"XI", charges},
                               {"XB", balance}}))
        << "a request that carries its charges and balance is answered with them";
}

TEST_F(CheckOutProcessingTest, ARequestWithABalanceSucceedsWhateverTheDigit) {
    // With charges and a balance present, every digit from 0 to 9 gives OK and sends the charges
    // and balance back unchanged.
    for (std::uint32_t digit = 0; digit < 10; ++digit) {
        SCOPED_TRACE(digit);
        random.values = {digit};
        const std::string charges = R"([{"FD":"Y","BI":"100","DA":"240101","TI":"1","DC":"1","BD":"x"}])";
        processing.answerNewest({held({.charges = charges, .balance = balance})});
        const Fields sent = form(transport.requestCount() - 1);
        EXPECT_EQ(field(sent, "CheckoutStatus"), "OK");
        EXPECT_EQ(field(sent, "XI"), charges);
        EXPECT_EQ(field(sent, "XB"), balance);
    }
}

TEST_F(CheckOutProcessingTest, TheDigitDecidesAndAFailureCarriesACodeAndNothingElse) {
    struct Case {
        const char* type;
        std::uint32_t digit;
        std::uint32_t codeDraw;
        const char* code;
    };
    // Without charges, digits 6 and 9 both fail, and the second draw picks the code. For a
    // check-out, draws 0 to 3 give NG, CD, FX and UR; for a room bill, 0 and 1 give NG and UR.
    const Case cases[] = {{"CheckOut", 6, 0, "NG"}, {"CheckOut", 9, 1, "CD"}, {"CheckOut", 6, 2, "FX"},
                          {"CheckOut", 9, 3, "UR"}, {"RoomBill", 6, 0, "NG"}, {"RoomBill", 9, 1, "UR"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.code);
        random.values = {c.digit, c.codeDraw};
        processing.answerNewest({held({.type = c.type})});
        const Fields sent = form(transport.requestCount() - 1);
        EXPECT_EQ(field(sent, "RequestType"), c.type);
        EXPECT_EQ(field(sent, std::string_view(c.type) == "RoomBill" ? "RoomBillStatus" : "CheckoutStatus"),
                  c.code);
        EXPECT_EQ(field(sent, "XI"), "");
        EXPECT_EQ(field(sent, "XB"), "");
    }
    // bounds[1] is the first case's code draw. The last bound, 10, is the additional-account draw
    // the final room bill makes after its code.
    EXPECT_EQ(random.bounds[1], 4u) << "four check-out failures";
    EXPECT_EQ(random.bounds.back(), 10u) << "the room bill's additional account chance";
}

TEST_F(CheckOutProcessingTest, GeneratedChargesHoldTwoToElevenItemsAndTheBalanceTheirTotal) {
    struct Case {
        const char* name;
        std::uint32_t draw; // every draw gives the bound less this
        std::size_t items;
        std::int64_t firstCents;
    };
    // A draw of 0 makes every draw zero, giving 2 items; a draw of 1 makes every draw bound - 1,
    // giving 11 items and larger amounts.
    const Case cases[] = {{"smallest draws", 0, 2, 199}, {"largest draws", 1, 11, 2198}};
    const QDateTime now = scheduler.currentDateTime();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckOutAnswers answers([&](std::uint32_t bound) { return c.draw == 0 ? 0 : bound - 1; });
        const CheckOutAnswers::Charges charges = answers.generatedCharges("512", now);
        const Value items = test::json(charges.items);
        ASSERT_EQ(items.toArray().size(), c.items);
        std::int64_t total = 0;
        for (const Value& item : items.toArray()) {
            std::vector<std::string> keys;
            for (const auto& [key, value] : item.toDictionary()) {
                keys.push_back(key);
                EXPECT_TRUE(value.isString());
            }
            // Every item carries these nine keys in this order, each with a string value.
            EXPECT_EQ(keys, (std::vector<std::string>{"RN", "G#", "F#", "FD", "BD", "BI", "DC", "DA", "TI"}));
            EXPECT_EQ(item["G#"], Value("134542"));
            EXPECT_EQ(item["FD"], Value("Y"));
            // Summing the cent strings gives the total that charges.sum and the generated balance
            // must both equal.
            total += std::stoll(item["BI"].toString());
        }
        const Value& first = items.toArray()[0];
        EXPECT_EQ(first["DA"], Value("231228")) << "3 days, 5 hours and 19 minutes before midnight";
        EXPECT_EQ(first["TI"], Value("184100"));
        EXPECT_EQ(first["BI"], Value(std::to_string(c.firstCents)));
        EXPECT_EQ(charges.sum, total);
        const Value balanceRecord =
            test::json(CheckOutAnswers::generatedBalance("512", charges.sum, now)).toArray()[0];
        EXPECT_EQ(balanceRecord["BA"], Value(std::to_string(total)));
        EXPECT_EQ(balanceRecord["DA"], Value("240101"));
        EXPECT_EQ(balanceRecord["TI"], Value("000000"));
    }
    // With every draw at its largest, the second item's amount, date, time and description are
    // fixed values the test can pin.
    CheckOutAnswers largest([](std::uint32_t bound) { return bound - 1; });
    const Value items = test::json(largest.generatedCharges("512", now).items);
    EXPECT_EQ(items.toArray()[1]["BI"], Value("2498"));
    EXPECT_EQ(items.toArray()[1]["DA"], Value("231229")) << "2 days, 9:29:39 back";
    EXPECT_EQ(items.toArray()[1]["TI"], Value("143021"));
    EXPECT_EQ(items.toArray()[1]["BD"], Value("Business Center - Computer"));
}

TEST_F(CheckOutProcessingTest, SomeRoomBillsOpenAnAdditionalAccount) {
    for (std::uint32_t chance = 0; chance < 10; ++chance) {
        SCOPED_TRACE(chance);
        // digit 6 fails; then the code; then the chance; then the name.
        random.values = {6, 0, chance, 35};
        const std::size_t before = transport.requestCount();
        processing.answerNewest({held({.type = "RoomBill"})});
        // Of the ten chances, only 5 and 8 open an account. The name draw of 35 then gives
        // LastName "Zero" on the second post.
        const bool opens = chance == 5 || chance == 8;
        ASSERT_EQ(transport.requestCount(), before + (opens ? 2 : 1));
        if (opens) {
            EXPECT_EQ(transport.lastRequest().url, "https://servicehost.example/site/roombill.php");
            EXPECT_EQ(form(before + 1), (Fields{{"location", "Zede-Dezur-001"},
                                                {"UDID", identity.getDeviceID()},
                                                {"LastName", "Zero"},
                                                {"RoomNumber", "512"}}));
        }
    }
}

// Off unless the setting says "1": a hotel that never sets it mails no guest invented charges.
TEST_F(CheckOutProcessingTest, OnlyTheSettingTurnsTheAnswersOn) {
    const struct {
        std::optional<const char*> setting;
        bool answers;
    } cases[] = {{std::nullopt, false}, {"1", true}, {"0", false}, {"off", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting.value_or("absent"));
        // Only the exact text "1" turns answers on; a missing setting, "0" and "off" all send
        // nothing.
        if (c.setting)
            settings.setObject(Value(*c.setting), "CheckOutAutoAnswer");
        else
            settings.removeObject("CheckOutAutoAnswer");
        const std::size_t before = transport.requestCount();
        processing.answerNewest({held({})});
        EXPECT_EQ(transport.requestCount() - before, c.answers ? 1u : 0u);
    }
}

TEST_F(CheckOutProcessingTest, AFolioAskedForIsMailedWhenThePropertyServerSaysExactlyOne) {
    // Due for mail: checked out OK, carrying a balance, auto-email asked for and never mailed.
    const Request due{.id = "41", .name = "Lee, Ann", .code = "OK", .balance = balance, .autoEmail = "1"};
    struct Case {
        const char* name;
        TransportResult check;
        bool mailed;
    };
    // The check answer must be status 200 with a body of exactly "1". A trailing space or line
    // break, "0", or status 500 each stop the mail.
    std::vector<Case> cases{{"1", HttpAnswer{200, {}, "1"}, true},
                            {"1 and a space", HttpAnswer{200, {}, "1 "}, false},
                            {"1 and a line break", HttpAnswer{200, {}, "1\n"}, false},
                            {"0", HttpAnswer{200, {}, "0"}, false},
                            {"1 with status 500", HttpAnswer{500, {}, "1"}, false}};
    // The names are kept by the cases: the table lives as long as they do.
    const std::vector<test::BadAnswer> badAnswers = test::badAnswers();
    for (const test::BadAnswer& bad : badAnswers)
        cases.push_back({bad.name.c_str(), bad.result, false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        transport.queueResult(c.check);
        if (c.mailed)
            transport.queueAnswer(200, "1");
        const std::size_t before = transport.requestCount();
        // Cleared per case so a size of 1 means this case drew the folio.
        writer.drawn.clear();
        processing.checkReceived({record(due)});
        // The check is sent whatever its answer. Only an exact "1" is followed by the mail post.
        ASSERT_GE(transport.requestCount(), before + 1);
        EXPECT_EQ(transport.requests()[before].url, "https://ipaddress.example/site/emailCheck.php");
        EXPECT_EQ(form(before), (Fields{{"ID", "41"}}));
        ASSERT_EQ(transport.requestCount(), before + (c.mailed ? 2 : 1));
        if (!c.mailed)
            continue;
        ASSERT_EQ(writer.drawn.size(), 1u);
        EXPECT_EQ(writer.drawn[0].layout, ReceiptWriter::Layout::Email);
        EXPECT_EQ(writer.drawn[0].property, "Zede-Dezur-001");
        EXPECT_EQ(writer.drawn[0].record, record(due));
        const TransportRequest mail = transport.lastRequest();
        // The subject is the guest name, then "Conf#" and the G#; the attachment is named
        // guest_folio, then the G#, then ".pdf".
        EXPECT_EQ(mail.url, "https://checkouthost.example/site/vexo/demo/send_folio.php");
        EXPECT_EQ(mail.body,
                  MultipartForm::encode(
                      {FormField::text("UDID", identity.getDeviceID()), FormField::text("ID", "41"),
                       FormField::text("Subject", "Lee, Ann Conf#880042"),
                       FormField::text("toAddress", "ann@example.com"),
                       FormField::file("theFile", "guest_folio880042.pdf", "%PDF-1.4 folio")},
                      FormStyle::Standard)
                      .body);
    }
}

TEST_F(CheckOutProcessingTest, OnlyARecordAskingForItsFolioIsChecked) {
    const struct {
        const char* name;
        Request request;
    } notDue[] = {
        {"no e-mail asked for", {.code = "OK", .autoEmail = "0"}},
        {"already mailed", {.code = "OK", .autoEmail = "1", .mailed = "1704066000"}},
        {"not checked out", {.code = "NG", .autoEmail = "1"}},
        {"no address", {.code = "OK", .email = "", .autoEmail = "1"}},
    };
    for (const auto& c : notDue) {
        SCOPED_TRACE(c.name);
        processing.checkReceived({record(c.request)});
    }
    EXPECT_EQ(transport.requestCount(), 0u);
}

// The folio still goes out: under the plain attachment name, with the subject on one line.
TEST_F(CheckOutProcessingTest, AConfirmationNumberThatCannotNameAFileSendsTheFolioUnderThePlainName) {
    const struct {
        const char* number;
        const char* subject;
    } cases[] = {{"../x", "Lee, Ann Conf#../x"},
                 {"a/b", "Lee, Ann Conf#a/b"},
                 {"a\r\nb", "Lee, Ann Conf#a  b"},
                 {"a\"b", "Lee, Ann Conf#a\"b"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        // JSONFragment writes the number as a quoted JSON string, so its slashes, line break and
        // quote reach the record unchanged.
        const std::string bad = std::string(R"([{"G#":)") + *JSONFragment(Value(c.number)) + R"(,"BA":"0"}])";
        // Two "1" answers: one for the e-mail check, one for the mail post.
        transport.queueAnswer(200, "1");
        transport.queueAnswer(200, "1");
        processing.checkReceived({record({.code = "OK", .balance = bad, .autoEmail = "1"})});
        const TransportRequest mail = transport.lastRequest();
        EXPECT_EQ(mail.url, "https://checkouthost.example/site/vexo/demo/send_folio.php");
        EXPECT_EQ(mail.body,
                  MultipartForm::encode({FormField::text("UDID", identity.getDeviceID()),
                                         FormField::text("ID", "41"), FormField::text("Subject", c.subject),
                                         FormField::text("toAddress", "ann@example.com"),
                                         FormField::file("theFile", "guest_folio.pdf", "%PDF-1.4 folio")},
                                        FormStyle::Standard)
                      .body);
    }
}

TEST_F(CheckOutProcessingTest, AFailedCheckOutIsReportedWithTheGuestsNameSplit) {
    struct Case {
        const char* name;
        Request request;
        const char* first;
        const char* last;
        const char* reservation;
    };
    // A guest name splits at its comma into last and first, with the space after the comma
    // dropped. A name without a comma gives an empty first name. A record with no balance reports
    // the reservation as "1111111111".
    const Case cases[] = {
        {"not today, name with a comma",
         {.status = "2", .name = "Lee, Ann", .code = "CD", .balance = balance},
         "Ann",
         "Lee",
         "880042"},
        {"not today, name alone",
         {.status = "2", .name = "Durand", .code = "CD"},
         "",
         "Durand",
         "1111111111"},
        {"not allowed, nothing due",
         {.status = "2", .name = "Ng,X", .code = "FX", .balance = balance},
         "",
         "Ng",
         "880042"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        transport.queueAnswer(200, "1");
        processing.checkReceived({record(c.request)});
        EXPECT_EQ(transport.lastRequest().url, "https://ipaddress.example/site/ipad_error_insert.php");
        EXPECT_EQ(form(transport.requestCount() - 1), (Fields{{"A888", identity.getDeviceID()},
                                                              {"firstname", c.first},
                                                              {"lastname", c.last},
                                                              {"room", "512"},
                                                              {"email", "ann@example.com"},
                                                              {"ipademail", "frontdesk@hallwise.example"},
                                                              {"vip", "0"},
                                                              {"checkoutOnly", "0"},
                                                              {"emailOnFile", "0"},
                                                              {"location", "Zede-Dezur-001"},
                                                              {"ID", "41"},
                                                              {"ReservtionNumber", c.reservation}}));
    }
    // Counted so the cases below can show that none of them adds a report.
    const std::size_t reported = transport.requestCount();
    const std::string owes = R"([{"G#":"1","BA":"500"}])";
    // Not reported: already reported, not yet answered, a room bill, code NG, and FX whether the
    // guest owes 500 or has no balance at all.
    const struct {
        const char* name;
        Request request;
    } notReported[] = {
        {"already reported", {.status = "2", .code = "CD", .reported = "1704066000"}},
        {"not answered yet", {.status = "0", .code = "CD"}},
        {"a room bill", {.status = "2", .type = "RoomBill", .code = "CD"}},
        {"not found", {.status = "2", .code = "NG"}},
        {"not allowed, owing", {.status = "2", .code = "FX", .balance = owes}},
        {"not allowed, no balance", {.status = "2", .code = "FX"}},
    };
    for (const auto& c : notReported) {
        SCOPED_TRACE(c.name);
        processing.checkReceived({record(c.request)});
    }
    EXPECT_EQ(transport.requestCount(), reported);
}

TEST_F(CheckOutProcessingTest, NothingIsSentTwiceWhileItsPostIsOutAndPostsGoOneAfterAnother) {
    // With dispatch queued, the first post stays out until drain, so the repeated calls meet a
    // busy processor.
    dispatcher.setInline(false);
    const Value folio = record({.id = "7", .code = "OK", .balance = balance, .autoEmail = "1"});
    const Value failed = record({.id = "8", .status = "2", .code = "CD"});
    processing.checkReceived({folio, failed});
    processing.checkReceived({folio, failed});
    processing.answerNewest({held({.id = "9"})});
    processing.answerNewest({held({.id = "9"})});
    // Only the e-mail check for id 7 is queued. The report for id 8 and the answer for id 9 wait
    // behind it, and the repeats are dropped.
    EXPECT_EQ(dispatcher.pendingBackgroundCount(), 1) << "one post at a time";
    // A "0" answer stops the folio mail, so the three posts in the expected URL list are all that
    // run.
    transport.queueAnswer(200, "0");
    dispatcher.drain();
    EXPECT_TRUE(processing.isIdle());
    EXPECT_EQ(urls(), (std::vector<std::string>{"https://ipaddress.example/site/emailCheck.php",
                                                "https://ipaddress.example/site/ipad_error_insert.php",
                                                "https://servicehost.example/site/mid_input.php"}));
    // The record is unchanged and its report post has come back, so the same failure is reported
    // again as the fourth request.
    processing.checkReceived({failed});
    dispatcher.drain();
    EXPECT_EQ(transport.requestCount(), 4u) << "once its post is back, the next poll may ask again";
}

TEST_F(CheckOutProcessingTest, EveryExchangeSurvivesEveryBadAnswer) {
    const Value folio = record({.id = "7", .code = "OK", .balance = balance, .autoEmail = "1"});
    const Value failed = record({.id = "8", .status = "2", .code = "CD"});
    for (const test::BadAnswer& bad : test::badAnswers()) {
        SCOPED_TRACE(bad.name);
        // The e-mail check, the report and the answer.
        for (int i = 0; i < 3; ++i)
            transport.queueResult(bad.result);
        processing.checkReceived({folio, failed});
        // The single draw of 0 is the room bill's digit; the code and chance draws that follow
        // fall back to 0.
        random.values = {0};
        processing.answerNewest({held({.id = "9", .type = "RoomBill"})});
        EXPECT_TRUE(processing.isIdle());
        // A failed e-mail check never reaches the writer, so nothing is drawn.
        EXPECT_TRUE(writer.drawn.empty());
    }
}

} // namespace
} // namespace hallwise

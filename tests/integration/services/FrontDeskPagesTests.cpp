/*
 * Runs the front desk's pages in a RunningSimulator and checks them through the kiosk's
 * connection: the staff password check, the departure list, check-out and room-bill requests, and
 * the key encoder bridge. It also checks how ServicesOptions parses its command line. The fixture
 * starts the simulator before each test; start can run again mid-test with other options, which
 * restarts the services. The helpers post form fields and decode JSON arrays. refusal reads the
 * raw status and body of posts the pages turn down.
 */
#include "DemoCheckOuts.h"
#include "DemoDepartures.h"
#include "DemoSite.h"
#include "FrontDeskPages.h"
#include "KeyEncoderPages.h"
#include "RunningSimulator.h"
#include "StaffPasswordSource.h"
#include "UnixTime.h"
#include "forms/FormField.h"
#include "forms/MultipartForm.h"
#include "net/Endpoints.h"
#include "net/KeyEncoderReplies.h"
#include "json/JsonConvenience.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace hallwise;
using namespace hallwise::services;

// The front desk's pages on the check-out host, the property server, the service host and the encoder
// bridge, run in this process and reached through the kiosk's own access point and CurlTransport.

namespace {

using Fields = std::vector<FormField>;

// The demo site's name; departures asked for another location come back empty.
const std::string hotel(DemoSite::siteName);
const std::string device = "kiosk-lobby-1";
// Seconds in a day, used to step UnixTime values to tomorrow or two days on.
constexpr std::int64_t day = 24 * 3600;

// Non-string values read as "", so a missing or non-string field fails its text comparison instead
// of matching.
std::string textIn(const Value& value) {
    return value.isString() ? value.toString() : std::string();
}

class FrontDeskPagesTest : public ::testing::Test {
protected:
    void SetUp() override { start(); }

    // The ASSERT here returns only from this helper, not from the calling test, so a failed start
    // is reported but the test goes on.
    void start(ServicesOptions options = {}) {
        const auto error = m_simulator.start(std::move(options));
        ASSERT_FALSE(error) << *error;
    }
    // On a failed answer the failure is recorded with the page path, and "" is returned so callers
    // can keep going.
    std::string post(const Endpoint& page, const Fields& fields) const {
        const auto answer = m_simulator.connection().post(page, fields);
        EXPECT_TRUE(answer.ok()) << page.path;
        return answer.ok() ? answer.value() : std::string();
    }
    // A non-array answer records a failure and returns an empty Array. That Array equals a
    // legitimate "nothing new" answer, so the failure message is what tells them apart.
    Array array(const Endpoint& page, const Fields& fields) const {
        const auto answer = JSONValue(post(page, fields));
        if (!answer || !answer->asArray()) {
            ADD_FAILURE() << page.path << " answered no array";
            return {};
        }
        return answer->toArray();
    }
    // A refused post: its status; the body is `body`.
    int refusal(const Endpoint& page, const Fields& fields, const std::string& body) const {
        // postRaw gives the status and body as sent, so a 400 can be checked along with its body.
        const auto answer = m_simulator.postRaw(page, fields);
        EXPECT_EQ(answer.body, body) << page.path;
        return answer.status;
    }
    // since is the UpdateTime stamp the kiosk holds. The tests expect one record with PWD and
    // UpdateTime when the password changed after it, and an empty array otherwise.
    Array password(const std::string& since) const {
        return array(Endpoints::staffPasswordCheck,
                     {FormField::text("UID", device), FormField::text("Location", hotel),
                      FormField::text("UpdateTime", since)});
    }
    Array departures(const std::string& since, const std::string& location = hotel) const {
        return array(Endpoints::departureList,
                     {FormField::text("Location", location), FormField::text("UpdateTime", since)});
    }
    std::string checkOut(const Endpoint& page, const std::string& lastName, const std::string& room,
                         const char* autoEmail = "1") const {
        Fields fields{FormField::text("location", hotel), FormField::text("UDID", device),
                      FormField::text("LastName", lastName), FormField::text("RoomNumber", room)};
        // AutoEmail is added only for the express check-out page. The comparison is by address, so
        // only the Endpoints object itself matches, not a copy of it.
        if (&page == &Endpoints::expressCheckOut) {
            fields.push_back(FormField::text("AutoEmail", autoEmail));
        }
        return post(page, fields);
    }
    Array requests() const {
        // The request list is read by download from the service host, not posted to.
        const auto answer = m_simulator.connection().download(HostRole::ServiceHost,
                                                              std::string(FrontDeskPages::requestsPath));
        const auto parsed = answer.ok() ? JSONValue(answer.value().data) : std::nullopt;
        // On a failed download or a non-array answer, a one-element list holding "no list" is
        // returned, so size and field checks fail visibly.
        return parsed && parsed->asArray() ? parsed->toArray() : Array{{Value("no list")}};
    }
    // Options naming a staff password file (outside the data folder) with the content.
    ServicesOptions passwordFile(const QByteArray& content) const {
        // The file lives in m_secrets, not in the simulator's data folder. Truncate lets each call
        // replace the content of the last one.
        QFile file(m_secrets.filePath("staff-password"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        EXPECT_EQ(file.write(content), content.size());
        ServicesOptions options;
        options.staffPasswordFile = file.fileName().toStdString();
        return options;
    }

    // Declared before m_simulator, so it is destroyed after it and the password file outlives the
    // running services.
    QTemporaryDir m_secrets;
    test::RunningSimulator m_simulator;
};

} // namespace

TEST_F(FrontDeskPagesTest, TheGateGetsThePasswordOnlyWhenItChangedAfterItsStamp) {
    const Array first = password("0");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(textIn(first[0]["PWD"]), StaffPasswordSource::demoPassword);
    const std::string stamp = textIn(first[0]["UpdateTime"]);
    // A stamp equal to the password's own means no change, so the answer is empty.
    EXPECT_EQ(password(stamp), Array{}) << "no change since the stamp";
    // Empty, non-numeric, negative and exponent-form stamps are all refused with status 400 and
    // the body "[]".
    for (const char* malformed : {"", "abc", "-1", "1e3"}) {
        EXPECT_EQ(refusal(Endpoints::staffPasswordCheck,
                          {FormField::text("UID", device), FormField::text("Location", hotel),
                           FormField::text("UpdateTime", malformed)},
                          "[]"),
                  400)
            << malformed;
    }

    // A restart with the same password must not give it a fresh stamp, or every kiosk would
    // download it again.
    start(); // the same password again keeps its stamp
    EXPECT_EQ(password(stamp), Array{});
    // The trailing newline in the file is not part of the password; a different password gets a
    // stamp later than the old one.
    start(passwordFile("Nouvelle-clé 9\n"));
    const Array renewed = password(stamp);
    ASSERT_EQ(renewed.size(), 1u);
    EXPECT_EQ(textIn(renewed[0]["PWD"]), "Nouvelle-clé 9");
    const std::string newStamp = textIn(renewed[0]["UpdateTime"]);
    EXPECT_GT(std::stoll(newStamp), std::stoll(stamp));

    // Restarting with the password unchanged keeps the new stamp, while "0" still returns the
    // current password.
    start(passwordFile("Nouvelle-clé 9\n"));
    EXPECT_EQ(password(newStamp), Array{}) << "the new password kept its stamp";
    EXPECT_EQ(textIn(password("0")[0]["PWD"]), "Nouvelle-clé 9");
}

TEST_F(FrontDeskPagesTest, ThePasswordFileGivesItsOneLine) {
    const struct {
        const char* name;
        QByteArray content;
        std::string password;
    } cases[] = {
        {"a line", "Clé 7\n", "Clé 7"},
        {"a line of a Windows editor", "Clé 7\r\n", "Clé 7"},
        {"no line end", "Clé 7", "Clé 7"},
        {"blanks belong to it", " two words \n", " two words "},
        {"the longest", QByteArray(255, 'k') + "\n", std::string(255, 'k')},
    };
    // Accepted files: the one line loses its LF or CR LF; leading and trailing blanks are kept;
    // 255 bytes is the longest.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(passwordFile(c.content));
        const Array record = password("0");
        ASSERT_EQ(record.size(), 1u);
        EXPECT_EQ(textIn(record[0]["PWD"]), c.password);
    }

    const struct {
        const char* name;
        QByteArray content;
    } refused[] = {
        {"an empty file", ""},
        {"an empty line", "\n"},
        {"two lines", "first\nsecond\n"},
        {"one byte too long", QByteArray(256, 'k')},
        {"a NUL", QByteArray("before\0after", 12)},
    };
    // Refused files: empty, a bare line end, two lines, 256 bytes, or an embedded NUL. The error
    // must name the staff password.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        // m_simulator.start is called directly because the fixture's start asserts that there is
        // no error.
        const auto error = m_simulator.start(passwordFile(c.content));
        ASSERT_TRUE(error);
        EXPECT_NE(error->find("staff password"), std::string::npos) << *error;
    }
    ServicesOptions missing;
    missing.staffPasswordFile = m_secrets.filePath("no-such-file").toStdString();
    // A missing file is refused with an error naming the path.
    const auto error = m_simulator.start(missing);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("no-such-file"), std::string::npos) << *error;
}

TEST_F(FrontDeskPagesTest, DeparturesOfTodayAndTomorrowAreListedWithTheirStamps) {
    const Array all = departures("0");
    // Every departure of today and tomorrow is listed when the stamp is "0".
    ASSERT_EQ(all.size(),
              static_cast<std::size_t>(DemoDepartures::todayCount + DemoDepartures::tomorrowCount));
    const std::int64_t now = UnixTime::now();
    // A departure's date must be the local short date of today or of tomorrow.
    const std::set<std::string> days{UnixTime::localShortDate(now), UnixTime::localShortDate(now + day)};
    std::set<std::string> ids;
    std::int64_t newest = 0;
    int checkedOut = 0;
    int startingWithSm = 0;
    for (const Value& record : all) {
        for (const char* key : {"ID", "LastName", "RoomNumber", "ReservtionNumber", "GuestDepartureDate",
                                "CheckoutFlag", "UpdateTime"}) {
            EXPECT_TRUE(record[key].isString()) << key;
        }
        ids.insert(textIn(record["ID"]));
        EXPECT_TRUE(days.count(textIn(record["GuestDepartureDate"]))) << textIn(record["GuestDepartureDate"]);
        const std::string room = textIn(record["RoomNumber"]);
        EXPECT_TRUE(room.size() >= 3 && room.size() <= 5) << room;
        checkedOut += textIn(record["CheckoutFlag"]) == "1";
        const std::string name = textIn(record["LastName"]);
        // rfind(prefix, 0) == 0 is a starts-with test; names beginning "Sm" or "Šm" are counted
        // together.
        startingWithSm += name.rfind("Sm", 0) == 0 || name.rfind("Šm", 0) == 0;
        // The newest stamp among all records; 0 stands in where a stamp has no integer value.
        newest = std::max(newest, record["UpdateTime"].integer().value_or(0));
    }
    EXPECT_EQ(ids.size(), all.size());
    EXPECT_GT(checkedOut, 0);
    EXPECT_GE(startingWithSm, 3);
    // Asking with the newest stamp returns nothing, so the list holds only records stamped after
    // the given stamp.
    EXPECT_EQ(departures(std::to_string(newest)), Array{});
    EXPECT_EQ(departures("0", "No-Such-Hotel"), Array{});
    EXPECT_EQ(refusal(Endpoints::departureList,
                      {FormField::text("Location", hotel), FormField::text("UpdateTime", "x")}, "[]"),
              400);

    // A changed departure comes after the newest stamp, and only it.
    Departure leaving = DemoDepartures::departures(now).front();
    leaving.checkedOut = true;
    leaving.updateTime = newest + 1;
    ASSERT_TRUE(m_simulator.app().frontDesk().putDeparture(leaving));
    const Array changed = departures(std::to_string(newest));
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(textIn(changed[0]["ID"]), leaving.id);
    EXPECT_EQ(textIn(changed[0]["CheckoutFlag"]), "1");
}

TEST_F(FrontDeskPagesTest, AStaleDataFolderGetsTheDeparturesOfItsNewDay) {
    FrontDeskStore& store = m_simulator.app().frontDesk();
    const std::int64_t now = UnixTime::now();
    // Seeding for the current day adds nothing, since today's departures are already there.
    ASSERT_TRUE(DemoDepartures::seedIfStale(store, now));
    EXPECT_EQ(departures("0").size(), 22u) << "today's are there: nothing added";
    // Two days on, the folder is stale: the count goes from 22 to 44, and the new records carry
    // that day's date.
    ASSERT_TRUE(DemoDepartures::seedIfStale(store, now + 2 * day));
    const Array after = departures("0");
    EXPECT_EQ(after.size(), 44u);
    EXPECT_TRUE(std::any_of(after.begin(), after.end(), [&](const Value& record) {
        return textIn(record["GuestDepartureDate"]) == UnixTime::localShortDate(now + 2 * day);
    }));
}

TEST_F(FrontDeskPagesTest, CheckOutAndRoomBillRequestsAreKeptForTheBoard) {
    // Each accepted request is answered "1". "Weiß" is sent with AutoEmail "0", and the room-bill
    // page gets no AutoEmail field.
    EXPECT_EQ(checkOut(Endpoints::expressCheckOut, "Smétana, Léa", "512"), "1");
    EXPECT_EQ(checkOut(Endpoints::roomBillRequest, "Šmíd", "01204"), "1");
    EXPECT_EQ(checkOut(Endpoints::expressCheckOut, "Weiß", "318", "0"), "1");
    const std::size_t seeded = DemoCheckOuts::requests(UnixTime::now()).size();
    const Array kept = requests();
    // The three new requests come first, newest first, above the demo's seeded ones.
    ASSERT_EQ(kept.size(), 3u + seeded) << "newest first, above the demo's earlier requests";
    const struct {
        const char* lastName;
        const char* room;
        const char* type;
        const char* autoEmail;
    } expected[] = {{"Weiß", "318", "CheckOut", "0"},
                    {"Šmíd", "01204", "RoomBill", "0"},
                    {"Smétana, Léa", "512", "CheckOut", "1"}};
    std::set<std::string> inputTimes;
    for (std::size_t index = 0; index < 3; ++index) {
        SCOPED_TRACE(expected[index].lastName);
        EXPECT_EQ(textIn(kept[index]["LastName"]), expected[index].lastName);
        EXPECT_EQ(textIn(kept[index]["RoomNumber"]), expected[index].room) << "kept as sent";
        EXPECT_EQ(textIn(kept[index]["RequestType"]), expected[index].type);
        EXPECT_EQ(textIn(kept[index]["AutoEmail"]), expected[index].autoEmail);
        EXPECT_EQ(textIn(kept[index]["Status"]), "0");
        EXPECT_EQ(textIn(kept[index]["UDID"]), device);
        inputTimes.insert(textIn(kept[index]["InputTime"]));
    }
    // Three different InputTime values are needed for three requests.
    EXPECT_EQ(inputTimes.size(), 3u) << "the board's identity: no two requests share an input time";

    const struct {
        const char* lastName;
        const char* room;
    } refused[] = {{"", "512"},       {"Smith", ""},     {"Smith", "5l2"}, {"Smith", "1234567"},
                   {"Smith", " 512"}, {"Smith", "512 "}, {"Smith", "12A"}};
    for (const Endpoint* page : {&Endpoints::expressCheckOut, &Endpoints::roomBillRequest}) {
        for (const auto& c : refused) {
            SCOPED_TRACE(std::string(page->path) + " " + c.lastName + "/" + c.room);
            Fields fields{FormField::text("location", hotel), FormField::text("UDID", device),
                          FormField::text("LastName", c.lastName), FormField::text("RoomNumber", c.room)};
            EXPECT_EQ(refusal(*page, fields, "0"), 400);
        }
    }
    EXPECT_EQ(requests().size(), 3u + seeded);
}

namespace {

// Builds the page request that KeyEncoderPages::encode reads directly, without going over HTTP;
// the only field is whatToDo.
PageRequest encoderRequest(const std::string& command) {
    PageRequest request;
    request.role = HostRole::EncoderBridge;
    request.method = "POST";
    request.path = std::string(Endpoints::keyEncoder.path);
    request.fields = {FormPart{"whatToDo", std::nullopt, command}};
    return request;
}

// The bodies one encoder mode gives to a write and to an erase.
struct EncoderAnswers {
    std::string write;
    std::string erase;
};

// What the kiosk reads: the answer with its blanks removed.
std::string withoutBlanks(std::string text) {
    // Only spaces are removed; the line ends in the refused answer stay.
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// Characters 4 and 5 of an answer, or "" when it is shorter than 6. For "020006001A03" this is
// "06"; for "020015001B03" it is "15".
std::string positionsFourAndFive(const std::string& answer) {
    return answer.size() >= 6 ? answer.substr(4, 2) : std::string();
}

} // namespace

TEST(KeyEncoderPagesTest, EachModeAnswersWritesAndErasesAsItsEncoderWould) {
    const std::string refused = withoutBlanks(std::string(KeyEncoderReplies::connectionRefused));
    const struct {
        EncoderMode mode;
        EncoderAnswers expected;
    } modes[] = {
        {EncoderMode::Acknowledge, {std::string(KeyEncoderReplies::writeAcknowledgement), "020006001A03"}},
        {EncoderMode::Slow, {std::string(KeyEncoderReplies::writeAcknowledgement), "020006001A03"}},
        {EncoderMode::CardError, {std::string(KeyEncoderPages::writeErrorAnswer), "020015001B03"}},
        {EncoderMode::Refused, {refused, refused}},
        {EncoderMode::NoAnswer, {"", ""}},
    };
    for (const auto& c : modes) {
        SCOPED_TRACE(std::string(KeyEncoderPages::nameOf(c.mode)));
        std::vector<std::chrono::milliseconds> waits;
        // The wait function records each wait instead of sleeping, so Slow mode is checked without
        // delay. It must wait the given 8000 ms once per operation: twice for a write and an
        // erase.
        KeyEncoderPages pages(c.mode, std::chrono::milliseconds(8000),
                              [&](std::chrono::milliseconds time) { waits.push_back(time); });
        const std::string write = withoutBlanks(pages.encode(encoderRequest("write")).body);
        const std::string erase = withoutBlanks(pages.encode(encoderRequest("erase")).body);
        EXPECT_EQ(write, c.expected.write);
        EXPECT_EQ(erase, c.expected.erase);
        EXPECT_EQ(waits.size(), c.mode == EncoderMode::Slow ? 2u : 0u);
        EXPECT_TRUE(waits.empty() || waits.front() == std::chrono::milliseconds(8000));
        // A command other than write or erase gets an empty body in every mode.
        EXPECT_EQ(pages.encode(encoderRequest("format")).body, "") << "no other command";
    }
    // What makes each answer tell its outcome on the kiosk.
    EXPECT_EQ(positionsFourAndFive("020006001A03"), KeyEncoderReplies::eraseAcknowledgement);
    EXPECT_NE(positionsFourAndFive("020015001B03"), KeyEncoderReplies::eraseAcknowledgement);
    // The length and prefix checks keep the write-error answer distinguishable from an
    // acknowledgement on the kiosk.
    EXPECT_GE(KeyEncoderPages::writeErrorAnswer.size(), 29u);
    EXPECT_NE(KeyEncoderPages::writeErrorAnswer.substr(0, 80), KeyEncoderReplies::writeAcknowledgement);
    EXPECT_EQ(refused, "socket_connect()failed.\nReason:()Connectionrefused\n");
}

TEST(KeyEncoderPagesTest, CycleGoesThroughEveryModeInTurn) {
    int waits = 0;
    // Cycle mode moves to the next mode on each operation: Acknowledge, CardError, Refused,
    // NoAnswer, Slow, then back to Acknowledge, so six writes give the answers listed below.
    KeyEncoderPages pages(EncoderMode::Cycle, std::chrono::milliseconds(1), [&](auto) { ++waits; });
    std::vector<std::string> answers;
    for (int operation = 0; operation < 6; ++operation) {
        answers.push_back(pages.encode(encoderRequest("write")).body);
    }
    EXPECT_EQ(answers, (std::vector<std::string>{std::string(KeyEncoderReplies::writeAcknowledgement),
                                                 std::string(KeyEncoderPages::writeErrorAnswer),
                                                 std::string(KeyEncoderReplies::connectionRefused), "",
                                                 std::string(KeyEncoderReplies::writeAcknowledgement),
                                                 std::string(KeyEncoderReplies::writeAcknowledgement)}));
    EXPECT_EQ(waits, 1) << "the fifth operation was the slow one";
}

TEST_F(FrontDeskPagesTest, TheEncoderBridgeAnswersTheKioskAndItsModeChangesWhileRunning) {
    const auto encode = [&](const char* command) {
        return post(Endpoints::keyEncoder, {FormField::text("whatToDo", command)});
    };
    EXPECT_EQ(encode("write"), KeyEncoderReplies::writeAcknowledgement);
    const auto setMode = [&](const char* mode) {
        // A posted mode is answered with its own name.
        const auto answer = m_simulator.connection().postForm(
            HostRole::EncoderBridge, std::string(KeyEncoderPages::modePath), {FormField::text("mode", mode)});
        return answer.ok() ? answer.value() : std::string("failed");
    };
    const auto refusedMode = [&](const char* mode) {
        // The form is sent with sendRaw so that the refusal's status can be read.
        const EncodedForm form = MultipartForm::encode({FormField::text("mode", mode)}, FormStyle::Standard);
        return m_simulator
            .sendRaw(HostRole::EncoderBridge, "POST", std::string(KeyEncoderPages::modePath),
                     form.contentType, form.body.value_or(""))
            .status;
    };
    EXPECT_EQ(setMode("refused"), "refused");
    EXPECT_EQ(encode("erase"), KeyEncoderReplies::connectionRefused);
    // An unknown mode is refused with 400 and leaves the running mode as it was.
    EXPECT_EQ(refusedMode("jammed"), 400);
    EXPECT_EQ(m_simulator.app().keyEncoder().mode(), EncoderMode::Refused);
    // A GET of the mode page shows the current mode's name.
    const auto shown =
        m_simulator.connection().download(HostRole::EncoderBridge, std::string(KeyEncoderPages::modePath));
    ASSERT_TRUE(shown.ok());
    EXPECT_EQ(shown.value().data, "refused");

    ServicesOptions cardError;
    cardError.encoderMode = EncoderMode::CardError;
    // The encoder mode set in the options applies from the start.
    start(cardError);
    EXPECT_EQ(encode("write"), KeyEncoderPages::writeErrorAnswer);
}

TEST(ServicesOptionsTest, FrontDeskOptionsAreReadAndBadValuesRefused) {
    // parse returns either the options or an error message. Latency is read in milliseconds.
    const auto parsed = ServicesOptions::parse({"--encoder-mode", "cycle", "--encoder-latency-ms", "2500",
                                                "--staff-password-file", "/etc/hallwise/desk"});
    ASSERT_TRUE(std::holds_alternative<ServicesOptions>(parsed));
    const auto& options = std::get<ServicesOptions>(parsed);
    EXPECT_EQ(options.encoderMode, EncoderMode::Cycle);
    EXPECT_EQ(options.encoderLatency, std::chrono::milliseconds(2500));
    EXPECT_EQ(options.staffPasswordFile, "/etc/hallwise/desk");
    // With no arguments the mode is Acknowledge and no password file is named.
    const auto defaults = std::get<ServicesOptions>(ServicesOptions::parse({}));
    EXPECT_EQ(defaults.encoderMode, EncoderMode::Acknowledge);
    EXPECT_TRUE(defaults.staffPasswordFile.empty());
    // An unknown mode, a negative latency and an empty file path are each refused with a message.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--encoder-mode", "jammed"},
                                                {"--encoder-latency-ms", "-5"},
                                                {"--staff-password-file", ""}}) {
        SCOPED_TRACE(bad[0] + " " + bad[1].substr(0, 10));
        EXPECT_TRUE(std::holds_alternative<std::string>(ServicesOptions::parse(bad)));
    }
    // A password on the command line is refused, with the way to give it instead.
    const auto onCommandLine = ServicesOptions::parse({"--staff-password", "Clé 7"});
    ASSERT_TRUE(std::holds_alternative<std::string>(onCommandLine));
    EXPECT_NE(std::get<std::string>(onCommandLine).find("--staff-password-file"), std::string::npos);
    EXPECT_EQ(std::get<std::string>(onCommandLine).find("Clé 7"), std::string::npos);
}

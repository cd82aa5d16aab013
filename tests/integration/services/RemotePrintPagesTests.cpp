/*
 * Each test starts a fresh simulator in SetUp and drives the print service host's document lookup
 * and move pages through the kiosk's ServerConnection. The helpers get, lookup and move
 * percent-encode every typed value before it goes into the page's path. Answers are
 * comma-separated lines split by fieldsOf; the tests read field 0 as an address, 1 as the
 * document, 2 as a PDF name, 3 as a positive count and 5 as the prints left. One test goes around
 * the access point with sendRaw to send malformed queries, and another checks the request log.
 */
#include "DemoPrintJobs.h"
#include "RemotePrintPages.h"
#include "RunningSimulator.h"
#include "net/Endpoints.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace hallwise;
using namespace hallwise::services;

// The print service host's document lookup and move pages, run in this process and reached with the
// kiosk's access point and CurlTransport, the typed values percent-encoded as the kiosk sends them.

namespace {

// toPercentEncoding escapes everything outside the unreserved characters, so a typed "&", "=",
// quote or blank reaches the page as data, not as query syntax; the quote and ampersand cases
// below depend on this.
std::string encoded(const std::string& typed) {
    return QUrl::toPercentEncoding(QString::fromStdString(typed)).toStdString();
}

// Splits on every comma and keeps empty fields: "a,,b" gives three fields, "a," gives "a" and "",
// and an empty answer gives one empty field, so the count is never zero.
std::vector<std::string> fieldsOf(const std::string& answer) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t comma = answer.find(','); comma != std::string::npos; comma = answer.find(',', start)) {
        fields.push_back(answer.substr(start, comma - start));
        start = comma + 1;
    }
    // The text after the last comma, or the whole answer when it has no comma, is the final field.
    fields.push_back(answer.substr(start));
    return fields;
}

class RemotePrintPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ASSERT in SetUp is a fatal failure, so a test body never runs against a simulator that
        // did not start.
        const auto error = m_simulator.start();
        ASSERT_FALSE(error) << *error;
    }

    std::string get(const std::string& path) const {
        const auto answer = m_simulator.connection().download(HostRole::PrintServiceHost, path);
        // A failed transfer is reported as a test failure and then returned as an empty string, so
        // callers can go on comparing without checking.
        EXPECT_TRUE(answer.ok()) << path;
        return answer.ok() ? answer.value().data : std::string();
    }
    std::string lookup(const std::string& id, const std::string& email) const {
        return get(Endpoints::remotePrintLookup.pathWith(encoded(id), encoded(email)));
    }
    // Every move goes to a default location unless a test passes one; an empty location is still
    // sent, as an empty encoded value.
    std::string move(const std::string& id, const std::string& email,
                     const std::string& location = "Vantorel") const {
        return get(Endpoints::remotePrintMove.pathWith(encoded(id), encoded(email), encoded(location)));
    }

    test::RunningSimulator m_simulator;
};

TEST_F(RemotePrintPagesTest, LookupFindsAJobByDocumentAndAddressAsTyped) {
    const struct {
        const char* name;
        std::string id;
        std::string email;
        bool found;
    } cases[] = {
        {"as sent", "204817", "anna.weber@example.com", true},
        {"address in other case, with a plus", "557120", "marco.rossi+TRAVEL@EXAMPLE.NET", true},
        {"address of another job", "204817", "li.wei@example.com", false},
        {"unknown document", "999999", "anna.weber@example.com", false},
        {"document with a blank after it", "204817 ", "anna.weber@example.com", false},
        {"address cut short", "204817", "anna.weber@example", false},
        {"nothing typed", "", "", false},
        {"quote and comment", "204817' OR '1'='1", "anna.weber@example.com' --", false},
        {"ampersand and equals sign", "204817&EMAIL=anna.weber@example.com", "x&ID=204817", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string answer = lookup(c.id, c.email);
        if (!c.found) {
            EXPECT_EQ(answer, RemotePrintPages::notFound);
            // Comparing with notFound alone is not enough; the answer must also split into fewer
            // than five fields, which is how the kiosk tells "not found" apart.
            EXPECT_LT(fieldsOf(answer).size(), 5u) << "the kiosk reads fewer than five fields as not found";
            continue;
        }
        const std::vector<std::string> fields = fieldsOf(answer);
        // ASSERT, so that fields[1] to fields[3] below are never read out of range.
        ASSERT_GE(fields.size(), 5u) << answer;
        EXPECT_EQ(fields[1], c.id);
        EXPECT_NE(fields[0].find('@'), std::string::npos);
        EXPECT_TRUE(fields[2].ends_with(".pdf")) << fields[2];
        // std::stoi throws on a non-numeric field, and gtest reports that as a failure.
        EXPECT_GT(std::stoi(fields[3]), 0);
    }
}

TEST_F(RemotePrintPagesTest, MoveSendsAJobUntilItsReprintLimitAndRefusesUnknownJobs) {
    const std::string id = "771264";
    const std::string email = "sofia.lindqvist@example.com";
    // Trace: the job starts with 2 prints left. The first move leaves 1, and the second uses the
    // address in another case and another printer and leaves 0. The third move is then refused
    // with limitReached.
    EXPECT_EQ(fieldsOf(lookup(id, email)).at(5), "2") << "prints left";
    EXPECT_EQ(move(id, email), RemotePrintPages::moved);
    EXPECT_EQ(fieldsOf(lookup(id, email)).at(5), "1");
    EXPECT_EQ(move(id, "SOFIA.Lindqvist@example.com", "Lobby Printer 2"), RemotePrintPages::moved);
    EXPECT_EQ(move(id, email), RemotePrintPages::limitReached);
    EXPECT_EQ(fieldsOf(lookup(id, email)).at(5), "0");

    EXPECT_EQ(move("640093", "li.wei@example.com"), RemotePrintPages::limitReached)
        << "a demo job printed as often as it may be";
    EXPECT_EQ(move("999999", email), RemotePrintPages::notFound);
    // An empty location is refused with noLocation and does not use up a print, so the same job
    // can still move on the next line.
    EXPECT_EQ(move("204817", "anna.weber@example.com", ""), RemotePrintPages::noLocation);
    EXPECT_EQ(move("204817", "anna.weber@example.com"), RemotePrintPages::moved);
}

TEST_F(RemotePrintPagesTest, MalformedQueriesAreAnsweredAsUnknownAndTheJobsStay) {
    for (const std::string& query :
         {std::string(""), std::string("?"), std::string("?ID=%zz&EMAIL=%"),
          std::string("?ID=204817%00&EMAIL=anna.weber%40example.com"), std::string("?ID=%FF%FE&EMAIL=%C3%28"),
          std::string("?EMAIL=anna.weber%40example.com"), "?ID=" + std::string(4000, '9') + "&EMAIL=a",
          std::string("?ID=204817&ID=204817&EMAIL=x&EMAIL=anna.weber%40example.com")}) {
        SCOPED_TRACE(query.substr(0, 60));
        const auto found = m_simulator.sendRaw(HostRole::PrintServiceHost, "GET",
                                               "/zova_email_retrieve.asp" + query, "", "");
        EXPECT_EQ(found.status, 200);
        EXPECT_EQ(found.body, RemotePrintPages::notFound);
        const auto moved = m_simulator.sendRaw(
            HostRole::PrintServiceHost, "GET",
            "/move_job_site.asp" + query + (query.empty() ? "" : "&LOCATIONID=Vantorel"), "", "");
        EXPECT_EQ(moved.status, 200);
        EXPECT_NE(moved.body, RemotePrintPages::moved);
    }
    // The job still has all 3 prints left, so none of the malformed moves counted.
    EXPECT_EQ(fieldsOf(lookup("204817", "anna.weber@example.com")).at(5), "3") << "no print was counted";
}

TEST_F(RemotePrintPagesTest, LogNamesThePagesButNoAddressOrDocument) {
    lookup("557120", "marco.rossi+travel@example.net");
    move("557120", "marco.rossi+travel@example.net");
    int logged = 0;
    for (const std::string& line : m_simulator.logLines()) {
        EXPECT_EQ(line.find("marco"), std::string::npos) << line;
        EXPECT_EQ(line.find("557120"), std::string::npos) << line;
        logged += line.find(".asp") != std::string::npos;
    }
    // One .asp line per request: one for the lookup and one for the move.
    EXPECT_EQ(logged, 2);
}

} // namespace

/*
 * Checks the room key panel, which asks an encoder bridge to write or erase a card and turns the
 * bridge's text answer into a status line. Each operation posts one multipart field naming its
 * command. run queues an answer, starts an operation, drains the dispatcher and reads the label.
 * The tables pin down how answers are judged: blanks are removed first, a write is judged by
 * length and by the acknowledgement frame, and an erase by two characters. One whole connection
 * report is recognised for both operations. Further tests cover one operation at a time, a panel
 * destroyed while its request is out, and the clearing of an old result.
 */
#include "checkin/CheckInMakeRoomKey.h"

#include "BadAnswers.h"
#include "ScreenFixture.h"
#include "net/KeyEncoderReplies.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <set>

namespace hallwise {
namespace {

// The first 80 characters of the acknowledgement frame, the length at which a write answer can
// succeed.
const QString writeAck = QString::fromLatin1(KeyEncoderReplies::writeAcknowledgement.data(), 80);

// Builds one form-data part with the boundary the panel's form uses; a request body is one such
// part followed by the closing boundary.
std::string field(const std::string& name, const std::string& value) {
    return "--0xSbGiHwHaDfJwS\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value +
           "\r\n";
}

struct CheckInMakeRoomKeyTest : ::testing::Test, test::ScreenFixture {
    // Queues the answer before starting, so the operation's request takes it. Draining then runs
    // the background work and the result, so the label is final on return.
    QString run(void (CheckInMakeRoomKey::*operation)(), TransportResult answer) {
        transport.queueResult(std::move(answer));
        (panel.get()->*operation)();
        dispatcher.drain();
        return panel->lblStatus();
    }

    // Held by pointer so that a test can destroy the panel while its request is still out.
    std::unique_ptr<CheckInMakeRoomKey> panel = std::make_unique<CheckInMakeRoomKey>(context);
};

TEST_F(CheckInMakeRoomKeyTest, WriteAndEraseAreOneFieldPostsToTheEncoderBridge) {
    const struct {
        const char* name;
        void (CheckInMakeRoomKey::*operation)();
        const char* command;
    } cases[] = {{"write", &CheckInMakeRoomKey::createRoomKey, "write"},
                 {"erase", &CheckInMakeRoomKey::eraseCard, "erase"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        transport.queueAnswer(200, "");
        (panel.get()->*c.operation)();
        // Waiting turns on as soon as the request starts and turns off once the answer is handled.
        EXPECT_TRUE(panel->waiting());
        dispatcher.drain();
        EXPECT_FALSE(panel->waiting());
        const TransportRequest sent = transport.lastRequest();
        EXPECT_EQ(sent.url, "https://encoderbridge.example/site/mrw207_ipad.php");
        EXPECT_EQ(sent.body, field("whatToDo", c.command) + "--0xSbGiHwHaDfJwS--");
    }
    EXPECT_TRUE(busyView.shownMessages().isEmpty()) << "the panel's own indicator runs instead";
}

TEST_F(CheckInMakeRoomKeyTest, WriteAnswersAreJudgedByTheirLengthAndTheAcknowledgement) {
    // The same length as the acknowledgement, but a different frame.
    const QString notAck = QString(80, QLatin1Char('A'));
    // Lengths count after blanks are removed. Up to 28 characters is a failure, 29 to 79 is the
    // encoder's error, and 80 or more succeeds only when the answer begins with the
    // acknowledgement. Fourteen plus fourteen characters with 20 blanks between them count as 28.
    const struct {
        const char* name;
        QString answer;
        const char* result;
    } cases[] = {
        {"5 characters", "02ABC", "FAILED TO CREATE ROOM KEY CARD"},
        {"6 characters", "02ABCD", "FAILED TO CREATE ROOM KEY CARD"},
        {"28 characters", writeAck.left(28), "FAILED TO CREATE ROOM KEY CARD"},
        {"29 characters", writeAck.left(29), "ERROR CREATING ROOM KEY CARD"},
        {"79 characters", writeAck.left(79), "ERROR CREATING ROOM KEY CARD"},
        {"80 characters, the acknowledgement", writeAck, "SUCCESSFULLY CREATED ROOM KEY CARD"},
        {"80 characters, another frame", notAck, "ERROR CREATING ROOM KEY CARD"},
        {"the acknowledgement and more", writeAck + "\r\n0300", "SUCCESSFULLY CREATED ROOM KEY CARD"},
        {"the acknowledgement with blanks inside", writeAck.left(40) + "  " + writeAck.mid(40) + " ",
         "SUCCESSFULLY CREATED ROOM KEY CARD"},
        {"28 characters once blanks are gone", writeAck.left(14) + QString(20, ' ') + writeAck.mid(14, 14),
         "FAILED TO CREATE ROOM KEY CARD"},
        {"an erase acknowledgement", "0006060000000000000000000000000000", "ERROR CREATING ROOM KEY CARD"},
        {"empty", "", "FAILED TO CREATE ROOM KEY CARD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run(&CheckInMakeRoomKey::createRoomKey, HttpAnswer{200, {}, c.answer.toStdString()}),
                  QString::fromLatin1(c.result));
    }
}

TEST_F(CheckInMakeRoomKeyTest, EraseAnswersSucceedOnSixAtTheFifthAndSixthCharacters) {
    // Blanks are removed first, then characters five and six must be 06. 02AB06 succeeds, 06060X00
    // has 0X there and fails, and 02AB0 6 closes up to 02AB06. Fewer than six characters always
    // fail.
    const struct {
        const char* name;
        const char* answer;
        const char* result;
    } cases[] = {
        {"5 characters", "02AB0", "FAILED TO ERASE CARD"},
        {"6 characters, 06 there", "02AB06", "SUCCESSFULLY ERASED CARD"},
        {"6 characters, 15 there", "02AB15", "FAILED TO ERASE CARD"},
        {"06 elsewhere", "06060X00", "FAILED TO ERASE CARD"},
        {"28 characters", "02AB06xxxxxxxxxxxxxxxxxxxxxx", "SUCCESSFULLY ERASED CARD"},
        {"80 characters whatever else",
         "024D06ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ",
         "SUCCESSFULLY ERASED CARD"},
        {"blanks inside before the code", "0 2 A B 0 6", "SUCCESSFULLY ERASED CARD"},
        {"a blank that splits the code", "02AB0 6", "SUCCESSFULLY ERASED CARD"},
        {"empty", "", "FAILED TO ERASE CARD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run(&CheckInMakeRoomKey::eraseCard, HttpAnswer{200, {}, c.answer}),
                  QString::fromLatin1(c.result));
    }
}

TEST_F(CheckInMakeRoomKeyTest, TheRefusedConnectionReportIsKnownWithOrWithoutBlanks) {
    const std::string report(KeyEncoderReplies::connectionRefused);
    // The report with its blanks removed, made by the panel's own helper.
    const std::string packed =
        CheckInMakeRoomKey::withoutBlanks(QString::fromStdString(report)).toStdString();
    for (const std::string& answer : {report, packed, "  " + report}) {
        SCOPED_TRACE(answer);
        EXPECT_EQ(run(&CheckInMakeRoomKey::createRoomKey, HttpAnswer{200, {}, answer}),
                  QStringLiteral("COULD NOT CONNECT TO ENCODER"));
        EXPECT_EQ(run(&CheckInMakeRoomKey::eraseCard, HttpAnswer{200, {}, answer}),
                  QStringLiteral("COULD NOT CONNECT TO ENCODER"));
    }
    // Only the whole report: the report with more after it is an answer like any other.
    EXPECT_EQ(run(&CheckInMakeRoomKey::eraseCard, HttpAnswer{200, {}, report + "x"}),
              QStringLiteral("FAILED TO ERASE CARD"));
}

// A failed exchange (an error status too) is no answer; a bad page that did answer is judged like any
// answer: long enough for a write, it is the encoder's error.
TEST_F(CheckInMakeRoomKeyTest, EveryBadAnswerEndsInOneOfThePanelsTexts) {
    // Table entries that count as failed exchanges; each must end in the write failure text
    // whatever its body holds.
    const std::set<std::string> failures = {"status 500", "32 MiB", "reset connection", "host never answers"};
    std::set<std::string> seen;
    for (const test::BadAnswer& bad : test::badAnswers()) {
        SCOPED_TRACE(bad.name);
        seen.insert(bad.name);
        const HttpAnswer* answer = bad.result ? &bad.result.value() : nullptr;
        // Any other answer with at least 29 characters after blanks are removed is long enough to
        // be read as the encoder's error.
        const bool longAnswer =
            !failures.contains(bad.name) && answer &&
            CheckInMakeRoomKey::withoutBlanks(QString::fromStdString(answer->body)).size() >= 29;
        EXPECT_EQ(run(&CheckInMakeRoomKey::createRoomKey, bad.result),
                  longAnswer ? QStringLiteral("ERROR CREATING ROOM KEY CARD")
                             : QStringLiteral("FAILED TO CREATE ROOM KEY CARD"));
        EXPECT_EQ(run(&CheckInMakeRoomKey::eraseCard, bad.result), QStringLiteral("FAILED TO ERASE CARD"));
        EXPECT_FALSE(panel->waiting());
    }
    // Guards against entries being renamed in the shared table, which would quietly drop these
    // cases.
    for (const std::string& name : failures)
        EXPECT_TRUE(seen.contains(name)) << name << " is no longer in the table";
    EXPECT_TRUE(alerts.alerts().empty()) << "no alert: the result shows on the panel";
}

TEST_F(CheckInMakeRoomKeyTest, AnUnknownOperationIsAnUnknownError) {
    // An unknown operation name such as READ, or no answer for a write, gives the unknown error.
    EXPECT_EQ(CheckInMakeRoomKey::checkResponseMRW207(writeAck, "READ"), QStringLiteral("UNKNOWN ERROR"));
    EXPECT_EQ(CheckInMakeRoomKey::checkResponseMRW207(std::nullopt, "write"),
              QStringLiteral("UNKNOWN ERROR"));
}

TEST_F(CheckInMakeRoomKeyTest, OneOperationAtATimeAndNoResultAfterThePanelIsGone) {
    QSignalSpy waiting(panel.get(), &CheckInMakeRoomKey::waitingChanged);
    transport.queueAnswer(200, writeAck.toStdString());
    // Calls made while the first operation is out are ignored, so only one request is sent.
    panel->createRoomKey();
    panel->eraseCard();
    panel->createRoomKey();
    dispatcher.drain();
    EXPECT_EQ(transport.requestCount(), 1u);
    EXPECT_EQ(panel->lblStatus(), QStringLiteral("SUCCESSFULLY CREATED ROOM KEY CARD"));
    // Waiting turned on once and off once.
    EXPECT_EQ(waiting.count(), 2);

    transport.queueAnswer(200, "02AB06");
    panel->eraseCard();
    // Sends the erase without handling its answer, so the request is out when the panel is
    // destroyed.
    dispatcher.runPendingBackground(); // the erase is out when the panel goes
    panel.reset();
    // The answer now arrives for a destroyed panel and must be dropped without a crash.
    EXPECT_NO_FATAL_FAILURE(dispatcher.drain());
    EXPECT_EQ(transport.requestCount(), 2u);
}

// The last result goes as soon as another operation starts, so that an old error is never read as the new
// card's.
TEST_F(CheckInMakeRoomKeyTest, ANewOperationClearsTheLastResultWhileItIsOut) {
    // Each pass first leaves an error on the label, then shows that the label is empty while the
    // next operation is out.
    for (auto operation : {&CheckInMakeRoomKey::createRoomKey, &CheckInMakeRoomKey::eraseCard}) {
        ASSERT_EQ(run(&CheckInMakeRoomKey::createRoomKey, HttpAnswer{200, {}, std::string(40, 'A')}),
                  QStringLiteral("ERROR CREATING ROOM KEY CARD"));
        transport.queueAnswer(200, "");
        (panel.get()->*operation)();
        EXPECT_TRUE(panel->waiting());
        EXPECT_EQ(panel->lblStatus(), QString());
        dispatcher.drain();
        EXPECT_FALSE(panel->lblStatus().isEmpty());
    }
}

} // namespace
} // namespace hallwise

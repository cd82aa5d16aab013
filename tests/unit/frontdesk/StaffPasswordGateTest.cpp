/*
 * Checks the staff password gate. checkDelay after opening, it asks the check-out host in the
 * background for a password newer than the stored one and keeps only its hash and UpdateTime;
 * entries are then verified off the main thread against that hash. Wrong entries are counted in
 * settings, so the count and any wait survive reopening and a restart. The third wrong entry
 * imposes a 30-second wait and the fourth a 60-second one, and the fifth, and each after it, ends
 * the application through the quit callback with status 1. Restart gives a fresh settings store
 * over the same folder, and reopened() makes a new gate that records its quits in the same vector.
 */
#include "frontdesk/StaffPasswordGate.h"

#include "BadAnswers.h"
#include "ScreenFixture.h"
#include "SentForm.h"
#include "settings/PasswordHash.h"
#include "settings/SettingsKeys.h"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>

namespace hallwise {
namespace {

using namespace std::chrono_literals;
using Fields = std::vector<std::pair<std::string, std::string>>;

struct StaffPasswordGateTest : ::testing::Test, test::ScreenFixture {
    // The menu name set here is sent as Location in every password check.
    StaffPasswordGateTest() { settings.setObject(Value("Zede-Dezur-001"), SettingsKeys::MenuName); }

    // The gate opens and the check-out host answers its password check with `answer`.
    void openWithAnswer(const std::string& answer) {
        // The answer is queued before opening so the delayed check takes it; advancing by
        // checkDelay fires that check, and the drain runs it.
        transport.queueAnswer(200, answer);
        gate.open();
        scheduler.advance(StaffPasswordGate::checkDelay);
        dispatcher.drain();
    }
    void enter(const char* password) {
        gate.checkPassword(QString::fromUtf8(password));
        dispatcher.drain();
    }
    std::string storedHash() const {
        const auto stored = settings.objectForKey(StaffPasswordGate::storedKey);
        // Yields an empty string when there is no record or its PWDHash is not a string.
        return stored && (*stored)["PWDHash"].asString() ? *(*stored)["PWDHash"].asString() : std::string();
    }
    // Lets the wait after repeated wrong entries run out.
    void waitOut(const StaffPasswordGate& waiting) {
        // Advances by the wait still shown, in whole seconds; when there is no wait the clock does
        // not move.
        scheduler.advance(std::chrono::seconds(waiting.waitSeconds()));
    }
    // The screen opened again: a new gate over the same context.
    std::unique_ptr<StaffPasswordGate> reopened(ScreenContext& over) {
        auto next =
            std::make_unique<StaffPasswordGate>(over, [this](int status) { quits.push_back(status); });
        next->open();
        return next;
    }
    // The kiosk started again: a new settings store on the same data folder, in a context of its own.
    struct Restart {
        // Only the settings store is new; every other service is the test's own, so the clock and
        // transport carry on across the restart.
        explicit Restart(StaffPasswordGateTest& test)
            : settings(test.dir.path())
            , context{settings,        test.identity, test.connection, test.scheduler,
                      test.dispatcher, test.alerts,   test.busyView,   test.content,
                      test.navigator,  test.camera,   test.pictures} {}
        SettingsStore settings;
        ScreenContext context;
    };

    std::vector<int> quits;
    // Quits are recorded instead of ending the process, so a test can read the exit status.
    StaffPasswordGate gate{context, [this](int status) { quits.push_back(status); }};
};

TEST_F(StaffPasswordGateTest,
       TwoSecondsAfterOpeningThePasswordIsAskedForInTheBackgroundAndOnlyItsHashIsKept) {
    transport.queueAnswer(200, R"([{"PWD":"desk2468","UpdateTime":"1700000000"}])");
    gate.open();
    // One millisecond early, no background job has been queued yet.
    scheduler.advance(StaffPasswordGate::checkDelay - 1ms);
    EXPECT_EQ(dispatcher.pendingBackgroundCount(), 0);
    scheduler.advance(1ms);
    // At checkDelay the job is queued but sends nothing until the drain runs it.
    EXPECT_EQ(transport.requestCount(), 0u) << "the main thread never waits for the check-out host";
    ASSERT_EQ(dispatcher.pendingBackgroundCount(), 1);
    dispatcher.drain();

    const TransportRequest sent = transport.lastRequest();
    EXPECT_EQ(sent.url, "https://checkouthost.example/site/vexo/ipad_pwd_check.php");
    EXPECT_EQ(test::sentForm(sent.body.value_or("")),
              (Fields{{"UID", identity.getDeviceID()}, {"Location", "Zede-Dezur-001"}, {"UpdateTime", "0"}}));

    const auto stored = settings.objectForKey(StaffPasswordGate::storedKey);
    ASSERT_TRUE(stored && stored->asDictionary());
    // Only the hash and the stamp are stored, under exactly these two keys.
    EXPECT_EQ(stored->asDictionary()->keys(), (std::vector<std::string>{"PWDHash", "UpdateTime"}));
    EXPECT_EQ((*stored)["UpdateTime"], Value("1700000000"));
    EXPECT_TRUE(PasswordHash::verify(storedHash(), "desk2468"));
    // The raw settings file is searched so that no copy of the plain password can hide in it.
    QFile file(settings.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("desk2468")) << "the password itself never reaches the disk";

    // The next opening asks for a password newer than the one held.
    StaffPasswordGate again(context, [](int) {});
    transport.queueAnswer(200, "[]");
    again.open();
    scheduler.advance(StaffPasswordGate::checkDelay);
    dispatcher.drain();
    EXPECT_EQ(test::sentForm(transport.lastRequest().body.value_or("")),
              (Fields{{"UID", identity.getDeviceID()},
                      {"Location", "Zede-Dezur-001"},
                      {"UpdateTime", "1700000000"}}));
}

TEST_F(StaffPasswordGateTest, AnEmptyAnswerOrABadOneKeepsThePasswordAndANewerOneReplacesIt) {
    openWithAnswer(R"([{"PWD":"desk2468","UpdateTime":"100"}])");
    const std::string first = storedHash();
    ASSERT_FALSE(first.empty());

    // Neither the shared bad answers nor these malformed records may replace the stored hash.
    std::vector<test::BadAnswer> answers = test::badAnswers();
    answers.push_back({"empty list", HttpAnswer{200, {}, "[]"}});
    answers.push_back({"record without a password", HttpAnswer{200, {}, R"([{"UpdateTime":"200"}])"}});
    answers.push_back({"empty password", HttpAnswer{200, {}, R"([{"PWD":"","UpdateTime":"200"}])"}});
    answers.push_back({"null password", HttpAnswer{200, {}, R"([{"PWD":null,"UpdateTime":"200"}])"}});
    answers.push_back({"password in a list", HttpAnswer{200, {}, R"([{"PWD":["x"],"UpdateTime":"200"}])"}});
    for (const test::BadAnswer& bad : answers) {
        SCOPED_TRACE(bad.name);
        transport.queueResult(bad.result);
        gate.checkNewPassword();
        dispatcher.drain();
        EXPECT_EQ(storedHash(), first);
    }

    // The first record of the answer is taken: lobby1357 opens the gate and the stamp stored is
    // 200, not 300.
    transport.queueAnswer(200,
                          R"([{"PWD":"lobby1357","UpdateTime":"200"},{"PWD":"other","UpdateTime":"300"}])");
    gate.checkNewPassword();
    dispatcher.drain();
    enter("");
    EXPECT_FALSE(gate.passed()) << "an empty entry opens nothing";
    enter("desk2468");
    EXPECT_FALSE(gate.passed()) << "the old password no longer opens the gate";
    enter("lobby1357");
    EXPECT_TRUE(gate.passed());
    EXPECT_EQ((*settings.objectForKey(StaffPasswordGate::storedKey))["UpdateTime"], Value("200"));
}

TEST_F(StaffPasswordGateTest, FourWrongEntriesShowTheLabelAndTheFifthEndsTheApplication) {
    openWithAnswer(R"([{"PWD":"desk2468","UpdateTime":"100"}])");
    for (int entry = 1; entry <= 4; ++entry) {
        SCOPED_TRACE(entry);
        // Entries from the third onward must wait out the delay, or they would be refused
        // uncounted; before the third the wait is zero, so this does nothing.
        waitOut(gate);
        gate.passwordEditingBegan();
        EXPECT_FALSE(gate.lblPasswordErrorShown()) << "editing hides the label";
        enter("desk246");
        EXPECT_TRUE(gate.lblPasswordErrorShown());
        EXPECT_EQ(gate.dFailedCount(), entry);
        EXPECT_TRUE(quits.empty());
    }
    waitOut(gate);
    // Case matters, so "DESK2468" is the fifth wrong entry and ends the application.
    enter("DESK2468");
    EXPECT_EQ(quits, std::vector<int>{1});
    EXPECT_FALSE(gate.passed());
}

TEST_F(StaffPasswordGateTest, TheRightPasswordAfterThreeWrongOnesResetsTheCountAndLiftsTheGate) {
    openWithAnswer(R"([{"PWD":"desk2468","UpdateTime":"100"}])");
    // Empty entries count as wrong ones.
    for (int entry = 0; entry < 3; ++entry)
        enter("");
    ASSERT_EQ(gate.dFailedCount(), 3);
    // Three wrong entries impose a wait, and an entry made during it would be refused.
    waitOut(gate);
    gate.checkPassword(QStringLiteral("desk2468"));
    EXPECT_TRUE(gate.checking()) << "verified off the main thread";
    EXPECT_FALSE(gate.passed());
    // An entry made while another is being verified is ignored, and it is not counted.
    gate.checkPassword(QStringLiteral("wrong")); // waits for the entry being verified: not counted
    dispatcher.drain();
    EXPECT_TRUE(gate.passed());
    EXPECT_FALSE(gate.checking());
    EXPECT_EQ(gate.dFailedCount(), 0);
    EXPECT_FALSE(gate.lblPasswordErrorShown());
    EXPECT_TRUE(quits.empty());
    // A new gate reads the count from settings and finds 0.
    EXPECT_EQ(reopened(context)->dFailedCount(), 0) << "the reset is stored";
}

TEST_F(StaffPasswordGateTest, WithoutAStoredPasswordNoEntryIsAccepted) {
    // An empty body stores no record, so the entry below is judged against nothing.
    openWithAnswer("");
    ASSERT_FALSE(settings.objectForKey(StaffPasswordGate::storedKey));
    enter("desk2468");
    EXPECT_FALSE(gate.passed());
    EXPECT_TRUE(gate.lblPasswordErrorShown());
    EXPECT_EQ(gate.dFailedCount(), 1);
}

TEST_F(StaffPasswordGateTest, AVerificationThatEndsAfterTheScreenClosedChangesNothing) {
    openWithAnswer(R"([{"PWD":"desk2468","UpdateTime":"100"}])");
    gate.checkPassword(QStringLiteral("desk2468"));
    // Closing comes before the drain, so the verification's result arrives at a closed gate and is
    // dropped.
    gate.close();
    dispatcher.drain();
    EXPECT_FALSE(gate.passed());
}

// Neither reopening the screen nor restarting the kiosk gives more guesses: the fifth wrong entry in a row
// ends the application wherever the four before it were made, and the next opening after that too.
TEST_F(StaffPasswordGateTest, TheCountOutlivesReopeningAndARestart) {
    openWithAnswer(R"([{"PWD":"desk2468","UpdateTime":"100"}])");
    enter("guess1");
    enter("guess2");
    gate.close();

    auto second = reopened(context);
    // The two wrong entries made on the first gate are read back from settings.
    EXPECT_EQ(second->dFailedCount(), 2);
    second->checkPassword(QStringLiteral("guess3"));
    dispatcher.drain();
    second->close();

    auto restart = std::make_unique<Restart>(*this);
    auto third = reopened(restart->context);
    EXPECT_EQ(third->dFailedCount(), 3);
    // The wait set by the third wrong entry is still 30 seconds in the new store, because no clock
    // time has passed.
    EXPECT_EQ(third->waitSeconds(), 30) << "the wait runs on after a restart";
    waitOut(*third);
    third->checkPassword(QStringLiteral("guess4"));
    dispatcher.drain();
    EXPECT_TRUE(quits.empty());
    third->close();

    auto fourth = reopened(restart->context);
    waitOut(*fourth);
    fourth->checkPassword(QStringLiteral("guess5"));
    dispatcher.drain();
    EXPECT_EQ(quits, std::vector<int>{1});

    // Started again after the fifth: the next wrong entry ends it again; only the right one resets.
    third.reset();
    fourth.reset();
    restart = std::make_unique<Restart>(*this);
    auto fifth = reopened(restart->context);
    // The count of five survives the quit and the restart.
    EXPECT_EQ(fifth->dFailedCount(), 5);
    waitOut(*fifth);
    fifth->checkPassword(QStringLiteral("guess6"));
    dispatcher.drain();
    EXPECT_EQ(quits, (std::vector<int>{1, 1}));
    waitOut(*fifth);
    // After the wait that followed the sixth entry, the right password passes and clears the
    // count.
    fifth->checkPassword(QStringLiteral("desk2468"));
    dispatcher.drain();
    EXPECT_TRUE(fifth->passed());
    EXPECT_EQ(fifth->dFailedCount(), 0);
}

// After three wrong entries the gate says how long to wait and takes no entry until then (nor counts
// one); the seconds shown count down on the clock, also on a gate opened during the wait.
TEST_F(StaffPasswordGateTest, RepeatedWrongEntriesMakeTheNextOneWait) {
    openWithAnswer(R"([{"PWD":"desk2468","UpdateTime":"100"}])");
    enter("guess1");
    enter("guess2");
    EXPECT_EQ(gate.waitSeconds(), 0);
    EXPECT_TRUE(gate.waitText().isEmpty());
    // The spy is attached before the third wrong entry, so it sees the wait being set as well as
    // each tick.
    QSignalSpy waitChanges(&gate, &StaffPasswordGate::waitChanged);
    enter("guess3");
    EXPECT_EQ(gate.waitSeconds(), 30);
    EXPECT_EQ(gate.waitText(), "Too many wrong passwords. Please try again in 30 seconds.");

    // During the wait an entry is refused outright: no background check starts and the count stays
    // at 3.
    gate.checkPassword(QStringLiteral("desk2468"));
    EXPECT_FALSE(gate.checking());
    EXPECT_EQ(dispatcher.pendingBackgroundCount(), 0) << "refused without a check";
    EXPECT_EQ(gate.dFailedCount(), 3) << "and not counted";

    // At 10.5 s, 30 − 10 = 20 seconds remain; the 11 changes are the one when the wait was set
    // plus one tick for each of ten seconds.
    scheduler.advance(10'500ms);
    EXPECT_EQ(gate.waitSeconds(), 20);
    EXPECT_EQ(waitChanges.count(), 11) << "once a second";
    // A gate opened during the wait reads the same remaining 20 seconds.
    auto second = reopened(context);
    EXPECT_EQ(second->waitSeconds(), 20);

    // The total is now 29.999 s, so 1 second still shows; the next millisecond reaches 30 s and
    // clears the wait.
    scheduler.advance(19'499ms);
    EXPECT_EQ(gate.waitSeconds(), 1);
    scheduler.advance(1ms);
    EXPECT_EQ(gate.waitSeconds(), 0);
    EXPECT_TRUE(gate.waitText().isEmpty());
    EXPECT_EQ(second->waitSeconds(), 0);
    enter("guess4");
    EXPECT_EQ(gate.waitSeconds(), 60) << "twice as long after a further wrong one";
    scheduler.advance(60s);
    enter("desk2468");
    EXPECT_TRUE(gate.passed());
    EXPECT_EQ(gate.waitSeconds(), 0);
}

// An entry counts as wrong from the moment its check starts, so a check cut short by closing the screen
// (or by the kiosk stopping) is no free guess; a match takes it back.
TEST_F(StaffPasswordGateTest, ACheckCutShortCountsAsWrong) {
    openWithAnswer(R"([{"PWD":"desk2468","UpdateTime":"100"}])");
    // guess1 makes the count 1; the right password's check then raises it to 2 as soon as it
    // starts.
    enter("guess1");
    gate.checkPassword(QStringLiteral("desk2468"));
    ASSERT_TRUE(gate.checking());
    gate.close();
    dispatcher.drain();
    EXPECT_FALSE(gate.passed());

    {
        // The restart is scoped so its store is gone before the original context is used again.
        Restart restart(*this);
        EXPECT_EQ(reopened(restart.context)->dFailedCount(), 2)
            << "the right password, checked too late, counts as wrong";
    }
    auto again = reopened(context);
    again->checkPassword(QStringLiteral("desk2468"));
    dispatcher.drain();
    EXPECT_TRUE(again->passed());
    EXPECT_EQ(again->dFailedCount(), 0);
}

// A stored record without a usable hash is no record: the check asks with "0" and takes what comes.
TEST_F(StaffPasswordGateTest, AStoredRecordWithoutAHashCountsAsNone) {
    // Each case stores a value with no usable PWDHash under the gate's key.
    const struct {
        const char* name;
        Value stored;
    } cases[] = {
        {"no hash", Value(Dictionary{{"UpdateTime", Value("500")}})},
        {"empty hash", Value(Dictionary{{"PWDHash", Value("")}, {"UpdateTime", Value("500")}})},
        {"not a hash", Value(Dictionary{{"PWDHash", Value("desk2468")}, {"UpdateTime", Value("500")}})},
        {"not a record", Value("500")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings.setObject(c.stored, StaffPasswordGate::storedKey);
        // The throttle key is removed before each case, so the case starts without it.
        settings.removeObject("FrontDeskPasswordThrottle");
        auto opened = reopened(context);
        // The first entry fails because there is no hash to check it against.
        opened->checkPassword(QStringLiteral("desk2468"));
        dispatcher.drain();
        EXPECT_FALSE(opened->passed());

        // The answer is queued after the gate opens but before its delayed check fires.
        transport.queueAnswer(200, R"([{"PWD":"desk2468","UpdateTime":"100"}])");
        scheduler.advance(StaffPasswordGate::checkDelay);
        dispatcher.drain();
        // sentForm returns an optional; the last field sent must be UpdateTime "0", so the stored
        // "500" is ignored.
        EXPECT_EQ(test::sentForm(transport.lastRequest().body.value_or("")).value_or(Fields{}).back(),
                  (std::pair<std::string, std::string>{"UpdateTime", "0"}));
        // The hash just fetched now lets the same password through.
        opened->checkPassword(QStringLiteral("desk2468"));
        dispatcher.drain();
        EXPECT_TRUE(opened->passed());
    }
}

} // namespace
} // namespace hallwise

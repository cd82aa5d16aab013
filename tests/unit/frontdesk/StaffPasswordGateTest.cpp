#include "frontdesk/StaffPasswordGate.h"

#include "BadAnswers.h"
#include "ScreenFixture.h"
#include "SentForm.h"
#include "foundation/PasswordHash.h"
#include "foundation/SettingsKeys.h"

#include <QFile>

#include <gtest/gtest.h>

#include <chrono>

namespace hallwise {
namespace {

using namespace std::chrono_literals;
using Fields = std::vector<std::pair<std::string, std::string>>;

struct StaffPasswordGateTest : ::testing::Test, test::ScreenFixture {
    StaffPasswordGateTest() { settings.setObject(Value("Zede-Dezur-001"), SettingsKeys::MenuName); }

    // The gate opens and the check-out host answers its password check with `answer`.
    void openWithAnswer(const std::string& answer) {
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
        return stored && (*stored)["PWDHash"].asString() ? *(*stored)["PWDHash"].asString() : std::string();
    }

    std::vector<int> quits;
    StaffPasswordGate gate{context, [this](int status) { quits.push_back(status); }};
};

TEST_F(StaffPasswordGateTest,
       TwoSecondsAfterOpeningThePasswordIsAskedForInTheBackgroundAndOnlyItsHashIsKept) {
    transport.queueAnswer(200, R"([{"PWD":"desk2468","UpdateTime":"1700000000"}])");
    gate.open();
    scheduler.advance(StaffPasswordGate::checkDelay - 1ms);
    EXPECT_EQ(dispatcher.pendingBackgroundCount(), 0);
    scheduler.advance(1ms);
    EXPECT_EQ(transport.requestCount(), 0u) << "the main thread never waits for the check-out host";
    ASSERT_EQ(dispatcher.pendingBackgroundCount(), 1);
    dispatcher.drain();

    const TransportRequest sent = transport.lastRequest();
    EXPECT_EQ(sent.url, "https://checkouthost.example/site/vexo/ipad_pwd_check.php");
    EXPECT_EQ(test::sentForm(sent.body.value_or("")),
              (Fields{{"UID", identity.getDeviceID()}, {"Location", "Zede-Dezur-001"}, {"UpdateTime", "0"}}));

    const auto stored = settings.objectForKey(StaffPasswordGate::storedKey);
    ASSERT_TRUE(stored && stored->asDictionary());
    EXPECT_EQ(stored->asDictionary()->keys(), (std::vector<std::string>{"PWDHash", "UpdateTime"}));
    EXPECT_EQ((*stored)["UpdateTime"], Value("1700000000"));
    EXPECT_TRUE(PasswordHash::verify(storedHash(), "desk2468"));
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

    std::vector<test::BadAnswer> answers = test::badAnswers();
    answers.push_back({"empty list", HttpAnswer{200, {}, "[]"}});
    answers.push_back({"record without a password", HttpAnswer{200, {}, R"([{"UpdateTime":"200"}])"}});
    for (const test::BadAnswer& bad : answers) {
        SCOPED_TRACE(bad.name);
        transport.queueResult(bad.result);
        gate.checkNewPassword();
        dispatcher.drain();
        EXPECT_EQ(storedHash(), first);
    }

    transport.queueAnswer(200,
                          R"([{"PWD":"lobby1357","UpdateTime":"200"},{"PWD":"other","UpdateTime":"300"}])");
    gate.checkNewPassword();
    dispatcher.drain();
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
        gate.passwordEditingBegan();
        EXPECT_FALSE(gate.lblPasswordErrorShown()) << "editing hides the label";
        enter("desk246");
        EXPECT_TRUE(gate.lblPasswordErrorShown());
        EXPECT_EQ(gate.dFailedCount(), entry);
        EXPECT_TRUE(quits.empty());
    }
    enter("DESK2468");
    EXPECT_EQ(quits, std::vector<int>{1});
    EXPECT_FALSE(gate.passed());
}

TEST_F(StaffPasswordGateTest, TheRightPasswordAfterThreeWrongOnesResetsTheCountAndLiftsTheGate) {
    openWithAnswer(R"([{"PWD":"desk2468","UpdateTime":"100"}])");
    for (int entry = 0; entry < 3; ++entry)
        enter("");
    ASSERT_EQ(gate.dFailedCount(), 3);
    gate.checkPassword(QStringLiteral("desk2468"));
    EXPECT_TRUE(gate.checking()) << "verified off the main thread";
    EXPECT_FALSE(gate.passed());
    gate.checkPassword(QStringLiteral("wrong")); // waits for the entry being verified: not counted
    dispatcher.drain();
    EXPECT_TRUE(gate.passed());
    EXPECT_FALSE(gate.checking());
    EXPECT_EQ(gate.dFailedCount(), 0);
    EXPECT_FALSE(gate.lblPasswordErrorShown());
    EXPECT_TRUE(quits.empty());
}

TEST_F(StaffPasswordGateTest, WithoutAStoredPasswordNoEntryIsAccepted) {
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
    gate.close();
    dispatcher.drain();
    EXPECT_FALSE(gate.passed());
}

} // namespace
} // namespace hallwise

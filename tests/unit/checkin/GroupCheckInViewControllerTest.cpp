/*
 * Tests the group check-in form screen. It has three text fields, a submit that posts a five-field
 * multipart form to the group insert page, and Status and Home buttons that go through the
 * navigator. Submit first checks the input. A missing first name, and then a missing room, raise
 * an alert; a room or name in the wrong form is named by the validator under its field with no
 * alert. While a post is out, the menu items are disabled and the busy view shows its message.
 * Draining the dispatcher delivers the answer, and only an exact "1" clears the fields.
 */
#include "checkin/GroupCheckInViewController.h"

#include "BadAnswers.h"
#include "ScreenFixture.h"
#include "settings/SettingsKeys.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace hallwise {
namespace {

// Builds one text part exactly as the encoder writes it, with the form's boundary. Expected bodies
// join these parts and end with the boundary followed by two dashes.
std::string field(const std::string& name, const std::string& value) {
    return "--0xSbGiHwHaDfJwS\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value +
           "\r\n";
}

struct GroupCheckInViewControllerTest : ::testing::Test, test::ScreenFixture {
    // The menu name setting is what the form sends as "location".
    GroupCheckInViewControllerTest() { settings.setObject(Value("Zede-Dezur-001"), SettingsKeys::MenuName); }
    void fill(const QString& first, const QString& last, const QString& room) {
        screen->setTextFieldFirstName(first);
        screen->setTextFieldLastName(last);
        screen->setTextFieldRoomNumber(room);
    }
    // Draining right after the click means the answer has been handled before the test checks
    // anything.
    void send() {
        screen->submitBtnClick();
        dispatcher.drain();
    }
    void expectFields(const QString& first, const QString& last, const QString& room) const {
        EXPECT_EQ(screen->textFieldFirstName(), first);
        EXPECT_EQ(screen->textFieldLastName(), last);
        EXPECT_EQ(screen->textFieldRoomNumber(), room);
    }
    const AlertRequest& lastAlert() const { return alerts.alerts().back(); }

    // Held by a unique_ptr so a test can destroy the screen while its post is still out.
    std::unique_ptr<GroupCheckInViewController> screen =
        std::make_unique<GroupCheckInViewController>(context);
};

TEST_F(GroupCheckInViewControllerTest, TheFormIsFiveFieldsInOrderAndOneTakesItsFieldsAway) {
    fill("Ana", "Šmídová", "1204");
    transport.queueAnswer(200, "1");
    // Checked before draining, so the disabled menu and the busy message are seen while the post
    // is out.
    screen->submitBtnClick();
    EXPECT_FALSE(screen->menuItemsEnabled()) << "Submit and Status wait for the answer";
    EXPECT_EQ(busyView.shownMessages(), QStringList{QStringLiteral("Sending the check-in....")});
    dispatcher.drain();

    ASSERT_EQ(transport.requestCount(), 1u);
    const TransportRequest sent = transport.lastRequest();
    EXPECT_EQ(sent.url, "https://checkinhost.example/site/preview/ipad_group_insert.php");
    EXPECT_EQ(sent.body, field("A888", identity.getDeviceID()) + field("firstname", "Ana") +
                             field("lastname", "Šmídová") + field("room", "1204") +
                             field("location", "Zede-Dezur-001") + "--0xSbGiHwHaDfJwS--");
    ASSERT_EQ(alerts.alerts().size(), 1u);
    EXPECT_EQ(lastAlert().title, QStringLiteral("Portiva Message"));
    EXPECT_EQ(lastAlert().message, QStringLiteral("Successfully sent request."));
    expectFields({}, {}, {});
    EXPECT_TRUE(screen->menuItemsEnabled());
    EXPECT_FALSE(busyView.isShown());
}

TEST_F(GroupCheckInViewControllerTest, TheFirstNameAndTheRoomAreCheckedInOrderAndTheLastNameMayBeEmpty) {
    const struct {
        const char* first;
        const char* room;
        const char* alert;
    } cases[] = {
        {"", "", "The first name is missing."},
        {"", "12", "The first name is missing."},
        {"Ana", "", "The room number is missing."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alert);
        fill(c.first, "Lee", c.room);
        send();
        EXPECT_EQ(transport.requestCount(), 0u);
        EXPECT_EQ(lastAlert().title, QStringLiteral("Portiva Message"));
        EXPECT_EQ(lastAlert().message, QString::fromUtf8(c.alert));
        expectFields(c.first, "Lee", c.room);
    }
    // An empty last name passes the checks and is still sent as an empty "lastname" part.
    fill("Ana", "", "12");
    transport.queueAnswer(200, "1");
    send();
    ASSERT_EQ(transport.requestCount(), 1u);
    EXPECT_NE(transport.lastRequest().body->find(field("lastname", "")), std::string::npos);
}

// Only an answer of exactly "1" is a check-in taken: every other answer, and every failed exchange, shows
// the one failure text and keeps the fields.
TEST_F(GroupCheckInViewControllerTest, AnythingButExactlyOneIsAFailureThatKeepsTheFields) {
    // The failing answers are every shared bad answer, five near misses of "1", and a "1" carried
    // by status 500.
    std::vector<std::pair<std::string, TransportResult>> answers;
    for (const test::BadAnswer& bad : test::badAnswers())
        answers.emplace_back(bad.name, bad.result);
    for (const char* near : {"1\n", " 1", "11", "true", "01"})
        answers.emplace_back(std::string("answer ") + near, HttpAnswer{200, {}, near});
    answers.emplace_back("1 with status 500", HttpAnswer{500, {}, "1"});
    for (const auto& [name, result] : answers) {
        SCOPED_TRACE(name);
        fill("Ana", "Lee", "12");
        transport.queueResult(result);
        const std::size_t alertsBefore = alerts.alerts().size();
        send();
        ASSERT_EQ(alerts.alerts().size(), alertsBefore + 1);
        EXPECT_EQ(lastAlert().message, QStringLiteral("Submission failed\nNetwork communications error"));
        expectFields("Ana", "Lee", "12");
        EXPECT_TRUE(screen->menuItemsEnabled());
        EXPECT_FALSE(busyView.isShown());
    }
}

TEST_F(GroupCheckInViewControllerTest, ASendWhileOneIsOutIsIgnoredAndALateAnswerIsDropped) {
    fill("Ana", "Lee", "12");
    transport.queueAnswer(200, "1");
    screen->submitBtnClick();
    // The second click comes while the first post is out and sends nothing.
    screen->submitBtnClick();
    dispatcher.drain();
    EXPECT_EQ(transport.requestCount(), 1u);

    fill("Bo", "Lee", "14");
    transport.queueAnswer(200, "1");
    const std::size_t alertsBefore = alerts.alerts().size();
    screen->submitBtnClick();
    // Destroying the screen before the answer arrives must produce no alert and must still hide
    // the busy view.
    screen.reset();
    dispatcher.drain();
    EXPECT_EQ(alerts.alerts().size(), alertsBefore);
    EXPECT_FALSE(busyView.isShown());
}

TEST_F(GroupCheckInViewControllerTest, StatusOpensTheGroupBoardAndHomeClosesTheFrontDesk) {
    screen->statusBtnClick();
    EXPECT_EQ(navigator.calls(), QStringList{QStringLiteral("show groupCheckInStatus")});
    screen->btnHomePressed();
    EXPECT_EQ(navigator.calls().last(), QStringLiteral("hide checkInOut"));
}

// The group page takes only a room of 1 to 6 digits: any other is named under its field and not sent.
TEST_F(GroupCheckInViewControllerTest, ARoomNumberOfOtherThanOneToSixDigitsIsNamedAndNotSent) {
    // A letter, a trailing space and a seventh digit each fail the room rule. None of them raises
    // an alert or disables the menu.
    for (const char* room : {"12A", "12 ", "1234567"}) {
        SCOPED_TRACE(room);
        fill("Ana", "Lee", room);
        send();
        EXPECT_EQ(transport.requestCount(), 0u);
        EXPECT_TRUE(alerts.alerts().empty());
        EXPECT_EQ(screen->validator()->error("textFieldRoomNumber"),
                  QStringLiteral("Enter a room number of 1 to 6 digits."));
        EXPECT_TRUE(screen->menuItemsEnabled());
    }
    // Both fields empty gives the alert for the first name and validator errors under both fields.
    // Editing the first name then clears only that field's error.
    fill("", "Lee", "");
    send();
    EXPECT_EQ(lastAlert().message, QStringLiteral("The first name is missing."));
    EXPECT_EQ(screen->validator()->error("textFieldFirstName"), QStringLiteral("Enter the first name."));
    screen->setTextFieldFirstName(QStringLiteral("Ana"));
    EXPECT_EQ(screen->validator()->error("textFieldFirstName"), QString());
    EXPECT_FALSE(screen->validator()->error("textFieldRoomNumber").isEmpty()) << "only the edited one goes";

    // One character over FormValidator::textLength is enough to block the send and name the last
    // name field.
    fill("Ana", QString(FormValidator::textLength + 1, QLatin1Char('x')), "12");
    send();
    EXPECT_EQ(transport.requestCount(), 0u);
    EXPECT_EQ(screen->validator()->error("textFieldLastName"), QStringLiteral("Use at most 341 characters."));
}

} // namespace
} // namespace hallwise

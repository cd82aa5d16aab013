/*
 * Checks the bell desk screen through the shared screen fixture: pressing OK posts the form at
 * once as one multipart request, built from the form, the picked or current time and stored
 * settings. The fixture's fakes stand in for the outside world: settings supply location and
 * recipient, transport hands out queued answers, alerts record and answer dialogs, and navigator
 * records screen changes. Each test fills the form, queues an answer before pressing OK, then
 * reads the sent body, the alert or the navigator. reopen builds a fresh screen, so tests change
 * settings first and reopen after.
 */
#include "services/BellDeskViewController.h"

#include "BadAnswers.h"
#include "ScreenFixture.h"
#include "settings/SettingsKeys.h"

#include "TestValues.h"

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <optional>
#include <set>

namespace hallwise {
namespace {

// The device's time zone for this test: 5:45 ahead of GMT.
const bool deviceZoneSet = (test::setDeviceTimeZone("NPT-5:45"), true);

// One text field as the request convention writes it.
std::string field(const std::string& name, const std::string& value) {
    // Builds the expected text of one part: a boundary line, the disposition header naming the
    // field, a blank line, then the value and CRLF. The expected body is these parts in order,
    // followed by the boundary with two trailing dashes.
    return "--0xSbGiHwHaDfJwS\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value +
           "\r\n";
}

struct BellDeskViewControllerTest : ::testing::Test, test::ScreenFixture {
    // Tests that change settings call this afterwards, so the screen is built once the new values
    // are stored.
    void reopen() { screen = std::make_unique<BellDeskViewController>(context); }
    void fillForm() {
        screen->setTextFieldName(QStringLiteral("Ann Lee"));
        screen->setTextFieldRoomNumber(QStringLiteral("12A"));
        screen->setTextFieldTicketNumber(QStringLiteral("T-77"));
        screen->setTextViewMessage(QStringLiteral("Two bags"));
    }
    void expectFormKept() const {
        EXPECT_EQ(screen->textFieldName(), QStringLiteral("Ann Lee"));
        EXPECT_EQ(screen->textFieldRoomNumber(), QStringLiteral("12A"));
        EXPECT_EQ(screen->textFieldTicketNumber(), QStringLiteral("T-77"));
        EXPECT_EQ(screen->textViewMessage(), QStringLiteral("Two bags"));
    }
    /// The value of the sent form's field; nothing when absent.
    std::optional<std::string> sentField(const std::string& name) const {
        for (const FormField& f : screen->requestFields()) {
            if (f.name == name)
                return f.value;
        }
        return std::nullopt;
    }
    const AlertRequest& lastAlert() const { return alerts.alerts().back(); }

    // Built in the member initialiser from the fixture's context; tests that need other settings
    // replace it through reopen.
    std::unique_ptr<BellDeskViewController> screen = std::make_unique<BellDeskViewController>(context);
};

TEST_F(BellDeskViewControllerTest, TheRequestIsOneFormPostOfTenFieldsInOrder) {
    settings.setObject(Value("Zede-Dezur-001"), SettingsKeys::MenuName);
    reopen();
    fillForm();
    // Both taps stay ticked because the bell desk ticks several rows, and both appear in the
    // expected selection text.
    screen->tableViewDidSelectRow(3);
    screen->tableViewDidSelectRow(0);
    transport.queueAnswer(200, "anything");
    screen->okBtnClick();

    // okBtnClick alone must produce the request, with no dispatcher run, unlike the housekeeping
    // bridge, which waits for background work.
    ASSERT_EQ(transport.requestCount(), 1u) << "sent at once, on the main thread";
    const TransportRequest sent = transport.lastRequest();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.url, "https://servicehost.example/site/form.php");
    // The header names the same boundary the parts use and carries no charset.
    EXPECT_EQ(sent.headers, (HttpHeaders{{"Content-Type", "multipart/form-data; boundary=0xSbGiHwHaDfJwS"}}));
    const std::string selection = "Pick Up Luggage, Drop Off VehicleCourier";
    // The message field starts with DATE, NAME, ROOM and TICKETNUMBER lines, each ending in a
    // space before the newline, then the selection and, after a blank line, the typed text. The
    // request field repeats the selection with the text after "MESSAGE: ". The fixture's clock is
    // 00:00 GMT, shown as 05:45 in the device zone.
    const std::string expected =
        field("A888", identity.getDeviceID()) + field("email", "requests@example.com") +
        field("from", "requests@example.com") +
        field("subject", "Bell Desk Request - 2024-01-01 05:45 - room: 12A") +
        field("message",
              "DATE: 2024-01-01 05:45 \nNAME: Ann Lee \nROOM: 12A \nTICKETNUMBER: T-77 \nMESSAGE: \n" +
                  selection + "\n\nTwo bags") +
        field("serviceType", "BellDesk") + field("roomNumber", "12A") + field("guestName", "Ann Lee") +
        field("request", selection + "\n\nMESSAGE: Two bags") + field("location", "Zede-Dezur-001") +
        "--0xSbGiHwHaDfJwS--";
    EXPECT_EQ(sent.body, expected);
    // The bell desk shows no busy view while it sends.
    EXPECT_TRUE(busyView.shownMessages().isEmpty());
}

// With no row ticked the selection is empty, so the request field begins with the blank line, and
// "%1" and "100%" come through exactly as typed, with no placeholder substitution.
TEST_F(BellDeskViewControllerTest, WithoutServicesTheSelectionIsEmptyAndTypedPercentsStay) {
    fillForm();
    screen->setTextViewMessage(QStringLiteral("%1 bags, 100%"));
    // The send fails, but the fields are read from the screen, so the outcome does not affect
    // these checks.
    transport.queueFailure(TransportErrorKind::NoConnection);
    screen->okBtnClick();
    EXPECT_EQ(screen->strServiceSelection(), QString());
    EXPECT_EQ(sentField("request"), "\n\nMESSAGE: %1 bags, 100%");
    EXPECT_EQ(sentField("message"), "DATE: 2024-01-01 05:45 \nNAME: Ann Lee \nROOM: 12A \nTICKETNUMBER: T-77 "
                                    "\nMESSAGE: \n\n\n%1 bags, 100%");
}

// The desk reads the time the guest picked on the wheels, in the device's time zone, as the button shows it.
TEST_F(BellDeskViewControllerTest, APickedTimeIsSentAsTheWheelsShowedIt) {
    fillForm();
    screen->dateBtnClick();
    // At 00:00 GMT the device zone shows 05:45, so the hour wheel opens at 5.
    EXPECT_EQ(screen->popoverDate()->hour(), 5) << "the wheels open at the button's time";
    // 20:15 on the wheels is sent as 20:15 in both the subject and the DATE line, with no shift to
    // GMT.
    screen->popoverDate()->setDateParts(2013, 5, 2, 20, 15);
    screen->popoverDate()->dismiss();
    transport.queueAnswer(200, "anything");
    screen->okBtnClick();
    const std::string body = transport.lastRequest().body.value_or("");
    EXPECT_NE(body.find(field("subject", "Bell Desk Request - 2013-05-02 20:15 - room: 12A")),
              std::string::npos);
    EXPECT_NE(body.find("DATE: 2013-05-02 20:15 \n"), std::string::npos);
}

TEST_F(BellDeskViewControllerTest, LocationAndRecipientFallBackToTheirDefaults) {
    // A stored empty value falls back to the default just as a missing one does; only non-empty
    // values replace the defaults.
    const struct {
        const char* name;
        std::optional<const char*> menuName;
        std::optional<const char*> email;
        const char* location;
        const char* recipient;
    } cases[] = {
        {"nothing stored", std::nullopt, std::nullopt, "demo", "requests@example.com"},
        {"empty settings", "", "", "demo", "requests@example.com"},
        {"both set", "Grand Hotel", "desk@grand.example", "Grand Hotel", "desk@grand.example"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both keys are cleared first, so no value carries over from the previous case.
        settings.removeObject(SettingsKeys::MenuName);
        settings.removeObject(SettingsKeys::BellDeskEmail);
        if (c.menuName)
            settings.setObject(Value(*c.menuName), SettingsKeys::MenuName);
        if (c.email)
            settings.setObject(Value(*c.email), SettingsKeys::BellDeskEmail);
        // The new screen reads the settings just stored; nothing is sent, since sentField reads
        // the screen's fields.
        reopen();
        EXPECT_EQ(sentField("location"), c.location);
        EXPECT_EQ(sentField("email"), c.recipient);
        // The sender stays the default whatever recipient is stored.
        EXPECT_EQ(sentField("from"), "requests@example.com");
    }
}

TEST_F(BellDeskViewControllerTest, TheConfirmationClosesTheScreen) {
    fillForm();
    transport.queueAnswer(200, "");
    screen->okBtnClick();
    ASSERT_EQ(alerts.alerts().size(), 1u);
    EXPECT_EQ(lastAlert().title, QStringLiteral("Our Bell Desk has received your request"));
    EXPECT_EQ(lastAlert().message, QStringLiteral("We will process this as soon as possible."));
    EXPECT_EQ(lastAlert().buttons, QStringList{QStringLiteral("OK")});
    // The screen stays until the guest answers the alert; button 0 then hides it under its
    // bellDesk name.
    EXPECT_TRUE(navigator.calls().isEmpty());
    alerts.answerPending(0);
    EXPECT_EQ(navigator.calls(), QStringList{QStringLiteral("hide bellDesk")});
}

// A failed exchange, or one the server refused with an error status, is reported and keeps the form; any
// other answer is taken, whatever it says.
TEST_F(BellDeskViewControllerTest, EveryBadAnswerEndsWithOneAlertAndAFailureKeepsTheForm) {
    // Entries of test::badAnswers that must be reported as failures; every other entry, an empty
    // body among them, counts as received.
    const std::set<std::string> failures = {"status 500", "32 MiB", "reset connection", "host never answers"};
    std::set<std::string> seen;
    for (const test::BadAnswer& bad : test::badAnswers()) {
        SCOPED_TRACE(bad.name);
        // Each visited name goes into seen, so the final check catches a failure name that was
        // renamed or dropped from the table and would otherwise go untested.
        const bool fails = failures.contains(bad.name);
        seen.insert(bad.name);
        reopen();
        fillForm();
        screen->tableViewDidSelectRow(1);
        // Cleared each round so that only this round's hide call is counted.
        navigator.clear();
        // Alerts pile up over the rounds, so the count is taken before sending.
        const std::size_t alertsBefore = alerts.alerts().size();
        transport.queueResult(bad.result);
        screen->okBtnClick();
        ASSERT_EQ(alerts.alerts().size(), alertsBefore + 1);
        if (fails) {
            EXPECT_EQ(lastAlert().title, QStringLiteral("Message Not Sent"));
            EXPECT_EQ(lastAlert().message,
                      QStringLiteral("please check your internet connection\nand try again."));
        } else {
            EXPECT_EQ(lastAlert().title, QStringLiteral("Our Bell Desk has received your request"));
        }
        // Answering the alert settles the outcome: after a failure the screen stays with the typed
        // text and row 1 still ticked; any other answer hides the screen.
        alerts.answerPending(0);
        if (fails) {
            EXPECT_TRUE(navigator.calls().isEmpty());
            expectFormKept();
            EXPECT_EQ(screen->services().tickedRows(), std::vector<int>{1});
        } else {
            EXPECT_EQ(navigator.calls(), QStringList{QStringLiteral("hide bellDesk")});
        }
    }
    for (const std::string& name : failures)
        EXPECT_TRUE(seen.contains(name)) << name << " is no longer in the table";
}

} // namespace
} // namespace hallwise

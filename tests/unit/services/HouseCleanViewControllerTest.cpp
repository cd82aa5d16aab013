#include "services/HouseCleanViewController.h"

#include "BadAnswers.h"
#include "ScreenFixture.h"
#include "forms/FormDataFormatter.h"
#include "screens/DateViewController.h"
#include "services/HotsosWebService.h"

#include <QTimeZone>

#include "TestValues.h"

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <optional>
#include <set>

namespace hallwise {
namespace {

using namespace std::chrono_literals;

// The device's time zone for this test: 5:45 ahead of GMT.
const bool deviceZoneSet = (test::setDeviceTimeZone("NPT-5:45"), true);

// What the guest reads when the bridge failed without naming a service.
const QString notSent =
    QStringLiteral("Your request could not be sent. Please try again, or ask at the front desk.");

std::string bridgeBody(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    for (const auto& [name, value] : fields)
        body += FormDataFormatter::preparePostString(value, name);
    return body + FormDataFormatter::prepareBoundaryEnder();
}

struct HouseCleanViewControllerTest : ::testing::Test, test::ScreenFixture {
    /// A filled form with "More Pillows!" (row 2, issue id 3) ticked.
    void fillForm(const QString& room = QStringLiteral("12")) {
        screen->setTextFieldName(QStringLiteral("Ann Lee"));
        screen->setTextFieldRoomNumber(room);
        screen->setTextViewMessage(QStringLiteral("Two, please"));
        screen->tableViewDidSelectRow(2);
    }
    /// Sends the form and lets the bridge's exchange run; its answer waits for the main thread.
    void sendAndExchange() {
        screen->okBtnClick();
        dispatcher.runPendingBackground();
    }
    void reopen() { screen = std::make_unique<HouseCleanViewController>(context, bridge); }
    const AlertRequest& lastAlert() const { return alerts.alerts().back(); }
    void expectFormKept() const {
        EXPECT_EQ(screen->textFieldName(), QStringLiteral("Ann Lee"));
        EXPECT_EQ(screen->textFieldRoomNumber(), QStringLiteral("12"));
        EXPECT_EQ(screen->textViewMessage(), QStringLiteral("Two, please"));
        EXPECT_EQ(screen->services().tickedRows(), std::vector<int>{2});
    }

    HotsosWebService bridge{connection, dispatcher};
    std::unique_ptr<HouseCleanViewController> screen =
        std::make_unique<HouseCleanViewController>(context, bridge);
};

TEST_F(HouseCleanViewControllerTest, TheTickedServiceBecomesOneServiceOrderBehindTheBusyView) {
    fillForm();
    screen->okBtnClick();
    EXPECT_EQ(busyView.shownMessages(), QStringList{QStringLiteral("Sending the services to server....")});
    EXPECT_EQ(screen->serviceCount(), 1);
    ASSERT_EQ(dispatcher.pendingBackgroundCount(), 1) << "the order goes out on a thread of its own";

    transport.queueAnswer(200, R"({"issueId":3})");
    dispatcher.runPendingBackground();
    const TransportRequest sent = transport.lastRequest();
    EXPECT_EQ(sent.url, "https://bridgehost.example/site/hotsos/Hallwise/ServiceOrderCreate.php");
    EXPECT_EQ(sent.body, bridgeBody({{"issueId", "3"},
                                     {"locationId", "12"},
                                     {"comment", "Name: Ann Lee\nTwo, please"},
                                     {"actionTime", "2024-01-01T00:00:00Z"}}));
    EXPECT_TRUE(busyView.isShown()) << "busy until the answer is in";

    dispatcher.runPendingMain();
    EXPECT_FALSE(busyView.isShown());
    EXPECT_EQ(screen->serviceCount(), 0);
    ASSERT_EQ(alerts.alerts().size(), 1u);
    EXPECT_EQ(lastAlert().title, QStringLiteral("Housekeeping has received your request."));
    EXPECT_EQ(lastAlert().message, QStringLiteral("We will process this as soon as possible"));
    EXPECT_EQ(lastAlert().buttons, QStringList{QStringLiteral("OK")});
    EXPECT_TRUE(navigator.calls().isEmpty());
    alerts.answerPending(0);
    EXPECT_EQ(navigator.calls(), QStringList{QStringLiteral("hide houseClean")});
}

TEST_F(HouseCleanViewControllerTest, TheRoomIdIsTheRoomNumbersLeadingInteger) {
    const struct {
        const char* room;
        const char* locationId;
    } cases[] = {{"12A", "12"}, {"A12", "0"}, {"Suite", "0"}, {"0042", "42"}, {" 7", "7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        reopen();
        screen->setTextFieldName(QStringLiteral("Ann"));
        screen->setTextFieldRoomNumber(QString::fromUtf8(c.room));
        screen->tableViewDidSelectRow(0);
        transport.queueAnswer(200, "{}");
        screen->okBtnClick();
        dispatcher.drain();
        EXPECT_EQ(transport.lastRequest().body, bridgeBody({{"issueId", "1"},
                                                            {"locationId", c.locationId},
                                                            {"comment", "Name: Ann"},
                                                            {"actionTime", "2024-01-01T00:00:00Z"}}));
    }
}

// The guest reads and picks the device's time (5:45 ahead of GMT here); the bridge is sent the same moment
// in GMT, so an untouched date and a picked one both reach it as the time the guest saw.
TEST_F(HouseCleanViewControllerTest, TheDateShownIsTheMomentSentInGmt) {
    struct Case {
        const char* name;
        int openedAfterSeconds;   // counted from 2024-01-01 00:00 GMT
        std::optional<QDate> day; // picked on the wheels, with the time below
        QTime time;
        const char* title;
        const char* actionTime;
    };
    const Case cases[] = {
        {"untouched", 0, std::nullopt, {}, "2024-01-01 05:45", "2024-01-01T00:00:00Z"},
        {"untouched, seconds dropped", 3719, std::nullopt, {}, "2024-01-01 06:46", "2024-01-01T01:01:00Z"},
        {"picked", 0, QDate(2013, 5, 2), QTime(20, 15), "2013-05-02 20:15", "2013-05-02T14:30:00Z"},
        {"picked before GMT's midnight", 0, QDate(2013, 5, 3), QTime(5, 0), "2013-05-03 05:00",
         "2013-05-02T23:15:00Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scheduler = test::ManualScheduler();
        scheduler.advance(std::chrono::seconds(c.openedAfterSeconds));
        reopen();
        fillForm();
        if (c.day) {
            screen->dateBtnClick();
            screen->popoverDate()->setDateParts(c.day->year(), c.day->month(), c.day->day(), c.time.hour(),
                                                c.time.minute());
            screen->popoverDate()->dismiss();
            EXPECT_EQ(screen->selectedDate(), QDateTime(*c.day, c.time));
        }
        EXPECT_EQ(screen->dateButtonTitle(), QString::fromLatin1(c.title));

        transport.queueAnswer(200, "{}");
        screen->okBtnClick();
        dispatcher.drain();
        EXPECT_EQ(transport.lastRequest().body, bridgeBody({{"issueId", "3"},
                                                            {"locationId", "12"},
                                                            {"comment", "Name: Ann Lee\nTwo, please"},
                                                            {"actionTime", c.actionTime}}));
    }
}

// The bridge names a failed exchange by its page: that text is what the alert shows, and the form stays
// for another try, which starts with a clean error text.
TEST_F(HouseCleanViewControllerTest, AFailedOrderIsReportedAndTheFormKept) {
    fillForm();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        transport.queueFailure(TransportErrorKind::NoConnection);
        sendAndExchange();
        dispatcher.runPendingMain();
        EXPECT_FALSE(busyView.isShown());
        EXPECT_EQ(lastAlert().title, QStringLiteral("Message Not Sent"));
        EXPECT_EQ(lastAlert().message, notSent);
        EXPECT_EQ(lastAlert().buttons, QStringList{QStringLiteral("OK")});
        alerts.answerPending(0);
        EXPECT_TRUE(navigator.calls().isEmpty()) << "the failure alert keeps the screen";
        expectFormKept();
    }
    transport.queueAnswer(200, "{}");
    sendAndExchange();
    dispatcher.runPendingMain();
    EXPECT_EQ(lastAlert().title, QStringLiteral("Housekeeping has received your request."));
    EXPECT_EQ(screen->strServiceError(), QString());
}

// An answer that names the failed order by its issue id is reported with the service's name.
TEST_F(HouseCleanViewControllerTest, AnOrderNamedByItsIssueIdIsReportedByItsServiceName) {
    fillForm();
    screen->okBtnClick();
    screen->webServiceResponse(
        {{"ReponderWhat", Value(Dictionary{{"issueId", Value(3)}})}, {"ReponderCode", Value(0)}});
    EXPECT_EQ(lastAlert().title, QStringLiteral("Message Not Sent"));
    EXPECT_EQ(lastAlert().message, QStringLiteral("These services could not be requested:\nMore Pillows!\n"
                                                  "Please try again, or ask at the front desk."));
    EXPECT_FALSE(busyView.isShown());
}

TEST_F(HouseCleanViewControllerTest, OkWhileTheOrderIsOutSendsNothingMore) {
    fillForm();
    screen->okBtnClick();
    screen->okBtnClick();
    EXPECT_EQ(dispatcher.pendingBackgroundCount(), 1);
    EXPECT_EQ(screen->serviceCount(), 1);
    EXPECT_TRUE(alerts.alerts().empty());
}

// Answers that come after the screen closed, or went, are dropped: no alert, no busy view left behind.
TEST_F(HouseCleanViewControllerTest, LateAnswersAfterTheScreenClosedAreDropped) {
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "released" : "closed");
        reopen();
        fillForm();
        transport.queueAnswer(200, "");
        sendAndExchange();
        if (destroyed)
            screen.reset();
        else
            screen->homeBtnClick();
        EXPECT_FALSE(busyView.isShown());
        EXPECT_EQ(dispatcher.drain(), 1) << "the answer came";
        EXPECT_TRUE(alerts.alerts().empty());
    }
}

// Every bad answer ends the send with one alert: a failed or empty exchange is reported by the page's
// name and keeps the form, any other answer confirms.
TEST_F(HouseCleanViewControllerTest, EveryBadBridgeAnswerEndsTheSendWithOneAlert) {
    const std::set<std::string> failures = {"empty body", "status 500", "32 MiB", "reset connection",
                                            "host never answers"};
    std::set<std::string> seen;
    for (const test::BadAnswer& bad : test::badAnswers()) {
        SCOPED_TRACE(bad.name);
        reopen();
        fillForm();
        navigator.clear();
        const bool fails = failures.contains(bad.name);
        seen.insert(bad.name);
        const std::size_t alertsBefore = alerts.alerts().size();
        transport.queueResult(bad.result);
        sendAndExchange();
        dispatcher.drain();
        ASSERT_EQ(alerts.alerts().size(), alertsBefore + 1);
        EXPECT_FALSE(busyView.isShown());
        EXPECT_EQ(lastAlert().title, fails ? QStringLiteral("Message Not Sent")
                                           : QStringLiteral("Housekeeping has received your request."));
        if (fails) {
            EXPECT_EQ(lastAlert().message, notSent);
            alerts.answerPending(0);
            expectFormKept();
            EXPECT_TRUE(navigator.calls().isEmpty());
        } else {
            alerts.answerPending(0);
            EXPECT_EQ(navigator.calls(), QStringList{QStringLiteral("hide houseClean")});
        }
    }
    for (const std::string& name : failures)
        EXPECT_TRUE(seen.contains(name)) << name << " is no longer in the table";
}

// The bridge has no field for the guest's name: the comment carries it on its first line, the message
// (when there is one) after it, so that the hotel sees who asked.
TEST_F(HouseCleanViewControllerTest, TheGuestsNameIsTheCommentsFirstLine) {
    const struct {
        const char* message;
        const char* comment;
    } cases[] = {{"", "Name: Ann Lee"},
                 {"Two, please\nand a blanket", "Name: Ann Lee\nTwo, please\nand a blanket"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.comment);
        reopen();
        fillForm();
        screen->setTextViewMessage(QString::fromUtf8(c.message));
        transport.queueAnswer(200, "{}");
        screen->okBtnClick();
        dispatcher.drain();
        EXPECT_EQ(transport.lastRequest().body, bridgeBody({{"issueId", "3"},
                                                            {"locationId", "12"},
                                                            {"comment", c.comment},
                                                            {"actionTime", "2024-01-01T00:00:00Z"}}));
    }
}

// A text beyond what the bridge keeps is named under its field and nothing goes out; editing the field
// takes the message away.
TEST_F(HouseCleanViewControllerTest, ATooLongMessageIsNamedUnderItsFieldAndNothingIsSent) {
    fillForm();
    screen->setTextViewMessage(QString(FormValidator::messageLength + 1, QLatin1Char('m')));
    screen->okBtnClick();
    dispatcher.drain();
    EXPECT_EQ(transport.requestCount(), 0u);
    EXPECT_TRUE(alerts.alerts().empty());
    EXPECT_FALSE(busyView.isShown());
    EXPECT_EQ(screen->validator()->error("textViewMessage"), QStringLiteral("Use at most 990 characters."));
    screen->setTextViewMessage(QStringLiteral("Two, please"));
    EXPECT_TRUE(screen->validator()->errors().isEmpty());

    screen->setTextFieldName({});
    screen->okBtnClick();
    EXPECT_EQ(lastAlert().message, QStringLiteral("Please type in your name"));
    EXPECT_EQ(screen->validator()->error("textFieldName"), QStringLiteral("Enter your name."));
    EXPECT_EQ(transport.requestCount(), 0u);
}

} // namespace
} // namespace hallwise

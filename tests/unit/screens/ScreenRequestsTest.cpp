#include "screens/ScreenRequests.h"

#include "ScreenFixture.h"
#include "net/Endpoints.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace hallwise {
namespace {

using namespace std::chrono_literals;

struct ScreenRequestsTest : ::testing::Test, test::ScreenFixture {
    // The exchanges' order and lifetime are tried with hand-made forms.
    ScreenRequestsTest() { transport.setDeviceFieldsChecked(false); }

    ScreenRequests::Post bellDeskPost() {
        return ScreenRequests::Post{Endpoints::bellDeskRequest,
                                    {FormField::text("A888", "device")},
                                    {},
                                    ScreenRequests::Busy{QStringLiteral("Sending..."), 100ms}};
    }

    std::unique_ptr<ScreenRequests> requests = std::make_unique<ScreenRequests>(context);
    std::optional<NetResult<std::string>> answer;
    ScreenRequests::AnswerHandler keepAnswer = [this](const NetResult<std::string>& a) { answer = a; };
};

TEST_F(ScreenRequestsTest, BusyViewIsDrawnFirstThenTheFormGoesAndTheAnswerComesBack) {
    transport.queueAnswer(200, "thanks");
    requests->post(bellDeskPost(), keepAnswer);
    EXPECT_TRUE(busyView.isShown());
    EXPECT_EQ(busyView.shownMessages(), QStringList{QStringLiteral("Sending...")});
    EXPECT_EQ(transport.requestCount(), 0u);

    scheduler.advance(100ms);
    ASSERT_EQ(transport.requestCount(), 1u);
    const TransportRequest sent = transport.lastRequest();
    EXPECT_EQ(sent.url, "https://servicehost.example/site/form.php");
    EXPECT_EQ(sent.answerLimit, Endpoints::smallAnswer);
    EXPECT_FALSE(busyView.isShown());
    ASSERT_TRUE(answer && answer->ok());
    EXPECT_EQ(answer->value(), "thanks");
}

TEST_F(ScreenRequestsTest, ARefusedExchangeTakesTheFailurePath) {
    transport.queueAnswer(500, "<html>error</html>");
    requests->post(bellDeskPost(), keepAnswer);
    scheduler.advance(100ms);
    ASSERT_TRUE(answer);
    ASSERT_FALSE(answer->ok());
    EXPECT_EQ(answer->failure().kind, TransportErrorKind::HttpError);
}

TEST_F(ScreenRequestsTest, PathSegmentFillsTheSiteDirectory) {
    transport.queueAnswer(200, "1");
    requests->post({Endpoints::serviceInProgress, {}, "grandhotel"}, keepAnswer);
    EXPECT_EQ(transport.lastRequest().url, "https://servicehost.example/site/grandhotel/ipad_inprogress.php");
    EXPECT_TRUE(answer && answer->ok());
}

// A screen that closes, or goes, before its request went out sends nothing, hears nothing and leaves no
// busy view behind.
TEST_F(ScreenRequestsTest, ClosingOrDestroyingBeforeTheSendDropsTheRequestAndTheBusyView) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "closed");
        requests->post(bellDeskPost(), keepAnswer);
        if (destroy)
            requests.reset();
        else
            requests->close();
        EXPECT_FALSE(busyView.isShown());
        scheduler.advance(1s);
        EXPECT_EQ(transport.requestCount(), 0u);
        EXPECT_FALSE(answer);
        requests = std::make_unique<ScreenRequests>(context);
    }
}

TEST_F(ScreenRequestsTest, BackgroundAnswersArriveOnTheMainThreadUnlessTheScreenClosed) {
    transport.queueAnswer(200, R"([{"ID":1}])");
    requests->postInBackground({Endpoints::serviceOrderStatus, {}}, keepAnswer);
    EXPECT_EQ(dispatcher.runPendingBackground(), 1);
    EXPECT_FALSE(answer) << "delivered on the main thread only";
    dispatcher.runPendingMain();
    ASSERT_TRUE(answer && answer->ok());
    EXPECT_EQ(transport.lastRequest().answerLimit, Endpoints::listAnswer);

    answer.reset();
    transport.queueAnswer(200, "late");
    requests->postInBackground({Endpoints::serviceOrderStatus, {}}, keepAnswer);
    dispatcher.runPendingBackground();
    requests->close();
    dispatcher.drain();
    EXPECT_FALSE(answer);
}

// A GET in the background keeps the busy view up until its answer is on the main thread; a screen that
// closes meanwhile takes its busy view down and hears nothing.
TEST_F(ScreenRequestsTest, BackgroundGetsHoldTheBusyViewUntilTheAnswerOrTheClose) {
    const ScreenRequests::Get lookup{Endpoints::remotePrintLookup,
                                     {"204817", "ann@example.com"},
                                     ScreenRequests::Busy{"Looking...", 100ms}};
    transport.queueAnswer(200, "ann@example.com,204817,a.pdf,1,x");
    requests->getInBackground(lookup, keepAnswer);
    EXPECT_TRUE(busyView.isShown());
    EXPECT_EQ(dispatcher.runPendingBackground(), 1);
    EXPECT_EQ(
        transport.lastRequest().url,
        "https://printservicehost.example/site/zova_email_retrieve.asp?ID=204817&EMAIL=ann%40example.com");
    EXPECT_TRUE(busyView.isShown());
    EXPECT_FALSE(answer);
    dispatcher.runPendingMain();
    EXPECT_FALSE(busyView.isShown());
    ASSERT_TRUE(answer && answer->ok());
    EXPECT_EQ(answer->value(), "ann@example.com,204817,a.pdf,1,x");

    answer.reset();
    transport.queueAnswer(200, "late");
    requests->getInBackground(lookup, keepAnswer);
    dispatcher.runPendingBackground();
    requests->close();
    EXPECT_FALSE(busyView.isShown());
    const int hides = busyView.hideCount();
    dispatcher.drain();
    EXPECT_FALSE(answer);
    EXPECT_EQ(busyView.hideCount(), hides);
}

// Work answered by another road: its busy view goes with the screen, and its guarded answers are dropped.
TEST_F(ScreenRequestsTest, BusyViewAndAnswersOfOtherRoadsEndWithTheScreen) {
    int answers = 0;
    const auto answer = requests->guard([&answers](int n) { answers += n; });
    requests->showBusy(QStringLiteral("Sending the services to server...."));
    EXPECT_TRUE(busyView.isShown());
    answer(2);
    EXPECT_EQ(answers, 2);
    requests->hideBusy();
    requests->hideBusy();
    EXPECT_EQ(busyView.hideCount(), 1);

    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "closed");
        const auto late = requests->guard([&answers](int n) { answers += n; });
        requests->showBusy(QStringLiteral("Sending the services to server...."));
        if (destroy)
            requests.reset();
        else
            requests->close();
        EXPECT_FALSE(busyView.isShown());
        late(5);
        EXPECT_EQ(answers, 2);
        requests = std::make_unique<ScreenRequests>(context);
    }
}

/// The last path segment of every request sent so far.
std::vector<std::string> pagesOf(const test::RecordingTransport& transport) {
    std::vector<std::string> pages;
    for (const TransportRequest& request : transport.requests()) {
        const std::string path = request.url.substr(0, request.url.find('?'));
        pages.push_back(path.substr(path.rfind('/') + 1));
    }
    return pages;
}

// However the threads' pool orders its jobs, one screen's background exchanges (posts, picture fetches,
// reads) go out one after another in the order asked, and their answers come back in that order.
TEST_F(ScreenRequestsTest, AScreensBackgroundExchangesGoOutInTheOrderAsked) {
    std::vector<std::string> answered;
    const auto note = [&answered](std::string name) {
        return [&answered, name](const auto&) { answered.push_back(name); };
    };
    requests->postInBackground({Endpoints::diningInProgress, {}}, note("mark"));
    requests->fetchInBackground({Endpoints::checkInImage, {}, "demo"}, note("picture"));
    requests->getInBackground({Endpoints::remotePrintLookup, {"1", "a@example.com"}}, note("lookup"));
    requests->postInBackground({Endpoints::diningCancelEdit, {}}, note("withdrawal"));
    while (dispatcher.runPendingBackgroundNewestFirst() + dispatcher.runPendingMain() > 0) {
    }
    EXPECT_EQ(pagesOf(transport),
              (std::vector<std::string>{"ipadorders_inprogress.php", "ipad_list_image.php",
                                        "zova_email_retrieve.asp", "ipadorders_canceledit.php"}));
    EXPECT_EQ(answered, (std::vector<std::string>{"mark", "picture", "lookup", "withdrawal"}));
}

// Two screens handed the same lane (a board and its detail) share one order: a poll asked for after the
// detail's exchanges goes out after them.
TEST_F(ScreenRequestsTest, ScreensOnOneLaneShareItsOrder) {
    ScreenRequests detail(context, requests->lane());
    detail.postInBackground({Endpoints::diningInProgress, {}}, [](const auto&) {});
    detail.postInBackground({Endpoints::diningCancelEdit, {}}, [](const auto&) {});
    requests->postInBackground({Endpoints::diningOrderList, {}}, [](const auto&) {});
    while (dispatcher.runPendingBackgroundNewestFirst() + dispatcher.runPendingMain() > 0) {
    }
    EXPECT_EQ(pagesOf(transport),
              (std::vector<std::string>{"ipadorders_inprogress.php", "ipadorders_canceledit.php",
                                        "ipadorders_orders_list.php"}));
}

// A close (or the screen's end) drops what has not gone out yet and is not to be sent after a close (a
// poll); what was asked for still goes; no answer is handed back, and a screen on the same lane keeps its
// own.
TEST_F(ScreenRequestsTest, ClosingDropsWhatHasNotGoneOutButWhatIsSentAfterAClose) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "closed");
        const std::size_t before = transport.requestCount();
        ScreenRequests board(context, requests->lane());
        int answers = 0;
        const auto count = [&answers](const auto&) { ++answers; };
        requests->postInBackground(
            {Endpoints::diningInProgress, {}, {}, std::nullopt, FormStyle::Standard, false}, count);
        requests->postInBackground({Endpoints::diningCancelEdit, {}}, count);
        requests->fetchInBackground(
            {Endpoints::checkInImage, {}, "demo", std::nullopt, FormStyle::Standard, false}, count);
        board.postInBackground({Endpoints::diningOrderList, {}}, count);
        if (destroy)
            requests.reset();
        else
            requests->close();
        dispatcher.drain();
        const std::vector<std::string> pages = pagesOf(transport);
        EXPECT_EQ(std::vector<std::string>(pages.begin() + std::ptrdiff_t(before), pages.end()),
                  (std::vector<std::string>{"ipadorders_canceledit.php", "ipadorders_orders_list.php"}));
        EXPECT_EQ(answers, 1) << "only the board's answer";
        requests = std::make_unique<ScreenRequests>(context);
    }
}

TEST_F(ScreenRequestsTest, AlertAnswersReachOnlyAnOpenScreen) {
    int dismissed = 0;
    requests->alert(QStringLiteral("Bell Desk"), QStringLiteral("Please type in your name"),
                    QStringLiteral("OK"), [&dismissed] { ++dismissed; });
    ASSERT_EQ(alerts.alerts().size(), 1u);
    EXPECT_EQ(alerts.alerts().back().buttons, QStringList{QStringLiteral("OK")});
    EXPECT_TRUE(alerts.answerPending(0));
    EXPECT_EQ(dismissed, 1);

    requests->alert(QStringLiteral("Bell Desk"), QStringLiteral("again"), QStringLiteral("OK"),
                    [&dismissed] { ++dismissed; });
    requests->close();
    EXPECT_TRUE(alerts.answerPending(0));
    EXPECT_EQ(dismissed, 1);
}

} // namespace
} // namespace hallwise

namespace hallwise {
namespace {

// A picture's bytes come back as they were sent, never "repaired" into text; a refused fetch is a failure.
TEST_F(ScreenRequestsTest, PictureFetchesHandBackTheBytesUntouched) {
    const std::string jpeg("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x80\xFE\xFF\xD9", 16);
    std::optional<NetResult<Bytes>> picture;
    const auto keepPicture = [&picture](const NetResult<Bytes>& a) { picture = a; };

    transport.queueAnswer(200, jpeg);
    requests->fetchInBackground({Endpoints::checkInImage, {FormField::text("id", "1700000000")}, "demo"},
                                keepPicture);
    dispatcher.drain();
    ASSERT_TRUE(picture && picture->ok());
    EXPECT_EQ(picture->value().data, jpeg);
    EXPECT_EQ(transport.lastRequest().url, "https://checkinhost.example/site/demo/ipad_list_image.php");

    picture.reset();
    transport.queueAnswer(404, "<html>not found</html>");
    requests->fetchInBackground({Endpoints::checkInImage, {}, "demo"}, keepPicture);
    dispatcher.drain();
    ASSERT_TRUE(picture);
    EXPECT_FALSE(picture->ok());
}

} // namespace
} // namespace hallwise

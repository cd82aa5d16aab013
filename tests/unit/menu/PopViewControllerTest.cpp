/*
 * Tests PopViewController's idle countdown, page loading, picture strip, zoom and print upload
 * against the shared test parts: scheduler, settings, webpages, bundle, identity, transport and
 * alerts. Time moves only through scheduler.advance, so each timer fires at an exact millisecond.
 * The fixture connects closeRequested and cdSecondsChanged before viewDidLoad, so every close and
 * label change from the start is recorded. Print tests press print, hand pageRendered a picture,
 * and then read the multipart body the recording transport captured.
 */
#include "menu/PopViewController.h"

#include "PopViewParts.h"

#include <QDir>
#include <QObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <vector>

namespace hallwise {
namespace {

using namespace std::chrono_literals;

/// Counts the emissions of one signal while it lives.
class SignalCount {
public:
    // The lambda captures this, so the count is kept at the address the object was built at; each
    // test keeps it in one scope.
    template <class Signal>
    SignalCount(const PopViewController& sender, Signal signal)
        : m_connection(QObject::connect(&sender, signal, [this] { ++m_count; })) {}
    // Disconnecting here stops a count made in one loop pass from being bumped after it is gone,
    // when the next pass emits the same signal.
    ~SignalCount() { QObject::disconnect(m_connection); }
    int count() const { return m_count; }

private:
    int m_count = 0;
    QMetaObject::Connection m_connection;
};

/// A viewer over a kiosk's stores on a temporary folder, a recording transport and recorded alerts.
class PopViewControllerTest : public ::testing::Test, protected test::PopViewParts {
protected:
    // Building the fixture runs viewDidLoad last, which starts the idle timer the tests below time
    // against.
    PopViewControllerTest() {
        // The upload address in the print tests is this host plus the print page's path, so this
        // value decides the expected URL.
        settings.setObject("http://127.0.0.1:9/site", "ServiceHost");
        QObject::connect(&controller, &PopViewController::closeRequested, [this] { ++closeCount; });
        // Each cdSecondsChanged adds the label as it reads right after the change, so labels holds
        // one entry per emission, in order.
        QObject::connect(&controller, &PopViewController::cdSecondsChanged,
                         [this] { labels.push_back(controller.lblCDSeconds()); });
        controller.viewDidLoad();
    }

    int closeCount = 0;
    std::vector<QString> labels;
};

// viewDidLoad starts the idle timer; the countdown stays hidden and reads 30 until the idle period
// ends.
TEST_F(PopViewControllerTest, StartsIdleWithTheCountDownHiddenAtThirty) {
    EXPECT_TRUE(controller.isIdleTimerActive());
    EXPECT_FALSE(controller.countDownShown());
    EXPECT_EQ(controller.cdSeconds(), 30);
    EXPECT_EQ(controller.lblCDSeconds(), "30");
}

// A touch restarts the 120 s idle period, and the 30 s countdown follows it. Touched at 100 s, the
// countdown shows at 220 s and the view closes at 250 s. After the close no timer is left pending,
// so 600 more seconds bring no second close.
TEST_F(PopViewControllerTest, ClosesOneHundredFiftySecondsAfterTheLastTouch) {
    scheduler.advance(100s);
    controller.pageTouched();
    scheduler.advance(120s - 1ms);
    EXPECT_FALSE(controller.countDownShown());
    scheduler.advance(1ms);
    EXPECT_TRUE(controller.countDownShown());
    EXPECT_EQ(controller.cdSeconds(), 30);
    // Just before 30 s, 29 one-second ticks have run, so the counter reads 1; the thirtieth tick
    // brings it to 0 and requests the close.
    scheduler.advance(30s - 1ms);
    EXPECT_EQ(closeCount, 0);
    EXPECT_EQ(controller.cdSeconds(), 1);
    scheduler.advance(1ms);
    EXPECT_EQ(closeCount, 1);
    EXPECT_EQ(controller.cdSeconds(), 0);
    EXPECT_FALSE(controller.isIdleTimerActive());
    scheduler.advance(600s);
    EXPECT_EQ(closeCount, 1);
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

// Showing the countdown at 120 s adds no label, because the label already reads 30. Each of the 30
// ticks then adds one, giving 29 down to 0.
TEST_F(PopViewControllerTest, CountDownShowsEverySecondFromTwentyNineToZero) {
    scheduler.advance(150s);
    std::vector<QString> expected;
    for (int seconds = 29; seconds >= 0; --seconds)
        expected.push_back(QString::number(seconds));
    EXPECT_EQ(labels, expected);
}

// At 125 s the countdown has been running for 5 s. A touch then leaves it running, and it still
// closes at 150 s.
TEST_F(PopViewControllerTest, TouchDuringTheCountDownDoesNotStopIt) {
    scheduler.advance(125s);
    controller.pageTouched();
    EXPECT_TRUE(controller.countDownShown());
    scheduler.advance(25s);
    EXPECT_EQ(closeCount, 1);
}

// At 140 s the countdown is 20 s in, so 10 s remain. Cancelling it hides it, resets the label to
// 30 and restarts the full 150 s, so the close comes 150 s later.
TEST_F(PopViewControllerTest, CancelledCountDownRestartsTheWholeIdlePeriod) {
    scheduler.advance(140s);
    ASSERT_EQ(controller.cdSeconds(), 10);
    controller.cancelCountDown();
    EXPECT_FALSE(controller.countDownShown());
    EXPECT_EQ(controller.lblCDSeconds(), "30");
    scheduler.advance(150s - 1ms);
    EXPECT_EQ(closeCount, 0);
    EXPECT_EQ(controller.cdSeconds(), 1);
    scheduler.advance(1ms);
    EXPECT_EQ(closeCount, 1);
}

// With the idle timer stopped, no amount of time shows the countdown or closes the view.
TEST_F(PopViewControllerTest, StoppedIdleTimerNeverCountsDown) {
    controller.stopIdleTimer();
    scheduler.advance(1000s);
    EXPECT_FALSE(controller.countDownShown());
    EXPECT_EQ(closeCount, 0);
}

// At 130 s the countdown reads 20. The close button closes once and freezes the counter at 20,
// with no second close later.
TEST_F(PopViewControllerTest, CloseButtonStopsARunningCountDown) {
    scheduler.advance(130s);
    controller.btnCloseClick();
    EXPECT_EQ(closeCount, 1);
    scheduler.advance(100s);
    EXPECT_EQ(closeCount, 1);
    EXPECT_EQ(controller.cdSeconds(), 20);
}

// ---- entry, page source and picture strip

class PopViewEntryTest : public PopViewControllerTest {
protected:
    // Sets every entry field, then reloadContent applies them. The local file name is the one
    // storeCachedCopy writes, so a cached copy matches this entry.
    void showEntry(const QString& url, const QStringList& images = {}) {
        controller.setStrContent(url);
        controller.setArrayImages(images);
        controller.setLabelTitle(QStringLiteral("Spa\r\nOpen daily"));
        controller.setStrLocalFileName(QStringLiteral("2_3.html"));
        controller.reloadContent();
    }
    // Writes the entry's cached copy into the webpages store, creating the folder first.
    void storeCachedCopy(const QByteArray& html) {
        ASSERT_TRUE(webpages.createFolder());
        ASSERT_TRUE(webpages.writeFile(QStringLiteral("2_3.html"), html));
    }
};

// With the setting absent or "0", the page is always requested from its URL. With "1" the cached
// copy is shown as HTML under the entry's URL, and a missing copy gives no page and an empty URL.
// Every case requests exactly one reload.
TEST_F(PopViewEntryTest, PageSourceFollowsTheCacheSetting) {
    struct Case {
        const char* name;
        std::optional<const char*> useCached;
        bool cachedCopy;
        PopViewController::PageKind kind;
        QString html;
    };
    // The accented character checks that the cached file is read back as UTF-8.
    const QString cachedHtml = QStringLiteral("<html><body>cached page \u00e9</body></html>");
    const Case cases[] = {
        {"setting absent", std::nullopt, true, PopViewController::PageKind::RequestPage, {}},
        {"setting 0", "0", true, PopViewController::PageKind::RequestPage, {}},
        {"setting 1, copy present", "1", true, PopViewController::PageKind::HtmlPage, cachedHtml},
        {"setting 1, copy missing", "1", false, PopViewController::PageKind::NoPage, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the copy first keeps a copy written in an earlier pass from reaching a case
        // that has none.
        webpages.removeFile(QStringLiteral("2_3.html"));
        if (c.cachedCopy)
            storeCachedCopy(cachedHtml.toUtf8());
        if (c.useCached)
            settings.setObject(*c.useCached, "useCachedWebPages");
        else
            settings.removeObject("useCachedWebPages");
        SignalCount reloads(controller, &PopViewController::reloadRequested);
        showEntry(QStringLiteral("https://hotel.example/spa.html"));
        EXPECT_EQ(reloads.count(), 1);
        EXPECT_EQ(controller.pageKind(), c.kind);
        EXPECT_EQ(controller.pageHtml(), c.html);
        const QUrl expectedUrl = c.kind == PopViewController::PageKind::NoPage
                                     ? QUrl()
                                     : QUrl(QStringLiteral("https://hotel.example/spa.html"));
        EXPECT_EQ(controller.pageUrl(), expectedUrl);
    }
}

TEST_F(PopViewEntryTest, ReloadRestartsTheIdlePeriod) {
    scheduler.advance(100s);
    showEntry(QStringLiteral("https://hotel.example/a.html"));
    scheduler.advance(119s);
    EXPECT_FALSE(controller.countDownShown());
    scheduler.advance(1s);
    EXPECT_TRUE(controller.countDownShown());
}

// The strip has one page per picture, from none to three, and each new entry starts it at page 0.
TEST_F(PopViewEntryTest, PictureStripHasOnePagePerPicture) {
    struct Case {
        QStringList images;
        int pages;
    };
    const Case cases[] = {{{}, 0}, {{"a.png"}, 1}, {{"a.png", "b.png", "c.png"}, 3}};
    for (const Case& c : cases) {
        showEntry(QStringLiteral("https://hotel.example/a.html"), c.images);
        EXPECT_EQ(controller.pageCount(), c.pages);
        EXPECT_EQ(controller.arrayImages(), c.images);
        EXPECT_EQ(controller.currentPage(), 0);
    }
}

// Picture names come from the server and become addresses in the view: names the content store would
// refuse never reach it.
TEST_F(PopViewEntryTest, PictureStripLeavesOutNamesTheContentStoreRefuses) {
    // Names with a slash, a backslash, "..", nothing at all, or a tab, NUL or newline are dropped,
    // so only a.png and ok.jpg reach the strip.
    const QStringList names{"a.png",
                            "../Documents/secret.png",
                            "sub/b.png",
                            "c\\d.png",
                            "..",
                            "",
                            QStringLiteral("tab\there.png"),
                            QString::fromUtf16(u"nul\u0000.png", 8),
                            "line\n.png",
                            "ok.jpg"};
    showEntry(QStringLiteral("https://hotel.example/a.html"), names);
    EXPECT_EQ(controller.arrayImages(), QStringList({"a.png", "ok.jpg"}));
    EXPECT_EQ(controller.pageCount(), 2);
}

// The page is offset over width, truncated: 399.9/400 gives 0, 400/400 gives 1 and 1199/400
// (2.9975) gives 2. A zero width is expected to leave page 2, the value the case before set. A new
// entry resets the page to 0.
TEST_F(PopViewEntryTest, StripPageIsTheTruncatedOffsetOverTheWidth) {
    showEntry(QStringLiteral("https://hotel.example/a.html"), {"a.png", "b.png", "c.png"});
    struct Case {
        qreal offset;
        qreal width;
        int page;
    };
    const Case cases[] = {{0, 400, 0}, {399.9, 400, 0}, {400, 400, 1}, {1199, 400, 2}, {800, 0, 2}};
    for (const Case& c : cases) {
        controller.scrollEnded(c.offset, c.width);
        EXPECT_EQ(controller.currentPage(), c.page) << c.offset << " / " << c.width;
    }
    showEntry(QStringLiteral("https://hotel.example/b.html"), {"a.png", "b.png"});
    EXPECT_EQ(controller.currentPage(), 0);
}

// Each zoom step flips zoomed and reloads the same URL. It also holds the idle timer for exactly 1
// s, and the countdown then shows 120 s after the timer restarts. Cancelling at the end of a step
// lets the next step start from a fresh idle period.
TEST_F(PopViewEntryTest, ZoomReloadsAndHoldsTheIdleTimerForTheFade) {
    showEntry(QStringLiteral("https://hotel.example/a.html"));
    struct Step {
        // A pointer to a member function, so both steps go through one loop body.
        void (PopViewController::*action)();
        bool zoomed;
    };
    const Step steps[] = {{&PopViewController::zoomOut, true}, {&PopViewController::zoomIn, false}};
    for (const Step& step : steps) {
        SignalCount reloads(controller, &PopViewController::reloadRequested);
        (controller.*step.action)();
        EXPECT_EQ(controller.zoomed(), step.zoomed);
        EXPECT_EQ(reloads.count(), 1);
        EXPECT_EQ(controller.pageUrl(), QUrl(QStringLiteral("https://hotel.example/a.html")));
        EXPECT_FALSE(controller.isIdleTimerActive());
        scheduler.advance(999ms);
        EXPECT_FALSE(controller.isIdleTimerActive());
        scheduler.advance(1ms);
        EXPECT_TRUE(controller.isIdleTimerActive());
        scheduler.advance(120s);
        EXPECT_TRUE(controller.countDownShown());
        controller.cancelCountDown();
    }
}

// Closing loads a blank page whose background is a bundle picture. Its base URL is the bundle's
// resources folder with a trailing slash, so the relative picture name resolves inside that
// folder. Neither the blank page's own touch nor a second viewDidLoad restarts the idle timer;
// only a new entry does.
TEST_F(PopViewEntryTest, ClosingShowsTheBlankPageOverTheBundle) {
    showEntry(QStringLiteral("https://hotel.example/a.html"));
    controller.btnCloseClick();
    EXPECT_EQ(closeCount, 1);
    EXPECT_EQ(controller.pageKind(), PopViewController::PageKind::HtmlPage);
    EXPECT_EQ(controller.pageHtml(), "<html><body background=\"Default-Landscape.png\"></body></html>");
    EXPECT_EQ(controller.pageUrl(), QUrl::fromLocalFile(QDir(bundle.resourcesPath()).absolutePath() + "/"));
    EXPECT_TRUE(controller.pageUrl().toString().endsWith('/'));
    controller.pageTouched(); // the blank page's own load
    controller.viewDidLoad();
    EXPECT_FALSE(controller.isIdleTimerActive());
    scheduler.advance(1000s);
    EXPECT_EQ(closeCount, 1);
    showEntry(QStringLiteral("https://hotel.example/b.html"));
    EXPECT_TRUE(controller.isIdleTimerActive());
}

TEST_F(PopViewEntryTest, OnlyTheExactPrintAddressIsAPrintRequest) {
    EXPECT_TRUE(controller.isPrintRequest(QUrl(QStringLiteral("printprint://"))));
    EXPECT_FALSE(controller.isPrintRequest(QUrl(QStringLiteral("printprint://x"))));
    EXPECT_FALSE(controller.isPrintRequest(QUrl(QStringLiteral("https://hotel.example/"))));
}

// ---- printing

/// The print job's pieces as the service host receives them.
struct Upload {
    std::string url;
    std::string body;

    /// Offset of a text in the body; npos when absent.
    std::size_t find(const std::string& text) const { return body.find(text); }
    // The PDF runs from the first "%PDF" to the last CRLF before a boundary, which ends the file
    // part. If either marker is missing, the result is empty.
    std::string pdf() const {
        const std::size_t start = find("%PDF");
        const std::size_t end = body.rfind("\r\n--");
        return start == std::string::npos || end == std::string::npos ? std::string{}
                                                                      : body.substr(start, end - start);
    }
};

/// Number of page objects in a PDF ("/Type /Page" but not "/Type /Pages").
int pdfPageCount(const std::string& pdf) {
    // The negative lookahead leaves out "/Pages". The \s* accepts the name with or without space
    // after "/Type".
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s])"));
    return int(QString::fromLatin1(pdf).count(page));
}

class PopViewPrintTest : public PopViewControllerTest {
protected:
    // A request without a body reads as an empty body.
    Upload lastUpload() const {
        const TransportRequest request = transport.lastRequest();
        return {request.url, request.body.value_or(std::string{})};
    }
    // Only files are listed, so the folder's own entries do not count as leftover print files.
    QStringList temporaryFiles() const { return QDir(dir.temporaryPath()).entryList(QDir::Files); }
};

// Pressing print asks the view to render, marks printing and stops the idle timer. A second press
// while printing starts no second render.
TEST_F(PopViewPrintTest, PrintButtonAsksTheViewToRenderAndHoldsTheIdleTimer) {
    SignalCount renders(controller, &PopViewController::renderRequested);
    controller.printBtnClick();
    EXPECT_EQ(renders.count(), 1);
    EXPECT_TRUE(controller.printing());
    EXPECT_FALSE(controller.isIdleTimerActive());
    scheduler.advance(1000s);
    EXPECT_FALSE(controller.countDownShown());
    controller.printBtnClick();
    EXPECT_EQ(renders.count(), 1) << "a second press while printing starts no second job";
}

// A 1000×1700 picture splits into bands of 1294 and 406 rows, so the PDF has two pages. The UID
// part must come before the file part. The temporary folder must be readable by its owner alone.
TEST_F(PopViewPrintTest, UploadsTheDeviceIdThenThePdfAsPrintOut) {
    transport.queueAnswer(200, "1");
    controller.printBtnClick();
    controller.pageRendered(QVariant::fromValue(Image::filled(1000, 1700, 0xff336699)));
    ASSERT_EQ(transport.requestCount(), 1u);
    const Upload upload = lastUpload();
    EXPECT_EQ(upload.url, "http://127.0.0.1:9/site/eventPlanner/login.php");
    const std::size_t uid = upload.find("name=\"UID\"\r\n\r\n" + identity.getDeviceID() + "\r\n");
    const std::size_t file = upload.find("name=\"myFile\"; filename=\"printOut.pdf\"");
    ASSERT_NE(uid, std::string::npos);
    ASSERT_NE(file, std::string::npos);
    EXPECT_LT(uid, file);
    const std::string pdf = upload.pdf();
    ASSERT_TRUE(pdf.starts_with("%PDF")) << pdf.substr(0, 20);
    EXPECT_EQ(pdfPageCount(pdf), 2);
    EXPECT_EQ(test::accessMode(dir.temporaryPath()), 0700) << "guests' print files are the kiosk's alone";
}

// The print file holds a guest's page: it is removed from the temporary folder once the job is over,
// whether the upload went through or not.
TEST_F(PopViewPrintTest, ThePrintFileGoesWhetherItWasSentOrNot) {
    const struct {
        const char* name;
        TransportResult result;
    } cases[] = {{"sent", HttpAnswer{200, {}, "1"}},
                 {"refused with an error status", HttpAnswer{500, {}, "0"}},
                 {"no connection", TransportFailure{TransportErrorKind::NoConnection, "refused"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        transport.queueResult(c.result);
        controller.printBtnClick();
        controller.pageRendered(QVariant::fromValue(Image::filled(300, 500, 0xff336699)));
        EXPECT_TRUE(lastUpload().pdf().starts_with("%PDF")) << "the file was written and sent";
        const QStringList files = temporaryFiles();
        EXPECT_TRUE(files.isEmpty()) << files.join(", ").toStdString();
    }
}

// A 200 answer gives the thank-you message even with body "0"; a 500 or no connection gives the
// network-error message. Either way, printing ends and the idle timer runs again.
TEST_F(PopViewPrintTest, ShowsTheOutcomeAndRestartsTheIdleTimer) {
    struct Case {
        const char* name;
        bool transportFails;
        int httpStatus;
        QString message;
    };
    const Case cases[] = {
        {"answered", false, 200, QStringLiteral("Thank You, Print job submitted")},
        {"refused with an error status", false, 500,
         QStringLiteral("There was a network error\n\nPlease try again")},
        {"no connection", true, 0, QStringLiteral("There was a network error\n\nPlease try again")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.transportFails)
            transport.queueFailure(TransportErrorKind::NoConnection);
        else
            transport.queueAnswer(c.httpStatus, "0");
        const std::size_t alertsBefore = alerts.alerts().size();
        controller.printBtnClick();
        controller.pageRendered(QVariant::fromValue(Image::filled(300, 200, 0xffffffff)));
        ASSERT_EQ(alerts.alerts().size(), alertsBefore + 1);
        const AlertRequest& alert = alerts.alerts().back();
        EXPECT_EQ(alert.title, "Hallwise message");
        EXPECT_EQ(alert.message, c.message);
        EXPECT_EQ(alert.buttons, QStringList{"OK"});
        EXPECT_FALSE(controller.printing());
        EXPECT_TRUE(controller.isIdleTimerActive());
    }
    EXPECT_TRUE(temporaryFiles().isEmpty()) << "no print file stays, sent or not";
}

/// A transport that notes whether the idle timer ran while the upload was out.
class IdleWatchingTransport : public Transport {
public:
    // Holds a reference to a pointer, so the controller can be set after construction; the viewer
    // needs a connection that is built on this transport first.
    explicit IdleWatchingTransport(const PopViewController*& controller)
        : m_controller(controller) {}
    TransportResult send(const TransportRequest&) override {
        // Records the timer state at the moment the upload is sent, not before or after it.
        idleTimerActiveDuringUpload = m_controller->isIdleTimerActive();
        return HttpAnswer{200, {}, "1"};
    }
    std::optional<bool> idleTimerActiveDuringUpload;

private:
    const PopViewController*& m_controller;
};

TEST_F(PopViewPrintTest, IdleTimerIsStoppedWhileTheUploadIsOut) {
    const PopViewController* watched = nullptr;
    IdleWatchingTransport watching(watched);
    ServerConnection watchedConnection{watching, hosts()};
    // A viewer of its own, because the fixture's controller is wired to the fixture's transport
    // and not to the watching one.
    PopViewController viewer{{scheduler, settings, webpages, bundle, identity, watchedConnection, pdfWriter,
                              dir.temporaryPath(), &alerts}};
    watched = &viewer;
    viewer.viewDidLoad();
    // Calls printRenderedPage directly, without pressing print first.
    viewer.printRenderedPage(Image::filled(100, 100, 0xff000000));
    ASSERT_TRUE(watching.idleTimerActiveDuringUpload.has_value());
    EXPECT_FALSE(*watching.idleTimerActiveDuringUpload);
    EXPECT_TRUE(viewer.isIdleTimerActive());
}

// No picture, text and a null Image are each refused before any request is made. They report the
// same network-error message and return to idle.
TEST_F(PopViewPrintTest, UnusablePictureSendsNothingAndReportsFailure) {
    struct Case {
        const char* name;
        QVariant picture;
    };
    const Case cases[] = {
        {"no picture", QVariant()},
        {"text", QVariant(QStringLiteral("picture"))},
        {"null picture", QVariant::fromValue(Image())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t alertsBefore = alerts.alerts().size();
        controller.printBtnClick();
        controller.pageRendered(c.picture);
        EXPECT_EQ(transport.requestCount(), 0u);
        ASSERT_EQ(alerts.alerts().size(), alertsBefore + 1);
        EXPECT_EQ(alerts.alerts().back().message, "There was a network error\n\nPlease try again");
        EXPECT_FALSE(controller.printing());
        EXPECT_TRUE(controller.isIdleTimerActive());
    }
}

// A rendered page that arrives with no print pressed sends nothing and shows no alert.
TEST_F(PopViewPrintTest, RenderingThatArrivesWithoutAPrintJobIsIgnored) {
    controller.pageRendered(QVariant::fromValue(Image::filled(10, 10, 0xff000000)));
    EXPECT_EQ(transport.requestCount(), 0u);
    EXPECT_TRUE(alerts.alerts().empty());
}

// The file name is yyMMdd_hhmmss on a 12-hour clock with no AM/PM mark. Midnight and noon both
// read 12, so 00:05:09 gives 120509 and 13:05:59 gives 010559.
TEST(PopViewPrintFileName, UsesTheTwelveHourClock) {
    struct Case {
        QTime time;
        const char* name;
    };
    const Case cases[] = {
        {QTime(0, 5, 9), "240307_120509.pdf"},    {QTime(9, 41, 0), "240307_094100.pdf"},
        {QTime(12, 0, 0), "240307_120000.pdf"},   {QTime(13, 5, 59), "240307_010559.pdf"},
        {QTime(23, 59, 59), "240307_115959.pdf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PopViewController::printFileName(QDateTime(QDate(2024, 3, 7), c.time)), c.name);
}

} // namespace
} // namespace hallwise

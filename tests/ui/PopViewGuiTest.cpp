/*
 * Drives the viewer's interface file, PopView.qml, in a real 1024 x 768 window over a real
 * PopViewController whose print uploads go to a recording transport and whose alerts are recorded.
 * Each test loads an entry through load(), which builds the view, waits for its web view and
 * attaches a QML probe. The probe counts the view's loads, dialogs, menus, downloads and window
 * requests into a shared property map, and pageScript also uses that map to bring back the results
 * of JavaScript run in the page. QML warnings caught by a message handler fail the test in
 * TearDown. The page is a cached file whose address points at a port on which nothing listens, so
 * no network load succeeds.
 */
#include "menu/PopViewController.h"

#include "EventLoopWait.h"
#include "PopViewParts.h"
#include "RecordingDesktopUrlHandler.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QtWebEngineQuick/QQuickWebEngineProfile>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <unistd.h>

using namespace hallwise;
using namespace std::chrono_literals;

namespace {

// QML messages (warnings, errors, console output) seen while the current test ran.
QStringList qmlMessages;
QtMessageHandler previousHandler = nullptr;

// Keeps messages from QML and js categories, and any message naming a file under qrc:/qml/. Every
// message is still passed to the handler it replaced, so normal output goes on.
void collectQmlMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QString category = QString::fromLatin1(context.category ? context.category : "");
    if (category.startsWith("qml") || category == "js" || message.contains("qrc:/qml/"))
        qmlMessages.append(message);
    previousHandler(type, context, message);
}

const QByteArray pageWithPrintButton = R"html(<html><head><meta charset="utf-8"></head>
<body style="background: white">
<h1>Spa &amp; Wellness</h1><p>Open daily from seven to ten.</p>
<input id="print" type="button" value="Print this page" onClick="window.print()">
<input id="other" type="button" value="Other" onClick="alertNothing()">
<a id="link" href="printprint://">print link</a>
</body></html>)html";

// The page's base: a web address of this machine on which nothing listens (the page itself is the cached
// copy), so the page has a web origin and every load from the network fails at once.
const QString pageAddress = QStringLiteral("http://127.0.0.1:9/site/spa.html");

// Watches a web view for the test: each load's address and status, and the dialogs, menus and windows the
// page asked for, with those the view left to be shown (requests it did not accept).
const QByteArray webViewProbe = R"qml(
import QtQuick
import QtWebEngine
QtObject {
    property QtObject view
    property Connections pageEvents: Connections {
        target: view
        function onLoadingChanged(loadInfo) { probe.loads = probe.loads.concat([loadInfo.url + " " + loadInfo.status]) }
        function onFileDialogRequested(request) { probe.dialogs += 1; probe.shown += request.accepted ? 0 : 1 }
        function onContextMenuRequested(request) { probe.menus += 1; probe.shown += request.accepted ? 0 : 1 }
        function onNewWindowRequested(request) { probe.windows += 1 }
    }
    property Connections profileEvents: Connections {
        target: view ? view.profile : null
        function onDownloadRequested(download) {
            probe.downloads += 1;
            probe.shown += download.state === WebEngineDownloadRequest.DownloadCancelled ? 0 : 1;
        }
    }
}
)qml";

// The viewer's interface file in a 1024 x 768 window, over a real controller whose uploads go to a
// recording transport.
class PopViewGuiTest : public ::testing::Test, protected test::PopViewParts {
protected:
    // The message filter is installed before anything loads, so warnings from building the view
    // count too; QQmlEngine::warnings adds the errors the engine reports itself.
    void SetUp() override {
        // The web engine's helper processes refuse to run sandboxed as root (as in the kiosk's own main).
        if (geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        qmlMessages.clear();
        previousHandler = qInstallMessageHandler(collectQmlMessages);
        QObject::connect(&engine, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
            for (const QQmlError& warning : warnings)
                qmlMessages.append(warning.toString());
        });
        // The service host is the same address with no listener, so print uploads go to
        // /eventPlanner/login.php on it, as the print test checks.
        settings.setObject("http://127.0.0.1:9", "ServiceHost");
        engine.rootContext()->setContextProperty("bundleUrl",
                                                 QUrl::fromLocalFile(HALLWISE_BUNDLE_DIR).toString() + "/");
        engine.rootContext()->setContextProperty("probe", &probe);
        // With cached pages on, the viewer shows the file written by setPage instead of fetching
        // the content address.
        settings.setObject("1", "useCachedWebPages");
        setPage(pageWithPrintButton);
        window.resize(1024, 768);
        window.setColor(QColor("#555555"));
    }
    void TearDown() override {
        // The watcher and the view are destroyed before the old handler is restored, so messages
        // raised while they go are still collected and fail the test.
        watcher.reset();
        root.reset();
        qInstallMessageHandler(previousHandler);
        EXPECT_TRUE(qmlMessages.isEmpty()) << qmlMessages.join("\n").toStdString();
    }

    /// The page the viewer shows: its cached copy, with `pageAddress` as its base.
    void setPage(const QByteArray& html) {
        ASSERT_TRUE(webpages.createFolder());
        ASSERT_TRUE(webpages.writeFile("1_0.html", html));
    }
    // Each call replaces the previous root, so a test can load several entries in turn. The
    // controller is filled and reloaded first and handed to the view only after it is created; the
    // probe is then reattached to the new web view.
    void load(const QStringList& images = {}, const QString& content = pageAddress) {
        controller.setStrContent(content);
        controller.setArrayImages(images);
        controller.setLabelTitle("Spa & Wellness\r\nOpen daily");
        controller.setStrLocalFileName("1_0.html");
        controller.reloadContent();
        QQmlComponent component(&engine, QUrl("qrc:/qml/PopView.qml"));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        root.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_NE(root, nullptr) << component.errorString().toStdString();
        root->setParentItem(window.contentItem());
        root->setPosition(QPointF(32, 34));
        root->setProperty("controller", QVariant::fromValue<QObject*>(&controller));
        window.show();
        ASSERT_TRUE(test::processEventsUntil([this] { return item("webViewContent") != nullptr; }));
        watch(item("webViewContent"));
    }
    /// Starts recording what the web view does (see webViewProbe).
    void watch(QQuickItem* webView) {
        // The counters are reset on every watch, so each load starts from zero.
        for (const char* name : {"dialogs", "menus", "downloads", "shown", "windows"})
            probe.insert(name, 0);
        probe.insert("loads", QStringList());
        QQmlComponent component(&engine);
        // Given a qrc:/qml/ address so that any warning from the probe names it and is caught by
        // the message filter.
        component.setData(webViewProbe, QUrl("qrc:/qml/WebViewProbe.qml"));
        watcher.reset(
            component.createWithInitialProperties({{"view", QVariant::fromValue<QObject*>(webView)}}));
        ASSERT_NE(watcher, nullptr) << component.errorString().toStdString();
    }
    bool loadEnded(const QString& url) const {
        const QStringList loads = probe.value("loads").toStringList();
        // A load counts as ended once the probe has seen WebEngineView report it stopped (1),
        // succeeded (2) or failed (3); started (0) does not count.
        return loads.contains(url + " 2") || loads.contains(url + " 1") || loads.contains(url + " 3");
    }
    // Reads a probe counter; a name that was never inserted reads as 0.
    int probed(const char* name) const { return probe.value(name).toInt(); }
    /// The centre of an element of the normal page, in window coordinates.
    QPointF elementCentre(const QString& id) {
        // The rectangle is in the page's viewport coordinates and is mapped from the web view item
        // to the scene, taking one page pixel as one item unit.
        const QString box =
            pageScript("JSON.stringify(document.getElementById('" + id + "').getBoundingClientRect())")
                .toString();
        const QJsonObject rect = QJsonDocument::fromJson(box.toUtf8()).object();
        const QPointF inPage(rect["x"].toDouble() + rect["width"].toDouble() / 2,
                             rect["y"].toDouble() + rect["height"].toDouble() / 2);
        return item("webViewContent")->mapToScene(inPage);
    }
    void sendMouse(QPointF at, Qt::MouseButton button) {
        // Sends a press and then a release to the window; the press carries the button in its
        // buttons and the release carries none, as a real click does.
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, window.mapToGlobal(at), button,
                              type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&window, &event);
        }
    }
    void sendWheel(QPointF at) {
        // One wheel notch, an angle delta of -120, which scrolls down, with no scroll phase.
        QWheelEvent event(at, window.mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window, &event);
    }
    void sendTouch(QPointF at) {
        // The touch device is created once and reused; a press and a release with touch point 0 at
        // the same spot make a tap.
        static QPointingDevice* const touchScreen = QTest::createTouchDevice();
        QTest::touchEvent(&window, touchScreen).press(0, at.toPoint());
        QTest::touchEvent(&window, touchScreen).release(0, at.toPoint());
    }
    QPointF centreOf(const char* name) const {
        QQuickItem* target = item(name);
        return target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    }
    /// The part of the window the normal page covers, inside its rounded corners.
    QImage pagePicture() {
        QQuickItem* web = item("webViewContent");
        const QRectF area = web->mapRectToScene(QRectF(0, 0, web->width(), web->height()));
        // Cuts 30 pixels from each side to stay inside the rounded corners; for example, a 584 x
        // 548 view leaves 524 x 488 to check.
        return window.grabWindow().copy(area.toRect().adjusted(30, 30, -30, -30));
    }
    QQuickItem* item(const char* name) const {
        return root ? root->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
    }
    /// Runs the script in the normal web view's page and waits for its result.
    QVariant pageScript(const QString& script) {
        // result and done are reset first, so that the wait cannot end on an earlier call's
        // answer.
        probe.insert("result", QVariant());
        probe.insert("done", false);
        // Evaluated in the web view's context with the view as scope object, so the bare
        // runJavaScript call is the view's own method; the callback writes the answer into the
        // shared probe map.
        QQmlExpression call(qmlContext(item("webViewContent")), item("webViewContent"),
                            "runJavaScript(" + jsString(script) +
                                ", function (result) { probe.result = result; probe.done = true; })");
        call.evaluate();
        EXPECT_FALSE(call.hasError()) << call.error().toString().toStdString();
        EXPECT_TRUE(test::processEventsUntil([this] { return probe.value("done").toBool(); }));
        return probe.value("result");
    }
    static QString jsString(const QString& text) {
        // Backslashes are doubled before quotes are escaped, because the other order would also
        // double the backslash just added before each quote; for example, a"b becomes "a\"b".
        QString quoted = text;
        quoted.replace('\\', "\\\\").replace('"', "\\\"");
        return '"' + quoted + '"';
    }
    bool pageLoaded() {
        QQuickItem* web = item("webViewContent");
        // A page counts as loaded when the view is not loading and its progress is 100; a missing
        // view counts as not loaded.
        return web && !web->property("loading").toBool() && web->property("loadProgress").toInt() == 100;
    }
    void screenshot(const QString& name) {
        // Screenshots are taken only when the variable names a folder, after 300 ms of event
        // processing.
        const QString folder = qEnvironmentVariable("HALLWISE_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            test::processEventsFor(300ms);
            window.grabWindow().save(QDir(folder).filePath(name + ".png"));
        }
    }
    bool waitForPrintOutcome(std::size_t alertCount) {
        // Each print ends in exactly one alert, success or failure, so the number of alerts tells
        // how many prints have finished; the wait lasts up to 20 s.
        return test::processEventsUntil([&] { return alerts.alerts().size() == alertCount; }, 20s);
    }

    // Declared before the engine, so it is destroyed after the engine, whose context property
    // "probe" points at it.
    QQmlPropertyMap probe;
    QQmlEngine engine;
    QQuickWindow window;
    // Declared after the window and the engine, so root and watcher are destroyed before either of
    // them.
    std::unique_ptr<QQuickItem> root;
    std::unique_ptr<QObject> watcher;
};

TEST_F(PopViewGuiTest, PrintButtonsAreRewrittenAndTheirNavigationPrintsThePage) {
    load({"img-golf.png", "img-show.png", "img-sport.png"});
    ASSERT_TRUE(test::processEventsUntil([this] { return pageLoaded(); }, 20s));
    // The rewrite runs once the load has finished; wait for it to be visible in the page.
    const QString rewritten = QStringLiteral("window.location=(\"printprint://\")");
    ASSERT_TRUE(test::processEventsUntil([&] {
        return pageScript("document.getElementById('print').getAttribute('onClick')").toString() == rewritten;
    }));
    EXPECT_EQ(pageScript("document.getElementById('other').getAttribute('onClick')").toString(),
              "alertNothing()");
    screenshot("popview-page");

    // An answer of 200 with the body 1 is expected to end in the thank-you alert.
    transport.queueAnswer(200, "1");
    pageScript("document.getElementById('print').click(); true");
    ASSERT_TRUE(waitForPrintOutcome(1));
    EXPECT_EQ(alerts.alerts().back().message, "Thank You, Print job submitted");
    ASSERT_EQ(transport.requestCount(), 1u);
    // When the request has no body, value_or gives an empty string, so the finds below fail
    // instead of crashing.
    const std::string body = transport.lastRequest().body.value_or("");
    EXPECT_EQ(transport.lastRequest().url, "http://127.0.0.1:9/eventPlanner/login.php");
    EXPECT_NE(body.find("filename=\"printOut.pdf\""), std::string::npos);
    EXPECT_NE(body.find("%PDF"), std::string::npos);
    // When screenshots are requested, the PDF part of the upload, from its %PDF header to the end
    // of the body, is also saved as a file.
    if (const QString folder = qEnvironmentVariable("HALLWISE_SCREENSHOT_DIR"); !folder.isEmpty()) {
        QFile pdf(QDir(folder).filePath("popview-print.pdf"));
        if (pdf.open(QIODevice::WriteOnly))
            pdf.write(QByteArray::fromStdString(body.substr(body.find("%PDF"))));
    }
    EXPECT_FALSE(controller.printing());
    EXPECT_TRUE(controller.isIdleTimerActive());
    // The web view is back at its place in the pop-up.
    EXPECT_EQ(item("webViewContent")->width(), 584);
    EXPECT_EQ(item("webViewContent")->height(), 548);

    // A link typed into the page prints too.
    transport.queueFailure(TransportErrorKind::NoConnection);
    pageScript("document.getElementById('link').click(); true");
    ASSERT_TRUE(waitForPrintOutcome(2));
    EXPECT_EQ(alerts.alerts().back().message, "There was a network error\n\nPlease try again");
    EXPECT_EQ(transport.requestCount(), 2u);
}

TEST_F(PopViewGuiTest, LongPagePrintsAtItsFullContentHeight) {
    setPage("<html><body style=\"margin:0\"><div style=\"height:2000px; background:#123456\">tall</div>"
            "</body></html>");
    // With a picture, so that the page is the narrow one beside the strip.
    load({"img-golf.png"});
    // Waits until the page reports its full 2000-pixel height, so the print sees all of the
    // content and not a partly laid out page.
    ASSERT_TRUE(test::processEventsUntil(
        [this] {
            return pageLoaded() &&
                   item("webViewContent")->property("contentsSize").toSizeF().height() >= 2000;
        },
        20s));
    transport.queueAnswer(200, "1");
    controller.printBtnClick();
    ASSERT_TRUE(waitForPrintOutcome(1));
    const std::string body = transport.lastRequest().body.value_or("");
    const QString pdf = QString::fromLatin1(QByteArray::fromStdString(body.substr(body.find("%PDF"))));
    // 2000 points of content on pages 584 wide and 755 high: three pages.
    static const QRegularExpression page(QStringLiteral(R"(/Type\s*/Page\b(?!s))"));
    EXPECT_EQ(pdf.count(page), 3);
    // The MediaBox may be written as 584 or 584.0, and 755 or 755.00; on failure the message shows
    // the first MediaBox found.
    EXPECT_TRUE(pdf.contains(
        QRegularExpression(QStringLiteral(R"(/MediaBox\s*\[\s*0\s+0\s+584(\.0+)?\s+755(\.0+)?\s*\])"))))
        << pdf.mid(pdf.indexOf("/MediaBox"), 60).toStdString();
    // Printing at full content height leaves the view on screen at its normal 548 height.
    EXPECT_EQ(item("webViewContent")->height(), 548);
}

TEST_F(PopViewGuiTest, StripShowsOneDotPerPictureAndTheCountDownItsSeconds) {
    struct Case {
        QStringList images;
        int dots;
    };
    // Only plain file names are expected to give a dot: in the third case the names with ../ or a
    // folder give none, so three names give one dot.
    const Case cases[] = {{{}, 0},
                          {{"img-golf.png", "img-show.png"}, 2},
                          {{"img-golf.png", "../Documents/secret.png", "sub/img.png"}, 1}};
    for (const Case& c : cases) {
        load(c.images);
        QQuickItem* dots = item("pcImages");
        ASSERT_NE(dots, nullptr);
        int shown = 0;
        // Only Rectangle children count as dots, so other children of the strip add nothing.
        for (QQuickItem* child : dots->childItems())
            shown += child->inherits("QQuickRectangle") ? 1 : 0;
        EXPECT_EQ(shown, c.dots);
    }
    QQuickItem* countDown = item("viewCDMain");
    ASSERT_NE(countDown, nullptr);
    EXPECT_FALSE(countDown->isVisible());
    // Passing 125 s with no input on the scheduler brings up the count-down, whose seconds label
    // is then expected to read 25.
    scheduler.advance(125s);
    ASSERT_TRUE(test::processEventsUntil([&] { return countDown->opacity() == 1.0; }));
    EXPECT_EQ(item("lblCDSeconds")->property("text").toString(), "25");
    screenshot("popview-countdown");
    controller.cancelCountDown();
    EXPECT_TRUE(test::processEventsUntil([&] { return !countDown->isVisible(); }));
}

TEST_F(PopViewGuiTest, ZoomShowsTheLargeViewAndBack) {
    load();
    QQuickItem* largeView = item("largeView");
    ASSERT_NE(largeView, nullptr);
    EXPECT_FALSE(largeView->isVisible());
    // zoomOut shows the large view, which loads the page on its own, so both its fade-in and its
    // load are waited for.
    controller.zoomOut();
    ASSERT_TRUE(test::processEventsUntil([&] { return largeView->opacity() == 1.0; }));
    ASSERT_TRUE(test::processEventsUntil(
        [this] {
            QQuickItem* large = item("largeWebViewContent");
            return !large->property("loading").toBool() && large->property("loadProgress").toInt() == 100;
        },
        20s));
    screenshot("popview-zoomed");
    controller.zoomIn();
    EXPECT_TRUE(test::processEventsUntil([&] { return !largeView->isVisible(); }));
}

TEST_F(PopViewGuiTest, TextsAreShownAsPlainText) {
    load();
    // Markup in the title, including an image pointing at the host with no listener, must be shown
    // as characters and never rendered or fetched.
    controller.setLabelTitle("<img src=\"http://127.0.0.1:9/tracker.png\">Spa\r\n<b>Open</b> daily");
    int texts = 0;
    for (QQuickItem* text : root->findChildren<QQuickItem*>()) {
        // Every Text item in the view is checked, not only the title.
        if (!text->inherits("QQuickText"))
            continue;
        ++texts;
        SCOPED_TRACE(text->property("text").toString().toStdString());
        EXPECT_EQ(text->property("textFormat").toInt(), 0); // Text.PlainText
    }
    // At least four Text items must be found, so the loop is known to have checked something.
    EXPECT_GE(texts, 4);
    // The title keeps its markup as literal text; it is neither stripped nor rendered.
    EXPECT_TRUE(item("labelTitle")->property("text").toString().startsWith("<img src="));
}

// Each element is one way out: a link with another application's scheme, a file picker, text to
// right-click for a context menu, a data download, and the print link, which must still work.
const QByteArray pageWithWaysOut = R"html(<html><head><meta charset="utf-8"></head>
<body style="background: white">
<p><a id="app" href="roomservice://menu">Room service</a></p>
<p><input id="file" type="file" style="width: 240px; height: 40px"></p>
<p id="text">Nothing here leaves the kiosk.</p>
<p><a id="download" href="data:text/plain,Room%2012" download="guest.txt">Save</a></p>
<a id="printLink" href="printprint://">print</a>
</body></html>)html";

// Every way a page could hand an address to the desktop, or open a dialog or a window of its own, is
// tried; none gets through, and the print address still prints.
TEST_F(PopViewGuiTest, NoWayOutOfTheKioskFromAGuestPage) {
    // Records any address handed to the desktop for these schemes, so the test can see that none
    // arrived.
    test::RecordingDesktopUrlHandler desktop(
        {"mailto", "ssh", "roomservice", "tel", "file", "http", "https"});
    setPage(pageWithWaysOut);
    load();
    ASSERT_TRUE(test::processEventsUntil([this] { return pageLoaded(); }, 20s));

    struct Attempt {
        const char* name;
        std::function<void()> act;
        // The engine has dealt with the attempt (the frame's attempt is seen through the print at the end).
        std::function<bool()> dealtWith;
    };
    // The frame and the new windows have no event to wait for, so they count as dealt with at
    // once; their outcome shows in the final counters and the desktop record.
    const Attempt attempts[] = {
        {"location to a mail address", [&] { pageScript("location = 'mailto:desk@example.com'; true"); },
         [&] { return loadEnded("mailto:desk@example.com"); }},
        {"link to another application's scheme",
         [&] { pageScript("document.getElementById('app').click(); true"); },
         [&] { return loadEnded("roomservice://menu"); }},
        {"frame with an ssh address",
         [&] {
             pageScript("var frame = document.createElement('iframe'); frame.src = 'ssh://host.example';"
                        "document.body.appendChild(frame); true");
         },
         [] { return true; }},
        {"new windows",
         [&] {
             // window.open must return null both for a mail address and for a web page, so the
             // joined answer is "null null".
             EXPECT_EQ(pageScript("String(window.open('mailto:desk@example.com')) + ' ' + "
                                  "String(window.open('http://127.0.0.1:9/other.html'))")
                           .toString(),
                       "null null");
         },
         [] { return true; }},
        {"file input", [&] { sendMouse(elementCentre("file"), Qt::LeftButton); },
         [&] { return probed("dialogs") == 1; }},
        {"context menu", [&] { sendMouse(elementCentre("text"), Qt::RightButton); },
         [&] { return probed("menus") == 1; }},
        {"download", [&] { pageScript("document.getElementById('download').click(); true"); },
         [&] { return probed("downloads") == 1; }},
    };
    // Each attempt is waited on before the next begins, so a dialog, menu or download counted
    // belongs to the attempt that caused it.
    for (const Attempt& attempt : attempts) {
        SCOPED_TRACE(attempt.name);
        attempt.act();
        EXPECT_TRUE(test::processEventsUntil(attempt.dealtWith, 20s));
    }

    transport.queueAnswer(200, "1");
    pageScript("document.getElementById('printLink').click(); true");
    ASSERT_TRUE(waitForPrintOutcome(1));
    EXPECT_EQ(alerts.alerts().back().message, "Thank You, Print job submitted");
    EXPECT_TRUE(desktop.opened().isEmpty()) << desktop.opened().join(", ").toStdString();
    // shown counts the requests the view did not accept and the downloads that were not cancelled,
    // so zero means each one was refused.
    EXPECT_EQ(probed("shown"), 0) << "dialogs, menus or downloads let through";
    EXPECT_EQ(probed("windows"), 0);
}

// Cookies and storage of one guest's page are gone for the next page, and never shared with the portal.
TEST_F(PopViewGuiTest, GuestPagesKeepNothingOnceClosedAndShareNothingWithThePortal) {
    load();
    ASSERT_TRUE(test::processEventsUntil([this] { return pageLoaded(); }, 20s));
    auto* profile = item("webViewContent")->property("profile").value<QQuickWebEngineProfile*>();
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(profile->isOffTheRecord());
    EXPECT_NE(profile, QQuickWebEngineProfile::defaultProfile()); // the portal's
    // The enlarged view uses the same profile, so a guest's data is the same in both views and
    // goes away with both.
    EXPECT_EQ(item("largeWebViewContent")->property("profile").value<QQuickWebEngineProfile*>(), profile);
    // The page can write storage and a cookie while it is open, so the empty read later shows that
    // the data was discarded and not merely never stored.
    EXPECT_EQ(pageScript("localStorage.setItem('guest', 'Room 12'); document.cookie = 'guest=Room12';"
                         "localStorage.getItem('guest') + '|' + document.cookie")
                  .toString(),
              "Room 12|guest=Room12");

    // Closes the viewer, drops the watcher before the view it targets, and builds a fresh view for
    // the next page.
    controller.btnCloseClick();
    watcher.reset();
    root.reset();
    load();
    ASSERT_TRUE(test::processEventsUntil([this] { return pageLoaded(); }, 20s));
    // getItem returns null, which String turns into "null", and an empty cookie string follows the
    // bar, giving "null|".
    EXPECT_EQ(pageScript("String(localStorage.getItem('guest')) + '|' + document.cookie").toString(),
              "null|");
}

// Touches, clicks and wheel turns on the page, normal or enlarged, restart the idle period.
TEST_F(PopViewGuiTest, EveryTouchOnEitherPageRestartsTheIdleTimer) {
    setPage("<html><body><p>Spa and wellness, open daily.</p></body></html>");
    load();
    ASSERT_TRUE(test::processEventsUntil([this] { return pageLoaded(); }, 20s));
    enum class Input { Touch, Wheel, Click };
    const struct {
        const char* name;
        const char* page;
        Input input;
    } cases[] = {
        {"touch on the page", "webViewContent", Input::Touch},
        {"wheel on the page", "webViewContent", Input::Wheel},
        {"touch on the enlarged page", "largeWebViewContent", Input::Touch},
        {"wheel on the enlarged page", "largeWebViewContent", Input::Wheel},
        {"click on the enlarged page", "largeWebViewContent", Input::Click},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The enlarged-page cases need the large view; zooming happens at the first such case, and
        // the view stays zoomed for the rest.
        if (QString(c.page) == "largeWebViewContent" && !controller.zoomed()) {
            controller.zoomOut();
            ASSERT_TRUE(test::processEventsUntil(
                [this] {
                    QQuickItem* large = item("largeWebViewContent");
                    return item("largeView")->opacity() == 1.0 && !large->property("loading").toBool() &&
                           large->property("loadProgress").toInt() == 100;
                },
                20s));
            scheduler.advance(1s); // the zoom's fade
        }
        // The input comes 100 s into the idle period. Had it not restarted the timer, the
        // count-down would show 20 s later; instead it must stay hidden for 119 s after the input
        // and show at 120 s.
        scheduler.advance(100s);
        const QPointF at = centreOf(c.page);
        switch (c.input) {
        case Input::Touch:
            sendTouch(at);
            break;
        case Input::Wheel:
            sendWheel(at);
            break;
        case Input::Click:
            sendMouse(at, Qt::LeftButton);
            break;
        }
        scheduler.advance(119s);
        EXPECT_FALSE(controller.countDownShown());
        scheduler.advance(1s);
        EXPECT_TRUE(controller.countDownShown());
        controller.cancelCountDown();
        // The count-down takes every touch while it fades out.
        ASSERT_TRUE(test::processEventsUntil([this] { return !item("viewCDMain")->isVisible(); }));
    }
}

// A page that cannot be loaded leaves the page area blank and white: no error page, no Reload button.
TEST_F(PopViewGuiTest, PageThatCannotLoadStaysBlankAndWhite) {
    // With cached pages off, the viewer loads the address itself from the host on which nothing
    // listens, so the load fails.
    settings.setObject("0", "useCachedWebPages");
    const QString missing = QStringLiteral("http://127.0.0.1:9/missing.html");
    load({}, missing);
    ASSERT_TRUE(test::processEventsUntil([&] { return loadEnded(missing); }, 20s));
    // An empty body text shows that no error page was put in its place.
    EXPECT_EQ(pageScript("document.body ? document.body.innerText : ''").toString(), "");
    // The engine draws the view's first frame on its own time.
    int notWhite = -1;
    // Polls until a grab of the inner page area is entirely white; notWhite keeps the last count
    // for the failure message.
    EXPECT_TRUE(test::processEventsUntil([&] {
        const QImage page = pagePicture();
        notWhite = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                notWhite += page.pixelColor(x, y) == QColor(Qt::white) ? 0 : 1;
        return !page.isNull() && notWhite == 0;
    })) << notWhite
        << " pixels are not white";
    screenshot("popview-failed");
}

// The page is laid out at the width it is shown at: beside the strip when the entry has pictures, across
// the viewer's width when it has none, so that a page with a floating picture keeps a column for its text.
TEST_F(PopViewGuiTest, ThePageIsLaidOutAtTheWidthItIsShownAt) {
    const struct {
        QStringList images;
        int width;
    } cases[] = {{{}, 880}, {{"img-golf.png"}, 584}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        load(c.images);
        ASSERT_TRUE(test::processEventsUntil([this] { return pageLoaded(); }, 20s));
        EXPECT_EQ(item("webViewContent")->width(), c.width);
        // The page's own innerWidth must match the item width, which shows the page is laid out at
        // the width it is shown at and not at some other width.
        EXPECT_TRUE(test::processEventsUntil([&] {
            return pageScript("window.innerWidth").toInt() == c.width;
        })) << pageScript("window.innerWidth").toInt();
        // The picture strip is shown only when the entry has pictures.
        EXPECT_EQ(item("svImages")->isVisible(), !c.images.isEmpty());
        if (c.images.isEmpty())
            screenshot("popview-wide-page");
    }
}

} // namespace

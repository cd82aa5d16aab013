#include "menu/PopViewController.h"

#include "EventLoopWait.h"
#include "PopViewParts.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

#include <unistd.h>

using namespace hallwise;
using namespace std::chrono_literals;

namespace {

// QML messages (warnings, errors, console output) seen while the current test ran.
QStringList qmlMessages;
QtMessageHandler previousHandler = nullptr;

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

// The viewer's interface file in a 1024 x 768 window, over a real controller whose uploads go to a
// recording transport.
class PopViewGuiTest : public ::testing::Test, protected test::PopViewParts {
protected:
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
        settings.setObject("http://127.0.0.1:9", "ServiceHost");
        engine.rootContext()->setContextProperty("bundleUrl",
                                                 QUrl::fromLocalFile(HALLWISE_BUNDLE_DIR).toString() + "/");
        engine.rootContext()->setContextProperty("probe", &probe);
        ASSERT_TRUE(dir.writeFile("site/spa.html", pageWithPrintButton));
        window.resize(1024, 768);
        window.setColor(QColor("#555555"));
    }
    void TearDown() override {
        root.reset();
        qInstallMessageHandler(previousHandler);
        EXPECT_TRUE(qmlMessages.isEmpty()) << qmlMessages.join("\n").toStdString();
    }

    void load(const QStringList& images = {}) {
        controller.setStrContent(QUrl::fromLocalFile(dir.filePath("site/spa.html")).toString());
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
    }
    QQuickItem* item(const char* name) const {
        return root ? root->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
    }
    /// Runs the script in the normal web view's page and waits for its result.
    QVariant pageScript(const QString& script) {
        probe.insert("result", QVariant());
        probe.insert("done", false);
        QQmlExpression call(qmlContext(item("webViewContent")), item("webViewContent"),
                            "runJavaScript(" + jsString(script) +
                                ", function (result) { probe.result = result; probe.done = true; })");
        call.evaluate();
        EXPECT_FALSE(call.hasError()) << call.error().toString().toStdString();
        EXPECT_TRUE(test::processEventsUntil([this] { return probe.value("done").toBool(); }));
        return probe.value("result");
    }
    static QString jsString(const QString& text) {
        QString quoted = text;
        quoted.replace('\\', "\\\\").replace('"', "\\\"");
        return '"' + quoted + '"';
    }
    bool pageLoaded() {
        QQuickItem* web = item("webViewContent");
        return web && !web->property("loading").toBool() && web->property("loadProgress").toInt() == 100;
    }
    void screenshot(const QString& name) {
        const QString folder = qEnvironmentVariable("HALLWISE_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            test::processEventsFor(300ms);
            window.grabWindow().save(QDir(folder).filePath(name + ".png"));
        }
    }
    bool waitForPrintOutcome(std::size_t alertCount) {
        return test::processEventsUntil([&] { return alerts.alerts().size() == alertCount; }, 20s);
    }

    QQmlPropertyMap probe;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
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

    transport.queueAnswer(200, "1");
    pageScript("document.getElementById('print').click(); true");
    ASSERT_TRUE(waitForPrintOutcome(1));
    EXPECT_EQ(alerts.alerts().back().message, "Thank You, Print job submitted");
    ASSERT_EQ(transport.requestCount(), 1u);
    const std::string body = transport.lastRequest().body.value_or("");
    EXPECT_EQ(transport.lastRequest().url, "http://127.0.0.1:9/eventPlanner/login.php");
    EXPECT_NE(body.find("filename=\"printOut.pdf\""), std::string::npos);
    EXPECT_NE(body.find("%PDF"), std::string::npos);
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
    ASSERT_TRUE(dir.writeFile("site/spa.html", "<html><body style=\"margin:0\"><div style=\"height:2000px; "
                                               "background:#123456\">tall</div></body></html>"));
    load();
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
    EXPECT_TRUE(pdf.contains(
        QRegularExpression(QStringLiteral(R"(/MediaBox\s*\[\s*0\s+0\s+584(\.0+)?\s+755(\.0+)?\s*\])"))))
        << pdf.mid(pdf.indexOf("/MediaBox"), 60).toStdString();
    EXPECT_EQ(item("webViewContent")->height(), 548);
}

TEST_F(PopViewGuiTest, StripShowsOneDotPerPictureAndTheCountDownItsSeconds) {
    struct Case {
        QStringList images;
        int dots;
    };
    const Case cases[] = {{{}, 0}, {{"img-golf.png", "img-show.png"}, 2}};
    for (const Case& c : cases) {
        load(c.images);
        QQuickItem* dots = item("pcImages");
        ASSERT_NE(dots, nullptr);
        int shown = 0;
        for (QQuickItem* child : dots->childItems())
            shown += child->inherits("QQuickRectangle") ? 1 : 0;
        EXPECT_EQ(shown, c.dots);
    }
    QQuickItem* countDown = item("viewCDMain");
    ASSERT_NE(countDown, nullptr);
    EXPECT_FALSE(countDown->isVisible());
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

} // namespace

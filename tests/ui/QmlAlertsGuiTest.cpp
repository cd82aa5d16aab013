/*
 * Tests the alert queue and busy view as plain objects, then renders the alert host, internal
 * portal and swipe menu screens in a real window and checks their layout, input and links to their
 * controllers. QmlScreenTest installs a message handler that sorts QML messages and portal log
 * lines into two global lists. It then wraps a QML snippet in a root Item whose `first` and
 * `second` properties carry the controllers, and finds items by objectName. It also sends
 * synthetic clicks and can save screenshots. TearDown destroys the QML tree before restoring the
 * old handler, then fails the test if any QML message was collected.
 */
#include "QmlAlerts.h"
#include "QmlBusyView.h"
#include "menu/InternalPortalViewController.h"
#include "staff/HallwiseViewController.h"

#include "EventLoopWait.h"
#include "ManualScheduler.h"
#include "RecordingAlerts.h"
#include "RecordingUrlOpener.h"
#include "TempDataDir.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QMouseEvent>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtWebEngineQuick/QQuickWebEngineProfile>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace hallwise;
using namespace std::chrono_literals;

namespace {

// QML messages (warnings, errors, console output) seen while the current test ran.
QStringList qmlMessages;
// The portal's log lines seen while the current test ran.
QStringList menuLog;
// The handler that SetUp replaced; collectQmlMessages forwards every message to it, so output
// still reaches wherever it went before.
QtMessageHandler previousHandler = nullptr;

// A null category is treated as empty. Categories starting with "qml", the "js" category, or any
// text naming a qrc:/qml/ file count as QML messages. "hallwise.menu" lines count as the portal's
// log, so one message can land in both lists.
void collectQmlMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QString category = QString::fromLatin1(context.category ? context.category : "");
    if (category.startsWith("qml") || category == "js" || message.contains("qrc:/qml/")) {
        qmlMessages.append(message);
    }
    if (category == "hallwise.menu") {
        menuLog.append(message);
    }
    previousHandler(type, context, message);
}

// One recorded callback: the button index and, for prompts, the entered text; plain alerts record
// empty text. The defaulted == lets EXPECT_EQ compare whole answers.
struct Answer {
    int button;
    QString text;
    bool operator==(const Answer&) const = default;
};

// A two-button "Password" prompt with tag 100. Its onEntered captures `answers` by reference, so
// that vector must outlive every queued alert built here.
AlertRequest alertWithEntry(AlertTextEntry entry, std::vector<Answer>& answers) {
    AlertRequest alert;
    alert.title = "Password";
    alert.message = "Input Password\n\n\n\n";
    alert.buttons = {"Cancel", "OK"};
    alert.tag = 100;
    alert.textEntry = entry;
    alert.onEntered = [&answers](int button, const QString& text) { answers.push_back({button, text}); };
    return alert;
}

// A single-button alert whose onChosen records the button with empty text, so any typed text
// passed to choose() is dropped.
AlertRequest plainAlert(const QString& title, std::vector<Answer>& answers) {
    AlertRequest alert;
    alert.title = title;
    alert.message = "Successfully sent request.";
    alert.buttons = {"OK"};
    alert.onChosen = [&answers](int button) { answers.push_back({button, {}}); };
    return alert;
}

// A 1024 x 768 window showing one QML file from the resources, with the bundle folder as `bundleUrl`.
class QmlScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Chromium refuses to start its sandbox as root (as in build containers).
        if (!qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        // The lists are globals shared by every test, so each test starts them empty.
        qmlMessages.clear();
        menuLog.clear();
        // Installed before anything is loaded, so messages from compiling and creating the QML are
        // caught too.
        previousHandler = qInstallMessageHandler(collectQmlMessages);
        // Errors the engine reports through its warnings signal are added as well, so TearDown's
        // check covers them.
        QObject::connect(&engine, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
            for (const QQmlError& warning : warnings)
                qmlMessages.append(warning.toString());
        });
        // The trailing slash lets QML append relative file names to bundleUrl.
        engine.rootContext()->setContextProperty("bundleUrl",
                                                 QUrl::fromLocalFile(HALLWISE_BUNDLE_DIR).toString() + "/");
        window.resize(1024, 768);
    }

    void TearDown() override {
        // Destroying the QML tree while the collecting handler is still installed means messages
        // raised during teardown also fail the test.
        root.reset();
        qInstallMessageHandler(previousHandler);
        EXPECT_TRUE(qmlMessages.isEmpty()) << qmlMessages.join("\n").toStdString();
    }

    // Loads `body` (QML placed inside a 1024 x 768 Item that has the properties `first` and `second`)
    // from the QML folder of the resources.
    void load(const QByteArray& body, QObject* first, QObject* second = nullptr) {
        // The component's URL places it in qrc:/qml/, so type names such as AlertHost resolve
        // against that folder. Its errors also mention qrc:/qml/ and are collected.
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nItem { id: root; width: 1024; height: 768\n"
                          "property QtObject first; property QtObject second\n" +
                              body + "\n}",
                          QUrl("qrc:/qml/TestRoot.qml"));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        // Initial properties are set before the component completes, so bindings such as `alerts:
        // root.first` see the controllers from the start. `root` owns the created item.
        root.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{"first", QVariant::fromValue(first)}, {"second", QVariant::fromValue(second)}})));
        ASSERT_NE(root, nullptr) << component.errorString().toStdString();
        // Parenting to the window's content item puts the snippet at scene (0, 0). Geometry and
        // focus checks wait until the window is exposed.
        root->setParentItem(window.contentItem());
        window.show();
        ASSERT_TRUE(test::processEventsUntil([this] { return window.isExposed(); }));
    }

    /// The first item with the name in the visual tree below the root (depth first).
    QQuickItem* item(const char* name) const {
        return root ? findItem(root.get(), QString::fromLatin1(name)) : nullptr;
    }

    // Depth-first preorder: each child is checked before its own subtree, and `parent` itself is
    // never matched. A null result means no item with that name is below it.
    static QQuickItem* findItem(QQuickItem* parent, const QString& name) {
        for (QQuickItem* child : parent->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem* found = findItem(child, name))
                return found;
        }
        return nullptr;
    }

    void click(QPointF at) {
        // Press carries LeftButton in its button state and release carries none, as a real tap
        // does. Window and scene coordinates are equal because the root sits at (0, 0).
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, at, Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(&window, &event);
        }
        // sendEvent delivers synchronously; this lets queued handlers and bindings triggered by
        // the tap run before the caller checks anything.
        QCoreApplication::processEvents();
    }

    // Writes a picture of the window when HALLWISE_SCREENSHOT_DIR names a folder.
    void screenshot(const QString& name) {
        const QString folder = qEnvironmentVariable("HALLWISE_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            // The 200 ms wait lets animations and rendering settle before the grab.
            test::processEventsFor(200ms);
            window.grabWindow().save(QDir(folder).filePath(name + ".png"));
        }
    }

    // Members are destroyed in reverse order: root first, then the window, then the engine that
    // created the QML.
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
};

// The front of the queue is shown while later alerts wait. Each show here raises frontChanged
// once, and serial() grows by one when the front moves on.
TEST(QmlAlertsTest, QueueShowsTheFrontAndChooseAnswersItWithItsText) {
    QmlAlerts alerts;
    std::vector<Answer> answers;
    int changes = 0;
    QObject::connect(&alerts, &QmlAlerts::frontChanged, [&changes] { ++changes; });
    EXPECT_FALSE(alerts.shown());

    alerts.show(plainAlert("First", answers));
    alerts.show(alertWithEntry(AlertTextEntry::Secure, answers));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(alerts.pendingCount(), 2);
    EXPECT_EQ(alerts.title(), "First");
    EXPECT_EQ(alerts.textEntry(), 0);
    const int firstSerial = alerts.serial();

    struct Step {
        int button;
        QString text;
        bool answered;
    };
    // "First" has only an OK button, so button 1 is out of range and -1 is negative. Neither
    // answers; only button 0 answers, taking the answer count from 0 to 1.
    const Step steps[] = {{1, "ignored", false}, {-1, "", false}, {0, "typed", true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        alerts.choose(step.button, step.text);
        EXPECT_EQ(answers.size(), step.answered ? 1u : 0u);
    }
    // The text "typed" is dropped because the plain alert answers through onChosen.
    EXPECT_EQ(answers.front(), (Answer{0, {}}));

    EXPECT_EQ(alerts.title(), "Password");
    EXPECT_EQ(alerts.message(), "Input Password\n\n\n\n");
    EXPECT_EQ(alerts.buttons(), (QStringList{"Cancel", "OK"}));
    EXPECT_EQ(alerts.textEntry(), 2);
    EXPECT_EQ(alerts.tag(), 100);
    EXPECT_EQ(alerts.serial(), firstSerial + 1);

    // The prompt answers through onEntered, which receives the text.
    alerts.choose(1, "s3cret");
    EXPECT_EQ(answers.back(), (Answer{1, "s3cret"}));
    EXPECT_FALSE(alerts.shown());
    alerts.choose(0, {}); // nothing left: ignored
    EXPECT_EQ(answers.size(), 2u);
}

// An alert shown from inside an answer callback joins the back of the queue, behind "Second",
// rather than jumping to the front.
TEST(QmlAlertsTest, AnAlertShownByAnAnswerQueuesBehindTheWaitingOnes) {
    QmlAlerts alerts;
    std::vector<Answer> answers;
    AlertRequest first = plainAlert("First", answers);
    first.onChosen = [&alerts, &answers](int) { alerts.show(plainAlert("Follow-up", answers)); };
    alerts.show(std::move(first));
    alerts.show(plainAlert("Second", answers));

    alerts.choose(0);
    EXPECT_EQ(alerts.title(), "Second");
    alerts.choose(0);
    EXPECT_EQ(alerts.title(), "Follow-up");
}

TEST(QmlBusyViewTest, ShowsAndHidesWithItsMessage) {
    QmlBusyView busy;
    EXPECT_EQ(busy.title(), "Please Wait");
    EXPECT_FALSE(busy.shown());
    busy.show("Downloading...");
    EXPECT_TRUE(busy.shown());
    EXPECT_EQ(busy.message(), "Downloading...");
    busy.hide();
    EXPECT_FALSE(busy.shown());
}

using AlertHostTest = QmlScreenTest;

// For each text-entry kind, checks the view that appears and its title, vertical shift and card
// width. It also checks the field container's position and size, echo mode and enter-key label,
// then answers it with Enter.
TEST_F(AlertHostTest, ShowsEachKindOfAlertAndAnswersThroughTheQueue) {
    QmlAlerts alerts;
    QmlBusyView busy;
    load("AlertHost { alerts: root.first; busyView: root.second }", &alerts, &busy);
    std::vector<Answer> answers;

    struct Case {
        AlertTextEntry entry;
        const char* view;
        double shift;
        int echoMode; // TextInput.Normal 0, TextInput.Password 2
        QPointF fieldPosition;
        double fieldWidth;
    };
    const Case cases[] = {
        {AlertTextEntry::Plain, "alertPromptNormal", 60, 0, {12, 90}, 260},
        {AlertTextEntry::Secure, "alertPrompt", 150, 2, {12, 90}, 260},
        {AlertTextEntry::Password, "alertViewPassword", 0, 2, {15, 90}, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        alerts.show(alertWithEntry(c.entry, answers));
        // Views are created after the front changes, so the test polls for them rather than
        // checking at once.
        ASSERT_TRUE(test::processEventsUntil([&] { return item(c.view) != nullptr; }));
        QQuickItem* view = item(c.view);
        EXPECT_EQ(view->property("title").toString(), "Password");
        EXPECT_EQ(view->property("verticalShift").toDouble(), c.shift);
        QQuickItem* card = findItem(view, "card");
        QQuickItem* field = findItem(view, "field");
        ASSERT_NE(card, nullptr);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(card->width(), 284);
        EXPECT_EQ(field->parentItem()->position(), c.fieldPosition);
        EXPECT_EQ(field->parentItem()->size(), QSizeF(c.fieldWidth, 25));
        EXPECT_EQ(field->property("echoMode").toInt(), c.echoMode);
        // The on-screen keyboard's enter key reads the field's EnterKeyAction: "Done" for the password.
        QQmlExpression enterKey(
            qmlContext(field), field,
            "Vkb.EnterKeyAction.actionId === Vkb.EnterKeyAction.Done && Vkb.EnterKeyAction.label === 'Done'");
        EXPECT_EQ(enterKey.evaluate().toBool(), c.entry == AlertTextEntry::Password);
        EXPECT_FALSE(enterKey.hasError()) << enterKey.error().toString().toStdString();
        EXPECT_TRUE(test::processEventsUntil([field] { return field->hasFocus(); }, 2s));
        screenshot(QString::fromLatin1(c.view));

        field->setProperty("text", "typed in " + QString::fromLatin1(c.view));
        // Acts as the Enter key: the answer comes back as button 1 (OK) with the typed text,
        // emptying the queue.
        QMetaObject::invokeMethod(field, "accepted"); // the Enter key: the OK button
        EXPECT_EQ(answers.back(), (Answer{1, "typed in " + QString::fromLatin1(c.view)}));
        EXPECT_FALSE(alerts.shown());
    }

    // A new alert of the same kind starts with an empty field.
    alerts.show(alertWithEntry(AlertTextEntry::Plain, answers));
    // Two prompts of the same kind are queued. After the first is accepted, the field of the same
    // view must be cleared for the second.
    alerts.show(alertWithEntry(AlertTextEntry::Plain, answers));
    ASSERT_TRUE(test::processEventsUntil([&] { return item("alertPromptNormal") != nullptr; }));
    QQuickItem* plainField = findItem(item("alertPromptNormal"), "field");
    plainField->setProperty("text", "first");
    QMetaObject::invokeMethod(plainField, "accepted");
    EXPECT_TRUE(test::processEventsUntil([&] { return plainField->property("text").toString().isEmpty(); }));

    // Cancels the second prompt, leaving the queue empty before a plain alert and the busy view
    // are shown together.
    alerts.choose(0, {});
    alerts.show(plainAlert("Hallwise Message", answers));
    busy.show("Sending your request");
    ASSERT_TRUE(test::processEventsUntil([&] { return item("alertView") && item("busyView"); }));
    EXPECT_EQ(item("alertView")->property("message").toString(), "Successfully sent request.");
    {
        // A title longer than the card is wide takes a second line inside the title bar, never cut off.
        alerts.show(plainAlert("Housekeeping has received your request.", answers));
        // Answers "Hallwise Message", so the long-titled alert queued behind it comes to the
        // front.
        alerts.choose(0, {});
        QQuickItem* title = nullptr;
        ASSERT_TRUE(test::processEventsUntil([&] {
            title = item("alertTitle");
            return title && title->property("text").toString().startsWith("Housekeeping");
        }));
        EXPECT_EQ(title->property("lineCount").toInt(), 2);
        EXPECT_FALSE(title->property("truncated").toBool());
        // The wrapped title must stay within its title bar, top and bottom.
        EXPECT_LE(title->y() + title->height(), title->parentItem()->height());
        EXPECT_GE(title->y(), 0);
    }
    // A plain alert hides the text field's container.
    EXPECT_FALSE(findItem(item("alertView"), "field")->parentItem()->isVisible());
    ASSERT_NE(item("busyView"), nullptr);
    EXPECT_TRUE(item("busyView")->isVisible());
    EXPECT_EQ(item("busyView")->property("message").toString(), "Sending your request");
    screenshot("alertView");

    // Answering the last alert leaves the busy view up; only hide() removes it.
    alerts.choose(0, {});
    screenshot("busyView");
    busy.hide();
    EXPECT_TRUE(test::processEventsUntil([&] { return !item("busyView")->isVisible(); }));
}

// A prompt shows its initialText, and accepting it unchanged sends that text. The next prompt,
// which offers none, starts with an empty field.
TEST_F(AlertHostTest, APromptStartsWithItsInitialTextAndTheNextOneWithItsOwn) {
    QmlAlerts alerts;
    load("AlertHost { alerts: root.first }", &alerts);
    std::vector<Answer> answers;
    AlertRequest offered = alertWithEntry(AlertTextEntry::Plain, answers);
    offered.initialText = "ada@example.com";
    alerts.show(offered);
    alerts.show(alertWithEntry(AlertTextEntry::Plain, answers));
    ASSERT_TRUE(test::processEventsUntil([&] { return item("alertPromptNormal") != nullptr; }));
    QQuickItem* field = findItem(item("alertPromptNormal"), "field");
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(
        test::processEventsUntil([&] { return field->property("text").toString() == "ada@example.com"; }));

    // Accepted as offered; the next prompt, which offers nothing, starts empty.
    QMetaObject::invokeMethod(field, "accepted");
    EXPECT_EQ(answers.back(), (Answer{1, "ada@example.com"}));
    EXPECT_TRUE(test::processEventsUntil([&] { return field->property("text").toString().isEmpty(); }));
    ASSERT_TRUE(alerts.shown());
    EXPECT_EQ(alerts.initialText(), QString());
    alerts.choose(0, {});
    // With the queue empty, initialText() is empty.
    EXPECT_EQ(alerts.initialText(), QString()) << "nothing without an alert";
}

// Builds the portal over a temporary settings store, a recording URL opener and recording alerts.
// `dir` is declared before `settings` because the store is constructed from its path. TearDown
// resets `root` before these members are destroyed, so the QML goes before the controller it binds
// to.
class PortalScreenTest : public QmlScreenTest {
protected:
    /// The portal over this test's settings, opener and alerts.
    InternalPortalViewController& makePortal() {
        // The base URL is the bundle folder with a trailing slash.
        made = std::make_unique<InternalPortalViewController>(settings, opener, alerts,
                                                              QUrl::fromLocalFile(HALLWISE_BUNDLE_DIR "/"));
        return *made;
    }
    /// Loads the portal's screen and waits for its blank start page.
    void showPortal(InternalPortalViewController& shown) {
        load("InternalPortalViewController { controller: root.first }", &shown);
        ASSERT_TRUE(waitForBlankPage(shown));
    }

    /// Waits until the portal's blank start page has loaded: a bookmark opened before that would race with
    /// it (the start page's load could end after the bookmark's had begun, or replace it).
    bool waitForBlankPage(const InternalPortalViewController& portal) {
        // The page counts as loaded only when the web view shows the base URL, is not loading,
        // reports 100 % progress, and the controller is not loading. The wait is up to 10 s.
        return test::processEventsUntil(
            [&] {
                QQuickItem* webView = item("webView");
                return webView && webView->property("url").toUrl() == portal.baseUrl() &&
                       !webView->property("loading").toBool() &&
                       webView->property("loadProgress").toInt() == 100 && !portal.pageLoading();
            },
            10s);
    }

    test::TempDataDir dir;
    SettingsStore settings{dir.path()};
    test::RecordingUrlOpener opener;
    test::RecordingAlerts alerts;
    std::unique_ptr<InternalPortalViewController> made;
};

TEST_F(PortalScreenTest, BottomBarPlacesBookmarksAndLogoAndTheSpinnerFollowsTheController) {
    InternalPortalViewController& portal = makePortal();
    showPortal(portal);

    // The bar is 90 high at the bottom of a 768-high window, so its centre is at y = 723.
    const double barCentreY = 768 - 90 / 2.0;
    for (int number = 1; number <= 6; ++number) {
        SCOPED_TRACE(number);
        QQuickItem* bookmark = item(QStringLiteral("bookmark%1").arg(number).toLatin1());
        ASSERT_NE(bookmark, nullptr);
        const QRectF frame = bookmark->mapRectToScene(QRectF(0, 0, bookmark->width(), bookmark->height()));
        EXPECT_EQ(frame.size(), QSizeF(64, 64));
        // Bookmark n is centred at x = 60 + 90(n - 1): bookmark 1 at 60, bookmark 6 at 510.
        EXPECT_EQ(frame.center(), QPointF(60 + 90 * (number - 1), barCentreY));
    }
    QQuickItem* logo = item("logo");
    ASSERT_NE(logo, nullptr);
    const QRectF logoFrame = logo->mapRectToScene(QRectF(0, 0, logo->width(), logo->height()));
    EXPECT_GT(logoFrame.width(), 0);
    // The logo's right edge sits 40 from the window's right edge.
    EXPECT_DOUBLE_EQ(logoFrame.center().x(), 1024 - logoFrame.width() / 2 - 40);
    EXPECT_DOUBLE_EQ(logoFrame.center().y(), barCentreY);

    // The spinner is driven only by the controller's loading calls here, with no page load
    // involved.
    portal.loadingStarted();
    EXPECT_TRUE(item("spinner")->isVisible());
    screenshot("internalPortal");
    portal.loadingFinished(true);
    EXPECT_FALSE(item("spinner")->isVisible());
}

TEST_F(PortalScreenTest, ControlsReachTheControllerAndAFailedPageKeepsTheSpinner) {
    // The Portal2 setting feeds bookmark 2 and Portal4 feeds bookmark 4.
    settings.writeSettingsData(Value("unknownapp://x"), "Portal2");
    // Nothing listens on the discard port of this machine: the load fails at once.
    settings.writeSettingsData(Value("http://127.0.0.1:9/"), "Portal4");
    opener.handleOnly({});
    InternalPortalViewController& portal = makePortal();
    int dismissed = 0;
    QObject::connect(&portal, &InternalPortalViewController::dismissRequested, [&dismissed] { ++dismissed; });
    showPortal(portal);

    const double barCentreY = 768 - 90 / 2.0;
    // x = 150 is the centre of bookmark 2 (60 + 90). Its unknown scheme produces exactly one
    // alert.
    click({150, barCentreY});
    ASSERT_EQ(alerts.alerts().size(), 1u);
    EXPECT_EQ(alerts.alerts().front().message, "Defined app not found on this iPad");

    // x = 330 is the centre of bookmark 4 (60 + 270).
    click({330, barCentreY});
    EXPECT_EQ(portal.pageUrl(), QUrl("http://127.0.0.1:9/"));
    QQuickItem* webView = item("webView");
    ASSERT_NE(webView, nullptr);
    // The failure is detected from the portal's log lines collected by the message handler.
    ASSERT_TRUE(test::processEventsUntil([] { return menuLog.join("\n").contains("failed to load"); }, 10s));
    EXPECT_TRUE(portal.pageLoading());
    EXPECT_TRUE(item("spinner")->isVisible());
    EXPECT_EQ(webView->property("url").toUrl(), portal.baseUrl()); // the page as it was
    screenshot("internalPortalFailed");

    QQuickItem* back = item("backControl");
    ASSERT_NE(back, nullptr);
    // Taps the centre of the back control, mapped to scene coordinates.
    click(back->mapToScene(QPointF(back->width() / 2, back->height() / 2)));
    EXPECT_EQ(dismissed, 1);
}

// The portal's pages have a profile of their own, off the record, made with the portal and gone with it
// (not the engine's default, which lives as long as the kiosk): cookies, storage and cache of one session
// never wait for the next.
TEST_F(PortalScreenTest, PagesKeepTheirDataInAProfileThatGoesWithThePortal) {
    InternalPortalViewController& portal = makePortal();
    showPortal(portal);
    // A QPointer becomes null when the profile is deleted, which is how the last check sees it go.
    const QPointer<QQuickWebEngineProfile> profile =
        item("webView")->property("profile").value<QQuickWebEngineProfile*>();
    ASSERT_NE(profile.data(), nullptr);
    EXPECT_TRUE(profile->isOffTheRecord());
    EXPECT_NE(profile.data(), QQuickWebEngineProfile::defaultProfile())
        << "the engine's, kept for the kiosk's life";
    // Destroying the QML tree destroys the web view; the profile must then be deleted too.
    root.reset();
    EXPECT_TRUE(test::processEventsUntil([&] { return profile.isNull(); })) << "it outlived the portal";
}

using SwipeMenuScreenTest = QmlScreenTest;

// Options 1000 to 1004 pair with companions 900 to 904. Option 1003 is disabled, so k == 3 dims
// both it and companion 903 to 0.35. The tiles must run left to right without overlapping and end
// within 1024.
TEST_F(SwipeMenuScreenTest, TilesFollowTheControllerAlphasAndDimDisabledOptions) {
    test::ManualScheduler scheduler;
    HallwiseViewController menu(scheduler);
    menu.setOptionEnabled(1003, false);
    load("HallwiseViewController { controller: root.first }", &menu);

    double previousRight = 0;
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        QQuickItem* option = item(QStringLiteral("option%1").arg(1000 + k).toLatin1());
        QQuickItem* companion = item(QStringLiteral("companion%1").arg(900 + k).toLatin1());
        ASSERT_NE(option, nullptr);
        ASSERT_NE(companion, nullptr);
        const QRectF frame = option->mapRectToScene(QRectF(0, 0, option->width(), option->height()));
        EXPECT_GE(frame.left(), previousRight);
        EXPECT_LE(frame.right(), 1024);
        previousRight = frame.right();
        EXPECT_DOUBLE_EQ(option->opacity(), k == 3 ? 0.35 : 1.0);
        EXPECT_DOUBLE_EQ(companion->opacity(), k == 3 ? 0.35 : 1.0);
    }
    screenshot("swipeMenu");

    // Companion 901 pairs with option 1001. That pair stays at full opacity while every other tile
    // fades to 0.
    menu.btnClick(901);
    // The fade runs for a second; the chosen pair stays, the others go.
    EXPECT_TRUE(test::processEventsUntil([this] { return item("option1000")->opacity() == 0; }, 3s));
    EXPECT_DOUBLE_EQ(item("option1001")->opacity(), 1.0);
    EXPECT_DOUBLE_EQ(item("companion901")->opacity(), 1.0);
    EXPECT_DOUBLE_EQ(item("companion904")->opacity(), 0.0);
    screenshot("swipeMenuFaded");

    // Advancing the manual scheduler by 600 ms fires the scheduled restore, bringing all tiles
    // back to full opacity.
    scheduler.advance(600ms);
    EXPECT_TRUE(test::processEventsUntil([this] { return item("option1000")->opacity() == 1.0; }));
    EXPECT_DOUBLE_EQ(item("companion904")->opacity(), 1.0);
}

TEST_F(SwipeMenuScreenTest, TapsOnTilesAndCaptionsReachTheController) {
    test::ManualScheduler scheduler;
    HallwiseViewController menu(scheduler);
    menu.setOptionEnabled(1003, false);
    std::vector<int> requests;
    QObject::connect(&menu, &HallwiseViewController::menuRequested,
                     [&requests](int option) { requests.push_back(option); });
    load("HallwiseViewController { controller: root.first }", &menu);

    // The centre of a named item in scene coordinates.
    const auto centreOf = [this](const char* name) {
        QQuickItem* tile = item(name);
        return tile->mapToScene(QPointF(tile->width() / 2, tile->height() / 2));
    };
    struct Case {
        const char* tapped;
        std::vector<int> requested;
    };
    const Case cases[] = {
        {"option1000", {1000}}, {"companion902", {1002}}, {"option1003", {}}, {"companion903", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tapped);
        requests.clear();
        click(centreOf(c.tapped));
        // The scheduler is advanced after each tap so any scheduled request is delivered before
        // the check.
        scheduler.advance(600ms);
        EXPECT_EQ(requests, c.requested);
    }
}

} // namespace

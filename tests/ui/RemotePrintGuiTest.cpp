// Remote printing on a whole kiosk against the simulator, driven through its QML: a demo job is found by
// its address and document number (return moves between the fields and looks it up), the panel slides in
// with the job, Print sends it to the printer, the simulator counts the print and the keypad is emptied for
// the next guest; an unknown document is not located, and a job printed as often as it may be is refused.
// No QML warning on the way.
#include "CurlTransport.h"
#include "EventLoopWait.h"
#include "KioskOnSimulator.h"
#include "net/Endpoints.h"
#include "remoteprint/DocuvaneViewController.h"
#include "screens/FeatureScreen.h"

#include <QQuickWindow>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using namespace hallwise;
using namespace hallwise::test;
using namespace std::chrono_literals;

namespace {

class RemotePrintGuiTest : public KioskOnSimulator {
protected:
    // Answers the alert in front after checking its title and message.
    void expectAlert(const QString& title, const QString& message) {
        QmlAlerts& alerts = kiosk->alerts();
        ASSERT_TRUE(processEventsUntil([&] { return alerts.shown(); }, 20s)) << message.toStdString();
        EXPECT_EQ(alerts.title(), title);
        EXPECT_EQ(alerts.message(), message);
    }
    void dismissAlert() {
        QmlAlerts& alerts = kiosk->alerts();
        alerts.choose(0);
        ASSERT_TRUE(processEventsUntil([&] { return !alerts.shown(); }, 5s));
    }
    // Waits until the confirmation panel has finished sliding to x.
    void waitForPanelAt(qreal x) {
        QQuickItem* panel = waitForItem("confirmPanel");
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(processEventsUntil([&] { return panel->x() == x; }, 5s)) << "panel at " << panel->x();
    }
    QString labelText(const QString& name) const {
        QQuickItem* label = waitForItem(name);
        return label ? label->property("text").toString() : QString();
    }
    // Focuses the named form field and presses return in it, as the keyboard does.
    void pressReturnIn(const QString& field) {
        QQuickItem* item = waitForItem(field);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(QMetaObject::invokeMethod(item, "takeFocus"));
        QTest::keyClick(kiosk->window(), Qt::Key_Return);
    }
    // What the print service itself says of a job: its lookup answer.
    std::string lookUp(const std::string& id, const std::string& email) {
        CurlTransport curl;
        TransportRequest request;
        request.url = simulator->server().baseUrl(HostRole::PrintServiceHost) +
                      Endpoints::remotePrintLookup.pathWith(
                          QUrl::toPercentEncoding(QString::fromStdString(id)).toStdString(),
                          QUrl::toPercentEncoding(QString::fromStdString(email)).toStdString());
        const TransportResult answer = curl.send(request);
        return answer ? answer.value().body : std::string();
    }
};

} // namespace

TEST_F(RemotePrintGuiTest, AGuestFindsADemoJobAndPrintsItAndTheRefusalsAreShown) {
    ASSERT_NE(main, nullptr);
    waitForOpening();
    const QString hallwise = QStringLiteral("Hallwise");

    ASSERT_TRUE(main->featureScreens().show(FeatureScreen::Names::remotePrint));
    auto* keypad = shownScreen<DocuvaneViewController>(FeatureScreen::Names::remotePrint);
    ASSERT_NE(keypad, nullptr);
    screenshot("41-remoteprint-keypad");

    // Return in the address moves to the document number; return there looks the job up.
    type("txtEmailAddress", "anna.weber@example.com");
    pressReturnIn("txtEmailAddress");
    QQuickItem* documentField = waitForItem("txtDocumentID");
    ASSERT_NE(documentField, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return documentField->property("editing").toBool(); }, 2s));
    type("txtDocumentID", "204817");
    screenshot("42-remoteprint-typed");
    QTest::keyClick(kiosk->window(), Qt::Key_Return);
    ASSERT_TRUE(processEventsUntil([&] { return keypad->cvc() != nullptr; }, 20s));
    waitForPanelAt(0);
    EXPECT_EQ(labelText("lblEmailAddress"), "anna.weber@example.com");
    EXPECT_EQ(labelText("lblDocumentID"), "204817");
    EXPECT_EQ(labelText("lblFileName"), "Boarding pass LX 1873.pdf");
    EXPECT_EQ(labelText("lblPageNumbers"), "1");
    EXPECT_FALSE(kiosk->alerts().shown());
    screenshot("43-remoteprint-found");

    click("btnSubmitEntry");
    expectAlert(hallwise, "Thank you!\r\nYour document is being submitted to the printer.");
    screenshot("44-remoteprint-printing", 300ms);
    dismissAlert();
    waitForPanelAt(1024);
    EXPECT_TRUE(lookUp("204817", "anna.weber@example.com").ends_with(",2")) << "one print counted";
    // The next guest finds empty fields and no job to print again.
    for (const char* field : {"txtEmailAddress", "txtDocumentID"}) {
        SCOPED_TRACE(field);
        EXPECT_EQ(waitForItem(field)->property("text").toString(), QString());
    }
    EXPECT_EQ(labelText("lblFileName"), QString());

    // An unknown document is not located.
    type("txtEmailAddress", "anna.weber@example.com");
    type("txtDocumentID", "999999");
    click("btnCheckDocumentID");
    expectAlert(hallwise, "I'm sorry.\r\nWe could not locate your document.");
    screenshot("45-remoteprint-not-located", 300ms);
    dismissAlert();

    // A job printed as often as it may be is found, but the move is refused.
    type("txtEmailAddress", "li.wei@example.com");
    type("txtDocumentID", "640093");
    click("btnCheckDocumentID");
    waitForPanelAt(0);
    EXPECT_EQ(labelText("lblFileName"), "Theatre tickets.pdf");
    click("btnSubmitEntry");
    expectAlert(hallwise, "I'm sorry.\r\nYou have exceed the number of allowed reprints.");
    screenshot("46-remoteprint-reprint-limit", 300ms);
    dismissAlert();
    waitForPanelAt(1024);

    // A short address is named, and the lookup still goes out.
    type("txtEmailAddress", "ann");
    click("btnCheckDocumentID");
    expectAlert("Docuvane Error", "Incomplete Email address");
    dismissAlert();
    expectAlert(hallwise, "I'm sorry.\r\nWe could not locate your document.");
    dismissAlert();

    click("btnHome");
    ASSERT_TRUE(processEventsUntil([&] { return !main->featureScreens().shown(); }, 5s));
    EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join("\n").toStdString();
}

// A whole kiosk in process against the services simulator on loopback: the first start, the menu, a
// content page, the staff login and logout and the portal, with every QML file that these open loaded
// without a single QML warning. With HALLWISE_SCREENSHOTS=DIR each step's screen is written there.
#include "CurlTransport.h"
#include "EventLoopWait.h"
#include "KioskOnSimulator.h"
#include "QmlAlerts.h"
#include "menu/PopViewController.h"
#include "json/JsonConvenience.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <cmath>

using namespace hallwise;
using namespace hallwise::test;
using namespace std::chrono_literals;

namespace {

// Every visual descendant of the item.
void collectItems(QQuickItem* root, QList<QQuickItem*>& items) {
    for (QQuickItem* child : root->childItems()) {
        items.append(child);
        collectItems(child, items);
    }
}

using KioskGuiTest = KioskOnSimulator;

} // namespace

TEST_F(KioskGuiTest, GuestAndStaffWalkThroughTheKioskWithoutQmlWarnings) {
    ASSERT_NE(main, nullptr);
    QmlBusyView& busy = kiosk->busyView();
    QmlAlerts& alerts = kiosk->alerts();

    // A fresh device downloads the hotel's content behind the busy view.
    ASSERT_TRUE(processEventsUntil([&] { return busy.shown(); }, 20s));
    EXPECT_EQ(busy.message(), "Downloading images...");
    screenshot("01-first-download", 0ms);
    ASSERT_TRUE(processEventsUntil([&] { return !busy.shown(); }, 60s));
    ASSERT_TRUE(processEventsUntil([&] { return main->bars()->leftBarShown(); }, 10s));
    screenshot("02-opening");

    // The top menu, then the first item's sub-menu with its carousel.
    main->navBtnClick(107);
    ASSERT_TRUE(main->topMenuBarIsVisible());
    screenshot("03-top-menu");

    // The phone button, shown with the top menu, lists the numbers to dial from the room.
    QQuickItem* phone = waitForItem("btnPhone");
    ASSERT_NE(phone, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return phone->opacity() > 0.7 && phone->isEnabled(); }, 5s));
    click("btnPhone");
    ASSERT_TRUE(processEventsUntil([&] { return alerts.shown(); }, 5s));
    EXPECT_EQ(alerts.title(), "Phone");
    EXPECT_TRUE(alerts.message().contains("English: *43")) << alerts.message().toStdString();
    screenshot("03b-phone-numbers", 300ms);
    alerts.choose(0);
    ASSERT_TRUE(processEventsUntil([&] { return !alerts.shown(); }, 5s));

    main->navBtnClick(200);
    EXPECT_EQ(main->showIndex(), 0);
    ASSERT_FALSE(main->subMenuTitles().isEmpty());
    screenshot("04-sub-menu");

    // A content page from the service host.
    main->flowCoverDidSelect(main->carousel()->view(), 0);
    ASSERT_NE(main->popView()->controller(), nullptr);
    ASSERT_NE(waitForItem("labelTitle"), nullptr);
    screenshot("05-content-page", 2s);
    // Texts from the server (titles, menu entries, alerts) never render as rich text: no text of the
    // kiosk's own QML files does (the on-screen keyboard's are its own).
    auto* kioskWindow = qobject_cast<QQuickWindow*>(kiosk->window());
    ASSERT_NE(kioskWindow, nullptr);
    QList<QQuickItem*> items;
    collectItems(kioskWindow->contentItem(), items);
    int texts = 0;
    for (QQuickItem* text : items) {
        const QQmlContext* context = qmlContext(text);
        if (!text->inherits("QQuickText") || !context ||
            !context->baseUrl().toString().startsWith("qrc:/qml/"))
            continue;
        ++texts;
        SCOPED_TRACE(text->property("text").toString().toStdString());
        EXPECT_EQ(text->property("textFormat").toInt(), 0); // Text.PlainText
    }
    EXPECT_GT(texts, 10);

    // Printing renders the page into a PDF and sends it to the service host's upload page.
    auto* viewer = qobject_cast<PopViewController*>(main->popView()->controller());
    ASSERT_NE(viewer, nullptr);
    viewer->printBtnClick();
    ASSERT_TRUE(processEventsUntil([&] { return alerts.shown(); }, 30s));
    EXPECT_EQ(alerts.title(), "Hallwise message");
    EXPECT_EQ(alerts.message(), "Thank You, Print job submitted");
    screenshot("06-printed");
    alerts.choose(0);
    CurlTransport curl;
    TransportRequest listing;
    listing.url = simulator->server().baseUrl(HostRole::ServiceHost) + "/eventPlanner/uploads";
    auto uploads = curl.send(listing);
    ASSERT_TRUE(uploads);
    auto list = JSONValue(uploads.value().body);
    ASSERT_TRUE(list && list->asArray());
    ASSERT_EQ(list->asArray()->size(), 1u);
    EXPECT_EQ(*(*list->asArray())[0]["name"].asString(), "printOut.pdf");

    main->popView()->hide();
    ASSERT_TRUE(processEventsUntil([&] { return main->popView()->controller() == nullptr; }, 5s));

    // Staff: the kiosk starts at the concierge level, so the logo offers the logout first.
    main->vantorelBtnClick();
    ASSERT_TRUE(alerts.shown());
    EXPECT_EQ(alerts.title(), "Exit");
    alerts.choose(1);
    EXPECT_FALSE(main->isAuthorizedUser());
    main->vantorelBtnClick();
    ASSERT_TRUE(alerts.shown());
    EXPECT_EQ(alerts.title(), "Password");
    screenshot("07-password");
    alerts.choose(1, "wrong");
    ASSERT_TRUE(alerts.shown());
    EXPECT_EQ(alerts.message(), "Password does not match.");
    alerts.choose(0);
    main->vantorelBtnClick();
    alerts.choose(1, "mossgate!");
    EXPECT_TRUE(main->isAdminUser());
    screenshot("08-administrator");

    // The internal portal from the staff icons.
    main->internalPortalBtnClick();
    ASSERT_NE(main->internalPortalController(), nullptr);
    screenshot("09-portal", 1s);
    main->internalPortalClosed();
    ASSERT_TRUE(processEventsUntil([&] { return main->internalPortalController() == nullptr; }, 5s));

    // A lower item's table stands above its entry, which keeps its place beside its left bar button.
    main->navBtnClick(107);
    main->navBtnClick(205);
    auto* entry = waitForItem("topMenuEntry5");
    auto* button = waitForItem("leftBarButton5");
    auto* table = waitForItem("subMenuTable");
    ASSERT_TRUE(entry && button && table);
    // The entry and the table slide into place.
    processEventsUntil([&] {
        return entry->mapToScene({0, 0}).y() == button->mapToScene({0, 0}).y() &&
               std::abs(table->mapToScene({0, table->height()}).y() - entry->mapToScene({0, 0}).y()) <= 0.5;
    });
    EXPECT_DOUBLE_EQ(entry->mapToScene({0, 0}).y(), button->mapToScene({0, 0}).y());
    EXPECT_NEAR(table->mapToScene({0, table->height()}).y(), entry->mapToScene({0, 0}).y(), 0.5);
    screenshot("10-lower-item");

    EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join("\n").toStdString();
}

// Every screen of the kiosk, guest and staff, with the simulator's demo data: once it has settled, no text
// is cut off, elided or outside what shows it, and no two controls that take taps overlap. With
// HALLWISE_SCREENSHOTS=DIR each audited screen is written there as layout-NAME.png.
#include "EventLoopWait.h"
#include "KioskOnSimulator.h"
#include "LayoutAudit.h"
#include "boards/BoardDetail.h"
#include "boards/BoardScreen.h"
#include "boards/RecordListModel.h"
#include "checkout/CheckOutStatusViewController.h"
#include "checkout/CheckoutPDFReceiptViewController.h"
#include "dining/BarViewController.h"
#include "dining/DiningViewController.h"
#include "dining/ItemPopupHost.h"
#include "dining/OrderViewController.h"
#include "frontdesk/CheckOutViewController.h"
#include "menu/FrontDeskModePanel.h"
#include "screens/FeatureScreen.h"
#include "services/ManagerStatusViewController.h"
#include "settings/SettingsStore.h"
#include "staff/HallwiseViewController.h"

#include <QElapsedTimer>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <optional>

using namespace hallwise;
using namespace hallwise::test;
using namespace std::chrono_literals;

namespace {

// Fixture for the layout audits: each helper drives the kiosk to a screen through its controllers
// or named QML items, waits for it, and hands it to expectTidy, which fails the test under that
// screen's name.
class LayoutAuditGuiTest : public KioskOnSimulator {
protected:
    /// Audits the window once its texts and controls have stayed in place and opacity for a quarter of a
    /// second (fades and slides are over); every fault fails the test under the screen's name.
    void expectTidy(const QString& screen) {
        SCOPED_TRACE(screen.toStdString());
        auto* window = qobject_cast<QQuickWindow*>(kiosk->window());
        ASSERT_NE(window, nullptr);
        std::optional<LayoutAudit> audit;
        QString before;
        QElapsedTimer still;
        // A new LayoutAudit is taken on every poll and its fingerprint compared with the previous
        // one; each change restarts the stopwatch, so the screen counts as settled only after 250
        // ms with no change, within ten seconds at most.
        const bool settled = processEventsUntil(
            [&] {
                audit.emplace(*window);
                if (audit->fingerprint() != before) {
                    before = audit->fingerprint();
                    still.start();
                }
                return still.elapsed() >= 250;
            },
            10s);
        // A screen that keeps moving is still photographed and audited, using the last audit
        // taken, so its faults appear as well.
        EXPECT_TRUE(settled) << "the screen never stops moving";
        screenshot(QStringLiteral("layout-") + screen, 0ms);
        EXPECT_TRUE(audit->faults().isEmpty()) << audit->report().toStdString();
    }

    // ASSERT_* failures here return only from this helper, so callers that must stop on a failed
    // answer wrap the call in ASSERT_NO_FATAL_FAILURE.
    void answerAlert(int button) {
        QmlAlerts& alerts = kiosk->alerts();
        // Waits for the alert to come up, taps the button at this index, and waits for the alert
        // to close before the next step begins.
        ASSERT_TRUE(processEventsUntil([&] { return alerts.shown(); }, 10s));
        alerts.choose(button);
        ASSERT_TRUE(processEventsUntil([&] { return !alerts.shown(); }, 5s));
    }

    void closeScreen() {
        // Hides whichever screen the host reports as shown, so it works for any screen opened by
        // name.
        main->featureScreens().hideScreen(main->featureScreens().name().toStdString());
        ASSERT_TRUE(processEventsUntil([&] { return !main->featureScreens().shown(); }, 5s));
    }

    /// Opens the registered screen and audits it under its name.
    template <typename Controller> Controller* auditScreen(const char* name, const Value& argument = {}) {
        EXPECT_TRUE(main->featureScreens().showScreen(name, argument)) << name;
        auto* screen = shownScreen<Controller>(name);
        EXPECT_NE(screen, nullptr) << name;
        if (screen)
            expectTidy(QLatin1String(name));
        return screen;
    }

    /// Opens the first row of the board whose detail lets staff act on it and audits board and detail.
    void auditBoardAndDetail(BoardScreen& board, const QString& name) {
        // Waits up to twenty seconds for the board's model to fill before auditing the board
        // itself.
        ASSERT_TRUE(processEventsUntil([&] { return board.model()->rowCount() > 0; }, 20s)) << "no rows";
        expectTidy(name);
        for (int row = 0; row < board.model()->rowCount(); ++row) {
            board.showDetailsAt(row);
            auto* detail = qobject_cast<BoardDetail*>(board.detailObject());
            ASSERT_NE(detail, nullptr);
            ASSERT_TRUE(processEventsUntil([&] { return board.detailShown() && !detail->waiting(); }, 10s));
            // Read-only details are closed and the next row is tried; the last row is audited
            // whatever it is. With three read-only rows, rows 0 and 1 are skipped and row 2 is
            // audited, because 2 + 1 < 3 is false.
            if (!detail->editable() && row + 1 < board.model()->rowCount()) {
                detail->cancel();
                ASSERT_TRUE(processEventsUntil([&] { return !board.detailShown(); }, 5s));
                continue;
            }
            expectTidy(name + QStringLiteral("-detail"));
            detail->cancel();
            ASSERT_TRUE(processEventsUntil([&] { return !board.detailShown(); }, 5s));
            // Only one detail per board is audited.
            return;
        }
    }

    // Opens the front desk and passes its gate with the simulator's password, auditing the gate.
    CheckOutViewController* openFrontDesk() {
        // Option 1000 of the swipe menu opens the front desk screen.
        main->swipeMenu()->openOption(1000);
        auto* desk = shownScreen<CheckOutViewController>(FeatureScreen::Names::checkInOut);
        SettingsStore& settings = kiosk->context().settings();
        // Typing waits until the password field exists and the settings store holds "localPWD"; if
        // the screen, the field or the setting is missing, this returns null.
        if (!desk || !waitForItem("textFieldAppPassword") ||
            !processEventsUntil([&] { return settings.objectForKey("localPWD").has_value(); }, 20s))
            return nullptr;
        expectTidy(QStringLiteral("front-desk-gate"));
        type("textFieldAppPassword", "desk2468");
        // Invoking "accepted" on the field emits its signal, as pressing Enter would, which
        // submits the typed password to the gate.
        QMetaObject::invokeMethod(waitForItem("textFieldAppPassword"), "accepted");
        // Returns the desk only once its gate reports passed within ten seconds, and null
        // otherwise.
        return processEventsUntil([&] { return desk->gate()->passed(); }, 10s) ? desk : nullptr;
    }
};

} // namespace

TEST_F(LayoutAuditGuiTest, GuestScreens) {
    ASSERT_NE(main, nullptr);
    waitForOpening();
    expectTidy(QStringLiteral("swipe-menu"));

    main->swipeMenu()->hide();
    ASSERT_TRUE(processEventsUntil([&] { return !main->swipeMenu()->shown(); }, 5s));
    expectTidy(QStringLiteral("home"));
    // Button 107 opens the top menu.
    main->navBtnClick(107);
    ASSERT_TRUE(main->topMenuBarIsVisible());
    expectTidy(QStringLiteral("top-menu"));
    // Each pass reopens the top menu with 107 and then picks entry 200 + item, so entries 200 to
    // 207 are each tried from the same state; entries with no sub-menu titles are not audited.
    for (int item = 0; item < 8; ++item) {
        main->navBtnClick(107);
        main->navBtnClick(200 + item);
        if (!main->subMenuTitles().isEmpty())
            expectTidy(QStringLiteral("sub-menu-%1").arg(item));
    }

    main->navBtnClick(107);
    main->navBtnClick(200);
    // Selecting the first carousel cover of entry 200 opens a content page; the page is closed
    // again before the feature screens are opened.
    main->flowCoverDidSelect(main->carousel()->view(), 0);
    ASSERT_NE(waitForItem("labelTitle"), nullptr);
    expectTidy(QStringLiteral("content-page"));
    main->popView()->hide();
    ASSERT_TRUE(processEventsUntil([&] { return main->popView()->controller() == nullptr; }, 5s));

    auto* dining = auditScreen<DiningViewController>(FeatureScreen::Names::dining);
    ASSERT_NE(dining, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return dining->carouselShown(); }, 20s));
    expectTidy(QStringLiteral("dining-carousel"));
    click("btnAdd2Cart");
    // Adding to the cart brings up an alert; button 1 is answered, and the cart view then opens.
    ASSERT_NO_FATAL_FAILURE(answerAlert(1));
    ASSERT_TRUE(processEventsUntil([&] { return dining->orderViewShown(); }, 5s));
    expectTidy(QStringLiteral("dining-cart"));
    dining->orderViewController()->btnCloseClick();
    click("btnHideMenu");
    // Hiding the menu folds the dining panel; selecting the current cover then opens the shared
    // item popup.
    expectTidy(QStringLiteral("dining-folded-panel"));
    dining->flowCoverDidSelect(dining->flowCoverView(), dining->currentFoodIndex());
    ASSERT_TRUE(processEventsUntil([&] { return kiosk->itemPopup().shown(); }, 5s));
    expectTidy(QStringLiteral("dining-item-popup"));
    kiosk->itemPopup().hide();
    ASSERT_NO_FATAL_FAILURE(closeScreen());
    // Closing the dining screen can leave an alert up, which is answered with button 1 so it does
    // not cover the next screen.
    if (kiosk->alerts().shown())
        answerAlert(1);

    auto* bar = auditScreen<BarViewController>(FeatureScreen::Names::bar);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return bar->carouselShown(); }, 20s));
    bar->flowCoverDidSelect(bar->flowCoverView(), bar->currentFoodIndex());
    ASSERT_TRUE(processEventsUntil([&] { return kiosk->itemPopup().shown(); }, 5s));
    expectTidy(QStringLiteral("bar-popup"));
    click("btnQty");
    expectTidy(QStringLiteral("bar-popup-quantity"));
    // A row is picked from the quantity list that btnQty opened before the popup is hidden.
    click("quantityRow2");
    kiosk->itemPopup().hide();
    ASSERT_NO_FATAL_FAILURE(closeScreen());

    // The room upgrade screen is opened with a room's detail titles as its argument.
    const Value room(Dictionary{{"DetailTitle1", "Deluxe Suite"}, {"DetailTitle2", "$299"}});
    auditScreen<QObject>(FeatureScreen::Names::roomUpgrade, room);
    ASSERT_NO_FATAL_FAILURE(closeScreen());
    auditScreen<QObject>(FeatureScreen::Names::houseClean);
    click("btnDate");
    expectTidy(QStringLiteral("housekeeping-date"));
    ASSERT_NO_FATAL_FAILURE(closeScreen());
    auditScreen<QObject>(FeatureScreen::Names::bellDesk);
    ASSERT_NO_FATAL_FAILURE(closeScreen());
    auditScreen<QObject>(FeatureScreen::Names::remotePrint);
    ASSERT_NO_FATAL_FAILURE(closeScreen());

    // A long title and message with two buttons check that the alert wraps its text rather than
    // cutting it off.
    AlertRequest alert;
    alert.title = QStringLiteral("Housekeeping has received your request for room 1204");
    alert.message = QStringLiteral(
        "Thank you. A member of our housekeeping team will be with you within the next thirty minutes. "
        "Should you need anything else in the meantime, please call the front desk on extension 0 or use "
        "the bell desk screen of this kiosk.");
    alert.buttons = {QStringLiteral("Cancel"), QStringLiteral("Call the Front Desk")};
    kiosk->alerts().show(alert);
    expectTidy(QStringLiteral("alert-long"));
    answerAlert(0);

    EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join("\n").toStdString();
}

TEST_F(LayoutAuditGuiTest, StaffBoardsAndSettings) {
    ASSERT_NE(main, nullptr);
    waitForOpening();
    logInAsStaff();
    expectTidy(QStringLiteral("staff-home"));
    // The four staff boards are each opened by name, audited with one detail, and left with Back
    // before the next opens.
    for (const char* name : {FeatureScreen::Names::serviceStatus, FeatureScreen::Names::diningStatus,
                             FeatureScreen::Names::checkInStatus, FeatureScreen::Names::groupCheckInStatus}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(main->featureScreens().showScreen(name));
        auto* board = shownScreen<BoardScreen>(name);
        ASSERT_NE(board, nullptr);
        ASSERT_NO_FATAL_FAILURE(auditBoardAndDetail(*board, QLatin1String(name)));
        click("btnBack");
        ASSERT_TRUE(processEventsUntil([&] { return !main->featureScreens().shown(); }, 5s));
    }

    auto* manager = openManagerTabs();
    ASSERT_NE(manager, nullptr);
    const QStringList tabs = manager->tabTitles();
    // The last tab is Exit, so it is left out of the loop: with five tabs, tabs 0 to 3 are audited
    // and tab 4 closes the screen.
    for (int tab = 0; tab + 1 < tabs.size(); ++tab) {
        click(QStringLiteral("managerTab%1").arg(tab));
        auto* board = qobject_cast<BoardScreen*>(manager->boards()->shownController());
        ASSERT_NE(board, nullptr) << tabs[tab].toStdString();
        ASSERT_TRUE(processEventsUntil([&] { return board->model()->rowCount() > 0; }, 20s));
        expectTidy(QStringLiteral("manager-") + tabs[tab]);
    }
    click(QStringLiteral("managerTab%1").arg(tabs.size() - 1));
    ASSERT_TRUE(processEventsUntil([&] { return !main->featureScreens().shown(); }, 5s));

    // A second login with the administrator's password allows the two-finger swipe to open the
    // service e-mail screen.
    logInAsStaff(QStringLiteral("mossgate!"));
    main->showHallwiseScreen(QString::fromLatin1(MainViewController::defaultTopTitle));
    auto* swipe = qobject_cast<HallwiseViewController*>(main->swipeMenu()->controller());
    ASSERT_NE(swipe, nullptr);
    swipe->handleSwipeFrom();
    ASSERT_NE(shownScreen<QObject>(FeatureScreen::Names::serviceEmail), nullptr);
    expectTidy(QStringLiteral("service-email"));
    ASSERT_NO_FATAL_FAILURE(closeScreen());

    EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join("\n").toStdString();
}

TEST_F(LayoutAuditGuiTest, FrontDeskPagesAndTheCheckOutBoard) {
    ASSERT_NE(main, nullptr);
    waitForOpening();
    CheckOutViewController* desk = openFrontDesk();
    ASSERT_NE(desk, nullptr);
    expectTidy(QStringLiteral("front-desk-check-out"));
    // Each front desk mode is pressed and audited in turn, ending on check-out, so btnStatus then
    // opens the check-out board.
    main->frontDeskModes()->press(FrontDeskModePanel::checkInTag);
    expectTidy(QStringLiteral("front-desk-check-in"));
    main->frontDeskModes()->press(FrontDeskModePanel::groupCheckInTag);
    expectTidy(QStringLiteral("front-desk-group-check-in"));
    main->frontDeskModes()->press(FrontDeskModePanel::checkOutTag);

    click("btnStatus");
    auto* board = qobject_cast<CheckOutStatusViewController*>(desk->boards()->shownController());
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return board->model()->rowCount() > 0; }, 20s));
    expectTidy(QStringLiteral("check-out-board"));
    // The first answered check-out opens in the receipt viewer.
    std::optional<int> answered;
    // Rows are polled for up to thirty seconds until a CheckOut request with CheckoutStatus "OK"
    // is shown; the first match stops the scan.
    ASSERT_TRUE(processEventsUntil(
        [&] {
            for (int row = 0; row < board->model()->rowCount() && !answered; ++row) {
                const Value* record = board->board().displayedRecord(row);
                if (record && (*record)["RequestType"] == Value("CheckOut") &&
                    (*record)["CheckoutStatus"] == Value("OK"))
                    answered = row;
            }
            return answered.has_value();
        },
        30s));
    board->showDetailsAt(*answered);
    auto* receipt = qobject_cast<CheckoutPDFReceiptViewController*>(board->detailObject());
    ASSERT_NE(receipt, nullptr);
    // The receipt is audited only after the detail is shown and the receipt has at least one page.
    ASSERT_TRUE(processEventsUntil([&] { return board->detailShown() && !receipt->pages().isEmpty(); }, 20s));
    expectTidy(QStringLiteral("check-out-receipt"));

    // Any QML warning collected during the walk fails the test, and the warnings are listed in the
    // failure message.
    EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join("\n").toStdString();
}

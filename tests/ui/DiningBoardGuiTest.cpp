// The dining orders board and an order's detail on a whole kiosk against the simulator's seeded evening:
// the board fills with the orders; a processing order opens with its lines and total; a line ticked and
// Update, then Complete, reach the simulator and the board shows the order's progress and then its end. No
// QML warning on the way.
#include "EventLoopWait.h"
#include "KioskOnSimulator.h"
#include "dining/DiningDetailViewController.h"
#include "dining/DiningStatusViewController.h"
#include "screens/FeatureScreen.h"

#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace hallwise;
using namespace hallwise::test;
using namespace std::chrono_literals;

namespace {

struct DiningBoardGuiTest : KioskOnSimulator {
    /// Logs staff in and opens the board, filled with the seeded evening's orders.
    DiningStatusViewController* openBoard() {
        waitForOpening();
        logInAsStaff();
        if (!main->featureScreens().showScreen(FeatureScreen::Names::diningStatus))
            return nullptr;
        auto* board = qobject_cast<DiningStatusViewController*>(main->featureScreens().controller());
        if (!board || !processEventsUntil([&] { return board->model()->rowCount() >= 10; }, 15s))
            return nullptr;
        return board;
    }
};

QString roleText(RecordListModel& model, int row, const char* role) {
    return model.data(model.index(row), model.roleOf(role)).toString();
}

} // namespace

TEST_F(DiningBoardGuiTest, StaffFollowAnOrderFromTheBoardUntilItIsDone) {
    ASSERT_NE(main, nullptr);
    DiningStatusViewController* board = openBoard();
    ASSERT_NE(board, nullptr);
    RecordListModel& rows = *board->model();
    screenshot("30-dining-board");

    // A processing order (some items done) opens with its lines and its total.
    int row = -1;
    ASSERT_TRUE(processEventsUntil(
        [&] {
            for (int r = 0; r < rows.rowCount(); ++r) {
                // Processing, with its items arrived (the item list comes after the orders).
                if (roleText(rows, r, "statusIcon") == "icon-processing.png" &&
                    !board->itemsOf(roleText(rows, r, "orderID")).empty())
                    row = r;
            }
            return row >= 0;
        },
        10s));
    board->showDetailsAt(row);
    ASSERT_TRUE(processEventsUntil([&] { return board->detailShown() && board->detail(); }, 5s));
    DiningDetailViewController& detail = *board->detail();
    ASSERT_TRUE(processEventsUntil([&] { return detail.lines()->rowCount() > 0; }, 5s));
    EXPECT_TRUE(detail.labelTotal().startsWith("$")) << detail.labelTotal().toStdString();
    // The dotted brown rule under every line but the last.
    QQuickItem* rule = waitForItem("separator0");
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(QRectF(rule->x(), rule->y(), rule->width(), rule->height()), QRectF(-30, 47, 560, 2));
    EXPECT_TRUE(rule->property("source").toUrl().path().endsWith("/dotted-brown.png"));
    const bool ruleShown = detail.lines()->rowCount() > 1;
    EXPECT_TRUE(processEventsUntil([&] { return rule->isVisible() == ruleShown; }, 5s));
    screenshot("31-dining-detail");

    // Tick the first line still open and send the update: the order's progress grows on the board.
    const QString order = roleText(rows, row, "orderID");
    const QString progressBefore = roleText(rows, row, "statusText");
    int open = -1;
    for (int line = 0; line < detail.lines()->rowCount() && open < 0; ++line) {
        if (!detail.lines()->data(detail.lines()->index(line), detail.lines()->roleOf("ticked")).toBool())
            open = line;
    }
    ASSERT_GE(open, 0) << "a processing order has a line still open";
    detail.tickLine(open);
    click("btnUpdate");
    const auto rowOf = [&](const QString& id) {
        for (int r = 0; r < rows.rowCount(); ++r) {
            if (roleText(rows, r, "orderID") == id)
                return r;
        }
        return -1;
    };
    ASSERT_TRUE(processEventsUntil([&] { return !board->detailShown(); }, 10s));
    ASSERT_TRUE(processEventsUntil(
        [&] { return rowOf(order) >= 0 && roleText(rows, rowOf(order), "statusText") != progressBefore; },
        20s))
        << progressBefore.toStdString();

    // Complete it: the board shows it done.
    ASSERT_TRUE(processEventsUntil([&] { return !itemNamed("detailDimming")->isVisible(); }, 5s));
    board->showDetailsAt(rowOf(order));
    ASSERT_TRUE(
        processEventsUntil([&] { return board->detailShown() && detail.lines()->rowCount() > 0; }, 5s));
    click("btnComplete");
    ASSERT_TRUE(processEventsUntil(
        [&] { return rowOf(order) >= 0 && roleText(rows, rowOf(order), "statusIcon") == "icon-done-on"; },
        20s));
    screenshot("32-dining-board-done");

    // Place the done order's lines again for another room from its detail: three exchanges, a confirmation
    // number, and the new order on the board at the next poll.
    ASSERT_TRUE(processEventsUntil([&] { return !itemNamed("detailDimming")->isVisible(); }, 5s));
    board->showDetailsAt(rowOf(order));
    ASSERT_TRUE(
        processEventsUntil([&] { return board->detailShown() && detail.lines()->rowCount() > 0; }, 5s));
    const int ordersBefore = rows.rowCount();
    type("textFieldRoom", "1415");
    click("btnSubmit");
    QmlAlerts& alerts = kiosk->alerts();
    ASSERT_TRUE(processEventsUntil([&] { return alerts.shown(); }, 20s));
    EXPECT_TRUE(alerts.message().startsWith("Confirmation#:")) << alerts.message().toStdString();
    EXPECT_TRUE(alerts.message().endsWith("Thank you for your order!")) << alerts.message().toStdString();
    screenshot("33-dining-order-placed", 300ms);
    alerts.choose(1);
    click("btnClose");
    ASSERT_TRUE(processEventsUntil(
        [&] {
            for (int r = 0; r < rows.rowCount(); ++r) {
                if (roleText(rows, r, "destination") == "1415")
                    return rows.rowCount() == ordersBefore + 1;
            }
            return false;
        },
        20s));

    EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join("\n").toStdString();
}

// With the hotel's host gone, the board keeps its last list and says so once its polls have failed for a
// while.
TEST_F(DiningBoardGuiTest, ABoardWhosePollsFailSaysItsListIsOutOfDate) {
    ASSERT_NE(main, nullptr);
    DiningStatusViewController* board = openBoard();
    ASSERT_NE(board, nullptr);
    RecordListModel& rows = *board->model();
    QQuickItem* caption = waitForItem(QStringLiteral("boardFreshnessText"));
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->property("text").toString().startsWith(QLatin1String("Updated ")));

    const int shown = rows.rowCount();
    simulator->stop();
    ASSERT_TRUE(processEventsUntil([&] { return board->freshness()->outOfDate(); }, 60s));
    EXPECT_TRUE(caption->property("text").toString().startsWith(QLatin1String("No connection since ")))
        << caption->property("text").toString().toStdString();
    EXPECT_EQ(rows.rowCount(), shown) << "the last list stays";
    screenshot("34-dining-board-out-of-date");
}

// The dining orders board and an order's detail on a whole kiosk against the simulator's seeded evening:
// the board fills with the orders, and a processing order opens its detail with its lines and total. No QML
// warning on the way.
#include "EventLoopWait.h"
#include "KioskOnSimulator.h"
#include "dining/DiningDetailViewController.h"
#include "dining/DiningStatusViewController.h"
#include "menu/FeatureScreen.h"

#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace hallwise;
using namespace hallwise::test;
using namespace std::chrono_literals;

namespace {

using DiningBoardGuiTest = KioskOnSimulator;

QString roleText(RecordListModel& model, int row, const char* role) {
    return model.data(model.index(row), model.roleOf(role)).toString();
}

} // namespace

TEST_F(DiningBoardGuiTest, TheBoardShowsTheEveningAndAnOrderOpensWithItsLines) {
    ASSERT_NE(main, nullptr);
    waitForOpening();

    ASSERT_TRUE(main->showScreen(FeatureScreen::Names::diningStatus));
    auto* board = qobject_cast<DiningStatusViewController*>(main->featureScreens().controller());
    ASSERT_NE(board, nullptr);
    RecordListModel& rows = *board->model();
    ASSERT_TRUE(processEventsUntil([&] { return rows.rowCount() >= 10; }, 15s));
    screenshot("30-dining-board");

    // A processing order (some items done) opens with its lines and its total.
    int row = -1;
    ASSERT_TRUE(processEventsUntil(
        [&] {
            for (int r = 0; r < rows.rowCount(); ++r) {
                if (roleText(rows, r, "statusIcon") == "icon-processing.png")
                    row = r;
            }
            return row >= 0;
        },
        5s));
    board->showDetailsAt(row);
    ASSERT_TRUE(processEventsUntil([&] { return board->detailShown() && board->detail(); }, 5s));
    DiningDetailViewController& detail = *board->detail();
    ASSERT_TRUE(processEventsUntil([&] { return detail.lines()->rowCount() > 0; }, 5s));
    EXPECT_TRUE(detail.labelTotal().startsWith("$")) << detail.labelTotal().toStdString();
    screenshot("31-dining-detail");

    EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join("\n").toStdString();
}

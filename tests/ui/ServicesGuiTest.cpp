// The guest service requests and the staff services board on a whole kiosk against the simulator, driven
// through their QML: a housekeeping request reaches the board, staff find it, start it and complete it; a
// bell-desk request lands in the simulator's outbox; with the simulator stopped, each form shows its
// failure alert and keeps what the guest typed. No QML warning on the way.
#include "EventLoopWait.h"
#include "KioskOnSimulator.h"
#include "screens/FeatureScreen.h"
#include "services/BellDeskViewController.h"
#include "services/HouseCleanViewController.h"
#include "services/ServicesDetailViewController.h"
#include "services/ServicesStatusViewController.h"

#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace hallwise;
using namespace hallwise::test;
using namespace std::chrono_literals;

namespace {

class ServicesGuiTest : public KioskOnSimulator {
protected:
    // Taps a row of the board once no detail covers it.
    void tapRow(QQuickItem* list, int row) {
        QQuickItem* dimming = waitForItem("detailDimming");
        ASSERT_NE(dimming, nullptr);
        ASSERT_TRUE(processEventsUntil([&] { return !dimming->isVisible(); }, 10s));
        const qreal rowHeight = 96;
        const QPointF local(list->width() / 2, row * rowHeight + rowHeight / 2);
        QTest::mouseClick(kiosk->window(), Qt::LeftButton, {}, list->mapToScene(local).toPoint());
    }

    // The board's row of the order with that comment; -1 when it is not shown.
    static int rowWithComment(ServicesStatusViewController& board, const QString& comment) {
        RecordListModel& model = *board.model();
        const int role = model.roleOf("comment");
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.data(model.index(row), role).toString() == comment)
                return row;
        }
        return -1;
    }
    static QString statusOf(ServicesStatusViewController& board, int row) {
        RecordListModel& model = *board.model();
        return model.data(model.index(row), model.roleOf("statusText")).toString();
    }

    // Answers the alert in front after checking its title.
    void expectAlert(const QString& title) {
        QmlAlerts& alerts = kiosk->alerts();
        ASSERT_TRUE(processEventsUntil([&] { return alerts.shown(); }, 20s)) << title.toStdString();
        EXPECT_EQ(alerts.title(), title);
    }

    Array outbox() { return simulatorList(HostRole::ServiceHost, "/outbox"); }

    void fillHousekeeping(const QString& comment) {
        type("textFieldName", "Ann Lee");
        type("textFieldRoomNumber", "1204");
        type("textViewMessage", comment);
        click("serviceRow2");
    }
};

} // namespace

TEST_F(ServicesGuiTest, RequestsReachTheBoardAndTheOutboxAndFailuresKeepTheForm) {
    ASSERT_NE(main, nullptr);
    waitForOpening();
    QmlAlerts& alerts = kiosk->alerts();
    const QString comment = QStringLiteral("Two firm pillows for room 1204");
    // The bridge has no name field: the order's comment carries the guest's name on its first line.
    const QString sentComment = QStringLiteral("Name: Ann Lee\n") + comment;

    // Housekeeping: the form, the date pop-over, the send.
    main->featureScreens().showScreen(FeatureScreen::Names::houseClean);
    auto* houseClean = shownScreen<HouseCleanViewController>(FeatureScreen::Names::houseClean);
    ASSERT_NE(houseClean, nullptr);
    fillHousekeeping(comment);
    EXPECT_EQ(houseClean->textFieldName(), "Ann Lee");
    EXPECT_TRUE(houseClean->services().isTicked(2));
    click("btnDate");
    ASSERT_NE(houseClean->popoverDate(), nullptr);
    EXPECT_TRUE(houseClean->popoverDate()->shown());
    screenshot("11-housekeeping-date");
    houseClean->popoverDate()->dismiss();
    screenshot("12-housekeeping");
    click("btnOK");
    expectAlert("Housekeeping has received your request.");
    screenshot("13-housekeeping-sent", 300ms);
    alerts.choose(0);
    ASSERT_TRUE(processEventsUntil([&] { return !main->featureScreens().shown(); }, 5s));

    // Staff open the board from the housekeeping screen's Status button; the request is there.
    logInAsStaff();
    main->featureScreens().showScreen(FeatureScreen::Names::houseClean);
    ASSERT_NE(shownScreen<HouseCleanViewController>(FeatureScreen::Names::houseClean), nullptr);
    click("btnStatus");
    auto* board = shownScreen<ServicesStatusViewController>(FeatureScreen::Names::serviceStatus);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->typeRequest(), "HouseKeeping");
    ASSERT_TRUE(processEventsUntil([&] { return rowWithComment(*board, sentComment) >= 0; }, 15s));
    EXPECT_GT(board->model()->rowCount(), 10);
    screenshot("14-services-board");

    // The search box keeps the room's orders (the bridge's orders carry the room, not the guest's name).
    const int allRows = board->model()->rowCount();
    QQuickItem* search = waitForItem("searchBox");
    ASSERT_NE(search, nullptr);
    search->forceActiveFocus();
    for (char key : std::string("1204"))
        QTest::keyClick(kiosk->window(), key);
    ASSERT_TRUE(processEventsUntil([&] { return board->searchText() == "1204"; }, 5s));
    RecordListModel& rows = *board->model();
    ASSERT_GE(rows.rowCount(), 1);
    EXPECT_LT(rows.rowCount(), allRows);
    for (int row = 0; row < rows.rowCount(); ++row)
        EXPECT_EQ(rows.data(rows.index(row), rows.roleOf("roomNumber")).toString(), "1204");
    ASSERT_EQ(rowWithComment(*board, sentComment), 0) << "the newest order comes first";
    screenshot("15-services-search");

    // Start the order, then complete it; the board shows each new status.
    QQuickItem* table = waitForItem("tableViewContent");
    ASSERT_NE(table, nullptr);
    for (const auto& [button, status] :
         {std::pair{"btnStart", "STARTED"}, std::pair{"btnComplete", "COMPLETED"}}) {
        SCOPED_TRACE(button);
        tapRow(table, 0);
        ASSERT_TRUE(
            processEventsUntil([&] { return board->detailShown() && !board->detail()->waiting(); }, 10s));
        EXPECT_EQ(board->detail()->txtStatusComment(), sentComment);
        if (QString(button) == "btnStart")
            screenshot("16-service-detail");
        click(button);
        ASSERT_TRUE(processEventsUntil([&] { return !board->detailShown(); }, 10s));
        ASSERT_TRUE(processEventsUntil(
            [&] {
                const int row = rowWithComment(*board, sentComment);
                return row >= 0 && statusOf(*board, row) == status;
            },
            20s));
    }
    screenshot("17-services-completed");
    tapRow(table, 0);
    ASSERT_TRUE(processEventsUntil([&] { return board->detailShown() && !board->detail()->waiting(); }, 10s));
    EXPECT_FALSE(board->detail()->editable()) << "a completed order is locked";
    screenshot("18-service-detail-completed");
    click("btnClose");
    ASSERT_TRUE(processEventsUntil([&] { return !board->detailShown(); }, 5s));
    click("btnBack");
    ASSERT_TRUE(processEventsUntil([&] { return !main->featureScreens().shown(); }, 5s));

    // Bell desk: two services and a ticket number; the mail lands in the outbox.
    main->featureScreens().showScreen(FeatureScreen::Names::bellDesk);
    auto* bellDesk = shownScreen<BellDeskViewController>(FeatureScreen::Names::bellDesk);
    ASSERT_NE(bellDesk, nullptr);
    type("textFieldName", "Ann Lee");
    type("textFieldRoomNumber", "1204");
    type("textFieldTicketNumber", "4471");
    click("serviceRow0");
    click("serviceRow2");
    screenshot("19-bell-desk");
    const std::size_t mailsBefore = outbox().size();
    click("btnOK");
    expectAlert("Our Bell Desk has received your request");
    alerts.choose(0);
    const Array mails = outbox();
    ASSERT_EQ(mails.size(), mailsBefore + 1);
    EXPECT_NE(mails.back()["subject"].asString()->find("room: 1204"), std::string::npos);
    EXPECT_NE(mails.back()["request"].asString()->find("Pick Up Luggage, Drop Off Luggage"),
              std::string::npos);

    // With the simulator stopped, both forms report the failure and keep what was typed.
    simulator->stop();
    main->featureScreens().showScreen(FeatureScreen::Names::bellDesk);
    bellDesk = shownScreen<BellDeskViewController>(FeatureScreen::Names::bellDesk);
    ASSERT_NE(bellDesk, nullptr);
    type("textFieldName", "Ann Lee");
    type("textFieldRoomNumber", "1204");
    type("textFieldTicketNumber", "4471");
    click("btnOK");
    expectAlert("Message Not Sent");
    alerts.choose(0);
    EXPECT_EQ(bellDesk->textFieldTicketNumber(), "4471");

    main->featureScreens().showScreen(FeatureScreen::Names::houseClean);
    houseClean = shownScreen<HouseCleanViewController>(FeatureScreen::Names::houseClean);
    ASSERT_NE(houseClean, nullptr);
    fillHousekeeping(comment);
    click("btnOK");
    expectAlert("Message Not Sent");
    screenshot("20-housekeeping-failed", 300ms);
    alerts.choose(0);
    EXPECT_TRUE(main->featureScreens().isShown(FeatureScreen::Names::houseClean));
    EXPECT_EQ(houseClean->textViewMessage(), comment);
    EXPECT_TRUE(houseClean->services().isTicked(2));

    EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join("\n").toStdString();
}

// The staff check-in boards on a whole kiosk against the simulator, driven through their QML: the seeded
// check-ins show; a check-in sent to the simulator as the guest's form sends it shows within one poll;
// staff open it, see the card photo, assign a room and complete it; a group check-in sent as the group form
// sends it is modified (the host then holds its two photos), shows both photos, and is completed. No QML
// warning on the way.
#include "CurlTransport.h"
#include "EventLoopWait.h"
#include "KioskOnSimulator.h"
#include "checkin/CheckInStatusViewController.h"
#include "checkin/GroupCheckInStatusViewController.h"
#include "net/Endpoints.h"
#include "net/ServerConnection.h"
#include "screens/FeatureScreen.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace hallwise;
using namespace hallwise::test;
using namespace std::chrono_literals;

namespace {

class CheckInBoardGuiTest : public KioskOnSimulator {
protected:
    /// Posts to the simulator's check-in host as a kiosk's form would.
    std::string post(const Endpoint& endpoint, const std::vector<FormField>& fields) {
        CurlTransport curl;
        const std::string host = simulator->server().baseUrl(HostRole::CheckInHost);
        ServerConnection connection(curl,
                                    HostDirectory([host](std::string_view) { return std::optional(host); }));
        const NetResult<std::string> answer = connection.post(endpoint, fields, "demo");
        return answer ? answer.value() : std::string("failed");
    }
    static std::string cardPhoto() {
        QImage card(640, 400, QImage::Format_RGB32);
        card.fill(QColor(32, 64, 128));
        QPainter(&card).fillRect(40, 160, 560, 40, Qt::white);
        QBuffer jpeg;
        jpeg.open(QIODevice::WriteOnly);
        card.save(&jpeg, "JPEG", 30);
        return jpeg.data().toStdString();
    }
    void sendCheckIn(const char* first, const char* last) {
        std::vector<FormField> fields{FormField::text("A888", "guest-kiosk")};
        for (const char* name :
             {"nameFirst1", "nameLast1", "nameFirst2", "nameLast2", "nameFirst3", "nameLast3", "address",
              "city", "state", "zip", "phone", "nights", "email", "special1", "special2", "special3"}) {
            const std::string key(name);
            fields.push_back(FormField::text(key, key == "nameFirst1"  ? first
                                                  : key == "nameLast1" ? last
                                                  : key == "nights"    ? "2"
                                                  : key == "email"     ? "guest@example.com"
                                                                       : ""));
        }
        fields.push_back(FormField::text("smoking", "0"));
        fields.push_back(FormField::text("location", "Zede-Dezur-001"));
        fields.push_back(FormField::file("theFile", "card.jpg", cardPhoto()));
        ASSERT_EQ(post(Endpoints::checkInSubmit, fields), "1");
    }

    static int rowOf(BoardScreen& board, const QString& guest) {
        RecordListModel& model = *board.model();
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.data(model.index(row), model.roleOf("guestName")).toString() == guest)
                return row;
        }
        return -1;
    }
    static QString roleOf(BoardScreen& board, const QString& guest, const char* role) {
        RecordListModel& model = *board.model();
        const int row = rowOf(board, guest);
        return row < 0 ? QString() : model.data(model.index(row), model.roleOf(role)).toString();
    }
    // Taps the guest's row once no detail covers the board.
    void tapRow(BoardScreen& board, const QString& guest) {
        QQuickItem* dimming = waitForItem("detailDimming");
        ASSERT_NE(dimming, nullptr);
        ASSERT_TRUE(processEventsUntil([&] { return !dimming->isVisible(); }, 10s));
        QQuickItem* table = waitForItem("tableViewContent");
        ASSERT_NE(table, nullptr);
        const int row = rowOf(board, guest);
        ASSERT_GE(row, 0);
        // Rows inserted above the first one shown move the view's origin; its rows stand from originY on.
        const qreal rowHeight = 60;
        const auto contentPoint = [&] {
            return QPointF(table->width() / 2,
                           table->property("originY").toReal() + row * rowHeight + rowHeight / 2);
        };
        // The view makes the row when it lays itself out, which may be after the model has it.
        ASSERT_TRUE(processEventsUntil(
            [&] {
                QQuickItem* shown = nullptr;
                QMetaObject::invokeMethod(table, "itemAt", Q_RETURN_ARG(QQuickItem*, shown),
                                          Q_ARG(qreal, contentPoint().x()), Q_ARG(qreal, contentPoint().y()));
                return shown != nullptr && shown->property("index").toInt() == row;
            },
            10s));
        const QPointF local = contentPoint() - QPointF(0, table->property("contentY").toReal());
        QTest::mouseClick(kiosk->window(), Qt::LeftButton, {}, table->mapToScene(local).toPoint());
        ASSERT_TRUE(processEventsUntil([&] { return board.detailShown(); }, 10s));
    }
    // Waits until the named picture item shows a picture.
    void expectPicture(const QString& name) {
        QQuickItem* picture = waitForItem(name);
        ASSERT_NE(picture, nullptr) << name.toStdString();
        EXPECT_TRUE(processEventsUntil(
            [&] { return picture->implicitWidth() > 0 && picture->implicitHeight() > 0; }, 20s))
            << name.toStdString();
    }
    // Sends an update from the detail, answers the thank-you alert and waits for the detail to close.
    void update(BoardScreen& board, const QString& button) {
        click(button);
        QmlAlerts& alerts = kiosk->alerts();
        ASSERT_TRUE(processEventsUntil([&] { return alerts.shown(); }, 20s));
        EXPECT_EQ(alerts.title(), "Portiva message");
        EXPECT_EQ(alerts.message(), "Thank You, update received successfully!");
        alerts.choose(0);
        ASSERT_TRUE(processEventsUntil([&] { return !board.detailShown(); }, 10s));
    }
};

} // namespace

TEST_F(CheckInBoardGuiTest, StaffFollowACheckInFromItsArrivalToDone) {
    ASSERT_NE(main, nullptr);
    waitForOpening();
    logInAsStaff();
    ASSERT_TRUE(main->featureScreens().showScreen(FeatureScreen::Names::checkInStatus));
    auto* board = shownScreen<CheckInStatusViewController>(FeatureScreen::Names::checkInStatus);
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return rowOf(*board, "Amélie Durand") >= 0; }, 15s)) << "seeded";
    EXPECT_EQ(roleOf(*board, "Amélie Durand", "statusIcon"), "icon-done-on");
    screenshot("31-checkin-board");

    ASSERT_NO_FATAL_FAILURE(sendCheckIn("Nora", "Quist"));
    ASSERT_TRUE(processEventsUntil([&] { return rowOf(*board, "Nora Quist") >= 0; }, 8s))
        << "within one poll";
    EXPECT_EQ(rowOf(*board, "Nora Quist"), 0) << "newest first";
    EXPECT_EQ(roleOf(*board, "Nora Quist", "roomNumber"), "-");
    EXPECT_EQ(roleOf(*board, "Nora Quist", "statusIcon"), "icon-new.png");

    // Staff open it, see the card, assign a room; then complete it.
    ASSERT_NO_FATAL_FAILURE(tapRow(*board, "Nora Quist"));
    EXPECT_EQ(board->detail()->lblGuestName(), "Nora Quist");
    expectPicture("imgCC");
    screenshot("33-checkin-detail");
    type("txtRoomNumber", "1206");
    type("txtStatusComment", "Upgraded to a sea view");
    ASSERT_NO_FATAL_FAILURE(update(*board, "btnUpdate"));
    ASSERT_TRUE(
        processEventsUntil([&] { return roleOf(*board, "Nora Quist", "roomNumber") == "1206"; }, 10s));
    EXPECT_EQ(roleOf(*board, "Nora Quist", "statusIcon"), "icon-processing.png");
    EXPECT_EQ(roleOf(*board, "Nora Quist", "statusComment"), "Upgraded to a sea view");

    ASSERT_NO_FATAL_FAILURE(tapRow(*board, "Nora Quist"));
    EXPECT_EQ(board->detail()->txtRoomNumber(), "1206");
    expectPicture("imgCC");
    ASSERT_NO_FATAL_FAILURE(update(*board, "btnComplete"));
    ASSERT_TRUE(processEventsUntil(
        [&] { return roleOf(*board, "Nora Quist", "statusIcon") == "icon-done-on"; }, 10s));
    screenshot("34-checkin-done");

    ASSERT_NO_FATAL_FAILURE(tapRow(*board, "Nora Quist"));
    EXPECT_FALSE(board->detail()->editable()) << "a done check-in is locked";
    expectPicture("imgCC");
    screenshot("35-checkin-detail-done");
    click("btnClose");
    ASSERT_TRUE(processEventsUntil([&] { return !board->detailShown(); }, 5s));
    EXPECT_EQ(kiosk->pictures().count(), 0) << "the card photo left memory with the detail";

    // The search keeps the new guest alone.
    QQuickItem* search = waitForItem("searchBox");
    ASSERT_NE(search, nullptr);
    search->forceActiveFocus();
    for (char key : std::string("quist"))
        QTest::keyClick(kiosk->window(), key);
    ASSERT_TRUE(processEventsUntil([&] { return board->model()->rowCount() == 1; }, 5s));
    screenshot("36-checkin-search");
    click("clearSearch");
    ASSERT_TRUE(processEventsUntil([&] { return board->model()->rowCount() > 1; }, 5s));
    EXPECT_EQ(board->searchText(), "");

    click("btnBack");
    ASSERT_TRUE(processEventsUntil([&] { return !main->featureScreens().shown(); }, 5s));

    EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join("\n").toStdString();
}

TEST_F(CheckInBoardGuiTest, AGroupCheckInGetsItsTwoPhotosAndIsCompleted) {
    ASSERT_NE(main, nullptr);
    waitForOpening();
    ASSERT_EQ(post(Endpoints::groupCheckInInsert,
                   {FormField::text("A888", "guest-kiosk"), FormField::text("firstname", "Mina"),
                    FormField::text("lastname", "Sato"), FormField::text("room", "808"),
                    FormField::text("location", "Zede-Dezur-001")}),
              "1");
    logInAsStaff();
    ASSERT_TRUE(main->featureScreens().showScreen(FeatureScreen::Names::groupCheckInStatus));
    auto* board = shownScreen<GroupCheckInStatusViewController>(FeatureScreen::Names::groupCheckInStatus);
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return rowOf(*board, "Mina Sato") >= 0; }, 15s));
    EXPECT_EQ(roleOf(*board, "Mina Sato", "roomNumber"), "808");
    EXPECT_GT(board->model()->rowCount(), 1) << "the seeded group check-ins too";
    screenshot("37-group-board");

    // A seeded one the host holds photos of shows both.
    ASSERT_GE(rowOf(*board, "Zoë Fontaine"), 0);
    ASSERT_NO_FATAL_FAILURE(tapRow(*board, "Zoë Fontaine"));
    expectPicture("imgCC");
    expectPicture("imgID");
    screenshot("38-group-detail-photos");
    click("btnClose");
    ASSERT_TRUE(processEventsUntil([&] { return !board->detailShown(); }, 5s));

    // A new one is marked in progress when opened; Modify sends the names and (without a camera) the
    // placeholders, which the host then holds.
    ASSERT_NO_FATAL_FAILURE(tapRow(*board, "Mina Sato"));
    EXPECT_EQ(board->detail()->txtFirstName(), "Mina");
    EXPECT_FALSE(board->detail()->cameraShown()) << "the kiosk has no camera here";
    type("txtLastName", "Satō");
    ASSERT_NO_FATAL_FAILURE(update(*board, "btnUpdate"));
    ASSERT_TRUE(processEventsUntil(
        [&] { return roleOf(*board, "Mina Satō", "statusIcon") == "icon-processing.png"; }, 10s));

    ASSERT_NO_FATAL_FAILURE(tapRow(*board, "Mina Satō"));
    expectPicture("imgCC");
    expectPicture("imgID");
    screenshot("39-group-detail-modified");
    ASSERT_NO_FATAL_FAILURE(update(*board, "btnComplete"));
    ASSERT_TRUE(
        processEventsUntil([&] { return roleOf(*board, "Mina Satō", "statusIcon") == "icon-done-on"; }, 10s));
    EXPECT_EQ(kiosk->pictures().count(), 0);
    screenshot("40-group-done");

    EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join("\n").toStdString();
}

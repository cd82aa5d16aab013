// Every board's detail, on its own board and on the manager's tabs: each button lies inside the window and
// inside the area the board is given (under the manager's tab bar, never behind it), stands at least 40
// pixels high, and a real tap on it works: Close ends the opening, the others send their exchange.
#include "EventLoopWait.h"
#include "KioskOnSimulator.h"
#include "boards/BoardDetail.h"
#include "screens/FeatureScreen.h"
#include "services/ManagerStatusViewController.h"

#include <QQuickWindow>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

using namespace hallwise;
using namespace hallwise::test;
using namespace std::chrono_literals;

namespace {

struct Board {
    const char* screen;
    const char* tab;
    /// The action buttons, the last one locking the record (tapped last); Close comes first.
    QStringList actions;
};

const Board boards[] = {
    {FeatureScreen::Names::serviceStatus, "Services", {"btnStart", "btnUpdate", "btnComplete"}},
    {FeatureScreen::Names::diningStatus, "Dining", {"btnUpdate", "btnComplete"}},
    {FeatureScreen::Names::checkInStatus, "Check-In", {"btnUpdate", "btnComplete"}},
    {FeatureScreen::Names::groupCheckInStatus, "Group Check-In", {"btnUpdate", "btnComplete"}},
};

class BoardDetailGuiTest : public KioskOnSimulator {
protected:
    BoardDetail* detailOf(QObject* board) const {
        return qobject_cast<BoardDetail*>(board->property("detail").value<QObject*>());
    }
    bool detailShown(QObject* board) const { return board->property("detailShown").toBool(); }

    /// The part of the scene the item is shown in: its rectangle cut by every clipping item above it.
    static QRectF shownArea(QQuickItem* item) {
        QRectF area = item->mapRectToScene(item->boundingRect());
        for (QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
            if (above->clip())
                area &= above->mapRectToScene(above->boundingRect());
        }
        return area;
    }

    /// Every button of the open detail, and its title, lie inside the window and the board's area (below
    /// the main screen's top bar); the buttons are tall enough.
    void expectButtonsShown(const QStringList& names) {
        QQuickItem* card = waitForItem("detailCard");
        ASSERT_NE(card, nullptr);
        // The detail view fills what its board's loader is given.
        QQuickItem* host = card->parentItem()->parentItem()->parentItem();
        ASSERT_NE(host, nullptr);
        QRectF hostArea = shownArea(host);
        QQuickItem* topBar = itemNamed("topBar");
        ASSERT_NE(topBar, nullptr);
        if (topBar->isVisible())
            hostArea.setTop(
                std::max(hostArea.top(), topBar->mapRectToScene(topBar->boundingRect()).bottom()));
        QQuickItem* title = itemNamed(card, "detailTitle");
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(hostArea.contains(title->mapRectToScene(title->boundingRect())))
            << "the title shows whole";
        const QRectF window(QPointF(0, 0), kiosk->window()->size());
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString());
            QQuickItem* button = itemNamed(card, name);
            ASSERT_NE(button, nullptr);
            ASSERT_TRUE(processEventsUntil([&] { return button->isVisible(); }, 5s));
            const QRectF shown = button->mapRectToScene(button->boundingRect());
            EXPECT_TRUE(window.contains(shown)) << shown.y() << "+" << shown.height();
            EXPECT_TRUE(hostArea.contains(shown)) << "button " << shown.y() << "+" << shown.height()
                                                  << ", area " << hostArea.y() << "+" << hostArea.height();
            EXPECT_GE(shown.height(), 40);
        }
    }

    void tap(const QString& name) {
        QQuickItem* button = itemNamed(itemNamed("detailCard"), name);
        ASSERT_NE(button, nullptr);
        const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
        QTest::mouseClick(kiosk->window(), Qt::LeftButton, {}, centre.toPoint());
    }

    /// Taps the action: its exchange goes out (the detail waits for it); then the detail is closed again.
    void tapAction(QObject* board, const QString& name) {
        BoardDetail* detail = detailOf(board);
        bool sent = false;
        QMetaObject::Connection watch =
            QObject::connect(detail, &BoardDetail::waitingChanged, [&] { sent = sent || detail->waiting(); });
        tap(name);
        EXPECT_TRUE(processEventsUntil([&] { return sent; }, 5s)) << "no exchange went out";
        QObject::disconnect(watch);
        ASSERT_TRUE(processEventsUntil([&] { return !detail->waiting(); }, 20s));
        // The outcome's alert, if any, is answered; a detail a refusal keeps open is closed.
        QmlAlerts& alerts = kiosk->alerts();
        if (processEventsUntil([&] { return alerts.shown() || !detailShown(board); }, 5s) && alerts.shown())
            alerts.choose(0);
        if (!processEventsUntil([&] { return !detailShown(board); }, 5s))
            detail->cancel();
        ASSERT_TRUE(processEventsUntil([&] { return !detailShown(board); }, 5s));
    }

    /// Opens details of the board one after another: Close, then each action, every button checked first.
    void walkDetails(QObject* board, const Board& b) {
        ASSERT_TRUE(openEditableDetail(board));
        ASSERT_NO_FATAL_FAILURE(expectButtonsShown(QStringList(b.actions) << "btnClose"));
        screenshot(QStringLiteral("detail-%1").arg(b.screen), 900ms);
        tap("btnClose");
        EXPECT_TRUE(processEventsUntil([&] { return !detailShown(board); }, 5s)) << "Close ends the opening";
        for (const QString& action : b.actions) {
            SCOPED_TRACE(action.toStdString());
            ASSERT_TRUE(openEditableDetail(board));
            ASSERT_NO_FATAL_FAILURE(expectButtonsShown({action}));
            ASSERT_NO_FATAL_FAILURE(tapAction(board, action));
        }
    }
};

} // namespace

TEST_F(BoardDetailGuiTest, EveryDetailsButtonsShowWholeAndWorkOnTheirOwnBoard) {
    ASSERT_NE(main, nullptr);
    waitForOpening();
    logInAsStaff();
    for (const Board& b : boards) {
        SCOPED_TRACE(b.screen);
        ASSERT_TRUE(main->featureScreens().showScreen(b.screen));
        QObject* board = shownScreen<QObject>(b.screen);
        ASSERT_NE(board, nullptr);
        ASSERT_NO_FATAL_FAILURE(walkDetails(board, b));
        click("btnBack");
        ASSERT_TRUE(processEventsUntil([&] { return !main->featureScreens().shown(); }, 5s));
    }
    EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join("\n").toStdString();
}

TEST_F(BoardDetailGuiTest, EveryDetailsButtonsShowWholeAndWorkOnTheManagersTabs) {
    ASSERT_NE(main, nullptr);
    waitForOpening();
    logInAsStaff();
    auto* manager = openManagerTabs();
    ASSERT_NE(manager, nullptr);
    for (const Board& b : boards) {
        SCOPED_TRACE(b.tab);
        ASSERT_TRUE(chooseManagerTab(*manager, QLatin1String(b.tab)));
        QQuickItem* shown = waitForItem("managerBoard");
        ASSERT_NE(shown, nullptr);
        QObject* board = nullptr;
        ASSERT_TRUE(processEventsUntil(
            [&] {
                board = manager->boards()->shownController();
                auto* view = qvariant_cast<QQuickItem*>(shown->property("item"));
                return board && view && view->property("controller").value<QObject*>() == board;
            },
            10s));
        ASSERT_NO_FATAL_FAILURE(walkDetails(board, b));
    }
    EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join("\n").toStdString();
}

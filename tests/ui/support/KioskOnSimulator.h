#pragma once

#include "EventLoopWait.h"
#include "PortivaAppDelegate.h"
#include "QmlWarnings.h"
#include "ServicesApp.h"
#include "foundation/Value.h"
#include "net/HostRole.h"

#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace hallwise {
class ManagerStatusViewController;
}

namespace hallwise::test {

/// A whole kiosk in process on a fresh device, against the services simulator on loopback, with the QML
/// warnings collected. With HALLWISE_SCREENSHOTS=DIR, screenshot() writes the window there.
class KioskOnSimulator : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Starts the kiosk on the test's device folder (SetUp does it once).
    void startKiosk();
    /// Ends the kiosk and starts it again on the same device folder, as after a restart.
    void restartKiosk();
    /// Taps the swipe menu's option (1000 to 1004) as a guest does.
    void chooseSwipeOption(int option);
    /// Logs staff in at the logo button with the password (the concierge's by default), logging out first
    /// from the level the kiosk starts at.
    void logInAsStaff(const QString& password = QStringLiteral("7"));
    /// Waits until the first content download has finished and the main screen has opened.
    void waitForOpening();
    /// Waits for the fades to finish (`settle`) and writes the window as NAME.png; nothing without the
    /// environment variable.
    void screenshot(const QString& name, std::chrono::milliseconds settle = std::chrono::milliseconds(700));

    QQuickItem* rootItem() const;
    /// The visual descendant of the window with that object name (delegates of repeaters are items, not
    /// child objects); null when none.
    QQuickItem* itemNamed(const QString& name) const;
    static QQuickItem* itemNamed(QQuickItem* root, const QString& name);
    /// Waits until an item of that name exists (views make their rows when they are laid out).
    QQuickItem* waitForItem(const QString& name) const;
    /// Waits for the alert, checks its title and answers it with the button, as a guest's tap does.
    void answerAlert(const QString& title, int button);
    /// Emits the QML `clicked` signal of the named item, as a tap on it does.
    void click(const QString& name) const;
    /// Types into the named form field of the shown screen, as the keyboard does (its `edited` signal).
    void type(const QString& field, const QString& text) const;
    /// The JSON list a simulator page answers (its outbox, its uploads); empty when the page cannot be
    /// reached or answers no list.
    Array simulatorList(HostRole role, const std::string& path) const;
    /// Opens the board's first row whose record can still change and waits until its detail shows with no
    /// exchange out; false when none opens.
    bool openEditableDetail(QObject* board);
    /// Taps the manager's staff icon (staff logged in) and returns the manager's tabs once they show; null
    /// when they do not.
    ManagerStatusViewController* openManagerTabs();
    /// Taps the manager's tab of that title; false when there is none.
    bool chooseManagerTab(const ManagerStatusViewController& manager, const QString& title) const;
    /// The controller of the registered screen once it is shown; null when it does not show.
    template <typename Controller> Controller* shownScreen(const char* name) const {
        FeatureScreenHost& host = main->featureScreens();
        if (!processEventsUntil([&] { return host.isShown(QLatin1String(name)); }, std::chrono::seconds(10)))
            return nullptr;
        return qobject_cast<Controller*>(host.controller());
    }

    /// A picture the kiosk's camera photographs (--camera-picture); set before SetUp.
    QString cameraPicture;
    QmlWarnings warnings;
    QTemporaryDir servicesDir;
    QTemporaryDir deviceDir;
    std::unique_ptr<services::ServicesApp> simulator;
    std::unique_ptr<PortivaAppDelegate> kiosk;
    MainViewController* main = nullptr;
};

} // namespace hallwise::test

#pragma once

#include "runtime/Lifetime.h"
#include "staff/PasswordThrottle.h"
#include "staff/StaffLevel.h"

#include <QString>

#include <chrono>
#include <functional>

#include <memory>
#include <string_view>

namespace hallwise {

class Alerts;
class Scheduler;
class SettingsStore;
class StaffAccessView;

/// The staff access rules behind the maker's logo button: the password prompt and its checks, the staff
/// levels they open (with a wait after repeated wrong passwords), and the logout. The main screen calls it
/// and shows its effects (StaffAccessView).
class StaffAccess {
public:
    static constexpr int passwordAlertTag = 100;
    static constexpr int exitAlertTag = 200;
    static constexpr const char* defaultTopTitle = "Welcome to Hallwise";
    static constexpr std::chrono::minutes defaultIdleLogout{10};

    StaffAccess(SettingsStore& settings, Alerts& alerts, StaffAccessView& view, const Scheduler& clock);
    StaffAccess(const StaffAccess&) = delete;
    StaffAccess& operator=(const StaffAccess&) = delete;

    bool isAuthorizedUser() const { return m_isAuthorizedUser; }
    bool isAdminUser() const { return m_isAdminUser; }
    StaffLevel level() const;

    /// Whether a staff password was accepted since the start or the last logout. The start's concierge
    /// level is not enough to open staff screens.
    bool passwordAccepted() const { return m_passwordAccepted; }
    /// Whether the accepted password opened `needed` (concierge: any staff level).
    bool grants(StaffLevel needed) const;
    /// How long staff may leave the kiosk untouched before it returns to its start state: the
    /// `StaffIdleLogout` minutes (zero: never; ten when absent or not a whole number of minutes).
    std::chrono::minutes idleLogout() const;

    /// The main screen's start: the concierge level, without showing the staff icons.
    void setConciergeLevelSilently();
    /// Back to the start's level, as after a restart: no password accepted, icons hidden, an open prompt
    /// forgotten. The count of wrong passwords stays.
    void returnToStart();

    /// Asks for a staff password on behalf of a screen that needs one; `granted` runs once a password that
    /// opens `needed` is accepted (a wrong one, Cancel or a lower level opens nothing).
    void askForPassword(StaffLevel needed, std::function<void()> granted);

    /// The logo button: the logout question at a staff level, the password prompt at the guest level.
    void vantorelBtnClick();
    /// The Done key of the password field: handles the open prompt as if "OK" had been pressed.
    void passwordDoneClick(const QString& enteredText);

    /// The top bar text when the swipe menu screen goes away at the current level.
    QString topBarTextAfterHallwiseScreen() const;

private:
    void showExitAlert();
    void showPasswordPrompt(StaffLevel needed = StaffLevel::Guest, std::function<void()> granted = {});
    void showPleaseWait(std::chrono::milliseconds wait);
    void passwordAnswered(int promptId, int buttonIndex, const QString& enteredText);
    bool checkPassword(const QString& enteredText);
    void exitAnswered(int buttonIndex);
    bool matches(std::string_view key, const QString& enteredText) const;
    void openLevel(StaffLevel level);
    void setLevel(StaffLevel level);
    QString mainTopTitle() const;

    SettingsStore& m_settings;
    Alerts& m_alerts;
    StaffAccessView& m_view;
    const Scheduler& m_clock;
    PasswordThrottle m_throttle;
    bool m_isAuthorizedUser = false;
    bool m_isAdminUser = false;
    bool m_passwordAccepted = false;
    int m_openPromptId = 0; // the password prompt that is open; 0 when none
    int m_lastPromptId = 0;
    // What the open prompt was asked for by a screen: the level it needs and what opens it.
    StaffLevel m_promptNeeds = StaffLevel::Guest;
    std::function<void()> m_promptGranted;
    Lifetime m_lifetime; // late alert answers find this object gone
};

} // namespace hallwise

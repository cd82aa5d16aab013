#pragma once

#include "runtime/Lifetime.h"
#include "staff/PasswordThrottle.h"
#include "staff/StaffLevel.h"

#include <QString>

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

    StaffAccess(SettingsStore& settings, Alerts& alerts, StaffAccessView& view, const Scheduler& clock);
    StaffAccess(const StaffAccess&) = delete;
    StaffAccess& operator=(const StaffAccess&) = delete;

    bool isAuthorizedUser() const { return m_isAuthorizedUser; }
    bool isAdminUser() const { return m_isAdminUser; }
    StaffLevel level() const;

    /// The main screen's start: the concierge level, without showing the staff icons.
    void setConciergeLevelSilently();

    /// The logo button: the logout question at a staff level, the password prompt at the guest level.
    void vantorelBtnClick();
    /// The Done key of the password field: handles the open prompt as if "OK" had been pressed.
    void passwordDoneClick(const QString& enteredText);

    /// The top bar text when the swipe menu screen goes away at the current level.
    QString topBarTextAfterHallwiseScreen() const;

private:
    void showExitAlert();
    void showPasswordPrompt();
    void showPleaseWait(std::chrono::milliseconds wait);
    void passwordAnswered(int promptId, int buttonIndex, const QString& enteredText);
    void checkPassword(const QString& enteredText);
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
    int m_openPromptId = 0; // the password prompt that is open; 0 when none
    int m_lastPromptId = 0;
    Lifetime m_lifetime; // late alert answers find this object gone
};

} // namespace hallwise

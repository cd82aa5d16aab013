/*
 * Runs the staff access flow behind the logo button: password prompts, the exit alert and the
 * staff level flags. A prompt first checks the persistent PasswordThrottle; each prompt gets a
 * fresh id, so only the newest open prompt's answer counts. checkPassword tries the stored
 * password hashes in a fixed order, opens a level through openLevel (which resets the throttle),
 * and drives the view's top bar and screens. m_passwordAccepted is set only by a typed password
 * and gates grants, apart from the level flags.
 */
#include "staff/StaffAccess.h"

#include "runtime/Alerts.h"
#include "runtime/Scheduler.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "staff/StaffAccessView.h"
#include "staff/StaffLog.h"

#include <utility>

namespace hallwise {

namespace {

// Index of the second button, "OK" or "YES", in each alert's button list.
constexpr int okButton = 1;
constexpr int yesButton = 1;

} // namespace

StaffAccess::StaffAccess(SettingsStore& settings, Alerts& alerts, StaffAccessView& view,
                         const Scheduler& clock)
    : m_settings(settings)
    , m_alerts(alerts)
    , m_view(view)
    , m_clock(clock)
    , m_throttle(settings, SettingsKeys::StaffPasswordThrottle) {}

StaffLevel StaffAccess::level() const {
    // The level is derived from two flags that setLevel always sets together.
    if (!m_isAuthorizedUser)
        return StaffLevel::Guest;
    return m_isAdminUser ? StaffLevel::Administrator : StaffLevel::Concierge;
}

bool StaffAccess::grants(StaffLevel needed) const {
    // Setting a level without a typed password (setConciergeLevelSilently, returnToStart) leaves
    // this false, so nothing is granted.
    return m_passwordAccepted && (needed != StaffLevel::Administrator || m_isAdminUser);
}

std::chrono::minutes StaffAccess::idleLogout() const {
    const std::optional<std::string> text = m_settings.readSettingsData(SettingsKeys::StaffIdleLogout);
    bool ok = false;
    const int minutes = text ? QString::fromStdString(*text).trimmed().toInt(&ok) : 0;
    // Examples: " 15 " gives 15 minutes and "0" gives 0; "abc", "-1" or an absent key give
    // defaultIdleLogout.
    return ok && minutes >= 0 ? std::chrono::minutes(minutes) : defaultIdleLogout;
}

void StaffAccess::setConciergeLevelSilently() {
    setLevel(StaffLevel::Concierge);
}

void StaffAccess::returnToStart() {
    // Setting the id to 0 makes passwordAnswered ignore any answer from a prompt still on screen,
    // and its callback is dropped.
    m_openPromptId = 0;
    m_promptGranted = {};
    m_passwordAccepted = false;
    setLevel(StaffLevel::Concierge);
    m_view.hideSecretFeature();
}

void StaffAccess::askForPassword(StaffLevel needed, std::function<void()> granted) {
    // While a wait is running, no prompt is shown and the granted callback is dropped.
    if (const auto wait = m_throttle.remainingWait(m_clock.now()); wait.count() > 0)
        showPleaseWait(wait);
    else
        showPasswordPrompt(needed, std::move(granted));
}

void StaffAccess::vantorelBtnClick() {
    // At a staff level the button offers the exit; as a guest it asks for a password.
    if (level() != StaffLevel::Guest)
        showExitAlert();
    else if (const auto wait = m_throttle.remainingWait(m_clock.now()); wait.count() > 0)
        showPleaseWait(wait);
    else
        showPasswordPrompt();
}

void StaffAccess::passwordDoneClick(const QString& enteredText) {
    // Answers the currently open prompt as if OK was pressed; with none open the id is 0 and the
    // answer is ignored.
    passwordAnswered(m_openPromptId, okButton, enteredText);
}

QString StaffAccess::topBarTextAfterHallwiseScreen() const {
    return level() == StaffLevel::Administrator ? QString::fromLatin1(defaultTopTitle) : mainTopTitle();
}

void StaffAccess::showExitAlert() {
    AlertRequest alert;
    alert.title = QStringLiteral("Exit");
    alert.message = QStringLiteral("Are you sure want to exit?");
    alert.buttons = {QStringLiteral("NO"), QStringLiteral("YES")};
    alert.tag = exitAlertTag;
    alert.onChosen = m_lifetime.guard([this](int buttonIndex) { exitAnswered(buttonIndex); });
    m_alerts.show(std::move(alert));
}

void StaffAccess::showPasswordPrompt(StaffLevel needed, std::function<void()> granted) {
    // The id is captured in the prompt's callback; any answer from an older prompt then fails the
    // id check.
    const int promptId = ++m_lastPromptId; // an earlier prompt no longer counts
    m_openPromptId = promptId;
    m_promptNeeds = needed;
    m_promptGranted = std::move(granted);
    AlertRequest prompt;
    prompt.title = QStringLiteral("Password");
    prompt.message = QStringLiteral("Input Password\n\n\n\n");
    prompt.buttons = {QStringLiteral("Cancel"), QStringLiteral("OK")};
    prompt.tag = passwordAlertTag;
    prompt.textEntry = AlertTextEntry::Password;
    prompt.onEntered = m_lifetime.guard([this, promptId](int buttonIndex, const QString& enteredText) {
        passwordAnswered(promptId, buttonIndex, enteredText);
    });
    m_alerts.show(std::move(prompt));
}

void StaffAccess::showPleaseWait(std::chrono::milliseconds wait) {
    // Rounded up, so 29,001 ms is shown as 30 seconds and never as 0.
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(wait).count();
    AlertRequest alert;
    alert.title = QStringLiteral("Password");
    alert.message = QStringLiteral("Too many wrong passwords.\nPlease try again in %1 seconds.").arg(seconds);
    alert.buttons = {QStringLiteral("Done")};
    m_alerts.show(std::move(alert));
}

void StaffAccess::passwordAnswered(int promptId, int buttonIndex, const QString& enteredText) {
    if (promptId == 0 || promptId != m_openPromptId)
        return; // already answered, or replaced by a newer prompt
    // Cleared before the password is checked, so a second answer to the same prompt is ignored.
    m_openPromptId = 0;
    const auto granted = std::exchange(m_promptGranted, {});
    // Cancel only drops the callback. A concierge password at a prompt that needs Administrator
    // still opens Concierge, but the callback is not run.
    if (buttonIndex == okButton && checkPassword(enteredText) && granted && grants(m_promptNeeds))
        granted();
}

// True when the text opened a staff level.
bool StaffAccess::checkPassword(const QString& enteredText) {
    // The order matters: if two keys hold the same password, the earlier one decides the level.
    if (matches(SettingsKeys::ConciergePassword, enteredText)) {
        openLevel(StaffLevel::Concierge);
    } else if (matches(SettingsKeys::AdminPassword, enteredText)) {
        // The top bar is set before the level opens, and the swipe menu then shows the default
        // title.
        m_view.setTopBarText(mainTopTitle());
        openLevel(StaffLevel::Administrator);
        m_view.showHallwiseScreen(QString::fromLatin1(defaultTopTitle));
    } else if (matches(SettingsKeys::MasterPassword, enteredText)) {
        openLevel(StaffLevel::Administrator);
    } else if (m_settings.stringForKey(SettingsKeys::EnablrIvodovoziPassword) == "0") {
        openLevel(StaffLevel::Concierge);
    } else {
        qCInfo(lcStaff) << "staff password refused";
        // Only refusals count toward the throttle; the wait applies from the next prompt on.
        m_throttle.recordFailure(m_clock.now());
        AlertRequest refusal;
        refusal.title = QStringLiteral("Password");
        refusal.message = QStringLiteral("Password does not match.");
        refusal.buttons = {QStringLiteral("Done")};
        m_alerts.show(std::move(refusal));
        return false;
    }
    return true;
}

void StaffAccess::exitAnswered(int buttonIndex) {
    // Any answer other than YES keeps the current level.
    if (buttonIndex != yesButton)
        return;
    m_passwordAccepted = false;
    setLevel(StaffLevel::Guest);
    m_view.closeCurrentFeature();
    m_view.hideSecretFeature();
    // The level is already Guest here, so the top bar gets the main title.
    m_view.hideHallwiseScreen(topBarTextAfterHallwiseScreen());
}

// Exact and case-sensitive; an absent setting matches nothing, an empty one only the empty text.
bool StaffAccess::matches(std::string_view key, const QString& enteredText) const {
    // The text is compared through its hash by the store; nothing is kept in plain form.
    return m_settings.verifyPassword(key, enteredText.toStdString());
}

void StaffAccess::openLevel(StaffLevel level) {
    // A right password clears the count of wrong ones and any wait.
    m_throttle.recordSuccess();
    m_passwordAccepted = true;
    setLevel(level);
    m_view.showSecretFeature(level);
}

void StaffAccess::setLevel(StaffLevel level) {
    m_isAuthorizedUser = level != StaffLevel::Guest;
    m_isAdminUser = level == StaffLevel::Administrator;
    qCInfo(lcStaff) << "staff level now" << staffLevelName(level);
}

QString StaffAccess::mainTopTitle() const {
    const auto title = m_settings.stringForKey(SettingsKeys::MainTopTitle);
    // An empty title falls back to the default just as an absent one does.
    return title && !title->empty() ? QString::fromStdString(*title) : QString::fromLatin1(defaultTopTitle);
}

} // namespace hallwise

/*
 * Holds at most one feature screen in a slot, keeping registrations in a map by name, so the
 * lookup helpers return the first matching name in the map's key order. `show` checks
 * registration, whether the screen is already shown and access, then retires the recorded screen,
 * empties the slot and builds the new controller before updating the stage. `hide` and fading
 * replacements mark the slot not shown and release it after the fade. Controllers are deleted with
 * deleteLater, and `m_slotLifetime` ties each pending release to the screen it was scheduled for.
 */
#include "screens/FeatureScreenHost.h"

#include "runtime/Scheduler.h"
#include "screens/TimedScreen.h"

namespace hallwise {

FeatureScreenHost::FeatureScreenHost(Scheduler& scheduler, Stage& stage, QObject* parent)
    : QObject(parent)
    , m_scheduler(scheduler)
    , m_stage(stage) {}

FeatureScreenHost::~FeatureScreenHost() = default;

void FeatureScreenHost::registerScreen(FeatureScreen screen) {
    const QString name = screen.name;
    // The slot holds a copy, so re-registering a shown screen changes it only when it is next
    // opened.
    m_screens.insert_or_assign(name, std::move(screen));
    emit registrationsChanged();
}

bool FeatureScreenHost::isAvailable(const QString& name) const {
    return m_screens.contains(name);
}

QString FeatureScreenHost::screenForStaffIcon(std::optional<StaffAction> action) const {
    // An empty action matches nothing, even though an empty `staffIcon` would compare equal to it.
    return screenWhere([&](const FeatureScreen& screen) { return action && screen.staffIcon == action; });
}

QString FeatureScreenHost::screenForSwipeOption(int option) const {
    // Option 0 means none, so it never matches the screens that have no swipe option.
    return screenWhere(
        [&](const FeatureScreen& screen) { return option != 0 && screen.swipeOption == option; });
}

QString FeatureScreenHost::screenForContentAddress(const QString& address) const {
    const QString trimmed = address.trimmed();
    return screenWhere([&](const FeatureScreen& screen) {
        return !trimmed.isEmpty() && screen.contentAddress.compare(trimmed, Qt::CaseInsensitive) == 0;
    });
}

QString FeatureScreenHost::screenWhere(const std::function<bool(const FeatureScreen&)>& matches) const {
    for (const auto& [name, screen] : m_screens) {
        if (matches(screen))
            return name;
    }
    return {};
}

bool FeatureScreenHost::show(const QString& name, const Value& argument) {
    const auto registered = m_screens.find(name);
    if (registered == m_screens.end())
        return false;
    // Opening the screen that is shown keeps it as it is: one instance, still current.
    if (isShown(name))
        return true;
    // A staff screen may ask for the password here and call show again once it is accepted.
    if (!allowed(registered->second, argument))
        return false;
    // This is read before hideCurrentFeatureView clears it: when a recorded screen was current,
    // the opening is not covered a second time.
    const bool featureWasCurrent = m_currentRecorded;
    hideCurrentFeatureView();

    // The new screen takes the slot: a screen still shown there goes away with its controller.
    if (m_shown)
        emit screenClosed(m_screen->name);
    // This drops the old controller and any fade release still pending for it.
    releaseScreen();
    m_screen = registered->second;
    // A screen without a factory has a null controller.
    m_controller = m_screen->makeController ? m_screen->makeController(argument) : nullptr;
    emit screenChanged();
    setShown(true);
    if (!m_stage.isMenuOpen() && !featureWasCurrent)
        m_stage.coverOpening();
    if (m_screen->topBarText)
        m_stage.setTopBarText(m_screen->topBarText());
    setCurrentRecorded(m_screen->recordedAsCurrent);
    emit screenOpened(name);
    return true;
}

void FeatureScreenHost::hide(const QString& name) {
    if (!isShown(name))
        return;
    setShown(false);
    if (!m_stage.isMenuOpen())
        m_stage.uncoverOpening();
    setCurrentRecorded(false);
    // `m_screen` is still set here, because the slot is emptied only after the fade.
    if (m_screen->topBarText)
        m_stage.setTopBarText(m_stage.restoredTopBarText());
    emit screenClosed(name);
    // The controller stays during the fadeDuration (500 ms) so the view can fade out with its
    // content.
    releaseAfterFade();
}

void FeatureScreenHost::hideCurrentFeatureView() {
    if (!m_currentRecorded)
        return;
    setCurrentRecorded(false);
    // A screen that does not fade stays shown in the slot, only no longer current, until the next
    // screen's show releases it.
    if (m_screen->fadesWhenReplaced) {
        setShown(false);
        emit screenClosed(m_screen->name);
        releaseAfterFade();
    }
}

void FeatureScreenHost::closeAll() {
    if (!m_screen)
        return;
    // A shown screen fades out first. One already fading is released at once.
    if (m_shown)
        hide(m_screen->name);
    else
        releaseScreen();
}

bool FeatureScreenHost::showScreen(std::string_view name, const Value& argument) {
    return show(QString::fromUtf8(name.data(), qsizetype(name.size())), argument);
}

void FeatureScreenHost::hideScreen(std::string_view name) {
    hide(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

bool FeatureScreenHost::staffScreenShown() const {
    if (!m_shown || !m_screen)
        return false;
    if (m_screen->access != FeatureScreen::Access::Guest)
        return true;
    // A guest screen counts only when it has an unlock test, has a controller, and that test
    // returns true.
    return m_screen->unlockedByStaff && m_controller && m_screen->unlockedByStaff(*m_controller);
}

bool FeatureScreenHost::allowed(const FeatureScreen& screen, const Value& argument) {
    if (screen.access == FeatureScreen::Access::Guest)
        return true;
    if (!m_accessCheck)
        return false;
    if (m_accessCheck->allows(screen.access))
        return true;
    // The guarded replay goes through show again, so access is checked anew and the argument
    // travels with it.
    m_accessCheck->askFor(screen.access,
                          m_lifetime.guard([this, name = screen.name, argument] { show(name, argument); }));
    return false;
}

QString FeatureScreenHost::name() const {
    return m_screen ? m_screen->name : QString();
}

QString FeatureScreenHost::interfaceFile() const {
    return m_screen ? m_screen->interfaceFile : QString();
}

double FeatureScreenHost::startAlpha() const {
    return m_screen ? m_screen->startAlpha : 0;
}

bool FeatureScreenHost::isShown(const QString& name) const {
    return m_shown && m_screen && m_screen->name == name;
}

void FeatureScreenHost::setShown(bool shown) {
    if (m_shown == shown)
        return;
    m_shown = shown;
    emit shownChanged();
}

void FeatureScreenHost::setCurrentRecorded(bool recorded) {
    if (m_currentRecorded == recorded)
        return;
    m_currentRecorded = recorded;
    emit currentChanged();
}

void FeatureScreenHost::releaseAfterFade() {
    // The release is skipped if the host is destroyed, or if the slot is released or shown again
    // before the 500 ms end.
    m_scheduler.after(fadeDuration, this, m_slotLifetime.guard([this] {
        if (!m_shown)
            releaseScreen();
    }));
}

void FeatureScreenHost::releaseScreen() {
    if (!m_screen)
        return;
    // This keeps a pending fade release from firing later against whatever screen fills the slot
    // next.
    m_slotLifetime.dropPending();
    setCurrentRecorded(false);
    m_screen.reset();
    // The view lets go of the controller first; the controller goes after the events of this turn, so that
    // a view calling into it (a button that opens another screen) returns into a living object.
    QObject* released = m_controller.release();
    // QML sees the slot empty and the controller null here, while the object itself lives until
    // the event loop deletes it.
    emit screenChanged();
    if (!released)
        return;
    // A board stops polling now, not when it is finally deleted.
    if (auto* timed = dynamic_cast<TimedScreen*>(released))
        timed->stopTimer();
    released->deleteLater();
}

} // namespace hallwise

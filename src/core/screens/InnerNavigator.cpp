/*
 * Shows one of a fixed list of held screens at a time and passes every other name to the holder's
 * navigator. A held screen's controller is made by its factory on first show and kept in `m_made`
 * by name until this navigator goes. `m_shown` points into `m_screens`, which never changes after
 * construction.
 */
#include "screens/InnerNavigator.h"

#include "screens/TimedScreen.h"

namespace hallwise {

InnerNavigator::InnerNavigator(ScreenContext& outer, std::vector<Screen> screens, QObject* parent)
    : QObject(parent)
    , m_outer(outer.navigator)
    , m_context{outer.settings, outer.identity, outer.connection, outer.scheduler, outer.dispatcher,
                outer.alerts,   outer.busyView, outer.content,    *this,           outer.camera,
                outer.pictures}
    , m_screens(std::move(screens)) {}

InnerNavigator::~InnerNavigator() {
    // The view lets go of the shown screen before the screens go.
    m_shown = nullptr;
}

bool InnerNavigator::showScreen(std::string_view name, const Value& argument) {
    const Screen* screen = screenNamed(name);
    if (!screen)
        return m_outer.showScreen(name, argument);
    // If a factory is missing or returns null, nothing is stored and nothing is shown, so a later
    // show tries the factory again.
    if (!m_made.count(screen->name)) {
        std::unique_ptr<QObject> controller = screen->make ? screen->make(m_context) : nullptr;
        if (!controller)
            return false;
        m_made.emplace(screen->name, std::move(controller));
    }
    m_shown = screen;
    emit shownChanged();
    return true;
}

void InnerNavigator::hideScreen(std::string_view name) {
    if (!screenNamed(name)) {
        m_outer.hideScreen(name);
        return;
    }
    // Hiding a held screen that is not the one shown changes nothing.
    if (!m_shown || m_shown->name != name)
        return;
    m_shown = nullptr;
    emit shownChanged();
}

QObject* InnerNavigator::shownController() const {
    if (!m_shown)
        return nullptr;
    const auto made = m_made.find(m_shown->name);
    return made == m_made.end() ? nullptr : made->second.get();
}

QString InnerNavigator::shownFile() const {
    return m_shown ? m_shown->interfaceFile : QString();
}

std::string InnerNavigator::shownName() const {
    return m_shown ? m_shown->name : std::string();
}

void InnerNavigator::stopTimers() {
    for (const auto& [name, controller] : m_made) {
        // Only controllers that implement `TimedScreen` have timers to stop; the rest are skipped.
        if (auto* board = dynamic_cast<TimedScreen*>(controller.get()))
            board->stopTimer();
    }
}

const InnerNavigator::Screen* InnerNavigator::screenNamed(std::string_view name) const {
    // The first screen with a matching name wins.
    for (const Screen& screen : m_screens) {
        if (screen.name == name)
            return &screen;
    }
    return nullptr;
}

} // namespace hallwise

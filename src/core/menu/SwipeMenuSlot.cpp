/*
 * Hosts the swipe menu on the main screen. Each show builds a new controller from the factory,
 * connects its option and e-mail requests to the feature screen host, and enables only the options
 * whose screen is registered. The enabled flags are pushed again whenever registrations change.
 * Opening any feature screen takes the menu off the top but leaves it shown.
 */
#include "menu/SwipeMenuSlot.h"

#include "screens/FeatureScreenHost.h"
#include "staff/HallwiseViewController.h"

namespace hallwise {

SwipeMenuSlot::SwipeMenuSlot(FeatureScreenHost& host, Factory makeSwipeMenu, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_makeSwipeMenu(std::move(makeSwipeMenu)) {
    connect(&m_host, &FeatureScreenHost::registrationsChanged, this, &SwipeMenuSlot::enableOptions);
    connect(&m_host, &FeatureScreenHost::screenOpened, this, [this] { setOnTop(false); });
}

SwipeMenuSlot::~SwipeMenuSlot() = default;

QVariantList SwipeMenuSlot::optionEnabled() const {
    QVariantList enabled;
    for (int option = firstOption; option < firstOption + optionCount; ++option)
        enabled << !m_host.screenForSwipeOption(option).isEmpty();
    return enabled;
}

void SwipeMenuSlot::show() {
    // The previous controller lives until show returns, after its replacement is in place.
    const auto previous = std::move(m_controller);
    m_controller = m_makeSwipeMenu ? m_makeSwipeMenu() : nullptr;
    // Only a HallwiseViewController gets the connections and option flags; any other factory
    // product is held but gets neither.
    if (auto* swipe = qobject_cast<HallwiseViewController*>(m_controller.get())) {
        connect(swipe, &HallwiseViewController::menuRequested, this, &SwipeMenuSlot::openOption);
        connect(swipe, &HallwiseViewController::emailSettingsRequested, this,
                &SwipeMenuSlot::openEmailSettings);
    }
    enableOptions();
    // A swipe menu none of whose options has a screen would only cover the main screen.
    m_shown = optionEnabled().contains(QVariant(true));
    emit changed();
    // The menu goes on top only when it is shown, so a menu with no enabled option is neither
    // shown nor on top.
    setOnTop(m_shown);
}

void SwipeMenuSlot::hide() {
    if (!m_shown)
        return;
    m_shown = false;
    emit changed();
}

void SwipeMenuSlot::openOption(int optionTag) {
    // A tag with no registered screen does nothing.
    if (const QString name = m_host.screenForSwipeOption(optionTag); !name.isEmpty())
        m_host.show(name);
}

void SwipeMenuSlot::openEmailSettings() {
    m_host.show(QString::fromLatin1(FeatureScreen::Names::serviceEmail));
}

void SwipeMenuSlot::setOnTop(bool onTop) {
    if (m_onTop == onTop)
        return;
    m_onTop = onTop;
    emit changed();
}

void SwipeMenuSlot::enableOptions() {
    auto* swipe = qobject_cast<HallwiseViewController*>(m_controller.get());
    if (!swipe)
        return;
    const QVariantList enabled = optionEnabled();
    for (int index = 0; index < enabled.size(); ++index)
        swipe->setOptionEnabled(firstOption + index, enabled[index].toBool());
    // Without a service e-mail settings screen the two-finger swipe asks for nothing.
    swipe->setEmailSettingsEnabled(
        m_host.isAvailable(QString::fromLatin1(FeatureScreen::Names::serviceEmail)));
}

} // namespace hallwise

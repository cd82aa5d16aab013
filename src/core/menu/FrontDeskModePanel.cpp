/*
 * Drives the front desk's mode buttons. It follows the host's screen opened and closed signals so
 * that the panel is shown only while the front desk screen is up. A press turns into the front
 * desk's mode, the top bar greeting and the selected tag. Every state change emits changed, so
 * bound views re-read shown and selectedTag.
 */
#include "menu/FrontDeskModePanel.h"

#include "screens/FeatureScreenHost.h"

namespace hallwise {
namespace {

struct ModeButton {
    int tag;
    FrontDeskModes::Mode mode;
    const char* greeting;
};

// press looks tags up in this table. The three tags are distinct, so at most one row matches and a
// tag not listed does nothing.
constexpr ModeButton modeButtons[] = {
    {FrontDeskModePanel::groupCheckInTag, FrontDeskModes::Mode::GroupCheckIn, "Welcome To Group Check In"},
    {FrontDeskModePanel::checkInTag, FrontDeskModes::Mode::CheckIn, "Welcome To Check In"},
    {FrontDeskModePanel::checkOutTag, FrontDeskModes::Mode::CheckOut, "Welcome To Check Out"},
};

bool isFrontDesk(const QString& name) {
    return name == QLatin1String(FeatureScreen::Names::checkInOut);
}

} // namespace

FrontDeskModePanel::FrontDeskModePanel(FeatureScreenHost& host,
                                       std::function<void(const QString&)> setTopBarText, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_setTopBarText(std::move(setTopBarText)) {
    connect(&m_host, &FeatureScreenHost::screenOpened, this, [this](const QString& name) {
        if (isFrontDesk(name))
            setShown(true);
    });
    connect(&m_host, &FeatureScreenHost::screenClosed, this, [this](const QString& name) {
        if (isFrontDesk(name))
            setShown(false);
    });
}

void FrontDeskModePanel::press(int tag) {
    FrontDeskModes* modes = frontDesk();
    // frontDesk is null when the host's current controller is not a FrontDeskModes, so a press
    // then changes nothing.
    if (!m_shown || !modes)
        return;
    for (const ModeButton& button : modeButtons) {
        if (button.tag != tag)
            continue;
        modes->selectMode(button.mode);
        m_setTopBarText(QString::fromLatin1(button.greeting));
        m_selectedTag = tag;
        emit changed();
    }
}

void FrontDeskModePanel::setShown(bool shown) {
    m_shown = shown;
    // Each opening of the front desk resets the selection to check-out. Hiding keeps the last tag,
    // which the next opening overwrites.
    if (shown)
        m_selectedTag = checkOutTag;
    emit changed();
}

FrontDeskModes* FrontDeskModePanel::frontDesk() const {
    // qobject_cast yields null for a controller of any other type, or for none.
    return qobject_cast<FrontDeskModes*>(m_host.controller());
}

} // namespace hallwise

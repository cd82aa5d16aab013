/*
 * Controls the five option tiles and their companion captions on the swipe menu. A click maps a
 * companion to its option and starts a fade, setting every other pair's alpha to 0 and raising the
 * fading flag, which blocks further clicks. After displayDelay the scheduler calls displayMenu,
 * which emits menuRequested if the option is still enabled, then clears the flag and restores
 * every alpha to 1. The host drives the enabled flags and the e-mail swipe; QML reads alphas and
 * flags through the properties.
 */
#include "staff/HallwiseViewController.h"

namespace hallwise {

namespace {

// Copies each element into a QVariant list; used for both the double alpha arrays and the bool
// enabled array.
QVariantList toVariantList(const auto& values) {
    QVariantList list;
    for (const auto value : values) {
        list.append(value);
    }
    return list;
}

} // namespace

HallwiseViewController::HallwiseViewController(Scheduler& scheduler, QObject* parent)
    : QObject(parent)
    , m_scheduler(scheduler) {}

QVariantList HallwiseViewController::optionAlphas() const {
    return toVariantList(m_optionAlphas);
}

QVariantList HallwiseViewController::companionAlphas() const {
    return toVariantList(m_companionAlphas);
}

double HallwiseViewController::alphaOf(int tag) const {
    // Option tags (1000..1004) and companion tags (900..904) never overlap, so at most one branch
    // applies.
    if (const int option = indexOfOption(tag); option >= 0) {
        return m_optionAlphas[option];
    }
    if (const int companion = indexOfCompanion(tag); companion >= 0) {
        return m_companionAlphas[companion];
    }
    return -1;
}

QVariantList HallwiseViewController::optionsEnabled() const {
    return toVariantList(m_enabled);
}

bool HallwiseViewController::isOptionEnabled(int optionTag) const {
    const int index = indexOfOption(optionTag);
    // Unknown tags count as disabled.
    return index >= 0 && m_enabled[index];
}

void HallwiseViewController::setOptionEnabled(int optionTag, bool enabled) {
    const int index = indexOfOption(optionTag);
    // The signal is emitted only on a real change.
    if (index >= 0 && m_enabled[index] != enabled) {
        m_enabled[index] = enabled;
        emit optionsEnabledChanged();
    }
}

void HallwiseViewController::setEmailSettingsEnabled(bool enabled) {
    if (m_emailSettingsEnabled != enabled) {
        m_emailSettingsEnabled = enabled;
        emit emailSettingsEnabledChanged();
    }
}

void HallwiseViewController::btnClick(int tag) {
    // Example: companion 902 is below 950 and becomes option 1002; option 1002 stays 1002.
    const int optionTag = tag < companionLimit ? tag + companionOffset : tag;
    // While a fade runs, clicks are ignored until displayMenu clears the flag.
    if (!m_fading && isOptionEnabled(optionTag)) {
        fadeAllBut(optionTag);
    }
}

void HallwiseViewController::fadeAllBut(int optionTag) {
    const int chosen = indexOfOption(optionTag);
    if (chosen < 0) {
        return;
    }
    setFading(true);
    for (int index = 0; index < optionCount; ++index) {
        // The chosen option and its companion share one index, so that pair keeps its alpha.
        if (index != chosen) {
            m_optionAlphas[index] = 0;
            m_companionAlphas[index] = 0;
        }
    }
    emit alphasChanged();
    // The option tag is captured so that the delayed call opens the option that was clicked.
    m_scheduler.after(displayDelay, this, [this, optionTag] { displayMenu(optionTag); });
}

void HallwiseViewController::displayMenu(int optionTag) {
    const bool opens = optionTag >= firstOptionTag && optionTag < firstOptionTag + optionCount;
    // The enabled flag is checked again because the host may have disabled the option during the
    // delay.
    if (opens && isOptionEnabled(optionTag)) {
        emit menuRequested(optionTag);
    }
    setFading(false);
    // Runs whether or not a menu was requested, so the screen always comes back to its start
    // state.
    setAllAlphas(1);
}

void HallwiseViewController::handleSwipeFrom() {
    // A disabled swipe does nothing.
    if (m_emailSettingsEnabled) {
        emit emailSettingsRequested();
    }
}

int HallwiseViewController::indexOfOption(int optionTag) {
    const int index = optionTag - firstOptionTag;
    // For example, 1003 gives index 3 and 1005 gives -1.
    return index >= 0 && index < optionCount ? index : -1;
}

int HallwiseViewController::indexOfCompanion(int companionTag) {
    const int index = companionTag - firstCompanionTag;
    return index >= 0 && index < optionCount ? index : -1;
}

void HallwiseViewController::setAllAlphas(double alpha) {
    m_optionAlphas.fill(alpha);
    m_companionAlphas.fill(alpha);
    emit alphasChanged();
}

void HallwiseViewController::setFading(bool fading) {
    if (m_fading != fading) {
        m_fading = fading;
        emit fadingChanged();
    }
}

} // namespace hallwise

/*
 * Backs the service-address screen. Both fields are filled once, at construction, from settings or
 * the default address. They are edited through the notifying setters and written back only by
 * saveEmails, which goBack runs before hiding the screen.
 */
#include "services/ServiceEmailViewController.h"

#include "foundation/TextConversion.h"
#include "screens/FeatureScreen.h"
#include "screens/ScreenContext.h"
#include "screens/ScreenNavigator.h"
#include "services/GuestRequestViewController.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"

namespace hallwise {

// The fields are filled in the initializer list through shownAddress, which reads m_context; this
// works because m_context is declared, and so initialized, before both fields.
ServiceEmailViewController::ServiceEmailViewController(ScreenContext& context, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_txtBellDeskEmail(shownAddress(SettingsKeys::BellDeskEmail))
    , m_txtHousekeepingEmail(shownAddress(SettingsKeys::HouseKeepingEmail)) {}

ServiceEmailViewController::~ServiceEmailViewController() = default;

void ServiceEmailViewController::setTxtBellDeskEmail(const QString& text) {
    if (text == m_txtBellDeskEmail)
        return;
    m_txtBellDeskEmail = text;
    emit txtBellDeskEmailChanged();
}

void ServiceEmailViewController::setTxtHousekeepingEmail(const QString& text) {
    if (text == m_txtHousekeepingEmail)
        return;
    m_txtHousekeepingEmail = text;
    emit txtHousekeepingEmailChanged();
}

void ServiceEmailViewController::goBack() {
    saveEmails();
    m_context.navigator.hideScreen(FeatureScreen::Names::serviceEmail);
}

// Empty fields are written as empty text, not removed, so on the next opening shownAddress shows
// the default for them again.
void ServiceEmailViewController::saveEmails() {
    m_context.settings.writeSettingsData(Value(m_txtBellDeskEmail.toStdString()),
                                         SettingsKeys::BellDeskEmail);
    m_context.settings.writeSettingsData(Value(m_txtHousekeepingEmail.toStdString()),
                                         SettingsKeys::HouseKeepingEmail);
}

QString ServiceEmailViewController::shownAddress(std::string_view key) const {
    const std::optional<std::string> stored = m_context.settings.readSettingsData(key);
    return stored && !stored->empty() ? TextConversion::fromUtf8(*stored)
                                      : GuestRequestViewController::defaultAddress(key);
}

} // namespace hallwise

/*
 * Backs the staff portal's view. A bookmark reads its setting, OutsideAddress classifies it, and
 * the address is either shown in the portal's web view through pageUrl, handed to another
 * application, or answered with an alert. The view reports page loads through loadingStarted and
 * loadingFinished, which drive pageLoading. Navigation decisions go to WebNavigationRule.
 */
#include "menu/InternalPortalViewController.h"

#include "foundation/Loggable.h"
#include "menu/MenuLog.h"
#include "menu/OutsideAddress.h"
#include "menu/WebNavigationRule.h"
#include "settings/SettingsStore.h"

namespace hallwise {

InternalPortalViewController::InternalPortalViewController(SettingsStore& settings, UrlOpener& urlOpener,
                                                           Alerts& alerts, QUrl bundleUrl, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_urlOpener(urlOpener)
    , m_alerts(alerts)
    , m_bundleUrl(std::move(bundleUrl)) {}

QString InternalPortalViewController::blankPageHtml() {
    return QStringLiteral("<html><body background=\"Default-Landscape.png\"></body></html>");
}

QString InternalPortalViewController::bookmarkKey(int number) {
    return QStringLiteral("Portal%1").arg(number);
}

void InternalPortalViewController::launchRequest(const QString& key) {
    const QString setting = readSettingsData(key);
    const QUrl url = OutsideAddress::parse(setting);
    // This test comes first, so a setting that would also pass isWebPage is handed outside rather
    // than shown in the portal.
    if (OutsideAddress::opensOutside(setting)) {
        openOutside(url);
    } else if (OutsideAddress::isWebPage(setting)) {
        showInPortal(url);
    } else {
        // Anything else goes to openIfPossible, which ends in the "not found" alert unless the
        // address may be handed over and an application takes it.
        openIfPossible(url);
    }
}

bool InternalPortalViewController::allowsNavigation(const QUrl& url, bool requestedByView) const {
    return WebNavigationRule::allows(url, WebNavigationRule::originOf(requestedByView));
}

void InternalPortalViewController::bookmarkBtnClick(int number) {
    // Numbers outside 1..6, such as 0 or 7, are ignored.
    if (number >= 1 && number <= bookmarkCount) {
        launchRequest(bookmarkKey(number));
    }
}

void InternalPortalViewController::goBack() {
    emit dismissRequested();
}

void InternalPortalViewController::loadingStarted() {
    setPageLoading(true);
}

void InternalPortalViewController::loadingFinished(bool succeeded) {
    // After a failed load pageLoading stays true, so the spinner keeps showing; the failure is
    // only logged, with the address passed through Loggable::address.
    if (succeeded) {
        setPageLoading(false);
    } else {
        qCInfo(lcMenu) << "portal page failed to load:"
                       << Loggable::address(m_pageUrl.toString(QUrl::FullyEncoded).toStdString()).c_str();
    }
}

QString InternalPortalViewController::readSettingsData(const QString& key) const {
    // An absent key reads as an empty string through value_or.
    return QString::fromStdString(m_settings.readSettingsData(key.toStdString()).value_or(std::string()));
}

void InternalPortalViewController::showInPortal(const QUrl& url) {
    // An empty address leaves the shown page unchanged and is only logged.
    if (url.isEmpty()) {
        qCWarning(lcMenu) << "portal bookmark is no valid web address";
        return;
    }
    m_pageUrl = url;
    // The signal is emitted even when the address equals the current page, so a repeated bookmark
    // press still reaches the view.
    emit pageUrlChanged();
}

// Handed over without asking whether an application takes it: nothing shows when none does.
void InternalPortalViewController::openOutside(const QUrl& url) {
    // An empty address is never passed to the opener; it is logged like a refused one.
    if (url.isEmpty() || !m_urlOpener.openURL(url)) {
        qCInfo(lcMenu) << "portal bookmark not opened:" << url.scheme();
    }
}

void InternalPortalViewController::openIfPossible(const QUrl& url) {
    // The alert, with a single OK button, follows when either check fails.
    if (OutsideAddress::mayHandOver(url) && m_urlOpener.canOpenURL(url)) {
        m_urlOpener.openURL(url);
        return;
    }
    AlertRequest alert;
    alert.title = QString::fromLatin1(alertTitle);
    alert.message = QString::fromLatin1(appNotFoundMessage);
    alert.buttons = QStringList{QString::fromLatin1(alertButton)};
    m_alerts.show(std::move(alert));
}

void InternalPortalViewController::setPageLoading(bool loading) {
    // pageLoadingChanged is emitted only on a real change, so repeated reports of the same state
    // are silent.
    if (m_pageLoading != loading) {
        m_pageLoading = loading;
        emit pageLoadingChanged();
    }
}

} // namespace hallwise

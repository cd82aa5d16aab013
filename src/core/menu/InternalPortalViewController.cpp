#include "menu/InternalPortalViewController.h"

#include "foundation/Loggable.h"
#include "foundation/SettingsStore.h"
#include "menu/MenuLog.h"

namespace hallwise {

namespace {

/// A URL made from a setting the way the device would: nothing for empty or malformed text.
QUrl urlFromSetting(const QString& setting) {
    const QUrl url(setting, QUrl::StrictMode);
    return setting.isEmpty() || !url.isValid() ? QUrl() : url;
}

} // namespace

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
    const QString lower = setting.toLower();
    const bool outside = lower.contains(QLatin1String(mapServicePrefix)) ||
                         lower.contains(QLatin1String(remoteDesktopScheme)) ||
                         lower.contains(QLatin1String(reservationScheme));
    if (outside) {
        openOutside(urlFromSetting(setting));
    } else if (lower.contains(QLatin1String(webPrefix))) {
        showInPortal(urlFromSetting(setting));
    } else {
        openIfPossible(urlFromSetting(setting));
    }
}

void InternalPortalViewController::bookmarkBtnClick(int number) {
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
    if (succeeded) {
        setPageLoading(false);
    } else {
        qCInfo(lcMenu) << "portal page failed to load:"
                       << Loggable::address(m_pageUrl.toString(QUrl::FullyEncoded).toStdString()).c_str();
    }
}

QString InternalPortalViewController::readSettingsData(const QString& key) const {
    return QString::fromStdString(m_settings.readSettingsData(key.toStdString()).value_or(std::string()));
}

void InternalPortalViewController::showInPortal(const QUrl& url) {
    if (url.isEmpty()) {
        qCWarning(lcMenu) << "portal bookmark is no valid web address";
        return;
    }
    m_pageUrl = url;
    emit pageUrlChanged();
}

// Handed over without asking whether an application takes it: nothing shows when none does.
void InternalPortalViewController::openOutside(const QUrl& url) {
    if (url.isEmpty() || !m_urlOpener.openURL(url)) {
        qCInfo(lcMenu) << "portal bookmark not opened:" << url.scheme();
    }
}

void InternalPortalViewController::openIfPossible(const QUrl& url) {
    if (!url.isEmpty() && m_urlOpener.canOpenURL(url)) {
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
    if (m_pageLoading != loading) {
        m_pageLoading = loading;
        emit pageLoadingChanged();
    }
}

} // namespace hallwise

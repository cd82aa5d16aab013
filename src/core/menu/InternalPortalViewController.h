#pragma once

#include "runtime/Alerts.h"
#include "runtime/UrlOpener.h"

#include <QObject>
#include <QString>
#include <QUrl>

namespace hallwise {

class SettingsStore;

/// The staff's internal portal: six bookmark settings, each either a web page shown inside the portal or
/// the address of another application, which the device opens.
class InternalPortalViewController : public QObject {
    Q_OBJECT
    /// The page the portal's web view shows; empty while the blank start page is shown.
    Q_PROPERTY(QUrl pageUrl READ pageUrl NOTIFY pageUrlChanged)
    /// Whether the spinner is shown (a page is loading, or its load failed).
    Q_PROPERTY(bool pageLoading READ pageLoading NOTIFY pageLoadingChanged)
    Q_PROPERTY(QString blankPageHtml READ blankPageHtml CONSTANT)
    /// The base of the blank page: the application bundle folder (ends with "/").
    Q_PROPERTY(QUrl baseUrl READ baseUrl CONSTANT)

public:
    static constexpr int bookmarkCount = 6;
    static constexpr const char* alertTitle = "Hallwise Message";
    static constexpr const char* appNotFoundMessage = "Defined app not found on this iPad";
    static constexpr const char* alertButton = "OK";

    /// The store, opener and alerts must outlive the controller. `bundleUrl` is the application bundle
    /// folder, used as the base of the blank page.
    InternalPortalViewController(SettingsStore& settings, UrlOpener& urlOpener, Alerts& alerts,
                                 QUrl bundleUrl, QObject* parent = nullptr);

    QUrl pageUrl() const { return m_pageUrl; }
    bool pageLoading() const { return m_pageLoading; }
    static QString blankPageHtml();
    QUrl baseUrl() const { return m_bundleUrl; }

    /// The settings key of bookmark 1..6 ("Portal1".."Portal6").
    static QString bookmarkKey(int number);

    /// Opens the bookmark kept under the settings key: in the portal, through the device, or an alert.
    Q_INVOKABLE void launchRequest(const QString& key);
    /// Whether the portal's web view may go to the address: web addresses only, and the view's own loads
    /// (`requestedByView`). Nothing a page asks for is handed to another application.
    Q_INVOKABLE bool allowsNavigation(const QUrl& url, bool requestedByView) const;
    /// Bookmark button 1..6; other numbers do nothing.
    Q_INVOKABLE void bookmarkBtnClick(int number);
    Q_INVOKABLE void bookmark1BtnClick() { bookmarkBtnClick(1); }
    Q_INVOKABLE void bookmark2BtnClick() { bookmarkBtnClick(2); }
    Q_INVOKABLE void bookmark3BtnClick() { bookmarkBtnClick(3); }
    Q_INVOKABLE void bookmark4BtnClick() { bookmarkBtnClick(4); }
    Q_INVOKABLE void bookmark5BtnClick() { bookmarkBtnClick(5); }
    Q_INVOKABLE void bookmark6BtnClick() { bookmarkBtnClick(6); }
    /// Closes the portal (the host dismisses it).
    Q_INVOKABLE void goBack();
    /// The logo button of the portal's bottom bar; it has no action here.
    Q_INVOKABLE void vantorelBtnClick() {}

    /// The web view started loading a page: the spinner shows.
    Q_INVOKABLE void loadingStarted();
    /// The web view finished loading: the spinner hides when the load succeeded and stays otherwise.
    Q_INVOKABLE void loadingFinished(bool succeeded);

    /// A setting as text; empty when absent.
    QString readSettingsData(const QString& key) const;

signals:
    /// Emitted on every request to show a page, also when it is the page already shown.
    void pageUrlChanged();
    void pageLoadingChanged();
    void dismissRequested();

private:
    void showInPortal(const QUrl& url);
    void openOutside(const QUrl& url);
    void openIfPossible(const QUrl& url);
    void setPageLoading(bool loading);

    SettingsStore& m_settings;
    UrlOpener& m_urlOpener;
    Alerts& m_alerts;
    QUrl m_bundleUrl;
    QUrl m_pageUrl;
    bool m_pageLoading = false;
};

} // namespace hallwise

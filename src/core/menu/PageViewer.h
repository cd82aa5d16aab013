#pragma once

#include "content/Image.h"
#include "menu/PopViewAddress.h"
#include "net/Endpoint.h"

#include <QDateTime>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <vector>

namespace hallwise {

class Alerts;
class ApplicationBundle;
class ApplicationIdentity;
class ContentStore;
class PdfPageWriter;
class Scheduler;
class ServerConnection;
class SettingsStore;

/// The page part the content page viewer and the item pop-up share: what their web views load (an
/// address, its cached copy, the blank page on close), the zoom state, and printing the page as the view
/// renders it: letter-proportion PDF pages uploaded to a print page, with the result shown in an alert.
class PageViewer : public QObject {
    Q_OBJECT

public:
    /// The page the viewer shows once it is closed.
    static constexpr const char* blankPageHtml =
        "<html><body background=\"Default-Landscape.png\"></body></html>";
    static constexpr const char* uploadFileName = "printOut.pdf";

    /// What the web views load.
    enum class PageKind {
        /// Nothing: the page stays blank.
        NoPage,
        /// `pageUrl` is requested.
        RequestPage,
        /// `pageHtml` is loaded with `pageUrl` as its base.
        HtmlPage,
    };
    Q_ENUM(PageKind)

    /// What a viewer works with. The references must outlive the viewer.
    struct Environment {
        Scheduler& scheduler;
        const SettingsStore& settings;
        /// The content store's "webpages" folder (cached copies of the pages).
        const ContentStore& webpages;
        /// Base of the closing blank page.
        const ApplicationBundle& bundle;
        const ApplicationIdentity& identity;
        const ServerConnection& connection;
        const PdfPageWriter& pdfWriter;
        /// The data folder's temporary folder, where the print files are written (made when missing).
        QString temporaryFolder;
        /// Absent: the print result is not shown.
        Alerts* alerts = nullptr;
    };

    /// Where printed pages go and the title of the alert that tells how it went.
    struct PrintTarget {
        const Endpoint& endpoint;
        QString alertTitle;
    };

    PageViewer(Environment environment, PrintTarget printTarget, QObject* parent = nullptr);

    PageKind pageKind() const { return m_pageKind; }
    const QUrl& pageUrl() const { return m_pageUrl; }
    const QString& pageHtml() const { return m_pageHtml; }
    int reloadCount() const { return m_reloadCount; }
    bool zoomed() const { return m_zoomed; }
    bool printing() const { return m_printing; }

    /// Loads the page at the address, from its cached copy `localFileName` when the setting
    /// `useCachedWebPages` is "1" (nothing when there is none); an address that is no web address shows
    /// nothing.
    void load(const QString& address, const QString& localFileName);
    /// Requests the address itself (no cached copy); nothing for an address that is no web address.
    void request(const QString& address);
    /// The same page again (both web views reload).
    void reload();
    /// The blank page, with the application bundle as its base.
    void showBlankPage();
    /// Enlarged or normal; the page reloads either way.
    void setZoomed(bool zoomed);

    /// Starts printing (the view is asked to render the page); false while a print job is out.
    bool startPrinting();
    /// The view's rendering of the page (a picture convertible to `Image`); an unusable one ends the print
    /// job as failed.
    void pageRendered(const QVariant& picture);
    /// Writes the picture as PDF pages, posts the file to the print page and shows the result. The file is
    /// removed once the job is over, whether it was sent or not.
    void printRenderedPage(const Image& picture);
    /// The size the page is laid out and pictured at for printing.
    static QSize printGrabSize(const QSizeF& contentsSize, const QSizeF& viewSize);
    /// The print file's name for a local time: "yyMMdd_hhmmss.pdf" with the hour on the 12-hour clock.
    static QString printFileName(const QDateTime& localTime);

signals:
    /// Both web views are to load the page as `pageKind`, `pageUrl` and `pageHtml` say.
    void reloadRequested();
    void zoomedChanged();
    void printingChanged();
    /// The view is to render the page at its full content size and hand it to `pageRendered`.
    void renderRequested();
    /// A print job has ended and its result has been shown.
    void printFinished(bool submitted);

private:
    void showSource(const PopViewAddress::PageSource& source);
    void showPage(PageKind kind, QUrl url, QString html);
    bool uploadPrintFile(const Image& picture);
    bool writeAndPostPrintFile(const QString& path, const Image& picture, const std::vector<QRect>& bands);
    bool postPrintFile(const QString& path, int pages);
    void finishPrinting(bool submitted);
    void setPrinting(bool printing);

    Environment m_env;
    PrintTarget m_printTarget;
    PageKind m_pageKind = PageKind::NoPage;
    QUrl m_pageUrl;
    QString m_pageHtml;
    int m_reloadCount = 0;
    bool m_zoomed = false;
    bool m_printing = false;
};

} // namespace hallwise

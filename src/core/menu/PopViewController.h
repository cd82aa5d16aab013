#pragma once

#include "content/Image.h"
#include "menu/PageViewer.h"
#include "runtime/Scheduler.h"
#include "runtime/Timer.h"

#include <QObject>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <chrono>
#include <memory>

namespace hallwise {

/// The content page viewer's controller: the page, title and picture strip of one menu entry, the zoom,
/// printing of the page to the hotel's print service, and the idle timer (120 s without a touch or load)
/// followed by a 30-second count-down that closes the page unless the guest cancels it.
class PopViewController : public QObject {
    Q_OBJECT
    Q_PROPERTY(int cdSeconds READ cdSeconds NOTIFY cdSecondsChanged)
    Q_PROPERTY(QString lblCDSeconds READ lblCDSeconds NOTIFY cdSecondsChanged)
    Q_PROPERTY(bool countDownShown READ countDownShown NOTIFY countDownShownChanged)
    Q_PROPERTY(QString strContent READ strContent WRITE setStrContent NOTIFY strContentChanged)
    Q_PROPERTY(QStringList arrayImages READ arrayImages WRITE setArrayImages NOTIFY arrayImagesChanged)
    Q_PROPERTY(QString labelTitle READ labelTitle WRITE setLabelTitle NOTIFY labelTitleChanged)
    Q_PROPERTY(QString strLocalFileName READ strLocalFileName WRITE setStrLocalFileName NOTIFY
                   strLocalFileNameChanged)
    Q_PROPERTY(hallwise::PageViewer::PageKind pageKind READ pageKind NOTIFY reloadRequested)
    Q_PROPERTY(bool pageIsHtml READ pageIsHtml NOTIFY reloadRequested)
    Q_PROPERTY(bool pageIsRequest READ pageIsRequest NOTIFY reloadRequested)
    Q_PROPERTY(QUrl pageUrl READ pageUrl NOTIFY reloadRequested)
    Q_PROPERTY(QString pageHtml READ pageHtml NOTIFY reloadRequested)
    Q_PROPERTY(int reloadCount READ reloadCount NOTIFY reloadRequested)
    Q_PROPERTY(bool zoomed READ zoomed NOTIFY zoomedChanged)
    Q_PROPERTY(int zoomFadeMs READ zoomFadeMs CONSTANT)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY arrayImagesChanged)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(bool printing READ printing NOTIFY printingChanged)
    /// Run in every loaded page: its print buttons navigate to the print address instead of printing.
    Q_PROPERTY(QString printScript READ printScript CONSTANT)

public:
    static constexpr std::chrono::seconds idleInterval{120};
    static constexpr std::chrono::seconds countDownTick{1};
    static constexpr int countDownStart = 30;
    static constexpr std::chrono::milliseconds zoomFade{1000};
    using PageKind = PageViewer::PageKind;
    /// What the viewer works with. The references must outlive the controller.
    using Environment = PageViewer::Environment;

    explicit PopViewController(Environment environment, QObject* parent = nullptr);
    ~PopViewController() override;

    int cdSeconds() const { return m_cdSeconds; }
    /// The seconds left as the count-down label shows them.
    QString lblCDSeconds() const { return QString::number(m_cdSeconds); }
    bool countDownShown() const { return m_countDownShown; }
    bool isIdleTimerActive() const { return m_timerIdler && m_timerIdler->isActive(); }

    const QString& strContent() const { return m_strContent; }
    void setStrContent(const QString& strContent);
    /// Picture names of the strip, shown from the application bundle. Names the content store would refuse
    /// (a slash, "..", NUL or control characters) are left out.
    const QStringList& arrayImages() const { return m_arrayImages; }
    void setArrayImages(const QStringList& arrayImages);
    const QString& labelTitle() const { return m_labelTitle; }
    void setLabelTitle(const QString& labelTitle);
    const QString& strLocalFileName() const { return m_strLocalFileName; }
    void setStrLocalFileName(const QString& strLocalFileName);

    PageKind pageKind() const { return m_page.pageKind(); }
    bool pageIsHtml() const { return pageKind() == PageKind::HtmlPage; }
    bool pageIsRequest() const { return pageKind() == PageKind::RequestPage; }
    const QUrl& pageUrl() const { return m_page.pageUrl(); }
    const QString& pageHtml() const { return m_page.pageHtml(); }
    int reloadCount() const { return m_page.reloadCount(); }
    bool zoomed() const { return m_page.zoomed(); }
    int zoomFadeMs() const { return static_cast<int>(zoomFade.count()); }
    int pageCount() const { return static_cast<int>(m_arrayImages.size()); }
    int currentPage() const { return m_currentPage; }
    bool printing() const { return m_page.printing(); }

    /// The view is ready: the count-down is reset and hidden, and the idle timer starts.
    Q_INVOKABLE void viewDidLoad();
    /// Shows the entry set through the setters: the strip starts at its first picture and both web views
    /// load the page (from the cached copy when `useCachedWebPages` is "1"); the idle timer restarts.
    Q_INVOKABLE void reloadContent();
    /// (Re)starts the one-shot idle timer; a running count-down is left alone.
    void startIdleTimer();
    void stopIdleTimer();

    /// A touch on the page, or the start or end of a page load; ignored once the page is closed (the
    /// blank page's own load).
    Q_INVOKABLE void pageTouched();
    /// Stops and hides the count-down, resets it to 30 and starts the idle timer again.
    Q_INVOKABLE void cancelCountDown();
    /// Stops both timers, shows the blank page and asks the host to close the page.
    Q_INVOKABLE void btnCloseClick();
    /// Shows the large view (the view fades it in) and reloads the page.
    Q_INVOKABLE void zoomOut();
    /// Back to the normal view (the view fades the large one out) and reloads the page.
    Q_INVOKABLE void zoomIn();
    /// The picture strip came to rest at this horizontal offset.
    Q_INVOKABLE void scrollEnded(qreal offsetX, qreal stripWidth);
    /// True for the navigation that the page's rewritten print buttons make.
    Q_INVOKABLE bool isPrintRequest(const QUrl& url) const;
    /// Whether a web view of the viewer may go to the address: web addresses only, and the view's own
    /// loads (`requestedByView`). Nothing a page asks for is handed to another application.
    Q_INVOKABLE bool allowsNavigation(const QUrl& url, bool requestedByView) const;
    /// The size the normal web view is laid out and pictured at for printing.
    Q_INVOKABLE QSize printGrabSize(const QSizeF& contentsSize, const QSizeF& viewSize) const;
    static QString printScript();
    /// Starts printing: the view is asked to render the page at its full content size.
    Q_INVOKABLE void printBtnClick();
    /// The view's rendering of the page (a picture the application can convert to `Image`); an unusable
    /// one ends the print job as failed.
    Q_INVOKABLE void pageRendered(const QVariant& picture);
    /// Writes the picture as PDF pages, posts the file to the print service and shows the result. The file
    /// is removed once it has been sent and kept when the upload failed.
    void printRenderedPage(const Image& picture);
    /// The print file's name for a local time: "yyMMdd_hhmmss.pdf" with the hour on the 12-hour clock.
    static QString printFileName(const QDateTime& localTime) { return PageViewer::printFileName(localTime); }

signals:
    void cdSecondsChanged();
    void countDownShownChanged();
    /// The page is to be closed (the host hides the viewer).
    void closeRequested();
    void strContentChanged();
    void arrayImagesChanged();
    void labelTitleChanged();
    void strLocalFileNameChanged();
    /// Both web views are to load the page as `pageKind`, `pageUrl` and `pageHtml` say.
    void reloadRequested();
    void zoomedChanged();
    void currentPageChanged();
    void printingChanged();
    /// The view is to render the normal web view at its full content size and call `pageRendered`.
    void renderRequested();

private:
    void showCountDown();
    void countDownTicked();
    void setCdSeconds(int seconds);
    void setCountDownShown(bool shown);
    void stopCountDown();
    void zoomTo(bool zoomed);
    void setCurrentPage(int page);

    Scheduler& m_scheduler;
    PageViewer m_page;
    std::unique_ptr<Timer> m_timerIdler;
    std::unique_ptr<Timer> m_timerFinalIdler;
    /// Restarts the idle timer once a zoom's fade has ended.
    std::unique_ptr<Timer> m_zoomFadeTimer;
    int m_cdSeconds = countDownStart;
    bool m_countDownShown = false;
    QString m_strContent;
    QStringList m_arrayImages;
    QString m_labelTitle;
    QString m_strLocalFileName;
    int m_currentPage = 0;
    bool m_closed = false;
};

} // namespace hallwise

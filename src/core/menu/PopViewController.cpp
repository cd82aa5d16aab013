/*
 * Drives one content page viewer. The host sets the address, cached file name, title and picture
 * names, and reloadContent loads them through the owned PageViewer, whose signals are forwarded to
 * the view. Three scheduler timers share the controller's state: the idle timer opens the
 * count-down, the repeating count-down timer closes the page at zero, and the zoom fade timer
 * restarts idle timing. Stopping a timer resets its pointer. m_closed keeps touches and load
 * events from re-arming the idle timer after the page is closed.
 */
#include "menu/PopViewController.h"

#include "content/ContentStore.h"
#include "menu/MenuLog.h"
#include "menu/PopViewAddress.h"
#include "menu/WebNavigationRule.h"
#include "net/Endpoints.h"

#include <utility>

namespace hallwise {

PopViewController::PopViewController(Environment environment, QObject* parent)
    : QObject(parent)
    , m_scheduler(environment.scheduler)
    , m_page(std::move(environment), {Endpoints::printUpload, QStringLiteral("Hallwise message")}) {
    connect(&m_page, &PageViewer::reloadRequested, this, &PopViewController::reloadRequested);
    connect(&m_page, &PageViewer::zoomedChanged, this, &PopViewController::zoomedChanged);
    connect(&m_page, &PageViewer::printingChanged, this, &PopViewController::printingChanged);
    connect(&m_page, &PageViewer::renderRequested, this, &PopViewController::renderRequested);
    // Printing stopped the idle timer, so the end of a print job starts it again.
    connect(&m_page, &PageViewer::printFinished, this, [this] { startIdleTimer(); });
}

PopViewController::~PopViewController() = default;

void PopViewController::setStrContent(const QString& strContent) {
    if (strContent == m_strContent)
        return;
    m_strContent = strContent;
    emit strContentChanged();
}

void PopViewController::setArrayImages(const QStringList& arrayImages) {
    // Refused names are dropped before the comparison, so a list that differs only in refused
    // names emits no change.
    QStringList usable;
    for (const QString& name : arrayImages) {
        if (ContentStore::isValidFileName(name))
            usable.append(name);
        else
            qCWarning(lcMenu) << "picture strip: refused the picture name" << name;
    }
    if (usable == m_arrayImages)
        return;
    m_arrayImages = usable;
    emit arrayImagesChanged();
}

void PopViewController::setLabelTitle(const QString& labelTitle) {
    if (labelTitle == m_labelTitle)
        return;
    m_labelTitle = labelTitle;
    emit labelTitleChanged();
}

void PopViewController::setStrLocalFileName(const QString& strLocalFileName) {
    if (strLocalFileName == m_strLocalFileName)
        return;
    m_strLocalFileName = strLocalFileName;
    emit strLocalFileNameChanged();
}

void PopViewController::viewDidLoad() {
    stopCountDown();
    setCountDownShown(false);
    setCdSeconds(countDownStart);
    pageTouched();
}

void PopViewController::reloadContent() {
    // Clears the closed flag so touches restart the idle timer again, and returns the strip to its
    // first picture before the load.
    m_closed = false;
    stopIdleTimer();
    setCurrentPage(0);
    m_page.load(m_strContent, m_strLocalFileName);
    startIdleTimer();
}

void PopViewController::startIdleTimer() {
    stopIdleTimer();
    m_timerIdler = m_scheduler.scheduleOnce(idleInterval, [this] { showCountDown(); });
}

void PopViewController::stopIdleTimer() {
    m_timerIdler.reset();
}

void PopViewController::pageTouched() {
    // After a close, the blank page's own load reports touches; skipping them keeps a count-down
    // from opening on a closed page.
    if (!m_closed)
        startIdleTimer();
}

void PopViewController::cancelCountDown() {
    stopCountDown();
    setCountDownShown(false);
    setCdSeconds(countDownStart);
    startIdleTimer();
}

void PopViewController::btnCloseClick() {
    // Set before showBlankPage so that the blank page's load events are ignored by pageTouched.
    m_closed = true;
    stopIdleTimer();
    stopCountDown();
    // A pending zoom fade is dropped too, because its callback would start the idle timer on the
    // closed page.
    m_zoomFadeTimer.reset();
    m_page.showBlankPage();
    emit closeRequested();
}

void PopViewController::zoomOut() {
    zoomTo(true);
}

void PopViewController::zoomIn() {
    zoomTo(false);
}

void PopViewController::zoomTo(bool zoomed) {
    // Idle timing pauses for the fade and restarts after zoomFade (1000 ms). Assigning the new
    // timer replaces a pending one, so a quick zoom back restarts the wait.
    stopIdleTimer();
    m_page.setZoomed(zoomed);
    m_zoomFadeTimer = m_scheduler.scheduleOnce(zoomFade, [this] { startIdleTimer(); });
}

void PopViewController::scrollEnded(qreal offsetX, qreal stripWidth) {
    // A zero or negative strip width would divide by zero, so the scroll is ignored.
    if (stripWidth <= 0)
        return;
    // Truncates toward the left picture: offset 750 in a 320-wide strip gives page 2.
    setCurrentPage(static_cast<int>(offsetX / stripWidth));
}

bool PopViewController::isPrintRequest(const QUrl& url) const {
    return PopViewAddress::isPrintRequest(url);
}

bool PopViewController::allowsNavigation(const QUrl& url, bool requestedByView) const {
    return WebNavigationRule::allows(url, WebNavigationRule::originOf(requestedByView));
}

QSize PopViewController::printGrabSize(const QSizeF& contentsSize, const QSizeF& viewSize) const {
    return PageViewer::printGrabSize(contentsSize, viewSize);
}

QString PopViewController::printScript() {
    return QStringLiteral(
        "Array.prototype.forEach.call(document.getElementsByTagName('input'), function (input) {"
        "  var click = input.getAttribute('onClick');"
        "  if (click && click.indexOf('window.print()') >= 0)"
        "    input.setAttribute('onClick', 'window.location=(\"printprint://\")');"
        "});");
}

void PopViewController::printBtnClick() {
    // A second press while a job runs is ignored.
    if (m_page.printing())
        return;
    // The idle timer stays stopped during the job so the page cannot close mid-print;
    // printFinished restarts it.
    stopIdleTimer();
    m_page.startPrinting();
}

void PopViewController::pageRendered(const QVariant& picture) {
    m_page.pageRendered(picture);
}

void PopViewController::printRenderedPage(const Image& picture) {
    stopIdleTimer();
    m_page.printRenderedPage(picture);
}

void PopViewController::showCountDown() {
    setCountDownShown(true);
    // Counts down from the value viewDidLoad or cancelCountDown last set (30), since showing the
    // count-down does not reset it.
    m_timerFinalIdler = m_scheduler.scheduleRepeating(countDownTick, [this] { countDownTicked(); });
}

void PopViewController::countDownTicked() {
    // Starting at 30, the thirtieth tick reaches 0 and closes the page as if the guest had pressed
    // close.
    setCdSeconds(m_cdSeconds - 1);
    if (m_cdSeconds > 0)
        return;
    stopCountDown();
    btnCloseClick();
}

void PopViewController::setCdSeconds(int seconds) {
    if (seconds == m_cdSeconds)
        return;
    m_cdSeconds = seconds;
    emit cdSecondsChanged();
}

void PopViewController::setCountDownShown(bool shown) {
    if (shown == m_countDownShown)
        return;
    m_countDownShown = shown;
    emit countDownShownChanged();
}

void PopViewController::stopCountDown() {
    m_timerFinalIdler.reset();
}

void PopViewController::setCurrentPage(int page) {
    if (page == m_currentPage)
        return;
    m_currentPage = page;
    emit currentPageChanged();
}

} // namespace hallwise

#include "menu/PopViewController.h"

#include "foundation/ApplicationBundle.h"
#include "foundation/ApplicationIdentity.h"
#include "foundation/ContentStore.h"
#include "foundation/FormField.h"
#include "foundation/OwnerOnly.h"
#include "foundation/PdfPageWriter.h"
#include "foundation/SettingsKeys.h"
#include "foundation/SettingsStore.h"
#include "menu/MenuLog.h"
#include "menu/PopViewAddress.h"
#include "menu/PrintPageLayout.h"
#include "menu/WebNavigationRule.h"
#include "net/Endpoints.h"
#include "net/ServerConnection.h"
#include "runtime/Alerts.h"

#include <QDir>
#include <QFile>

#include <utility>

namespace hallwise {

namespace {

const QString alertTitle = QStringLiteral("Hallwise message");
const QString networkErrorMessage = QStringLiteral("There was a network error\n\nPlease try again");
const QString submittedMessage = QStringLiteral("Thank You, Print job submitted");

} // namespace

PopViewController::PopViewController(Environment environment, QObject* parent)
    : QObject(parent)
    , m_env(std::move(environment)) {}

PopViewController::~PopViewController() = default;

void PopViewController::setStrContent(const QString& strContent) {
    if (strContent == m_strContent)
        return;
    m_strContent = strContent;
    emit strContentChanged();
}

void PopViewController::setArrayImages(const QStringList& arrayImages) {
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
    m_closed = false;
    stopIdleTimer();
    setCurrentPage(0);
    const PopViewAddress::PageSource source =
        PopViewAddress::pageSource(m_env.settings.stringForKey(SettingsKeys::useCachedWebPages), m_strContent,
                                   m_strLocalFileName, m_env.webpages);
    switch (source.kind) {
    case PopViewAddress::PageSource::Kind::Nothing:
        showPage(PageKind::NoPage, {}, {});
        break;
    case PopViewAddress::PageSource::Kind::Request:
        showPage(PageKind::RequestPage, source.url, {});
        break;
    case PopViewAddress::PageSource::Kind::CachedHtml:
        showPage(PageKind::HtmlPage, source.url, source.html);
        break;
    }
    startIdleTimer();
}

void PopViewController::startIdleTimer() {
    stopIdleTimer();
    m_timerIdler = m_env.scheduler.scheduleOnce(idleInterval, [this] { showCountDown(); });
}

void PopViewController::stopIdleTimer() {
    m_timerIdler.reset();
}

void PopViewController::pageTouched() {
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
    m_closed = true;
    stopIdleTimer();
    stopCountDown();
    m_zoomFadeTimer.reset();
    const QUrl bundleBase = QUrl::fromLocalFile(QDir(m_env.bundle.resourcesPath()).absolutePath() + '/');
    showPage(PageKind::HtmlPage, bundleBase, QString::fromLatin1(blankPageHtml));
    emit closeRequested();
}

void PopViewController::zoomOut() {
    zoomTo(true);
}

void PopViewController::zoomIn() {
    zoomTo(false);
}

void PopViewController::zoomTo(bool zoomed) {
    stopIdleTimer();
    if (zoomed != m_zoomed) {
        m_zoomed = zoomed;
        emit zoomedChanged();
    }
    showPage(m_pageKind, m_pageUrl, m_pageHtml);
    m_zoomFadeTimer = m_env.scheduler.scheduleOnce(zoomFade, [this] { startIdleTimer(); });
}

void PopViewController::scrollEnded(qreal offsetX, qreal stripWidth) {
    if (stripWidth <= 0)
        return;
    setCurrentPage(static_cast<int>(offsetX / stripWidth));
}

bool PopViewController::isPrintRequest(const QUrl& url) const {
    return PopViewAddress::isPrintRequest(url);
}

bool PopViewController::allowsNavigation(const QUrl& url, bool requestedByView) const {
    return WebNavigationRule::allows(url, WebNavigationRule::originOf(requestedByView));
}

QSize PopViewController::printGrabSize(const QSizeF& contentsSize, const QSizeF& viewSize) const {
    return PrintPageLayout::grabSize(contentsSize, viewSize.toSize());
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
    if (m_printing)
        return;
    stopIdleTimer();
    setPrinting(true);
    emit renderRequested();
}

void PopViewController::pageRendered(const QVariant& picture) {
    if (!m_printing)
        return;
    if (!picture.canConvert<Image>()) {
        qCWarning(lcMenu) << "print: the rendered page is no picture";
        finishPrinting(false);
        return;
    }
    printRenderedPage(picture.value<Image>());
}

void PopViewController::printRenderedPage(const Image& picture) {
    stopIdleTimer();
    setPrinting(true);
    finishPrinting(uploadPrintFile(picture));
}

QString PopViewController::printFileName(const QDateTime& localTime) {
    const int hour = localTime.time().hour() % 12;
    return localTime.toString(QStringLiteral("yyMMdd_")) +
           QStringLiteral("%1").arg(hour == 0 ? 12 : hour, 2, 10, QLatin1Char('0')) +
           localTime.toString(QStringLiteral("mmss")) + QStringLiteral(".pdf");
}

bool PopViewController::uploadPrintFile(const Image& picture) {
    const std::vector<QRect> bands = PrintPageLayout::sourceRects(picture.width(), picture.height());
    if (picture.isNull() || bands.empty()) {
        qCWarning(lcMenu) << "print: the page rendered empty; nothing is sent";
        return false;
    }
    const QDir folder(m_env.temporaryFolder);
    if (!OwnerOnly::makeFolder(m_env.temporaryFolder))
        qCWarning(lcMenu) << "print: the temporary folder cannot be made";
    const QString path = folder.filePath(printFileName(m_env.scheduler.currentDateTime().toLocalTime()));
    const QSize pageSize(picture.width(), PrintPageLayout::pageHeight(picture.width()));
    if (!m_env.pdfWriter.writePages(path, picture, bands, pageSize)) {
        qCWarning(lcMenu) << "print: the print file cannot be written";
        return false;
    }
    if (!postPrintFile(path, static_cast<int>(bands.size())))
        return false;
    if (!QFile::remove(path))
        qCWarning(lcMenu) << "print: the sent print file cannot be removed";
    return true;
}

bool PopViewController::postPrintFile(const QString& path, int pages) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcMenu) << "print: the print file cannot be read back";
        return false;
    }
    const QByteArray pdf = file.readAll();
    file.close();
    const std::vector<FormField> fields{
        FormField::text("UID", m_env.identity.getDeviceID()),
        FormField::file("myFile", uploadFileName, pdf.toStdString()),
    };
    const NetResult<std::string> answer = m_env.connection.post(Endpoints::printUpload, fields);
    if (!answer.ok())
        qCWarning(lcMenu) << "print: the upload failed";
    else
        qCInfo(lcMenu) << "print: submitted" << pages << "pages";
    return answer.ok();
}

void PopViewController::finishPrinting(bool submitted) {
    if (m_env.alerts) {
        AlertRequest alert;
        alert.title = alertTitle;
        alert.message = submitted ? submittedMessage : networkErrorMessage;
        alert.buttons = {QStringLiteral("OK")};
        m_env.alerts->show(std::move(alert));
    }
    setPrinting(false);
    startIdleTimer();
}

void PopViewController::showCountDown() {
    setCountDownShown(true);
    m_timerFinalIdler = m_env.scheduler.scheduleRepeating(countDownTick, [this] { countDownTicked(); });
}

void PopViewController::countDownTicked() {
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

void PopViewController::setPrinting(bool printing) {
    if (printing == m_printing)
        return;
    m_printing = printing;
    emit printingChanged();
}

void PopViewController::showPage(PageKind kind, QUrl url, QString html) {
    m_pageKind = kind;
    m_pageUrl = std::move(url);
    m_pageHtml = std::move(html);
    ++m_reloadCount;
    emit reloadRequested();
}

} // namespace hallwise

/*
 * Decides what the web views show and runs print jobs for them. Every page change goes through
 * showPage, which stores the kind, URL and HTML, bumps reloadCount and emits reloadRequested for
 * the views to act on. Printing is a round trip: startPrinting emits renderRequested, and the view
 * hands its picture back to pageRendered. printRenderedPage then writes PDF pages into the
 * temporary folder, posts them, deletes the file and ends in finishPrinting, which shows the alert
 * and clears the printing flag. That flag turns away a second job and any renderings that arrive
 * late.
 */
#include "menu/PageViewer.h"

#include "content/ContentStore.h"
#include "content/PdfPageWriter.h"
#include "forms/FormField.h"
#include "foundation/OwnerOnly.h"
#include "menu/MenuLog.h"
#include "menu/PopViewAddress.h"
#include "menu/PrintPageLayout.h"
#include "net/IdentityFields.h"
#include "net/ServerConnection.h"
#include "runtime/Alerts.h"
#include "runtime/Scheduler.h"
#include "settings/ApplicationBundle.h"
#include "settings/ApplicationIdentity.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>

#include <utility>

namespace hallwise {

namespace {

// Shown for every failed job, including one that failed before any upload.
const QString networkErrorMessage = QStringLiteral("There was a network error\n\nPlease try again");
const QString submittedMessage = QStringLiteral("Thank You, Print job submitted");

} // namespace

PageViewer::PageViewer(Environment environment, PrintTarget printTarget, QObject* parent)
    : QObject(parent)
    , m_env(std::move(environment))
    , m_printTarget(std::move(printTarget)) {}

void PageViewer::load(const QString& address, const QString& localFileName) {
    // The setting's text is passed through as is, and PopViewAddress chooses between the cached
    // copy and the address.
    showSource(PopViewAddress::pageSource(m_env.settings.stringForKey(SettingsKeys::useCachedWebPages),
                                          address, localFileName, m_env.webpages));
}

void PageViewer::request(const QString& address) {
    // nullopt in place of the setting and no cached file name, so the address itself is requested.
    showSource(PopViewAddress::pageSource(std::nullopt, address, QString(), m_env.webpages));
}

void PageViewer::showSource(const PopViewAddress::PageSource& source) {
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
}

void PageViewer::reload() {
    // The stored state is passed back unchanged; showPage still bumps reloadCount and emits again.
    showPage(m_pageKind, m_pageUrl, m_pageHtml);
}

void PageViewer::showBlankPage() {
    // The trailing slash makes the base a folder, so the page's relative background image is
    // looked up in the resources folder.
    const QUrl bundleBase = QUrl::fromLocalFile(QDir(m_env.bundle.resourcesPath()).absolutePath() + '/');
    showPage(PageKind::HtmlPage, bundleBase, QString::fromLatin1(blankPageHtml));
}

void PageViewer::setZoomed(bool zoomed) {
    if (zoomed != m_zoomed) {
        m_zoomed = zoomed;
        emit zoomedChanged();
    }
    // Reloads even when the zoom state did not change.
    reload();
}

bool PageViewer::startPrinting() {
    // One job at a time: a call while a job is out changes nothing and returns false.
    if (m_printing)
        return false;
    setPrinting(true);
    emit renderRequested();
    return true;
}

void PageViewer::pageRendered(const QVariant& picture) {
    // A rendering that arrives when no job is out is dropped.
    if (!m_printing)
        return;
    if (!picture.canConvert<Image>()) {
        qCWarning(lcMenu) << "print: the rendered page is no picture";
        finishPrinting(false);
        return;
    }
    printRenderedPage(picture.value<Image>());
}

void PageViewer::printRenderedPage(const Image& picture) {
    // Marks a job as out even when this is called directly without startPrinting, so
    // finishPrinting has a flag to clear.
    setPrinting(true);
    finishPrinting(uploadPrintFile(picture));
}

QSize PageViewer::printGrabSize(const QSizeF& contentsSize, const QSizeF& viewSize) {
    return PrintPageLayout::grabSize(contentsSize, viewSize.toSize());
}

QString PageViewer::printFileName(const QDateTime& localTime) {
    // The hour uses the 12-hour clock, where hours 0 and 12 both give 12 and 13 gives 1; so
    // 13:05:09 gives "010509" after the date and underscore.
    const int hour = localTime.time().hour() % 12;
    return localTime.toString(QStringLiteral("yyMMdd_")) +
           QStringLiteral("%1").arg(hour == 0 ? 12 : hour, 2, 10, QLatin1Char('0')) +
           localTime.toString(QStringLiteral("mmss")) + QStringLiteral(".pdf");
}

bool PageViewer::uploadPrintFile(const Image& picture) {
    // One band per PDF page; an empty list means there is nothing to print.
    const std::vector<QRect> bands = PrintPageLayout::sourceRects(picture.width(), picture.height());
    if (picture.isNull() || bands.empty()) {
        qCWarning(lcMenu) << "print: the page rendered empty; nothing is sent";
        return false;
    }
    const QDir folder(m_env.temporaryFolder);
    // A failure here is only logged; writing into a missing folder then fails, and the job ends as
    // failed.
    if (!OwnerOnly::makeFolder(m_env.temporaryFolder))
        qCWarning(lcMenu) << "print: the temporary folder cannot be made";
    // The name is taken from the scheduler's clock, converted to local time.
    const QString path = folder.filePath(printFileName(m_env.scheduler.currentDateTime().toLocalTime()));
    const bool submitted = writeAndPostPrintFile(path, picture, bands);
    // The file holds a guest's page: it goes once the job is over, sent or not.
    if (QFile::exists(path) && !QFile::remove(path))
        qCWarning(lcMenu) << "print: the print file cannot be removed";
    return submitted;
}

bool PageViewer::writeAndPostPrintFile(const QString& path, const Image& picture,
                                       const std::vector<QRect>& bands) {
    // Every page has the picture's width, with the height that PrintPageLayout::pageHeight derives
    // from that width.
    const QSize pageSize(picture.width(), PrintPageLayout::pageHeight(picture.width()));
    if (!m_env.pdfWriter.writePages(path, picture, bands, pageSize)) {
        qCWarning(lcMenu) << "print: the print file cannot be written";
        return false;
    }
    // The band count is used only in the log line.
    return postPrintFile(path, static_cast<int>(bands.size()));
}

bool PageViewer::postPrintFile(const QString& path, int pages) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcMenu) << "print: the print file cannot be read back";
        return false;
    }
    const QByteArray pdf = file.readAll();
    // Closed before posting, since the contents are already in memory.
    file.close();
    // The device identity field plus the file itself, sent under "myFile" with the name
    // printOut.pdf.
    const std::vector<FormField> fields{
        IdentityFields::device(m_printTarget.endpoint, m_env.identity.getDeviceID()),
        FormField::file("myFile", uploadFileName, pdf.toStdString()),
    };
    const NetResult<std::string> answer = m_env.connection.post(m_printTarget.endpoint, fields);
    if (!answer.ok())
        qCWarning(lcMenu) << "print: the upload failed";
    else
        qCInfo(lcMenu) << "print: submitted" << pages << "pages";
    return answer.ok();
}

void PageViewer::finishPrinting(bool submitted) {
    // Without Alerts, the result is reported only through printFinished.
    if (m_env.alerts) {
        AlertRequest alert;
        alert.title = m_printTarget.alertTitle;
        alert.message = submitted ? submittedMessage : networkErrorMessage;
        alert.buttons = {QStringLiteral("OK")};
        m_env.alerts->show(std::move(alert));
    }
    // Cleared before printFinished, so handlers see printing as false and may start another job.
    setPrinting(false);
    emit printFinished(submitted);
}

void PageViewer::setPrinting(bool printing) {
    // Emits printingChanged only on a real change.
    if (printing == m_printing)
        return;
    m_printing = printing;
    emit printingChanged();
}

void PageViewer::showPage(PageKind kind, QUrl url, QString html) {
    m_pageKind = kind;
    m_pageUrl = std::move(url);
    m_pageHtml = std::move(html);
    // The counter changes on each call, so every request differs from the last even when the page
    // is the same.
    ++m_reloadCount;
    emit reloadRequested();
}

} // namespace hallwise

/*
 * Checks and opens outside addresses through the desktop. Both checking and opening first reject
 * empty addresses and any that OutsideAddress refuses to hand over. canOpenURL() accepts web and
 * mail schemes directly, and asks the xdg-mime program about any other scheme's handler. openURL()
 * passes the address to QDesktopServices and logs when no handler takes it.
 */
#include "QtUrlOpener.h"

#include "menu/OutsideAddress.h"

#include <QDesktopServices>
#include <QLoggingCategory>
#include <QProcess>
#include <QStringList>

namespace hallwise {

namespace {

Q_LOGGING_CATEGORY(lcUrlOpener, "hallwise.platform.urlopener")

// Local content (files, data, scripts) is never handed over, whoever asks.
bool isUsable(const QUrl& url) {
    return !url.isEmpty() && OutsideAddress::mayHandOver(url);
}

bool isAlwaysHandled(const QString& scheme) {
    static const QStringList schemes{"http", "https", "mailto"};
    return schemes.contains(scheme);
}

} // namespace

QtUrlOpener::QtUrlOpener(QString xdgMime, std::chrono::milliseconds timeout)
    : m_xdgMime(std::move(xdgMime))
    , m_timeout(timeout) {}

bool QtUrlOpener::canOpenURL(const QUrl& url) const {
    if (!isUsable(url)) {
        return false;
    }
    // The scheme is lowered because the fixed list and the handler query both use lower-case
    // names.
    const QString scheme = url.scheme().toLower();
    return isAlwaysHandled(scheme) || hasSchemeHandler(scheme);
}

bool QtUrlOpener::openURL(const QUrl& url) {
    if (!isUsable(url)) {
        return false;
    }
    const bool opened = QDesktopServices::openUrl(url);
    if (!opened) {
        qCInfo(lcUrlOpener) << "no handler took an address of scheme" << url.scheme();
    }
    return opened;
}

// The scheme is passed as one argument (no shell); QUrl only accepts letters, digits, "+", "-" and ".".
bool QtUrlOpener::hasSchemeHandler(const QString& scheme) const {
    QProcess query;
    query.setProcessChannelMode(QProcess::SeparateChannels);
    query.start(m_xdgMime, {"query", "default", "x-scheme-handler/" + scheme});
    // Each of up to three waits uses this same limit, so with the default 2000 ms a hung query can
    // block for up to 6 seconds.
    const int timeoutMs = int(m_timeout.count());
    if (!query.waitForStarted(timeoutMs)) {
        qCInfo(lcUrlOpener) << "cannot ask for scheme handlers:" << query.errorString();
        return false;
    }
    if (!query.waitForFinished(timeoutMs)) {
        qCWarning(lcUrlOpener) << "scheme handler query timed out";
        query.kill();
        // After the kill, the process is waited for so that it has ended before `query` is
        // destroyed.
        query.waitForFinished(timeoutMs);
        return false;
    }
    const bool answered = query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0;
    // The query prints the handler's name when one is registered; a failed run or empty output
    // counts as no handler.
    return answered && !query.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace hallwise

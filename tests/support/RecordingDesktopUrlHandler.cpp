/*
 * Registers itself with QDesktopServices for each scheme, naming its open slot, and unregisters
 * those schemes on destruction. URLs of those schemes therefore reach open() and are stored as
 * strings.
 */
#include "RecordingDesktopUrlHandler.h"

#include <QDesktopServices>

namespace hallwise::test {

RecordingDesktopUrlHandler::RecordingDesktopUrlHandler(QStringList schemes)
    : m_schemes(std::move(schemes)) {
    for (const QString& scheme : m_schemes)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

RecordingDesktopUrlHandler::~RecordingDesktopUrlHandler() {
    for (const QString& scheme : m_schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void RecordingDesktopUrlHandler::open(const QUrl& url) {
    m_opened.append(url.toString());
}

} // namespace hallwise::test

/*
 * Records each address asked about or opened, and answers both through one scheme filter.
 */
#include "RecordingUrlOpener.h"

namespace hallwise::test {

bool RecordingUrlOpener::canOpenURL(const QUrl& url) const {
    m_checked.push_back(url);
    return handles(url);
}

bool RecordingUrlOpener::openURL(const QUrl& url) {
    m_opened.push_back(url);
    return handles(url);
}

void RecordingUrlOpener::handleOnly(const QStringList& schemes) {
    // emplace resets to an empty set, so a later call replaces the earlier schemes.
    m_schemes.emplace();
    for (const QString& scheme : schemes) {
        m_schemes->insert(scheme.toLower());
    }
}

bool RecordingUrlOpener::handles(const QUrl& url) const {
    return url.isValid() && (!m_schemes || m_schemes->contains(url.scheme().toLower()));
}

} // namespace hallwise::test

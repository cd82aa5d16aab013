#include "menu/OutsideAddress.h"

#include <QStringList>

namespace hallwise {

QUrl OutsideAddress::parse(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    return text.isEmpty() || !url.isValid() ? QUrl() : url;
}

bool OutsideAddress::opensOutside(const QString& text) {
    const QString lowered = text.toLower();
    const QUrl url = parse(text);
    return hasPrefix(lowered, url, mapServicePrefix) || hasPrefix(lowered, url, remoteDesktopPrefix) ||
           hasPrefix(lowered, url, reservationPrefix);
}

bool OutsideAddress::isWebPage(const QString& text) {
    return hasPrefix(text.toLower(), parse(text), webPrefix);
}

bool OutsideAddress::mayHandOver(const QUrl& url) {
    static const QStringList localSchemes{
        "file", "data",       "javascript",  "vbscript", "about",
        "blob", "filesystem", "view-source", "qrc",      "chrome",
    };
    return url.isValid() && !url.scheme().isEmpty() && !localSchemes.contains(url.scheme().toLower());
}

// The text names the prefix (as a substring of its lower-case form) and the parsed address really starts
// with it: same scheme, and the same host and a path under the prefix's path when the prefix has a host.
bool OutsideAddress::hasPrefix(const QString& lowered, const QUrl& url, const char* prefix) {
    if (!lowered.contains(QLatin1String(prefix)) || url.isEmpty())
        return false;
    const QUrl expected(QString::fromLatin1(prefix));
    if (url.scheme().toLower() != expected.scheme())
        return false;
    if (expected.host().isEmpty())
        return true;
    return url.host() == expected.host() && url.port() == expected.port() &&
           url.path().startsWith(expected.path());
}

} // namespace hallwise

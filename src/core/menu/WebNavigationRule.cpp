/*
 * Decides which navigations the kiosk's web views may take: http and https from anyone, data only
 * when the view asks for it. Each refusal is logged with its scheme and who asked.
 */
#include "menu/WebNavigationRule.h"

#include "menu/MenuLog.h"

namespace hallwise {

bool WebNavigationRule::isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool WebNavigationRule::allows(const QUrl& url, Origin origin) {
    // The scheme is compared lower-cased, so a view's "DATA:" load passes, while a page's data
    // link is always refused.
    const bool ownHtml =
        origin == Origin::View && url.isValid() && url.scheme().toLower() == QLatin1String("data");
    if (isWebAddress(url) || ownHtml)
        return true;
    qCInfo(lcMenu) << "web view: refused a navigation of scheme" << url.scheme()
                   << (origin == Origin::View ? "by the view" : "by the page");
    return false;
}

} // namespace hallwise

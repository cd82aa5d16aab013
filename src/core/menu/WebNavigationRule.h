#pragma once

#include <QUrl>

namespace hallwise {

/// Which navigations the kiosk's web views (the content page viewer and the portal) let through. A page
/// may only go to web addresses; everything else (mail, files, scripts, other applications' schemes) is
/// refused, so that no page can start another program over the kiosk. The views' own loads are the
/// addresses their controllers chose, or the HTML they load, which the engine sees as a data address.
class WebNavigationRule {
public:
    /// Who asked for the navigation.
    enum class Origin {
        /// The view itself: the page or blank page its controller chose.
        View,
        /// The page: a link, a script, a form, a frame, a redirect.
        Page,
    };

    static Origin originOf(bool requestedByView) { return requestedByView ? Origin::View : Origin::Page; }
    /// http and https, whatever the case of the scheme.
    static bool isWebAddress(const QUrl& url);
    /// Web addresses from anyone; data addresses only from the view's own HTML loads. A refusal is logged.
    static bool allows(const QUrl& url, Origin origin);
};

} // namespace hallwise

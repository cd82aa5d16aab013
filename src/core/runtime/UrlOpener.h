#pragma once

#include <QUrl>

namespace hallwise {

/// Hands addresses to the other applications of the device (the desktop's URL handlers).
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    /// Whether some application is registered for the address's scheme.
    virtual bool canOpenURL(const QUrl& url) const = 0;
    /// Hands the address over; false when nothing took it.
    virtual bool openURL(const QUrl& url) = 0;
};

} // namespace hallwise

#pragma once

#include <QString>
#include <QUrl>

namespace hallwise {

/// Addresses the kiosk hands to other applications on purpose: the main screen's menu entries and the
/// portal's bookmarks open the public map service, the remote-desktop client and the reservation
/// application outside the kiosk. Decisions are made on the parsed address, never on a substring alone,
/// and addresses of local content (files, data, scripts) are never handed over.
class OutsideAddress {
public:
    /// Addresses of the public map service start with this scheme and host.
    static constexpr const char* mapServicePrefix = "http://maps.example.com/";
    static constexpr const char* remoteDesktopPrefix = "citrixreceiver://";
    static constexpr const char* reservationPrefix = "reserve://";
    static constexpr const char* webPrefix = "http://";

    /// The address as the device reads it: empty for empty or malformed text.
    static QUrl parse(const QString& text);
    /// True when the lower-case text names the map service, the remote-desktop client or the reservation
    /// application and the parsed address agrees: its scheme (and for the map service its host) is that
    /// application's.
    static bool opensOutside(const QString& text);
    /// True when the lower-case text contains "http://" and the parsed address is a plain http address.
    static bool isWebPage(const QString& text);
    /// False for an address without a scheme and for local content (file, data, javascript and the other
    /// schemes a browser keeps to itself); such addresses never leave the kiosk.
    static bool mayHandOver(const QUrl& url);

private:
    static bool hasPrefix(const QString& lowered, const QUrl& url, const char* prefix);
};

} // namespace hallwise

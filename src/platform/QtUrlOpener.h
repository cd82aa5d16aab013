#pragma once

#include "runtime/UrlOpener.h"

#include <QString>

#include <chrono>

namespace hallwise {

/// Opens addresses with the desktop's URL handlers. Web and mail addresses always have one; for any other
/// scheme the desktop's MIME database is asked whether a handler is registered. Addresses of local content
/// (files, data, scripts) are never opened.
class QtUrlOpener : public UrlOpener {
public:
    static constexpr std::chrono::milliseconds defaultTimeout{2000};

    /// `xdgMime` is the program asked for scheme handlers (found on the PATH when given without a folder).
    explicit QtUrlOpener(QString xdgMime = QStringLiteral("xdg-mime"),
                         std::chrono::milliseconds timeout = defaultTimeout);

    bool canOpenURL(const QUrl& url) const override;
    bool openURL(const QUrl& url) override;

private:
    bool hasSchemeHandler(const QString& scheme) const;

    QString m_xdgMime;
    std::chrono::milliseconds m_timeout;
};

} // namespace hallwise

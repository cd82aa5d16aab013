#pragma once

#include "runtime/UrlOpener.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace hallwise::test {

/// A UrlOpener that records every question and every address handed over. Every valid address counts as
/// handled, unless the test limits the installed applications to some schemes.
class RecordingUrlOpener : public UrlOpener {
public:
    bool canOpenURL(const QUrl& url) const override;
    /// Records the address; true when it is handled.
    bool openURL(const QUrl& url) override;

    /// From now on only these schemes (compared in lower case, without ":") are handled; an empty list
    /// handles nothing.
    void handleOnly(const QStringList& schemes);

    /// The addresses asked about with canOpenURL, in order.
    const std::vector<QUrl>& checked() const { return m_checked; }
    /// The addresses handed over with openURL, in order (also those that nothing took).
    const std::vector<QUrl>& opened() const { return m_opened; }

private:
    bool handles(const QUrl& url) const;

    std::optional<QSet<QString>> m_schemes; // nothing: every scheme
    mutable std::vector<QUrl> m_checked;
    std::vector<QUrl> m_opened;
};

} // namespace hallwise::test

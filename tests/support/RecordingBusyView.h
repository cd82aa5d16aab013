#pragma once

#include "runtime/BusyView.h"

#include <QString>
#include <QStringList>

namespace hallwise::test {

/// A BusyView that records what was shown and hidden.
class RecordingBusyView : public BusyView {
public:
    void show(const QString& message) override;
    void hide() override;

    bool isShown() const { return m_shown; }
    /// The messages of every show(), in order.
    const QStringList& shownMessages() const { return m_messages; }
    int hideCount() const { return m_hides; }

private:
    bool m_shown = false;
    QStringList m_messages;
    int m_hides = 0;
};

} // namespace hallwise::test

#pragma once

#include "staff/StaffAccessView.h"

#include <QStringList>

namespace hallwise::test {

/// A main screen that records each staff access effect as one line, e.g. "showSecretFeature Concierge",
/// "setTopBarText Welcome", "hideHallwiseScreen Welcome to Hallwise".
class RecordingStaffAccessView : public StaffAccessView {
public:
    void showSecretFeature(StaffLevel level) override;
    void hideSecretFeature() override { m_calls << QStringLiteral("hideSecretFeature"); }
    void showHallwiseScreen(const QString& topBarText) override;
    void hideHallwiseScreen(const QString& topBarText) override;
    void setTopBarText(const QString& text) override;
    void closeCurrentFeature() override { m_calls << QStringLiteral("closeCurrentFeature"); }

    const QStringList& calls() const { return m_calls; }
    void clear() { m_calls.clear(); }

private:
    QStringList m_calls;
};

} // namespace hallwise::test

#pragma once

#include "runtime/Alerts.h"

#include <deque>
#include <vector>

namespace hallwise::test {

/// Alerts that records every alert. An alert is answered at once with the next queued button index (and
/// entered text), or stays pending until the test answers it.
class RecordingAlerts : public Alerts {
public:
    void show(AlertRequest alert) override;
    void dismissAll() override { m_pending.clear(); }

    /// The button index (and the text typed into its field) that the next alert shown will be answered
    /// with.
    void queueAnswer(int buttonIndex, const QString& enteredText = {}) {
        m_answers.push_back({buttonIndex, enteredText});
    }
    /// Answers the oldest pending alert; false when none is pending.
    bool answerPending(int buttonIndex, const QString& enteredText = {});

    const std::vector<AlertRequest>& alerts() const { return m_alerts; }
    int pendingCount() const { return int(m_pending.size()); }

private:
    struct Answer {
        int buttonIndex;
        QString enteredText;
    };

    static void answer(const AlertRequest& alert, const Answer& answer);

    std::vector<AlertRequest> m_alerts;
    std::deque<AlertRequest> m_pending;
    std::deque<Answer> m_answers;
};

} // namespace hallwise::test

#include "RecordingAlerts.h"

namespace hallwise::test {

void RecordingAlerts::show(AlertRequest alert) {
    m_alerts.push_back(alert);
    if (m_answers.empty()) {
        m_pending.push_back(std::move(alert));
        return;
    }
    const int buttonIndex = m_answers.front();
    m_answers.pop_front();
    answer(alert, buttonIndex);
}

bool RecordingAlerts::answerPending(int buttonIndex) {
    if (m_pending.empty())
        return false;
    AlertRequest alert = std::move(m_pending.front());
    m_pending.pop_front();
    answer(alert, buttonIndex);
    return true;
}

void RecordingAlerts::answer(const AlertRequest& alert, int buttonIndex) {
    if (alert.onChosen)
        alert.onChosen(buttonIndex);
}

} // namespace hallwise::test

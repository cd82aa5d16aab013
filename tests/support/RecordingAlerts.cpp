/*
 * Records every alert. It then answers the alert at once from a queue of prepared answers, or
 * keeps it pending for answerPending(), oldest first.
 */
#include "RecordingAlerts.h"

namespace hallwise::test {

void RecordingAlerts::show(AlertRequest alert) {
    m_alerts.push_back(alert);
    if (m_answers.empty()) {
        m_pending.push_back(std::move(alert));
        return;
    }
    const Answer next = m_answers.front();
    m_answers.pop_front();
    answer(alert, next);
}

bool RecordingAlerts::answerPending(int buttonIndex, const QString& enteredText) {
    if (m_pending.empty())
        return false;
    AlertRequest alert = std::move(m_pending.front());
    m_pending.pop_front();
    answer(alert, {buttonIndex, enteredText});
    return true;
}

void RecordingAlerts::answer(const AlertRequest& alert, const Answer& answer) {
    // An alert with an entry callback gets both the button and the text; otherwise only the button
    // goes to onChosen. An alert with neither callback is answered silently.
    if (alert.onEntered)
        alert.onEntered(answer.buttonIndex, answer.enteredText);
    else if (alert.onChosen)
        alert.onChosen(answer.buttonIndex);
}

} // namespace hallwise::test

/*
 * Tracks whether the view is shown, every shown message, and how many times it was hidden.
 */
#include "RecordingBusyView.h"

namespace hallwise::test {

void RecordingBusyView::show(const QString& message) {
    m_shown = true;
    m_messages.append(message);
}

void RecordingBusyView::hide() {
    m_shown = false;
    ++m_hides;
}

} // namespace hallwise::test

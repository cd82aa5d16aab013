/*
 * Appends one line per view call: the method's name followed by its argument, with a staff level
 * written out by staffLevelName.
 */
#include "RecordingStaffAccessView.h"

namespace hallwise::test {

void RecordingStaffAccessView::showSecretFeature(StaffLevel level) {
    m_calls << QStringLiteral("showSecretFeature ") + QString::fromLatin1(staffLevelName(level));
}

void RecordingStaffAccessView::showHallwiseScreen(const QString& topBarText) {
    // The text follows a single space, so an empty text leaves a trailing space.
    m_calls << QStringLiteral("showHallwiseScreen ") + topBarText;
}

void RecordingStaffAccessView::hideHallwiseScreen(const QString& topBarText) {
    m_calls << QStringLiteral("hideHallwiseScreen ") + topBarText;
}

void RecordingStaffAccessView::setTopBarText(const QString& text) {
    m_calls << QStringLiteral("setTopBarText ") + text;
}

} // namespace hallwise::test

/*
 * Tracks the last confirmed answer and any run of failed polls. The first failure of a run starts
 * a one-shot timer that marks the list out of date after failingLimit, and any confirmed answer
 * ends the run.
 */
#include "boards/BoardFreshness.h"

#include "runtime/Scheduler.h"

#include <QDateTime>

namespace hallwise {

BoardFreshness::BoardFreshness(Scheduler& scheduler, QObject* parent)
    : QObject(parent)
    , m_scheduler(scheduler) {}

BoardFreshness::~BoardFreshness() = default;

void BoardFreshness::answered(bool confirmed) {
    if (confirmed) {
        m_confirmed = m_scheduler.now();
        m_failingSince.reset();
        m_failingTimer.reset();
        m_outOfDate = false;
        emit changed();
        return;
    }
    // Later failures in the same run neither restart the timer nor move its start: with a
    // 15-second limit, failures at 0 s, 5 s and 10 s mark the list out of date at 15 s.
    if (m_failingSince)
        return;
    m_failingSince = m_scheduler.now();
    m_failingTimer = m_scheduler.scheduleOnce(failingLimit, [this] {
        m_outOfDate = true;
        emit changed();
    });
}

QString BoardFreshness::confirmedText() const {
    return m_confirmed ? QStringLiteral("Updated %1").arg(clockText(*m_confirmed)) : QString();
}

QString BoardFreshness::outOfDateText() const {
    if (!m_outOfDate)
        return {};
    // The time shown is the last confirmation, else the run's first failure, else now.
    const TimePoint since = m_confirmed.value_or(m_failingSince.value_or(m_scheduler.now()));
    return QStringLiteral("No connection since %1 \u2014 showing the last list").arg(clockText(since));
}

QString BoardFreshness::clockText(TimePoint time) const {
    return QDateTime::fromMSecsSinceEpoch(time.time_since_epoch().count())
        .toLocalTime()
        .toString(QStringLiteral("HH:mm"));
}

} // namespace hallwise

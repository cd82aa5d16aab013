#pragma once

#include "runtime/Timer.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

namespace hallwise {

class Scheduler;

/// How current a board's list is: when an answer last confirmed it, and whether its polls have failed for
/// long enough that staff must be told the list they see may be out of date. The list itself stays.
class BoardFreshness : public QObject {
    Q_OBJECT
    /// "Updated 12:04": the time of the last answer; empty before the first.
    Q_PROPERTY(QString confirmedText READ confirmedText NOTIFY changed)
    Q_PROPERTY(bool outOfDate READ outOfDate NOTIFY changed)
    /// "No connection since 12:04 — showing the last list" while out of date; empty otherwise.
    Q_PROPERTY(QString outOfDateText READ outOfDateText NOTIFY changed)

public:
    /// How long polls must have failed before the list is called out of date.
    static constexpr std::chrono::seconds failingLimit{15};

    explicit BoardFreshness(Scheduler& scheduler, QObject* parent = nullptr);
    ~BoardFreshness() override;

    /// A poll ended: with a list (`confirmed`), or failed or answered with no list.
    void answered(bool confirmed);

    QString confirmedText() const;
    bool outOfDate() const { return m_outOfDate; }
    QString outOfDateText() const;

signals:
    void changed();

private:
    using TimePoint = std::chrono::sys_time<std::chrono::milliseconds>;

    QString clockText(TimePoint time) const;

    Scheduler& m_scheduler;
    std::optional<TimePoint> m_confirmed;
    std::optional<TimePoint> m_failingSince;
    std::unique_ptr<Timer> m_failingTimer;
    bool m_outOfDate = false;
};

} // namespace hallwise

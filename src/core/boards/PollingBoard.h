#pragma once

#include "boards/BoardDescriptor.h"
#include "boards/BoardFreshness.h"
#include "boards/BoardListWriter.h"
#include "boards/BoardRecord.h"
#include "boards/RecordListModel.h"
#include "boards/RowPresenter.h"
#include "foundation/Value.h"
#include "runtime/Lifetime.h"
#include "runtime/Timer.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace hallwise {

class Dispatcher;
class Scheduler;
class SettingsStore;

/// The engine of a status board, the same for every board: the full list (stored under the board's key
/// after every answer that changed it, and shown at once on the next opening), the displayed list (the full
/// list filtered by the search text) in a RecordListModel, and the polls. One poll is out at most: the
/// one-shot poll timer is armed only after an answer has been processed, and a poll asked for while one is
/// out follows its answer. An answer that is no list changes nothing; a bad record in a list is skipped. The
/// descriptor says what differs from board to board; how a poll is sent is the board's own (`Fetch`).
class PollingBoard {
public:
    /// A poll's outcome: the answer's list of records, or nothing when the poll failed or its answer was
    /// no list.
    using Deliver = std::function<void(std::optional<Array> records)>;
    /// Sends one poll. `since` is the incremental value (empty for boards that always ask for everything).
    /// The outcome goes to `deliver`, at once or later on the main thread; once the board has stopped it
    /// is dropped.
    using Fetch = std::function<void(const QString& since, Deliver deliver)>;

    /// The full list is written on a background queue of the dispatcher (`BoardListWriter`).
    PollingBoard(BoardDescriptor descriptor, SettingsStore& settings, Scheduler& scheduler,
                 Dispatcher& dispatcher, RowPresenter presenter, Fetch fetch);
    ~PollingBoard();
    PollingBoard(const PollingBoard&) = delete;
    PollingBoard& operator=(const PollingBoard&) = delete;

    const BoardDescriptor& descriptor() const { return m_descriptor; }
    /// The displayed list.
    RecordListModel& model() { return *m_model; }
    /// When the list was last confirmed by an answer, and whether the polls have been failing.
    BoardFreshness& freshness() { return *m_freshness; }

    /// Shows the stored list (trimmed) when there is one.
    void showStored();
    /// Polls now: a waiting poll timer is cancelled; when a poll is out, another follows its answer.
    void pollNow();
    /// The detail screen opened or closed: the poll timer stops and resumes as the descriptor says.
    void detailOpened();
    void detailClosed();
    /// The board closes: timers stop, answers still to come are dropped, and nothing polls again until
    /// resume().
    void stop();
    /// A board kept after it closed opens again: it may poll again.
    void resume() { m_stopped = false; }

    /// Blocks until the full list of the last answer is stored.
    void flushStore() { m_listWriter.flush(); }

    /// Filters the displayed list: records whose search fields contain the text, ignoring case and
    /// diacritics; an empty text shows every record.
    void setSearchText(const QString& text);
    const QString& searchText() const { return m_searchText; }

    /// The full list in order.
    const std::vector<BoardRecord>& records() const { return m_records; }
    /// The full list as it is stored.
    Array fullList() const;
    /// The record of a row of the displayed list; nullptr for a row that does not exist.
    const Value* displayedRecord(int row) const { return m_model->recordAt(row); }

    bool isPollOut() const { return m_pollOut; }
    /// Whether a poll is waiting on the poll timer or on the refresh after a detail.
    bool isPollWaiting() const;

    /// The value an incremental poll sends: the newest change time held (as its text), or for an empty
    /// list the look-back time (seconds since 1970); empty for boards without incremental polls.
    QString sinceValue();
    /// The age limit's cut-off in seconds since 1970: now to the minute, less the limit's hours (the
    /// default hours are stored as `DelayedDisplay` when it is absent).
    std::int64_t ageCutoff();

private:
    void receive(std::optional<Array> answer);
    std::vector<BoardRecord> recordsOf(Array answer);
    std::optional<BoardRecord> recordOf(Value value) const;
    std::int64_t changeTimeOf(const Value& value) const;
    std::int64_t lookBackTime();
    void trimHeld();
    std::vector<BoardRecord> combined(std::vector<BoardRecord> received) const;
    void trim(std::vector<BoardRecord>& records);
    void armPollTimer(std::chrono::milliseconds delay);
    void showDisplayed();

    BoardDescriptor m_descriptor;
    SettingsStore& m_settings;
    Scheduler& m_scheduler;
    BoardListWriter m_listWriter;
    Fetch m_fetch;
    std::unique_ptr<RecordListModel> m_model;
    std::unique_ptr<BoardFreshness> m_freshness;
    std::vector<BoardRecord> m_records;
    // The newest change time of a record an answer held that could not be shown.
    std::int64_t m_skippedChange = 0;
    QString m_searchText;
    QString m_foldedSearch;
    std::unique_ptr<Timer> m_pollTimer;
    std::unique_ptr<Timer> m_refreshTimer;
    bool m_pollOut = false;
    bool m_pollAgain = false;
    bool m_detailOpen = false;
    bool m_stopped = false;
    Lifetime m_lifetime;
};

} // namespace hallwise

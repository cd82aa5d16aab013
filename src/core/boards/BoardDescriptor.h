#pragma once

#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

namespace hallwise {

/// What sets one status board apart from the others: how often it polls, how its records are matched,
/// combined, trimmed and stored, what its search looks at, and what happens while its detail is open.
/// The board engine (PollingBoard) does the rest the same way for every board.
struct BoardDescriptor {
    /// How an answer's records become the board's list.
    enum class Update {
        /// The new records replace those of the same identity and join the rest; newest first.
        Merge,
        /// The new records are the list; highest identity first.
        Replace,
    };

    /// What a poll's timer does while the board's detail is open.
    enum class WhileDetailOpen {
        /// The poll timer stops; closing the detail arms it again (after `refreshAfterDetail`, else after
        /// the interval).
        StopPolling,
        /// Polling goes on; closing the detail arms one more poll after `refreshAfterDetail` (if given),
        /// unless such a poll is already waiting.
        KeepPolling,
    };

    /// Records older than a number of hours are dropped.
    struct AgeLimit {
        /// The record's time (seconds since 1970) compared with the cut-off.
        std::string_view timeKey;
        /// The hours used when `DelayedDisplay` is absent, stored there as text in that case.
        int defaultHours = 72;
        /// False: the board always keeps `defaultHours`, whatever `DelayedDisplay` says.
        bool followsSetting = true;
    };

    /// Incremental polls ask only for the records changed since the newest change the board holds.
    struct Incremental {
        /// The request field that carries it ("B888", "updateTime", "UpdateTime").
        std::string_view field;
        /// The record's change time (seconds since 1970).
        std::string_view changeKey;
        /// How far back an empty board asks; none: from the age limit's cut-off.
        std::optional<std::chrono::seconds> emptyListLookBack;
    };

    /// A key, or a path of keys into nested dictionaries ({"Reservation", "Name"}).
    using KeyPath = std::vector<std::string_view>;

    /// For the log.
    std::string_view name;
    /// The one-shot poll timer, armed after every processed answer.
    std::chrono::milliseconds interval{5000};
    /// False for a second list that another board polls right after its own (pollNow): it arms no poll
    /// timer of its own, so the two lists never poll apart.
    bool ownPollTimer = true;
    /// The record's identity: its integer value matches and orders the records.
    std::string_view identityKey;
    Update update = Update::Merge;
    std::optional<AgeLimit> ageLimit;
    /// At most this many records are kept (the newest).
    std::optional<int> cap;
    std::optional<Incremental> incremental;
    /// The settings key the full list is stored under.
    std::string_view storedKey;
    /// The fields a search text is looked for in (contains, ignoring case and diacritics); none: the board
    /// has no search.
    std::vector<KeyPath> searchFields;
    WhileDetailOpen whileDetailOpen = WhileDetailOpen::StopPolling;
    /// When the board polls after its detail closes.
    std::optional<std::chrono::milliseconds> refreshAfterDetail;
};

} // namespace hallwise

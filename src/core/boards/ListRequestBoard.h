#pragma once

#include "boards/BoardDescriptor.h"
#include "boards/PollingBoard.h"
#include "boards/RowPresenter.h"
#include "forms/FormField.h"
#include "foundation/Value.h"
#include "net/Endpoint.h"
#include "net/NetResult.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hallwise {

struct ScreenContext;
class ScreenRequests;
class SettingsStore;

/// A board list whose polls post its list request in the background and whose JSON answer's elements
/// become records of the list's own keys (texts). A list with nothing stored asks for everything first (or,
/// when its kind says so, for the changes since its look-back), then only for what changed since its newest
/// change.
class ListRequestBoard {
public:
    /// A record key and the answer key it is read from. A null value becomes `defaultText`; so does a missing
    /// one, unless the key is left out of the record then.
    struct Key {
        std::string_view name;
        std::string_view answerKey;
        std::string_view defaultText = {};
        bool omittedWhenMissing = false;
    };
    /// What one list request asks for.
    struct Query {
        /// The incremental value; nothing for the whole list.
        std::optional<std::string> since;
        /// Whether the board holds no record.
        bool listEmpty = true;
        /// The first poll after the board found nothing stored.
        bool firstFill = false;
        /// The device identifier under the name the list's endpoint gives it: every list request carries it.
        FormField device;
    };
    /// The request's fields, in order.
    using Fields = std::function<std::vector<FormField>(const SettingsStore& settings, const Query& query)>;
    struct Kind {
        BoardDescriptor descriptor;
        const Endpoint& endpoint;
        std::vector<Key> keys;
        Fields fields;
        /// False: a board with nothing stored asks for the changes since its look-back rather than for the
        /// whole list.
        bool firstFillAsksForAll = true;
        /// Finishes each record made from the answer (optional).
        std::function<void(Dictionary& record)> completeRecord = {};
        /// Sees the records of every answer that is a list, before they are merged (optional).
        std::function<void(const Array& records)> received = {};
    };

    /// The record of an answer's element; an element that is no dictionary is kept as it is, so that the
    /// board refuses the answer.
    static Value recordOf(Value element, const std::vector<Key>& keys);

    /// `answered` (optional) runs after each processed answer of this list (and after a failed poll).
    ListRequestBoard(Kind kind, ScreenContext& context, ScreenRequests& requests, RowPresenter presenter,
                     std::function<void()> answered = {});

    PollingBoard& board() { return m_board; }
    const PollingBoard& board() const { return m_board; }
    /// Shows the stored list; with none stored the next poll asks for the whole list.
    void showStored();

private:
    void fetch(const QString& since, PollingBoard::Deliver deliver);
    std::optional<Array> recordsOf(const NetResult<std::string>& answer) const;

    ScreenContext& m_context;
    ScreenRequests& m_requests;
    const Endpoint& m_endpoint;
    std::vector<Key> m_keys;
    Fields m_fields;
    bool m_firstFillAsksForAll;
    std::function<void(Dictionary& record)> m_completeRecord;
    std::function<void(const Array& records)> m_received;
    std::function<void()> m_answered;
    PollingBoard m_board;
    bool m_firstFill = false;
};

} // namespace hallwise

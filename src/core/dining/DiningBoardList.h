#pragma once

#include "boards/BoardDescriptor.h"
#include "boards/PollingBoard.h"
#include "boards/RowPresenter.h"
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

/// One of the dining board's two lists, the orders or their items: a PollingBoard whose polls post the
/// list request and whose answer's elements become records of the list's own keys (texts; a missing or
/// null value becomes the key's default). A list with nothing stored asks for everything first, then only
/// for what changed since its newest change.
class DiningBoardList {
public:
    /// A record key, the answer key it is read from, and its default.
    struct Key {
        std::string_view name;
        std::string_view answerKey;
        std::string_view defaultText = {};
    };
    struct Kind {
        BoardDescriptor descriptor;
        const Endpoint& endpoint;
        std::vector<Key> keys;
    };
    /// The orders (`DiningStatus`, identity `Datetime`, polled every 5 s).
    static Kind orders();
    /// The order items (`DiningStatusDetail`, identity `itemID`), polled right after the orders.
    static Kind items();
    /// The record of an answer's element; an element that is no dictionary is kept as it is, so that the
    /// board refuses the answer.
    static Value recordOf(Value element, const std::vector<Key>& keys);

    /// `answered` runs after each processed answer of this list (and after a failed poll).
    DiningBoardList(Kind kind, ScreenContext& context, ScreenRequests& requests, RowPresenter presenter,
                    std::function<void()> answered);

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
    std::function<void()> m_answered;
    PollingBoard m_board;
    bool m_askForAll = false;
};

} // namespace hallwise

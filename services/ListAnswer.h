#pragma once

#include "PageAnswer.h"
#include "foundation/Value.h"
#include "net/AnswerLimits.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hallwise::services {

/// A list answer (a JSON array of records) that stays within a byte budget below the largest list a kiosk's
/// board reads. Records are offered oldest first, in the order the list's stamp advances; once one does not
/// fit, the list is full and the rest wait for the next poll, which asks from the newest stamp the board
/// holds. So that a list asked for "after" a stamp loses nothing, the records that share the stamp of the
/// first one left out are left out too (unless they are all the answer holds). A record that alone is over
/// the budget, or that cannot be written as JSON, could never be sent: it is skipped with a log line.
class ListAnswer {
public:
    static constexpr std::size_t largestAnswer = AnswerLimits::boardList - AnswerLimits::boardList / 8;

    explicit ListAnswer(std::string_view listName, std::size_t budget = largestAnswer);

    /// The answer of a list of records: chosen oldest first by `stampOf(record)` within the budget, answered
    /// in the order `records` has (a list's own order, such as newest first by creation).
    template <typename Record, typename StampOf, typename RecordOf>
    static PageAnswer inListOrder(std::string_view listName, const std::vector<Record>& records,
                                  StampOf stampOf, RecordOf recordOf) {
        std::vector<std::size_t> byStamp(records.size());
        std::iota(byStamp.begin(), byStamp.end(), std::size_t{0});
        std::stable_sort(byStamp.begin(), byStamp.end(), [&](std::size_t a, std::size_t b) {
            return stampOf(records[a]) < stampOf(records[b]);
        });
        ListAnswer answer(listName);
        for (const std::size_t index : byStamp) {
            answer.add(recordOf(records[index]), stampOf(records[index]), -static_cast<std::int64_t>(index));
        }
        return answer.newestFirst();
    }

    /// Takes the record unless the list is full. `stamp` is the record's place in the list's stamp order,
    /// `order` its place in the answer (see newestFirst()).
    void add(const Value& record, std::int64_t stamp, std::int64_t order = 0);
    bool isFull() const { return m_cutStamp.has_value(); }

    /// The records in the order they were added.
    PageAnswer inAddedOrder() const;
    /// The records by `order`, highest first (records of equal `order` as added).
    PageAnswer newestFirst() const;

private:
    struct Piece {
        std::string json;
        std::int64_t stamp = 0;
        std::int64_t order = 0;
    };
    std::vector<const Piece*> sent() const;
    static PageAnswer answerOf(const std::vector<const Piece*>& pieces);

    std::string m_listName;
    std::size_t m_budget;
    std::size_t m_size = 2; // the brackets
    std::vector<Piece> m_pieces;
    std::optional<std::int64_t> m_cutStamp;
};

} // namespace hallwise::services

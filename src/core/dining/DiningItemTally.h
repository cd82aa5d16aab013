#pragma once

#include "boards/BoardRecord.h"

#include <QString>

#include <string>
#include <unordered_map>
#include <vector>

namespace hallwise {

/// How many items each order has and how many of them are ticked (every status but 4), counted over the
/// board's item list by `orderID`.
class DiningItemTally {
public:
    /// An item whose status is this one is not ticked.
    static constexpr int untickedStatus = 4;

    struct Counts {
        int items = 0;
        int ticked = 0;
        bool operator==(const Counts&) const = default;
    };

    /// Counts the items anew; false when every order's counts stayed the same.
    bool recount(const std::vector<BoardRecord>& items);
    Counts countsOf(const QString& orderID) const;

private:
    // By the order's number as UTF-8, as the items hold it: no text conversion per item.
    std::unordered_map<std::string, Counts> m_counts;
};

} // namespace hallwise

/*
 * Counts, per order number, the board's items and those whose status is not the unticked one, for
 * the rows to read by order. recount builds a fresh map and keeps it only when it differs, so
 * callers can skip redrawing.
 */
#include "dining/DiningItemTally.h"

#include "foundation/TextConversion.h"

namespace hallwise {

bool DiningItemTally::recount(const std::vector<BoardRecord>& items) {
    std::unordered_map<std::string, Counts> counts;
    counts.reserve(m_counts.size());
    for (const BoardRecord& item : items) {
        const Value& record = *item.value;
        Counts& order = counts[record["orderID"].description().value_or(std::string())];
        ++order.items;
        if (TextConversion::integerOf(record["status"]) != untickedStatus)
            ++order.ticked;
    }
    // Comparing the whole map is what tells the caller whether any order's counts changed since
    // the last poll.
    if (counts == m_counts)
        return false;
    m_counts = std::move(counts);
    return true;
}

DiningItemTally::Counts DiningItemTally::countsOf(const QString& orderID) const {
    const auto found = m_counts.find(orderID.toStdString());
    return found == m_counts.end() ? Counts() : found->second;
}

} // namespace hallwise

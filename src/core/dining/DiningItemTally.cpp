#include "dining/DiningItemTally.h"

#include "foundation/TextConversion.h"

namespace hallwise {

bool DiningItemTally::recount(const std::vector<BoardRecord>& items) {
    QHash<QString, Counts> counts;
    for (const BoardRecord& item : items) {
        Counts& order = counts[TextConversion::displayText(*item.value, "orderID")];
        ++order.items;
        if (TextConversion::integerOf((*item.value)["status"]) != untickedStatus)
            ++order.ticked;
    }
    if (counts == m_counts)
        return false;
    m_counts = std::move(counts);
    return true;
}

} // namespace hallwise

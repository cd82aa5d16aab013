/*
 * Prepares a departure list for search-as-you-type. The constructor sorts the records once and
 * folds each last name and room number once; matches() then only scans the folded keys for the
 * typed prefix and returns row indices that hold the search alive through shared_from_this.
 */
#include "frontdesk/DepartureSearch.h"

#include "foundation/TextConversion.h"
#include "frontdesk/DepartureRecords.h"

#include <algorithm>

namespace hallwise {

namespace {

QString folded(const Value& record, std::string_view key) {
    return TextConversion::searchFolded(QString::fromStdString(DepartureRecords::text(record, key)));
}

} // namespace

const Value& DepartureMatches::at(std::size_t index) const {
    return source->record(rows.at(index));
}

std::shared_ptr<const DepartureSearch> DepartureSearch::over(Array records) {
    // Uses new instead of make_shared because the constructor is private.
    return std::shared_ptr<const DepartureSearch>(new DepartureSearch(std::move(records)));
}

DepartureSearch::DepartureSearch(Array records) {
    // The sort is stable, so records with equal room and reservation numbers keep their incoming
    // order; rooms compare as text, so "10021" sorts before "512".
    std::stable_sort(records.begin(), records.end(), [](const Value& a, const Value& b) {
        const auto& roomA = DepartureRecords::text(a, DepartureRecords::RoomNumber);
        const auto& roomB = DepartureRecords::text(b, DepartureRecords::RoomNumber);
        if (roomA != roomB)
            return roomA < roomB;
        return DepartureRecords::text(a, DepartureRecords::ReservtionNumber) <
               DepartureRecords::text(b, DepartureRecords::ReservtionNumber);
    });
    m_entries.reserve(records.size());
    for (Value& record : records) {
        Entry entry{std::move(record), {}, {}};
        entry.lastName = folded(entry.record, DepartureRecords::LastName);
        entry.roomNumber = folded(entry.record, DepartureRecords::RoomNumber);
        m_entries.push_back(std::move(entry));
    }
}

DepartureMatches DepartureSearch::matches(const QString& typed) const {
    const QString prefix = TextConversion::searchFolded(typed);
    // shared_from_this works here because over() creates every instance inside a shared_ptr.
    DepartureMatches found{shared_from_this(), {}};
    for (std::size_t row = 0; row < m_entries.size(); ++row) {
        const Entry& entry = m_entries[row];
        // An empty folded prefix matches every entry.
        if (entry.lastName.startsWith(prefix) || entry.roomNumber.startsWith(prefix))
            found.rows.push_back(std::uint32_t(row));
    }
    return found;
}

} // namespace hallwise

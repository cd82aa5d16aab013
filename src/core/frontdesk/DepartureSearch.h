#pragma once

#include "foundation/Value.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace hallwise {

class DepartureSearch;

/// The results of one search: rows of the search's records, in the order they show.
struct DepartureMatches {
    std::shared_ptr<const DepartureSearch> source;
    std::vector<std::uint32_t> rows;

    std::size_t size() const { return rows.size(); }
    bool empty() const { return rows.empty(); }
    const Value& at(std::size_t index) const;
};

/// A list of departures as the search-as-you-type reads it: the records in the order results show (room
/// number, then reservation number, as text), each guest's last name and room number case-folded and
/// stripped of diacritics once, so that a keystroke only compares prefixes.
class DepartureSearch : public std::enable_shared_from_this<DepartureSearch> {
public:
    /// Made once per list; shared with the results that point into it.
    static std::shared_ptr<const DepartureSearch> over(Array records);

    DepartureSearch(const DepartureSearch&) = delete;
    DepartureSearch& operator=(const DepartureSearch&) = delete;

    /// The records whose last name or room number starts with the typed text, ignoring case and
    /// diacritics; every record for an empty text.
    DepartureMatches matches(const QString& typed) const;

    std::size_t size() const { return m_entries.size(); }
    /// The record in result order.
    const Value& record(std::size_t row) const { return m_entries[row].record; }

private:
    struct Entry {
        Value record;
        QString lastName;
        QString roomNumber;
    };

    explicit DepartureSearch(Array records);

    std::vector<Entry> m_entries;
};

} // namespace hallwise

#pragma once

#include "json/JsonError.h"

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace hallwise {

/// The error records of one JSON conversion, oldest first, with observers told of every change.
/// An empty trace stands for "no error recorded".
class JsonErrorTrace {
public:
    using Observer = std::function<void(const std::vector<JsonError>& trace)>;
    using ObserverId = std::size_t;

    JsonErrorTrace() = default;
    JsonErrorTrace(const JsonErrorTrace&) = delete;
    JsonErrorTrace& operator=(const JsonErrorTrace&) = delete;
    JsonErrorTrace(JsonErrorTrace&&) = default;
    JsonErrorTrace& operator=(JsonErrorTrace&&) = default;

    const std::vector<JsonError>& records() const { return m_records; }
    bool empty() const { return m_records.empty(); }
    /// The newest record, or nullptr.
    const JsonError* last() const { return m_records.empty() ? nullptr : &m_records.back(); }

    /// Drops every record; observers hear of it only when there was something to drop.
    void clear();
    /// Appends a record whose underlying error is the current newest record.
    void add(JsonErrorCode code, std::string description);
    /// Replaces the records with a copy of another trace's.
    void assign(const std::vector<JsonError>& records);

    ObserverId addObserver(Observer observer);
    void removeObserver(ObserverId id);

    /// Records as a parenthesised list, one per line, for diagnostics.
    static std::string describe(const std::vector<JsonError>& records);

private:
    void notify() const;

    std::vector<JsonError> m_records;
    std::vector<std::pair<ObserverId, Observer>> m_observers;
    ObserverId m_nextObserverId = 1;
};

} // namespace hallwise

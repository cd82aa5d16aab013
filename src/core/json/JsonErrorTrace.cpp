/*
 * Keeps the JSON error records of one conversion in order and passes the whole list to every
 * observer on each change. add links each new record to a copy of the previous newest one.
 * describe formats any list of records for logs.
 */
#include "json/JsonErrorTrace.h"

#include <algorithm>
#include <memory>

namespace hallwise {

void JsonErrorTrace::clear() {
    if (m_records.empty())
        return;
    m_records.clear();
    notify();
}

void JsonErrorTrace::add(JsonErrorCode code, std::string description) {
    std::shared_ptr<const JsonError> underlying;
    if (!m_records.empty())
        underlying = std::make_shared<const JsonError>(m_records.back());
    m_records.emplace_back(code, std::move(description), std::move(underlying));
    notify();
}

void JsonErrorTrace::assign(const std::vector<JsonError>& records) {
    m_records = records;
    // Unlike clear, this notifies even when the new records equal the old ones.
    notify();
}

JsonErrorTrace::ObserverId JsonErrorTrace::addObserver(Observer observer) {
    // Ids start at 1 and only grow, so a removed id is not handed out again.
    ObserverId id = m_nextObserverId++;
    m_observers.emplace_back(id, std::move(observer));
    return id;
}

void JsonErrorTrace::removeObserver(ObserverId id) {
    std::erase_if(m_observers, [id](const auto& entry) { return entry.first == id; });
}

std::string JsonErrorTrace::describe(const std::vector<JsonError>& records) {
    std::string text = "(";
    for (std::size_t i = 0; i < records.size(); ++i)
        text += (i == 0 ? "\n    " : ",\n    ") + records[i].toString();
    // An empty list gives "()"; otherwise each record sits on its own indented line, with the
    // closing parenthesis on a line of its own.
    text += records.empty() ? ")" : "\n)";
    return text;
}

void JsonErrorTrace::notify() const {
    // A copy, so that an observer may remove itself or others while being told.
    const auto observers = m_observers;
    for (const auto& entry : observers)
        entry.second(m_records);
}

} // namespace hallwise

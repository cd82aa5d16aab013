/*
 * Builds a JSON array answer within a byte budget. add serialises each record and counts the
 * running size, brackets and commas included. sent drops the records tied with the first one
 * refused, and answerOf joins the rest.
 */
#include "ListAnswer.h"

#include "ServicesLog.h"
#include "json/JsonConvenience.h"

#include <algorithm>

namespace hallwise::services {

ListAnswer::ListAnswer(std::string_view listName, std::size_t budget)
    : m_listName(listName)
    , m_budget(budget) {}

void ListAnswer::add(const Value& record, std::int64_t stamp, std::int64_t order) {
    if (isFull()) {
        return;
    }
    auto json = JSONRepresentation(record);
    if (!json) {
        qCWarning(lcServicesPages, "%s: skipped a record that cannot be written as JSON (stamp %lld)",
                  m_listName.c_str(), static_cast<long long>(stamp));
        return;
    }
    const std::size_t separator = m_pieces.empty() ? 0 : 1;
    // A record too large even alone inside the brackets is skipped without marking the list full,
    // so later records can still be taken.
    if (2 + json->size() > m_budget) {
        qCWarning(lcServicesPages, "%s: skipped a record of %zu bytes, above the answer's %zu (stamp %lld)",
                  m_listName.c_str(), json->size(), m_budget, static_cast<long long>(stamp));
        return;
    }
    // Example: with a budget of 100, two 40-byte records reach 2+40+1+40=83; a third of 20 would
    // need 104, so its stamp becomes the cut and the list is full.
    if (m_size + separator + json->size() > m_budget) {
        m_cutStamp = stamp;
        return;
    }
    m_size += separator + json->size();
    m_pieces.push_back(Piece{std::move(*json), stamp, order});
}

// The pieces the answer carries: without those that share the stamp of the first record left out, unless
// that would leave nothing.
std::vector<const ListAnswer::Piece*> ListAnswer::sent() const {
    std::vector<const Piece*> pieces;
    for (const Piece& piece : m_pieces) {
        if (!m_cutStamp || piece.stamp != *m_cutStamp) {
            pieces.push_back(&piece);
        }
    }
    // If every kept record shares the cut stamp, all of them are sent instead of an empty list.
    if (pieces.empty()) {
        for (const Piece& piece : m_pieces) {
            pieces.push_back(&piece);
        }
    }
    return pieces;
}

PageAnswer ListAnswer::inAddedOrder() const {
    return answerOf(sent());
}

PageAnswer ListAnswer::newestFirst() const {
    std::vector<const Piece*> pieces = sent();
    // Sorts highest order first; inListOrder passes -index, which puts records back in their
    // original list order.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const Piece* a, const Piece* b) { return a->order > b->order; });
    return answerOf(pieces);
}

PageAnswer ListAnswer::answerOf(const std::vector<const Piece*>& pieces) {
    std::string body = "[";
    for (const Piece* piece : pieces) {
        body += (body.size() > 1 ? "," : "") + piece->json;
    }
    body += "]";
    return PageAnswer::text(std::move(body), "application/json; charset=UTF-8");
}

} // namespace hallwise::services

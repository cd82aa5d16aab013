#include "boards/RecordListModel.h"

#include <QHash>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace hallwise {

namespace {

using Positions = QHash<std::int64_t, qsizetype>;

// Each record's position by identity; false when an identity repeats.
bool indexByIdentity(const std::vector<BoardRecord>& records, Positions& positions) {
    positions.reserve(qsizetype(records.size()));
    for (qsizetype i = 0; i < qsizetype(records.size()); ++i) {
        const qsizetype before = positions.size();
        positions.emplace(records[std::size_t(i)].identity, i);
        if (positions.size() == before)
            return false;
    }
    return true;
}

bool contentChanged(const BoardRecord& shown, const BoardRecord& next) {
    if (shown.value == next.value)
        return false;
    return !shown.value || !next.value || !(*shown.value == *next.value);
}

} // namespace

/// How a new list differs from the rows: the runs of rows to remove, which records of the new list are new,
/// and how many steps (removal runs, insertion runs, moves) that takes at most.
struct RecordListModel::Plan {
    std::vector<std::pair<qsizetype, qsizetype>> removals; // first and last row of each run
    std::vector<bool> isNew;
    int steps = 0;

    void remove(qsizetype row) {
        if (!removals.empty() && removals.back().second == row - 1) {
            removals.back().second = row;
        } else {
            removals.emplace_back(row, row);
            ++steps;
        }
    }
    void insert(std::size_t at) {
        isNew[at] = true;
        if (at == 0 || !isNew[at - 1])
            ++steps;
    }
};

RecordListModel::RecordListModel(RowPresenter presenter, QObject* parent)
    : QAbstractListModel(parent)
    , m_presenter(std::move(presenter)) {}

int RecordListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const {
    const Value* record = index.isValid() ? recordAt(index.row()) : nullptr;
    const int roleIndex = role - firstRole;
    if (!record || roleIndex < 0 || roleIndex >= m_presenter.roleNames.size())
        return {};
    return m_presenter.present(*record, roleIndex);
}

QHash<int, QByteArray> RecordListModel::roleNames() const {
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_presenter.roleNames.size(); ++i)
        names.insert(firstRole + i, m_presenter.roleNames[i]);
    return names;
}

const Value* RecordListModel::recordAt(int row) const {
    if (row < 0 || row >= count())
        return nullptr;
    return m_rows[std::size_t(row)].value.get();
}

int RecordListModel::roleOf(const QByteArray& name) const {
    const qsizetype at = m_presenter.roleNames.indexOf(name);
    return at < 0 ? -1 : firstRole + int(at);
}

void RecordListModel::presentAgain(const QList<QByteArray>& roleNames) {
    if (m_rows.empty())
        return;
    QList<int> roles;
    for (const QByteArray& name : roleNames)
        roles.append(roleOf(name));
    emit dataChanged(index(0), index(int(m_rows.size()) - 1), roles);
}

void RecordListModel::setRecords(std::vector<BoardRecord> records) {
    const int countBefore = count();
    std::optional<Plan> plan = planBySubsequence(records);
    if (!plan)
        plan = planByIdentity(records);
    if (plan && plan->steps <= maxStepsBeforeReset) {
        removeRows(*plan);
        placeRows(records, *plan);
    } else {
        reset(std::move(records));
    }
    if (count() != countBefore)
        emit countChanged();
}

// When one list is the other with records left out (a search typed on or cleared, a list that only grew or
// only shrank), one walk over both gives the plan.
std::optional<RecordListModel::Plan>
RecordListModel::planBySubsequence(const std::vector<BoardRecord>& next) const {
    Plan plan;
    plan.isNew.assign(next.size(), false);
    std::size_t row = 0;
    std::size_t at = 0;
    if (next.size() <= m_rows.size()) {
        for (; row < m_rows.size(); ++row) {
            if (at < next.size() && m_rows[row].identity == next[at].identity)
                ++at;
            else
                plan.remove(qsizetype(row));
        }
    } else {
        for (; at < next.size(); ++at) {
            if (row < m_rows.size() && m_rows[row].identity == next[at].identity)
                ++row;
            else
                plan.insert(at);
        }
    }
    if (row != m_rows.size() || at != next.size())
        return std::nullopt;
    return plan;
}

// Any other change: records are matched by identity; nothing when an identity repeats.
std::optional<RecordListModel::Plan>
RecordListModel::planByIdentity(const std::vector<BoardRecord>& next) const {
    Positions shownAt;
    Positions nextAt;
    if (!indexByIdentity(m_rows, shownAt) || !indexByIdentity(next, nextAt))
        return std::nullopt;
    Plan plan;
    plan.isNew.assign(next.size(), false);
    std::vector<std::int64_t> kept; // identities of the rows that stay, in row order
    kept.reserve(std::min(m_rows.size(), next.size()));
    for (qsizetype row = 0; row < qsizetype(m_rows.size()); ++row) {
        const std::int64_t identity = m_rows[std::size_t(row)].identity;
        if (nextAt.contains(identity))
            kept.push_back(identity);
        else
            plan.remove(row);
    }
    // A kept row out of place is at most one move.
    std::size_t keptIndex = 0;
    for (std::size_t at = 0; at < next.size(); ++at) {
        if (!shownAt.contains(next[at].identity))
            plan.insert(at);
        else if (kept[keptIndex++] != next[at].identity)
            ++plan.steps;
    }
    return plan;
}

void RecordListModel::reset(std::vector<BoardRecord> next) {
    beginResetModel();
    m_rows = std::move(next);
    endResetModel();
}

void RecordListModel::removeRows(const Plan& plan) {
    for (auto run = plan.removals.rbegin(); run != plan.removals.rend(); ++run) {
        beginRemoveRows(QModelIndex(), int(run->first), int(run->second));
        m_rows.erase(m_rows.begin() + run->first, m_rows.begin() + run->second + 1);
        endRemoveRows();
    }
}

// The remaining rows are the kept records: new records are inserted where they belong, rows out of place
// are moved, and rows whose record changed are reported once everything stands where it will stay.
void RecordListModel::placeRows(std::vector<BoardRecord>& next, const Plan& plan) {
    std::vector<std::pair<int, int>> changed; // first and last row of each run
    const auto at = [&next](qsizetype i) -> BoardRecord& { return next[std::size_t(i)]; };
    const auto size = qsizetype(next.size());
    qsizetype row = 0;
    while (row < size) {
        if (plan.isNew[std::size_t(row)]) {
            qsizetype end = row + 1;
            while (end < size && plan.isNew[std::size_t(end)])
                ++end;
            beginInsertRows(QModelIndex(), int(row), int(end - 1));
            m_rows.insert(m_rows.begin() + row, std::make_move_iterator(next.begin() + row),
                          std::make_move_iterator(next.begin() + end));
            endInsertRows();
            row = end;
            continue;
        }
        const auto shown = m_rows.begin() + row;
        if (shown->identity != at(row).identity) {
            const auto from = std::find_if(shown + 1, m_rows.end(), [&](const BoardRecord& record) {
                return record.identity == at(row).identity;
            });
            const int fromRow = int(from - m_rows.begin());
            beginMoveRows(QModelIndex(), fromRow, fromRow, QModelIndex(), int(row));
            std::rotate(shown, from, from + 1);
            endMoveRows();
        }
        if (contentChanged(*shown, at(row))) {
            if (!changed.empty() && changed.back().second == row - 1)
                changed.back().second = int(row);
            else
                changed.emplace_back(int(row), int(row));
        }
        *shown = std::move(at(row));
        ++row;
    }
    for (const auto& [first, last] : changed)
        emit dataChanged(index(first), index(last));
}

} // namespace hallwise

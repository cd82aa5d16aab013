#include "boards/RecordListModel.h"

#include <QHash>

#include <algorithm>
#include <iterator>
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

/// How a new list differs from the rows: the identities of both, and the runs of rows to remove.
struct RecordListModel::Plan {
    Positions shownAt;
    Positions nextAt;
    std::vector<std::pair<qsizetype, qsizetype>> removals; // first and last row of each run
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

void RecordListModel::setRecords(std::vector<BoardRecord> records) {
    const int countBefore = count();
    if (!applyByIdentity(records))
        reset(std::move(records));
    if (count() != countBefore)
        emit countChanged();
}

// Plans the change and applies it row by row; false (nothing changed yet) when identities repeat or the
// change would take too many steps.
bool RecordListModel::applyByIdentity(std::vector<BoardRecord>& next) {
    Plan plan;
    if (!indexByIdentity(m_rows, plan.shownAt) || !indexByIdentity(next, plan.nextAt))
        return false;
    int steps = 0;
    std::vector<std::int64_t> kept; // identities of the rows that stay, in row order
    kept.reserve(std::min(m_rows.size(), next.size()));
    for (qsizetype row = 0; row < qsizetype(m_rows.size()); ++row) {
        const std::int64_t identity = m_rows[std::size_t(row)].identity;
        if (plan.nextAt.contains(identity)) {
            kept.push_back(identity);
        } else if (!plan.removals.empty() && plan.removals.back().second == row - 1) {
            plan.removals.back().second = row;
        } else {
            plan.removals.emplace_back(row, row);
            if (++steps > maxStepsBeforeReset)
                return false;
        }
    }
    // Each run of new records is one insertion; a kept row out of place is at most one move.
    std::size_t keptIndex = 0;
    bool inserting = false;
    for (const BoardRecord& record : next) {
        const bool isNew = !plan.shownAt.contains(record.identity);
        if (isNew ? !inserting : kept[keptIndex++] != record.identity) {
            if (++steps > maxStepsBeforeReset)
                return false;
        }
        inserting = isNew;
    }
    removeRows(plan);
    placeRows(next, plan);
    return true;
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
        if (!plan.shownAt.contains(at(row).identity)) {
            qsizetype end = row + 1;
            while (end < size && !plan.shownAt.contains(at(end).identity))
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

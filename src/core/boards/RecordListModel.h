#pragma once

#include "boards/BoardRecord.h"
#include "boards/RowPresenter.h"

#include <QAbstractListModel>

#include <optional>
#include <vector>

namespace hallwise {

/// The rows of a status board: one row per record, its roles presented by the board's RowPresenter when
/// the view asks for them. A new list is applied as row-level changes matched by record identity
/// (removals, insertions, moves, and dataChanged for a record whose content changed), so that a poll never
/// resets the view. A list that is the rows with some left out or added (a search typed on or cleared, a
/// poll that only added or only trimmed) is found in one walk; any other is matched through hashes. Only a
/// change that would take more than `maxStepsBeforeReset` steps (a search that picks rows scattered over a
/// long list) or a reordered list with repeated identities is shown as a reset.
class RecordListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    static constexpr int firstRole = Qt::UserRole + 1;
    static constexpr int maxStepsBeforeReset = 32;

    explicit RecordListModel(RowPresenter presenter, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    /// The records in row order.
    const std::vector<BoardRecord>& records() const { return m_rows; }
    /// The record shown in the row; nullptr for a row that does not exist.
    const Value* recordAt(int row) const;
    /// The role of a role name; -1 when the board declares no such name.
    int roleOf(const QByteArray& name) const;

    /// Shows these records, in this order.
    void setRecords(std::vector<BoardRecord> records);
    /// Something the presenter reads beside the records has changed (another list, the time): every row's
    /// roles are read again (only the named ones, when any are named).
    void presentAgain(const QList<QByteArray>& roleNames = {});

signals:
    void countChanged();

private:
    struct Plan;

    std::optional<Plan> planBySubsequence(const std::vector<BoardRecord>& next) const;
    std::optional<Plan> planByIdentity(const std::vector<BoardRecord>& next) const;
    void reset(std::vector<BoardRecord> next);
    void removeRows(const Plan& plan);
    void placeRows(std::vector<BoardRecord>& next, const Plan& plan);

    RowPresenter m_presenter;
    std::vector<BoardRecord> m_rows;
};

} // namespace hallwise

/*
 * Holds the service names with a parallel vector of 0/1 ticks and serves both to views as a flat
 * list model. select is the one tap entry, and every tick change goes through setTicked, so views
 * get a dataChanged for that row's ticked role.
 */
#include "services/ServiceChoiceList.h"

namespace hallwise {

// The tick vector starts as one zero per name, so every row starts unticked and the two stay the
// same length.
ServiceChoiceList::ServiceChoiceList(QStringList arrayServices, Choice choice, QObject* parent)
    : QAbstractListModel(parent)
    , m_arrayServices(std::move(arrayServices))
    , m_choice(choice)
    , m_selectServices(std::size_t(m_arrayServices.size()), 0) {}

int ServiceChoiceList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant ServiceChoiceList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count())
        return {};
    switch (role) {
    case NameRole:
        return m_arrayServices.at(index.row());
    case TickedRole:
        return isTicked(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> ServiceChoiceList::roleNames() const {
    return {{NameRole, "name"}, {TickedRole, "ticked"}};
}

QString ServiceChoiceList::serviceName(int row) const {
    return row >= 0 && row < count() ? m_arrayServices.at(row) : QString();
}

bool ServiceChoiceList::isTicked(int row) const {
    return row >= 0 && row < count() && m_selectServices[std::size_t(row)] == 1;
}

std::vector<int> ServiceChoiceList::tickedRows() const {
    std::vector<int> rows;
    for (int row = 0; row < count(); ++row) {
        if (isTicked(row))
            rows.push_back(row);
    }
    return rows;
}

// In One mode a tap that ticks first unticks every other row: with row 1 ticked, a tap on row 3
// leaves only row 3 ticked, and a second tap on row 3 leaves none.
void ServiceChoiceList::select(int row) {
    if (row < 0 || row >= count())
        return;
    const bool tick = !isTicked(row);
    if (m_choice == Choice::One && tick)
        untickAll();
    setTicked(row, tick);
}

void ServiceChoiceList::untickAll() {
    for (const int row : tickedRows())
        setTicked(row, false);
}

// With rows 0 and 2 ticked and named "A" and "C", the text becomes "A", then "A, C".
QString ServiceChoiceList::selectionText() const {
    QString text;
    for (const int row : tickedRows())
        text = text.isEmpty() ? m_arrayServices.at(row)
                              : QStringLiteral("%1, %2").arg(text, m_arrayServices.at(row));
    return text;
}

// The row must be in range; select and untickAll pass only checked rows.
void ServiceChoiceList::setTicked(int row, bool ticked) {
    m_selectServices[std::size_t(row)] = ticked ? 1 : 0;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {TickedRole});
}

} // namespace hallwise

/*
 * Exposes the eight menu entries to views as a flat list model. Each title is read from
 * MenuRecords whenever it is asked for, while the open and label-colour flags are kept here, one
 * per entry. Every setter changes the flag arrays and then reports the affected rows and role
 * through changed, which is the only place dataChanged is emitted.
 */
#include "menu/MenuEntriesModel.h"

#include "menu/MenuRecords.h"

namespace hallwise {

MenuEntriesModel::MenuEntriesModel(const MenuRecords& records, QObject* parent)
    : QAbstractListModel(parent)
    , m_records(records) {}

int MenuEntriesModel::rowCount(const QModelIndex& parent) const {
    // A valid parent gets 0 rows, so the list stays one level deep.
    return parent.isValid() ? 0 : entryCount;
}

QVariant MenuEntriesModel::data(const QModelIndex& index, int role) const {
    const int entry = index.row();
    // Rows outside 0..7 and unknown roles give an invalid QVariant.
    if (!exists(entry))
        return {};
    switch (role) {
    case TitleRole:
        return title(entry);
    case OpenRole:
        return isOpen(entry);
    case LabelBlackRole:
        return isLabelBlack(entry);
    default:
        return {};
    }
}

QHash<int, QByteArray> MenuEntriesModel::roleNames() const {
    return {{TitleRole, "title"}, {OpenRole, "open"}, {LabelBlackRole, "labelBlack"}};
}

QString MenuEntriesModel::title(int entry) const {
    const Dictionary* item = m_records.item(entry);
    // Nothing is cached, so a title always reflects the records as they are now.
    return item ? MenuRecords::text(*item, "SimpleTitle") : QString();
}

bool MenuEntriesModel::isOpen(int entry) const {
    return exists(entry) && m_open[std::size_t(entry)];
}

bool MenuEntriesModel::isLabelBlack(int entry) const {
    return exists(entry) && m_labelBlack[std::size_t(entry)];
}

void MenuEntriesModel::reloadTitles() {
    // Because title reads the records on each call, reporting TitleRole for rows 0..7 is enough
    // for views to fetch the new titles.
    changed(0, entryCount - 1, TitleRole);
}

void MenuEntriesModel::setAllOpen(bool open) {
    m_open.fill(open);
    changed(0, entryCount - 1, OpenRole);
}

void MenuEntriesModel::openOnly(int entry) {
    // Clearing first means an entry outside 0..7 leaves every entry closed.
    m_open.fill(false);
    if (exists(entry))
        m_open[std::size_t(entry)] = true;
    changed(0, entryCount - 1, OpenRole);
}

void MenuEntriesModel::setLabelBlack(int entry, bool black) {
    // Setting the value an entry already has returns early, so no dataChanged is emitted.
    if (!exists(entry) || m_labelBlack[std::size_t(entry)] == black)
        return;
    m_labelBlack[std::size_t(entry)] = black;
    changed(entry, entry, LabelBlackRole);
}

void MenuEntriesModel::setAllLabelsBlack(bool black) {
    m_labelBlack.fill(black);
    changed(0, entryCount - 1, LabelBlackRole);
}

void MenuEntriesModel::changed(int first, int last, int role) {
    emit dataChanged(index(first), index(last), {role});
}

} // namespace hallwise

/*
 * Serves the fixed staff icon table to a Qt item view, one row per table entry. Picture and centre
 * come straight from the table. `shown` joins a per-level flag array with the give-way switch, and
 * `available` joins the table's enabled flag with the injected availability callback. The flags
 * start all false, so no icon shows until setLevel fills them from StaffIcons::isVisible.
 * setLevel, setGivingWay and refreshAvailability each announce one role as changed over all rows,
 * so views re-read only that role.
 */
#include "staff/StaffIconsModel.h"

#include <QString>

namespace hallwise {
namespace {

QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

StaffIconsModel::StaffIconsModel(Availability availability, QObject* parent)
    : QAbstractListModel(parent)
    , m_availability(std::move(availability)) {}

int StaffIconsModel::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invisible root has children, one row per table entry.
    return parent.isValid() ? 0 : int(StaffIcons::table.size());
}

QVariant StaffIconsModel::data(const QModelIndex& index, int role) const {
    const int row = index.row();
    // Rows outside the table, such as the -1 row of an invalid index, give an empty QVariant.
    if (!exists(row))
        return {};
    const StaffIcon& icon = StaffIcons::table[std::size_t(row)];
    switch (role) {
    case PictureRole:
        return qtText(icon.picture);
    case CentreXRole:
        return icon.xCentre;
    case ShownRole:
        return isShown(row);
    case AvailableRole:
        return isAvailable(row);
    default:
        return {};
    }
}

QHash<int, QByteArray> StaffIconsModel::roleNames() const {
    return {{PictureRole, "picture"},
            {CentreXRole, "centreX"},
            {ShownRole, "shown"},
            {AvailableRole, "available"}};
}

// The front desk's mode buttons take the icons' place in the bottom bar: the icons give way to them, so
// that a tap meant for a mode never opens a staff screen.
bool StaffIconsModel::isShown(int index) const {
    return exists(index) && !m_givingWay && m_levelShows[std::size_t(index)];
}

bool StaffIconsModel::isAvailable(int index) const {
    // An empty Availability callback makes every icon unavailable, and the callback is asked only
    // for enabled icons, since && stops at the first false.
    return exists(index) && StaffIcons::table[std::size_t(index)].enabled && m_availability &&
           m_availability(index);
}

std::optional<StaffAction> StaffIconsModel::action(int index) const {
    if (!exists(index))
        return std::nullopt;
    return StaffIcons::table[std::size_t(index)].action;
}

void StaffIconsModel::setLevel(StaffLevel level) {
    for (std::size_t index = 0; index < StaffIcons::table.size(); ++index)
        m_levelShows[index] = StaffIcons::isVisible(StaffIcons::table[index], level);
    changed(ShownRole);
}

void StaffIconsModel::setGivingWay(bool givingWay) {
    // Setting the same value again emits nothing, so views are not told to re-read.
    if (m_givingWay == givingWay)
        return;
    m_givingWay = givingWay;
    changed(ShownRole);
}

void StaffIconsModel::refreshAvailability() {
    changed(AvailableRole);
}

void StaffIconsModel::changed(int role) {
    // One dataChanged from row 0 to row 8 that names just the changed role.
    emit dataChanged(index(0), index(rowCount() - 1), {role});
}

} // namespace hallwise

#pragma once

#include "staff/StaffIcons.h"

#include <QAbstractListModel>

#include <array>
#include <functional>
#include <optional>

namespace hallwise {

/// The staff icon row of the bottom bar, one row per icon in StaffIcons::table order: its picture
/// (`picture`), the x of its centre (`centreX`), whether it is faded in (`shown`) and whether a screen
/// stands behind it (`available`; else it shows dimmed and taps do nothing). The icons give way while the
/// front desk's mode buttons take their place.
class StaffIconsModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { PictureRole = Qt::UserRole + 1, CentreXRole, ShownRole, AvailableRole };
    /// Whether a screen stands behind the icon at that index.
    using Availability = std::function<bool(int index)>;

    explicit StaffIconsModel(Availability availability, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool isShown(int index) const;
    bool isAvailable(int index) const;
    /// What the icon stands for; none for an index outside the row.
    std::optional<StaffAction> action(int index) const;

    /// Shows the icons of the staff level (the guest level shows none).
    void setLevel(StaffLevel level);
    void setGivingWay(bool givingWay);
    /// The registered screens changed: availability is asked again.
    void refreshAvailability();

private:
    static bool exists(int index) { return index >= 0 && index < int(StaffIcons::table.size()); }
    void changed(int role);

    Availability m_availability;
    std::array<bool, StaffIcons::table.size()> m_levelShows{};
    bool m_givingWay = false;
};

} // namespace hallwise

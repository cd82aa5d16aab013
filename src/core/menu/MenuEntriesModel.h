#pragma once

#include <QAbstractListModel>

#include <array>

namespace hallwise {

class MenuRecords;

/// The eight entries of the top menu beside the left bar buttons, one row each: the item's `SimpleTitle`
/// (`title`), whether the entry is open at full width or shrunk to width 0 (`open`), and whether its label
/// is black rather than dark grey (`labelBlack`).
class MenuEntriesModel : public QAbstractListModel {
    Q_OBJECT

public:
    static constexpr int entryCount = 8;
    enum Role { TitleRole = Qt::UserRole + 1, OpenRole, LabelBlackRole };

    /// The records must outlive the model.
    explicit MenuEntriesModel(const MenuRecords& records, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString title(int entry) const;
    bool isOpen(int entry) const;
    bool isLabelBlack(int entry) const;

    /// The menu changed: the titles are read again.
    void reloadTitles();
    void setAllOpen(bool open);
    /// Only the entry is open.
    void openOnly(int entry);
    /// An entry outside the eight changes nothing.
    void setLabelBlack(int entry, bool black);
    void setAllLabelsBlack(bool black);

private:
    static bool exists(int entry) { return entry >= 0 && entry < entryCount; }
    void changed(int first, int last, int role);

    const MenuRecords& m_records;
    std::array<bool, entryCount> m_open{};
    std::array<bool, entryCount> m_labelBlack{};
};

} // namespace hallwise

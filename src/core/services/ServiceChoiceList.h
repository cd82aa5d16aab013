#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QStringList>

#include <vector>

namespace hallwise {

/// The fixed list of services a request screen offers, each with its tick: either one choice (a tap
/// ticks the row alone, or unticks it) or several (a tap toggles the row). Rows have the roles `name` and
/// `ticked`.
class ServiceChoiceList : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count CONSTANT)

public:
    enum class Choice { One, Several };
    enum Role { NameRole = Qt::UserRole + 1, TickedRole };

    ServiceChoiceList(QStringList arrayServices, Choice choice, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_arrayServices.size()); }
    const QStringList& arrayServices() const { return m_arrayServices; }
    /// The service's name; empty for a row that does not exist.
    QString serviceName(int row) const;
    bool isTicked(int row) const;
    /// The ticked rows, in list order.
    std::vector<int> tickedRows() const;

    /// The guest tapped the row (a row that does not exist changes nothing).
    void select(int row);
    /// Unticks every row: the list as a screen opens with it.
    void untickAll();
    /// The ticked names in list order, each further one added as "%@, %@"; empty when nothing is ticked.
    QString selectionText() const;

private:
    void setTicked(int row, bool ticked);

    QStringList m_arrayServices;
    Choice m_choice;
    std::vector<int> m_selectServices; // 1 = ticked, 0 = not
};

} // namespace hallwise

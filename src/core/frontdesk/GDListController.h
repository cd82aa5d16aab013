#pragma once

#include "frontdesk/DepartureSearch.h"

#include <QAbstractListModel>
#include <QSizeF>

#include <functional>

namespace hallwise {

/// The search results beside the check-out form: one row per departure found (room number, last name,
/// and the departure date as "MM-dd-yy", followed by " *" once the guest has checked out), or the single
/// row "Sorry, no match found" that cannot be chosen. Choosing a row hands its record to the delegate.
class GDListController : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QString roomCaption READ roomCaption CONSTANT)
    Q_PROPERTY(QString nameCaption READ nameCaption CONSTANT)
    Q_PROPERTY(QString dateCaption READ dateCaption CONSTANT)
    Q_PROPERTY(int rowHeight READ rowHeight CONSTANT)
    Q_PROPERTY(QSizeF contentSize READ contentSize CONSTANT)

public:
    enum Role {
        RoomNumberRole = Qt::UserRole + 1,
        LastNameRole,
        DepartureDateRole,
        CheckedOutRole,
        NoMatchRole
    };

    static constexpr const char* noMatchText = "Sorry, no match found";

    explicit GDListController(QObject* parent = nullptr);

    /// Receives the record of the row chosen.
    void setDelegate(std::function<void(const Value& record)> delegate) { m_delegate = std::move(delegate); }
    /// The results to show; none shows the no-match row.
    void setArrayGD(DepartureMatches results);
    const DepartureMatches& arrayGD() const { return m_arrayGD; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return rowCount(); }
    static QString roomCaption() { return QStringLiteral("RM#: "); }
    static QString nameCaption() { return QStringLiteral("Name: "); }
    static QString dateCaption() { return QStringLiteral("CD: "); }
    static int rowHeight() { return 75; }
    static QSizeF contentSize() { return {400, 400}; }
    /// A "yyMMdd" departure date as the row shows it: "MM-dd-yy".
    static QString shownDate(const QString& yyMMdd);

    /// The guest touched a row: a result's record goes to the delegate; the no-match row does nothing.
    Q_INVOKABLE void didSelectRow(int row);

signals:
    void countChanged();

private:
    DepartureMatches m_arrayGD;
    std::function<void(const Value& record)> m_delegate;
};

} // namespace hallwise

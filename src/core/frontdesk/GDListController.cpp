/*
 * Serves departure search results to the view as a list model. Each record is one row, and an
 * empty result shows a single no-match row instead, so the root never reports zero rows.
 * setArrayGD replaces the results with a full model reset, and data reads each role from the row's
 * record. didSelectRow passes the chosen record to the delegate.
 */
#include "frontdesk/GDListController.h"

#include "foundation/TextConversion.h"
#include "frontdesk/DepartureRecords.h"

namespace hallwise {

GDListController::GDListController(QObject* parent)
    : QAbstractListModel(parent) {}

void GDListController::setArrayGD(DepartureMatches results) {
    // The count is read before the reset so that countChanged fires only on a real change; going
    // from no results to one result keeps the count at 1 and emits nothing.
    const int before = count();
    beginResetModel();
    m_arrayGD = std::move(results);
    endResetModel();
    if (count() != before)
        emit countChanged();
}

int GDListController::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    // An empty result still gives one row, the no-match row, so count is always at least 1.
    return m_arrayGD.empty() ? 1 : int(m_arrayGD.size());
}

QVariant GDListController::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (m_arrayGD.empty()) {
        switch (role) {
        case NoMatchRole:
            return true;
        case CheckedOutRole:
            return false;
        case LastNameRole:
            return QString::fromLatin1(noMatchText);
        case RoomNumberRole:
        case DepartureDateRole:
            return QString();
        default:
            return {};
        }
    }
    const Value& record = m_arrayGD.at(std::size_t(index.row()));
    // A guest counts as checked out only when the flag's text is exactly "1"; any other text, an
    // absent flag included, reads as not checked out.
    const bool checkedOut = DepartureRecords::text(record, DepartureRecords::CheckoutFlag) == "1";
    switch (role) {
    case RoomNumberRole:
        return TextConversion::displayText(record, DepartureRecords::RoomNumber);
    case LastNameRole:
        return TextConversion::displayText(record, DepartureRecords::LastName);
    case DepartureDateRole: {
        const QString date =
            shownDate(TextConversion::displayText(record, DepartureRecords::GuestDepartureDate));
        return checkedOut ? QStringLiteral("%1 *").arg(date) : date;
    }
    case CheckedOutRole:
        return checkedOut;
    case NoMatchRole:
        return false;
    default:
        return {};
    }
}

QHash<int, QByteArray> GDListController::roleNames() const {
    return {{RoomNumberRole, "roomNumber"},
            {LastNameRole, "lastName"},
            {DepartureDateRole, "departureDate"},
            {CheckedOutRole, "checkedOut"},
            {NoMatchRole, "noMatch"}};
}

// Reorders six-character text: for "240315", mid(2,2) is "03", mid(4,2) is "15" and left(2) is
// "24", giving "03-15-24". Shorter text gives empty or partial parts rather than an error.
QString GDListController::shownDate(const QString& yyMMdd) {
    return QStringLiteral("%1-%2-%3").arg(yyMMdd.mid(2, 2), yyMMdd.mid(4, 2), yyMMdd.left(2));
}

void GDListController::didSelectRow(int row) {
    // The no-match row, a row out of range and an unset delegate all leave the call without
    // effect.
    if (m_arrayGD.empty() || row < 0 || std::size_t(row) >= m_arrayGD.size() || !m_delegate)
        return;
    const Value record = m_arrayGD.at(std::size_t(row)); // the delegate may hand new results
    m_delegate(record);
}

} // namespace hallwise

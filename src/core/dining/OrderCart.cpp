/*
 * Keeps the cart's lines as a Qt list model whose rows views read through named roles. Every
 * change is announced both by the model's row signals and by linesChanged. add either appends a
 * line or merges it by title, while removeAt and clear drop rows. itemCount and totalCents sum
 * quantities and amounts through OrderLine, so a line with no Quantity counts once. Each edit of
 * m_lines sits between begin/end calls or is followed by dataChanged, and the row above an added
 * or removed row is refreshed for its separator.
 */
#include "dining/OrderCart.h"

#include "dining/MoneyText.h"
#include "dining/OrderLine.h"
#include "foundation/TextConversion.h"

#include <algorithm>
#include <cstdint>

namespace hallwise {

OrderCart::OrderCart(QObject* parent)
    : QAbstractListModel(parent) {}

void OrderCart::add(Dictionary line, Merge merge) {
    // With Merge::Never no search is made, and every line is appended, even when its title is
    // already in the cart.
    const int existing = merge == Merge::ByTitle ? findTitle(line["Title"]) : -1;
    if (existing < 0) {
        const int row = int(m_lines.size());
        beginInsertRows({}, row, row);
        m_lines.push_back(std::move(line));
        endInsertRows();
        // The row that was last before this append now has a row under it, so its separator shows.
        separatorMayHaveChanged(row - 1);
    } else {
        Value& old = m_lines[std::size_t(existing)];
        // Quantities are summed in 64 bits, so two large int quantities cannot overflow. An old
        // line with no Quantity counts 1, so adding "2" to it gives "3". The new line, with its
        // own Price and other keys, then replaces the old one in the same row.
        const std::int64_t sum = std::int64_t(OrderLine::quantity(old)) + OrderLine::quantity(Value(line));
        line.insert("Quantity", std::to_string(sum));
        old = std::move(line);
        const QModelIndex changed = index(existing);
        emit dataChanged(changed, changed);
    }
    emit linesChanged();
}

bool OrderCart::removeAt(int row) {
    if (row < 0 || row >= rowCount())
        return false;
    beginRemoveRows({}, row, row);
    m_lines.erase(m_lines.begin() + row);
    endRemoveRows();
    // When the removed row was last, the row above becomes last and hides its separator; removing
    // row 0 refreshes nothing.
    separatorMayHaveChanged(row - 1);
    emit linesChanged();
    return true;
}

void OrderCart::clear() {
    // An empty cart sends no signal at all, so clearing it again does not reload the total.
    if (m_lines.empty())
        return;
    beginRemoveRows({}, 0, rowCount() - 1);
    m_lines.clear();
    endRemoveRows();
    emit linesChanged();
}

QString OrderCart::addedMessage(const QString& title, int count) {
    // Filled in one pass, so that a title holding "%2" stays as it is.
    return QStringLiteral("%1 has been added into your order!\r\n\r\nYou have %2 %3 in your order.")
        .arg(title, QString::number(count), count < 2 ? QStringLiteral("item") : QStringLiteral("items"));
}

int OrderCart::itemCount() const {
    std::int64_t count = 0;
    for (const Value& line : m_lines)
        count += OrderLine::quantity(line);
    // The 64-bit sum is clamped, so a count past the int range returns INT32_MAX instead of
    // wrapping.
    return int(std::clamp<std::int64_t>(count, INT32_MIN, INT32_MAX));
}

std::int64_t OrderCart::totalCents() const {
    std::int64_t total = 0;
    for (const Value& line : m_lines)
        total = MoneyText::plus(total, OrderLine::amountCents(line));
    return total;
}

int OrderCart::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant OrderCart::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Value& line = m_lines[std::size_t(index.row())];
    switch (role) {
    case TitleRole:
        return TextConversion::displayText(line["Title"]);
    case PriceRole:
        return QStringLiteral("$") + TextConversion::displayText(line["Price"]);
    case QuantityRole:
        return line["Quantity"].isNull() ? QStringLiteral("1")
                                         : TextConversion::displayText(line["Quantity"]);
    case AmountRole:
        // The amount is computed in cents: Price "3.9" with Quantity "2" gives 390 times 2, which
        // is 780, shown as "$7.80".
        return QStringLiteral("$") + MoneyText::text(OrderLine::amountCents(line));
    case SeparatorRole:
        // Only the last row answers false.
        return index.row() + 1 < rowCount();
    default:
        return {};
    }
}

QHash<int, QByteArray> OrderCart::roleNames() const {
    return {{TitleRole, "title"},
            {PriceRole, "price"},
            {QuantityRole, "quantity"},
            {AmountRole, "amount"},
            {SeparatorRole, "separator"}};
}

int OrderCart::findTitle(const Value& title) const {
    for (std::size_t row = 0; row < m_lines.size(); ++row) {
        if (m_lines[row]["Title"] == title)
            return int(row);
    }
    return -1;
}

// The row that was last or became last shows its separator differently now.
void OrderCart::separatorMayHaveChanged(int row) {
    if (row < 0 || row >= rowCount())
        return;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {SeparatorRole});
}

} // namespace hallwise

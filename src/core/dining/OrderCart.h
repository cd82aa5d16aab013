#pragma once

#include "foundation/Value.h"

#include <QAbstractListModel>

#include <cstdint>

namespace hallwise {

/// The order lines a menu screen collects and its cart screen shows, as one list both hold: removals in
/// the cart change the menu screen's cart. Rows are added, changed and removed one at a time.
class OrderCart : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY linesChanged)

public:
    enum Role {
        TitleRole = Qt::UserRole + 1,
        /// "$%@" with the line's `Price`.
        PriceRole,
        /// The line's `Quantity`, or "1" when it has none.
        QuantityRole,
        /// The line's amount, "$" and two decimals.
        AmountRole,
        /// Whether the separator under the row shows (every row but the last).
        SeparatorRole,
    };

    /// How a new line joins the lines: the dining cart merges it into a line of the same title, the bar
    /// cart keeps every line apart.
    enum class Merge { ByTitle, Never };

    explicit OrderCart(QObject* parent = nullptr);

    const Array& lines() const { return m_lines; }
    /// Adds the line; merging into the first line of the same `Title` adds the two integer quantities
    /// and puts the new line in the old one's place.
    void add(Dictionary line, Merge merge);
    /// Removes the line at the row; false when there is none.
    bool removeAt(int row);
    void clear();

    /// The text that tells the guest an item joined the cart: its title and the count of items (or lines)
    /// now in it, "item" below 2, else "items".
    static QString addedMessage(const QString& title, int count);

    /// The sum of the lines' integer quantities.
    int itemCount() const;
    /// The sum of the lines' amounts, in cents.
    std::int64_t totalCents() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    /// A line was added, changed or removed.
    void linesChanged();

private:
    int findTitle(const Value& title) const;
    void separatorMayHaveChanged(int row);

    Array m_lines;
};

} // namespace hallwise

#pragma once

#include "foundation/Value.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace hallwise {

/// The charges of a check-out record as its receipt shows them: the items of `XI` without repeated lines,
/// the rows that count toward the sum due with their cells, and the total; also the heading's values.
class ReceiptCharges {
public:
    /// One printed charge line.
    struct Row {
        QString date;
        QString description;
        std::int64_t cents = 0;
    };

    /// Reads the record's `XI`; a list that is not JSON or not a list gives no rows.
    explicit ReceiptCharges(const Value& record);

    /// The rows whose `FD` is "Y", in the order of the items, repeated lines merged.
    const std::vector<Row>& rows() const { return m_rows; }
    std::int64_t totalCents() const { return m_totalCents; }

    /// The elements of a JSON list held as text (as records carry `XI` and `XB`), or of a list value;
    /// none for anything else.
    static Array listItems(const Value& list);
    /// The items without repeated charges: two items are the same charge when their `DA`, `TI`, `BI`, `DC`
    /// and `BD` are equal as texts. The first of each group is kept, in input order. An item lacking one
    /// of those keys (or holding null or a container there) never equals another and is always kept.
    static Array withoutDuplicates(const Array& items);
    /// The `G#` of the first balance record in `XB`; empty when there is none.
    static QString confirmationNumber(const Value& record);
    /// `UpdateTime` (seconds since 1970) as the local date "MM/dd/yy".
    static QString departureDate(const Value& record);
    /// A "yyMMdd" date as "MM/dd/yy"; a text shorter than six characters is shown as it is.
    static QString dateCell(const QString& yyMMdd);
    /// An amount in cents, as every screen reads a check-out record's charges and balance: a text or a
    /// number by its full value ("1999", "2e3" is 2000), without the fraction of a cent ("12.7" gives 12),
    /// held within the money limit; 0 for anything else, so a charge that is not a number prints 0.00 and
    /// adds nothing.
    static std::int64_t centsOf(const Value& amount);
    /// Cents as "%.2f" of the amount in units ("19.99", "-2.50", "0.00").
    static QString amountText(std::int64_t cents);

private:
    std::vector<Row> m_rows;
    std::int64_t m_totalCents = 0;
};

} // namespace hallwise

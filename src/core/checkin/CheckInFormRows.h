#pragma once

#include <QVariantMap>

#include <vector>

namespace hallwise {

/// The rows of the guest's check-in form, top to bottom, for a number of guest rows and request rows: what
/// each holds, its height, and whether it carries the button that adds a row.
class CheckInFormRows {
public:
    enum class Kind {
        Guest,
        Address,
        CityLabels,
        CityInputs,
        PhoneLabels,
        PhoneInputs,
        EmailLabel,
        EmailInputs,
        PhotoLabel,
        Photo,
        RequestLabel,
        Request,
    };

    struct Row {
        Kind kind;
        /// The guest or request it shows (1 to 3); 0 for the other rows.
        int number = 0;
        int height = 0;
        /// The last guest or request row, while fewer than the most are shown.
        bool addButton = false;
    };

    static constexpr int mostRows = 3;

    CheckInFormRows(int guestCount, int specialRequestCount);

    int count() const { return int(m_rows.size()); }
    /// The row; an index out of range gives the first.
    const Row& at(int index) const;
    /// The row's distance from the top of the form.
    int top(int index) const;
    /// The row as the view reads it: kind (a word), number, height, addButton.
    QVariantMap describe(int index) const;

private:
    std::vector<Row> m_rows;
};

} // namespace hallwise

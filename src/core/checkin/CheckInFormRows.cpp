/*
 * Builds the form's rows once, in the constructor: the guest rows, then ten fixed rows, then the
 * request rows. at, top and describe only read that list.
 */
#include "checkin/CheckInFormRows.h"

#include <algorithm>

namespace hallwise {

namespace {

// The switch gives the word the view reads; Request falls through to the final return, so every
// kind yields a word.
const char* kindName(CheckInFormRows::Kind kind) {
    using Kind = CheckInFormRows::Kind;
    switch (kind) {
    case Kind::Guest:
        return "guest";
    case Kind::Address:
        return "address";
    case Kind::CityLabels:
        return "cityLabels";
    case Kind::CityInputs:
        return "cityInputs";
    case Kind::PhoneLabels:
        return "phoneLabels";
    case Kind::PhoneInputs:
        return "phoneInputs";
    case Kind::EmailLabel:
        return "emailLabel";
    case Kind::EmailInputs:
        return "emailInputs";
    case Kind::PhotoLabel:
        return "photoLabel";
    case Kind::Photo:
        return "photo";
    case Kind::RequestLabel:
        return "requestLabel";
    case Kind::Request:
        break;
    }
    return "request";
}

} // namespace

CheckInFormRows::CheckInFormRows(int guestCount, int specialRequestCount) {
    // Both counts are clamped to the range 1 to 3, so 0 gives 1 row and 5 gives 3.
    const int guests = std::clamp(guestCount, 1, mostRows);
    const int requests = std::clamp(specialRequestCount, 1, mostRows);
    for (int n = 1; n <= guests; ++n)
        m_rows.push_back({Kind::Guest, n, 80, n == guests && guests < mostRows});
    m_rows.push_back({Kind::Address, 0, 80});
    m_rows.push_back({Kind::CityLabels, 0, 36});
    m_rows.push_back({Kind::CityInputs, 0, 42});
    m_rows.push_back({Kind::PhoneLabels, 0, 36});
    m_rows.push_back({Kind::PhoneInputs, 0, 42});
    m_rows.push_back({Kind::EmailLabel, 0, 36});
    m_rows.push_back({Kind::EmailInputs, 0, 42});
    m_rows.push_back({Kind::PhotoLabel, 0, 36});
    m_rows.push_back({Kind::Photo, 0, 140});
    m_rows.push_back({Kind::RequestLabel, 0, 36});
    for (int n = 1; n <= requests; ++n)
        m_rows.push_back({Kind::Request, n, 50, n == requests && requests < mostRows});
}

const CheckInFormRows::Row& CheckInFormRows::at(int index) const {
    // The list is never empty, since at least one guest row exists, so front() is always valid.
    return index >= 0 && index < count() ? m_rows[std::size_t(index)] : m_rows.front();
}

int CheckInFormRows::top(int index) const {
    int y = 0;
    // The top is the sum of the heights above the row. With 1 guest, the Photo row (index 9)
    // starts at 80+80+36+42+36+42+36+42+36 = 430. An index past the end gives the total height,
    // and a negative index gives 0.
    for (int i = 0; i < std::min(index, count()); ++i)
        y += m_rows[std::size_t(i)].height;
    return y;
}

QVariantMap CheckInFormRows::describe(int index) const {
    const Row& row = at(index);
    // The kind goes out as its word; the other values pass through unchanged.
    return {{QStringLiteral("kind"), QString::fromLatin1(kindName(row.kind))},
            {QStringLiteral("number"), row.number},
            {QStringLiteral("height"), row.height},
            {QStringLiteral("addButton"), row.addButton}};
}

} // namespace hallwise

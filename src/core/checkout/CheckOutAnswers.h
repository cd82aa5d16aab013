#pragma once

#include "forms/FormField.h"
#include "foundation/Value.h"

#include <QDateTime>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hallwise {

struct Endpoint;

/// The board's own answers to new requests, for a kiosk that plays the property system in a demonstration:
/// a result code drawn at random (most succeed), and for a success a folio of made-up charges with its
/// balance; some room bills also open an additional account for the room under a made-up name.
class CheckOutAnswers {
public:
    /// A uniform random number below the bound (above 0).
    using Random = std::function<std::uint32_t(std::uint32_t bound)>;

    /// One form to post.
    struct Form {
        const Endpoint* endpoint;
        std::vector<FormField> fields;
    };
    /// Made-up charges: the JSON text of the items and their total in cents.
    struct Charges {
        std::string items;
        std::int64_t sum = 0;
    };
    /// Who answers: the property name (`location`) and the device identifier.
    struct Sender {
        std::string property;
        std::string deviceId;
    };

    static constexpr std::array<const char*, 6> descriptions{
        "Business Center - Printer", "Business Center - Fax", "Gift Shop", "In-Room Movie", "Main Bar",
        "Business Center - Computer"};
    static constexpr std::array<const char*, 36> accountNames{
        "Alfa",   "Beta",  "Charlie", "Delta",  "Echo",     "Foxtrot", "Golf",   "Hotel",  "India",
        "Jliet",  "Kilo",  "Lima",    "Mike",   "November", "Oscar",   "Papa",   "Quebec", "Romeo",
        "Sierra", "Tango", "Uniform", "Victor", "Whiskey",  "Xray",    "Yankee", "Zulu",   "One",
        "Two",    "Three", "Four",    "Five",   "Six",      "Seven",   "Eight",  "Nine",   "Zero"};

    explicit CheckOutAnswers(Random random);

    /// The forms that answer the request, in order: its answer (`/mid_input.php`), and for some room bills
    /// an additional account (`/roombill.php`). None for a request of another type.
    std::vector<Form> answer(const Value& record, const QDateTime& now, const Sender& sender) const;
    /// 2 to 11 items of the room: the first dated 3 days, 5 hours and 19 minutes before `now` for 199 to
    /// 2198 cents, the others within the last 3 days for 499 to 2498 cents.
    Charges generatedCharges(const std::string& room, const QDateTime& now) const;
    /// The balance record of the charges' total, dated now.
    static std::string generatedBalance(const std::string& room, std::int64_t sum, const QDateTime& now);

private:
    std::uint32_t draw(std::uint32_t bound) const { return m_random(bound) % bound; }
    bool succeeds(const Value& record) const;
    std::string chargeItem(const std::string& room, std::int64_t cents, const QDateTime& when) const;
    Form additionalAccount(const std::string& room, const Sender& sender) const;

    Random m_random;
};

} // namespace hallwise

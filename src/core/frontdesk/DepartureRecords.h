#pragma once

#include "foundation/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace hallwise {

/// The records of the guests due to depart: their fields, the built-in demo guests, and the rules that
/// keep a list of them (a server's answer checked, records merged by `ID`, past departures pruned, the
/// newest update stamp). Plain functions over arrays of records, safe on any thread.
class DepartureRecords {
public:
    static constexpr std::string_view ID{"ID"};
    static constexpr std::string_view LastName{"LastName"};
    static constexpr std::string_view RoomNumber{"RoomNumber"};
    static constexpr std::string_view ReservtionNumber{"ReservtionNumber"};
    static constexpr std::string_view GuestDepartureDate{"GuestDepartureDate"};
    static constexpr std::string_view CheckoutFlag{"CheckoutFlag"};
    static constexpr std::string_view UpdateTime{"UpdateTime"};
    /// Departure dates are six digits: year, month, day.
    static constexpr const char* dateFormat = "yyMMdd";
    static constexpr int builtInCount = 50;

    /// The 50 demo guests, departing on `today` ("yyMMdd"); every 5th of the first 40 has checked out.
    static Array builtIn(const std::string& today);
    /// A list read: its departure records, and the elements skipped for not being one, with the newest
    /// `UpdateTime` among them (0 when none had one), so that the next refresh asks past them.
    struct Read {
        Array records;
        std::size_t skipped = 0;
        std::int64_t skippedStamp = 0;
    };

    /// The records of a server's answer, each with its seven fields as text in their order; nothing when
    /// the answer is not a JSON array. A departure record is a dictionary with `ID`, `LastName`,
    /// `RoomNumber` and `GuestDepartureDate` as text or numbers, the other fields absent, null or likewise
    /// (absent and null read as empty); any other element is skipped.
    static std::optional<Read> fromAnswer(std::string_view answer);
    /// A stored list as fromAnswer() reads an answer; nothing when the value is no list.
    static std::optional<Read> fromStored(const Value& stored);
    /// Each received record, in order, replaces the first record of the list with its `ID`, or joins the
    /// end of the list when there is none.
    static void merge(Array& list, const Array& received);
    /// Removes the records departing before `today` ("yyMMdd", compared as text); whether any went.
    static bool prune(Array& list, const std::string& today);
    /// The greatest `UpdateTime` of the list, compared as numbers, and `floor`, as decimal text.
    static std::string newestStamp(const Array& list, std::int64_t floor = 0);
    /// The field of a record as text; empty when absent.
    static const std::string& text(const Value& record, std::string_view key);

private:
    static std::optional<Value> checked(const Value& record);
};

} // namespace hallwise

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
    /// The records of a server's answer, each with its seven fields as text in their order; nothing when
    /// the answer is not a JSON array of departure records (a dictionary with `ID`, `LastName`,
    /// `RoomNumber` and `GuestDepartureDate` as text or numbers, the other fields absent or likewise).
    static std::optional<Array> fromAnswer(std::string_view answer);
    /// A stored list as fromAnswer() reads an answer; nothing when the value is no such list.
    static std::optional<Array> fromStored(const Value& stored);
    /// Each received record, in order, replaces the first record of the list with its `ID`, or joins the
    /// end of the list when there is none.
    static void merge(Array& list, const Array& received);
    /// Removes the records departing before `today` ("yyMMdd", compared as text); whether any went.
    static bool prune(Array& list, const std::string& today);
    /// The greatest `UpdateTime` of the list, compared as numbers, as decimal text; "0" for an empty list.
    static std::string newestStamp(const Array& list);
    /// The field of a record as text; empty when absent.
    static const std::string& text(const Value& record, std::string_view key);

private:
    static std::optional<Value> checked(const Value& record);
};

} // namespace hallwise

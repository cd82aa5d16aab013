/*
 * Builds the demo check-out board: a fixed list of seeds turned into front-desk requests with
 * staggered times, folio charges and balance records, plus a seed step that stores them only into
 * an empty store. requests derives every time from now, so seeding always gives the same layout
 * relative to the present. chargesText and balanceText produce the charges and balance texts in
 * the shape the board reads.
 */
#include "DemoCheckOuts.h"

#include "DemoSite.h"
#include "FrontDeskPages.h"
#include "UnixTime.h"
#include "json/JsonConvenience.h"

namespace hallwise::services {

namespace {

// Seconds per minute and per hour; every time in this file is in seconds.
constexpr std::int64_t minute = 60;
constexpr std::int64_t hour = 60 * minute;

// status is the raw request state number; in this table resultCode is empty in every entry whose
// status is not 2.
struct Seed {
    const char* lastName;
    const char* room;
    CheckOutRequestType type;
    std::int64_t status;
    const char* resultCode;
    bool autoEmail;
    bool withCharges;
};

// Newest first; each made 25 minutes before the one above it. The newest waits for the board's answer with
// its folio already there, so the demo's first answer is a success whose folio is e-mailed.
constexpr Seed seeds[] = {
    {"Moreau", "1204", CheckOutRequestType::CheckOut, 0, "", true, true},
    {"Smith, Anna", "312", CheckOutRequestType::RoomBill, 0, "", false, false},
    {"Šmídová", "1517", CheckOutRequestType::CheckOut, 1, "", false, false},
    {"Okafor, Chidi", "208", CheckOutRequestType::RoomBill, 3, "", false, false},
    {"Lindqvist", "907", CheckOutRequestType::CheckOut, 2, "OK", true, true},
    {"García, Lucía", "415", CheckOutRequestType::CheckOut, 2, "OK", false, true},
    {"Nakamura", "1102", CheckOutRequestType::RoomBill, 2, "OK", false, true},
    {"Smythe", "733", CheckOutRequestType::CheckOut, 2, "NG", false, false},
    {"Weber, Jonas", "1010", CheckOutRequestType::CheckOut, 2, "UR", false, false},
    {"Rossi", "506", CheckOutRequestType::CheckOut, 2, "FX", false, false},
    {"Dubois, Claire", "1219", CheckOutRequestType::CheckOut, 2, "CD", true, false},
    {"Novak", "620", CheckOutRequestType::RoomBill, 2, "UR", false, false},
    {"Kowalski", "318", CheckOutRequestType::CheckOut, 5, "", false, false},
};

// Three fixed charges spread over the 20 hours before the given time; they total 4124 cents.
std::vector<DemoCheckOuts::Charge> chargesBefore(std::int64_t time) {
    return {{"In-Room Movie", 1499, time - 20 * hour},
            {"Main Bar", 2350, time - 14 * hour},
            {"Business Center - Printer", 275, time - 3 * hour}};
}

// Sums the cents; for chargesBefore's charges this is 1499 + 2350 + 275 = 4124.
std::int64_t totalOf(const std::vector<DemoCheckOuts::Charge>& charges) {
    std::int64_t total = 0;
    for (const auto& charge : charges) {
        total += charge.cents;
    }
    return total;
}

} // namespace

std::vector<CheckOutRequest> DemoCheckOuts::requests(std::int64_t now) {
    std::vector<CheckOutRequest> made;
    // The newest request came in 10 minutes ago and each later seed is 25 minutes older, so the
    // thirteenth and oldest came in 310 minutes ago.
    std::int64_t inputTime = now - 10 * minute;
    for (const Seed& seed : seeds) {
        CheckOutRequest request;
        request.location = std::string(DemoSite::siteName);
        request.device = "demo-kiosk";
        request.lastName = seed.lastName;
        request.roomNumber = seed.room;
        request.type = seed.type;
        request.autoEmail = seed.autoEmail;
        request.inputTime = inputTime;
        request.status = seed.status;
        // A status-0 request was last touched when it came in; every other request is stamped two
        // minutes later.
        request.updateTime = seed.status == 0 ? inputTime : inputTime + 2 * minute;
        request.resultCode = seed.resultCode;
        // The guest address is derived from the room, so a room always maps to the same address.
        request.email = FrontDeskPages::guestAddress(seed.room);
        if (seed.withCharges) {
            // Charges are dated relative to the input time, while the balance that totals them is
            // stamped with the update time.
            const auto charges = chargesBefore(inputTime);
            request.charges = chargesText(seed.room, charges);
            request.balance = balanceText(seed.room, totalOf(charges), request.updateTime);
            request.notes = "Paid by card on file";
        } else if (seed.status == 2) {
            // A failure carries no charges; a feature refused to a guest who owes nothing shows a zero
            // balance.
            request.balance = std::string_view(seed.resultCode) == "FX"
                                  ? balanceText(seed.room, 0, request.updateTime)
                                  : std::string();
        }
        // The mailed folio of the first answered check-out; the others still wait for the board.
        request.folioMailTime =
            seed.withCharges && seed.autoEmail && seed.status == 2 ? request.updateTime : 0;
        // Among the thirteen seeds, only room 907 has charges, automatic e-mail and status 2, so
        // it alone gets a folio mail time; Moreau's request has charges and automatic e-mail but
        // is still at status 0.
        made.push_back(std::move(request));
        // Stepping back after the push keeps the first seed at now − 10 minutes.
        inputTime -= 25 * minute;
    }
    return made;
}

bool DemoCheckOuts::seedIfEmpty(FrontDeskStore& store, std::int64_t now) {
    // Any stored request, for any location, skips seeding.
    if (!store.requests().empty()) {
        return true;
    }
    for (const CheckOutRequest& request : requests(now)) {
        // Stops at the first failed put; requests already put stay in the store.
        if (!store.putRequest(request)) {
            return false;
        }
    }
    return true;
}

std::string DemoCheckOuts::chargesText(std::string_view room, const std::vector<Charge>& charges) {
    Array items;
    for (const Charge& charge : charges) {
        // Every item carries the same confirmation number, and the amount goes out as decimal text
        // of cents, for example 1499 as "1499".
        items.push_back(Dictionary{{"RN", Value(std::string(room))},
                                   {"G#", Value(std::string(confirmationNumber))},
                                   {"F#", Value("2")},
                                   {"FD", Value("Y")},
                                   {"BD", Value(charge.description)},
                                   {"BI", Value(std::to_string(charge.cents))},
                                   {"DC", Value("6040")},
                                   {"DA", Value(UnixTime::localShortDate(charge.time))},
                                   {"TI", Value(UnixTime::localShortTime(charge.time))}});
    }
    // A failed serialisation yields "[]".
    return JSONRepresentation(Value(std::move(items))).value_or("[]");
}

std::string DemoCheckOuts::balanceText(std::string_view room, std::int64_t cents, std::int64_t now) {
    // A one-element array, stamped with the given time rather than with the charges' times.
    const Array balance{Dictionary{{"RN", Value(std::string(room))},
                                   {"G#", Value(std::string(confirmationNumber))},
                                   {"BA", Value(std::to_string(cents))},
                                   {"DA", Value(UnixTime::localShortDate(now))},
                                   {"TI", Value(UnixTime::localShortTime(now))}}};
    return JSONRepresentation(Value(balance)).value_or("[]");
}

} // namespace hallwise::services

/*
 * Provides the demo hotel's departures for today and tomorrow, numbered from the local date and a
 * running index. It seeds them when the store has no departure dated today for the demo site.
 */
#include "DemoDepartures.h"

#include "DemoSite.h"
#include "UnixTime.h"

namespace hallwise::services {

namespace {

// Seconds in a day, used to reach tomorrow's local date.
constexpr std::int64_t day = 24 * 3600;

// Guests are listed in order, so the first todayCount of them leave today and the rest leave
// tomorrow.
struct DemoGuest {
    const char* name;
    const char* room;
    bool checkedOut;
};

// Today's guests, then tomorrow's.
constexpr DemoGuest guests[DemoDepartures::todayCount + DemoDepartures::tomorrowCount] = {
    {"Smith, John", "512", false},           {"Šmíd, Tomáš", "1204", false},
    {"Müller, Jürgen", "318", true},         {"Smétana, Léa", "10021", false},
    {"Østergaard, Lars", "221", false},      {"Núñez, Sofía", "707", false},
    {"Smith, Alice", "1410", false},         {"Dvořák, Petr", "615", true},
    {"O'Brien, Siobhán", "402", false},      {"Lefèvre, Chloé", "933", false},
    {"Nguyễn, Thảo", "1107", false},         {"Çelik, Emre", "20314", false},
    {"Smolarek, Zofia", "808", false},       {"Andersson, Åsa", "1502", false},
    {"García, José", "219", false},          {"Kowalczyk, Łucja", "1001", false},
    {"Weiß, Ludwig", "604", true},           {"Björk, Ingrid", "311", false},
    {"Nakamura, Yūko", "1718", false},       {"Rossi, Marco", "425", false},
    {"Papadopoulos, Eleni", "10112", false}, {"Van der Berg, Anouk", "530", false},
};

} // namespace

std::vector<Departure> DemoDepartures::departures(std::int64_t now) {
    const std::string today = UnixTime::localShortDate(now);
    const std::string tomorrow = UnixTime::localShortDate(now + day);
    std::vector<Departure> departures;
    int index = 0;
    for (const DemoGuest& guest : guests) {
        // The index runs on across both days, so tomorrow's first guest is numbered todayCount,
        // not 0.
        const std::string& date = index < todayCount ? today : tomorrow;
        // Indexes below 10 get a leading "0": index 3 on date D gives D + "03", and index 12 gives
        // D + "12".
        const std::string number = date + std::string(index < 10 ? "0" : "") + std::to_string(index);
        // The reservation is "R" followed by the same number, and every departure is stamped with
        // now.
        departures.push_back(Departure{number, std::string(DemoSite::siteName), guest.name, guest.room,
                                       "R" + number, date, guest.checkedOut, now});
        ++index;
    }
    return departures;
}

bool DemoDepartures::seedIfStale(FrontDeskStore& store, std::int64_t now) {
    // Any departure dated today for the demo site counts as current; otherwise all of today's and
    // tomorrow's departures are put, stopping at the first failure.
    if (store.hasDepartureFrom(DemoSite::siteName, UnixTime::localShortDate(now))) {
        return true;
    }
    for (const Departure& departure : departures(now)) {
        if (!store.putDeparture(departure)) {
            return false;
        }
    }
    return true;
}

} // namespace hallwise::services

/*
 * Builds, checks and maintains arrays of departure records held as Value dictionaries.
 * fromAnswer() parses JSON and passes it to fromStored(), which keeps each element that checked()
 * accepts, rewritten as seven text fields in fieldOrder, and counts the rest along with their
 * newest stamp. merge(), prune() and newestStamp() then work over such lists, reading fields
 * through text(), which gives empty text for a missing or non-text field. builtIn() makes the demo
 * list in the same shape.
 */
#include "frontdesk/DepartureRecords.h"

#include "foundation/TextConversion.h"
#include "json/JsonConvenience.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace hallwise {

namespace {

// The room of a demo guest also serves as its ID and reservation number.
struct DemoGuest {
    const char* name;
    const char* room;
};

// The demo guests in their fixed order; some rooms are shared by two guests.
constexpr std::array<DemoGuest, DepartureRecords::builtInCount> demoGuests{{
    {"Smith, John", "512"},         {"Šmíd, Tomáš", "1204"},       {"Müller, Jürgen", "318"},
    {"Smétana, Léa", "10021"},      {"Østergaard, Lars", "221"},   {"Núñez, Sofía", "707"},
    {"Smith, Alice", "512"},        {"Dvořák, Petr", "615"},       {"O'Brien, Siobhán", "402"},
    {"Lefèvre, Chloé", "933"},      {"Nguyễn, Thảo", "1107"},      {"Çelik, Emre", "20314"},
    {"Smolarek, Zofia", "808"},     {"Andersson, Åsa", "1502"},    {"García, José", "219"},
    {"Kowalczyk, Łucja", "1001"},   {"Weiß, Ludwig", "604"},       {"Björk, Ingrid", "311"},
    {"Nakamura, Yūko", "1718"},     {"Rossi, Marco", "425"},       {"Papadopoulos, Eleni", "10112"},
    {"Van der Berg, Anouk", "530"}, {"Brontë, Emily", "1204"},     {"Høgh, Mette", "736"},
    {"Żukowski, Paweł", "2215"},    {"Ibáñez, Álvaro", "914"},     {"Jönsson, Björn", "1622"},
    {"Kovač, Ivana", "303"},        {"Lindqvist, Märta", "11408"}, {"Moreau, Hélène", "827"},
    {"Novák, Jiří", "1910"},        {"Öztürk, Ayşe", "245"},       {"Petrović, Đorđe", "1333"},
    {"Quintão, João", "618"},       {"Rådström, Linnéa", "30107"}, {"Schäfer, Günter", "1501"},
    {"Tanaka, Kōji", "422"},        {"Ueda, Mariko", "1815"},      {"Varga, Zoltán", "707"},
    {"Wójcik, Agnieszka", "2020"},  {"Xu, Lìhuá", "931"},          {"Yılmaz, Mehmet", "1126"},
    {"Zapata, Inés", "508"},        {"Ångström, Nils", "12012"},   {"Élie, Benoît", "344"},
    {"Dubois, François", "1419"},   {"Fernández, Lucía", "802"},   {"Gómez, Raúl", "2305"},
    {"Håkansson, Sven", "611"},     {"Smyth, Øyvind", "1020"},
}};

// The seven fields a checked record keeps, inserted in this order; any other field of an incoming
// record is dropped.
constexpr std::array<std::string_view, 7> fieldOrder{DepartureRecords::ID,
                                                     DepartureRecords::LastName,
                                                     DepartureRecords::RoomNumber,
                                                     DepartureRecords::ReservtionNumber,
                                                     DepartureRecords::GuestDepartureDate,
                                                     DepartureRecords::CheckoutFlag,
                                                     DepartureRecords::UpdateTime};

// Only these four must be present and non-null; the other three default to empty text.
bool isRequired(std::string_view key) {
    return key == DepartureRecords::ID || key == DepartureRecords::LastName ||
           key == DepartureRecords::RoomNumber || key == DepartureRecords::GuestDepartureDate;
}

// A text or a number as text; nothing for any other kind of value.
std::optional<std::string> fieldText(const Value& value) {
    if (const std::string* text = value.asString())
        return *text;
    // A numeric field becomes text, so it compares through text() like any other field.
    if (value.isNumber())
        return value.toNumber().text();
    return std::nullopt;
}

} // namespace

Array DepartureRecords::builtIn(const std::string& today) {
    Array records;
    records.reserve(demoGuests.size());
    int position = 0;
    for (const DemoGuest& guest : demoGuests) {
        ++position;
        // position counts from 1, so guests 5, 10, …, 40 are checked out (eight of them), while 45
        // and 50 are not.
        const bool checkedOut = position % 5 == 0 && position <= 40;
        // Guests sharing a room also share an ID and a reservation number.
        records.push_back(Value(Dictionary{{std::string(ID), Value(guest.room)},
                                           {std::string(LastName), Value(guest.name)},
                                           {std::string(RoomNumber), Value(guest.room)},
                                           {std::string(ReservtionNumber), Value(guest.room)},
                                           {std::string(GuestDepartureDate), Value(today)},
                                           {std::string(CheckoutFlag), Value(checkedOut ? "1" : "0")},
                                           {std::string(UpdateTime), Value("2")}}));
    }
    return records;
}

std::optional<DepartureRecords::Read> DepartureRecords::fromAnswer(std::string_view answer) {
    const std::optional<Value> parsed = JSONValue(answer);
    // Text that is not JSON gives nothing, just as a parsed value that is not an array does.
    return parsed ? fromStored(*parsed) : std::nullopt;
}

std::optional<DepartureRecords::Read> DepartureRecords::fromStored(const Value& stored) {
    const Array* list = stored.asArray();
    if (!list)
        return std::nullopt;
    Read read;
    read.records.reserve(list->size());
    for (const Value& element : *list) {
        if (std::optional<Value> record = checked(element)) {
            read.records.push_back(std::move(*record));
            continue;
        }
        ++read.skipped;
        // A rejected element is counted, and the greatest UpdateTime among rejected elements is
        // kept so that the caller can ask past them.
        read.skippedStamp = std::max(read.skippedStamp, TextConversion::longLongOf(element[UpdateTime]));
    }
    return read;
}

std::optional<Value> DepartureRecords::checked(const Value& record) {
    const Dictionary* fields = record.asDictionary();
    if (!fields)
        return std::nullopt;
    Dictionary out;
    out.reserve(fieldOrder.size());
    for (std::string_view key : fieldOrder) {
        const Value* value = fields->find(key);
        // A null field counts as absent, so a null required field rejects the record and a null
        // optional one becomes empty text.
        if (value && value->isNull())
            value = nullptr;
        if (!value && isRequired(key))
            return std::nullopt;
        // An absent optional field becomes empty text; a present field that is neither text nor a
        // number rejects the whole record.
        std::optional<std::string> text = value ? fieldText(*value) : std::string();
        if (!text)
            return std::nullopt;
        out.insert(std::string(key), Value(std::move(*text)));
    }
    return Value(std::move(out));
}

void DepartureRecords::merge(Array& list, const Array& received) {
    std::unordered_map<std::string, std::size_t> firstWithId;
    firstWithId.reserve(list.size() + received.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        firstWithId.try_emplace(text(list[i], ID), i);
    for (const Value& record : received) {
        // A new ID is mapped to the index it is about to take, so a later received record with the
        // same ID replaces the one just appended; for example, list [A] with received [B, B'] ends
        // as [A, B'].
        const auto [place, isNew] = firstWithId.try_emplace(text(record, ID), list.size());
        if (isNew)
            list.push_back(record);
        else
            list[place->second] = record;
    }
}

bool DepartureRecords::prune(Array& list, const std::string& today) {
    const auto past = std::remove_if(list.begin(), list.end(), [&today](const Value& record) {
        // Dates are compared as "yyMMdd" text, and remove_if keeps the remaining records in order.
        return text(record, GuestDepartureDate) < today;
    });
    const bool removed = past != list.end();
    list.erase(past, list.end());
    return removed;
}

std::string DepartureRecords::newestStamp(const Array& list, std::int64_t floor) {
    std::int64_t newest = floor;
    for (const Value& record : list)
        newest = std::max(newest, TextConversion::longLongValue(text(record, UpdateTime)));
    return std::to_string(newest);
}

const std::string& DepartureRecords::text(const Value& record, std::string_view key) {
    // A static empty string gives the returned reference something to bind to when the field is
    // missing or not text.
    static const std::string none;
    const std::string* value = record[key].asString();
    return value ? *value : none;
}

} // namespace hallwise

/*
 * Builds the demo hotel's main menu and its content pages from one fixed table of eight items.
 * mainMenu turns each item into a record with its titles, image, phone list and, when the item has
 * entries, a sub-menu. pages and page turn the same entries into page records, skipping entries
 * that open a kiosk screen. A page name is built from its item's prefix and the entry's position,
 * so an entry's content URL and the page a lookup finds agree. URLs carry the content host
 * placeholder in place of a real host.
 */
#include "DemoMenu.h"

#include <algorithm>

namespace hallwise::services {

namespace {

// title, subtitle and image feed both the sub-menu entry and the page; text feeds only the page.
struct EntryText {
    const char* title;
    const char* subtitle;
    const char* image;
    const char* text;
    // A screen of the kiosk the entry opens instead of a page ("hallwise://bar"); null for a page.
    const char* screenAddress = nullptr;
};

// pagePrefix names the item's pages, and sectionText closes every one of them. entries may be
// empty.
struct ItemText {
    const char* simpleTitle;
    const char* detailTitle;
    const char* image;
    const char* pagePrefix;
    const char* sectionText;
    std::vector<EntryText> entries;
};

// The kiosk gives two places a role of their own: the third item's entries are the rooms the room upgrade
// form offers, and the eighth item opens the in-room dining screen.
const std::vector<ItemText>& items() {
    // The third item uses each entry's subtitle for a price, such as "$ 140". Bar Menu, Mini Bar
    // and Print Your Documents have empty text and a screen address, so they get no page. The last
    // item has no entries and an empty prefix, so it yields neither a sub-menu nor pages.
    static const std::vector<ItemText> table{
        {"Dining",
         "Restaurants & Lounges",
         "dining.png",
         "dining",
         "Table reservations are taken by the concierge or from your room telephone. Smart casual attire is "
         "kindly requested after six in the evening.",
         {{"The Brass Room", "Seasonal fine dining", "brass_room.png",
           "Our chef's tasting menu follows the seasons of the coast: line-caught fish, herbs from the hotel "
           "garden and a cellar of more than four hundred wines. Dinner is served from 6.30 pm to 10.30 pm."},
          {"Harbour Café", "All-day dining by the water", "harbour_cafe.jpg",
           "Breakfast, light lunches and early dinners with a view over the marina. The café opens at 6.30 "
           "am "
           "and keeps its pastry counter stocked until late afternoon."},
          {"Ivory Lounge", "Afternoon tea and cocktails", "ivory_lounge.png",
           "Afternoon tea is served daily from 2 pm to 5 pm with fresh scones and a selection of fine teas. "
           "In "
           "the evening the lounge turns to classic cocktails and a live pianist."},
          {"Rooftop Terrace", "Seasonal open-air bar", "rooftop.jpg",
           "From May to September the terrace on the ninth floor welcomes guests for sunset drinks and small "
           "plates. Blankets are provided on cooler evenings."},
          {"Bar Menu", "Wines, spirits and cocktails", "bar_menu.png", "", "hallwise://bar"},
          {"Mini Bar", "Drinks, snacks and sundries", "mini_bar.png", "", "hallwise://minibar"}}},
        {"Guest Services",
         "Guest Services",
         "guest_services.jpg",
         "guestsvc",
         "Every service can be requested from the lobby kiosk, from your room telephone or at the front "
         "desk, "
         "which is staffed around the clock.",
         {{"Concierge", "Reservations, tickets and tours", "concierge.png",
           "Our concierge team arranges theatre tickets, restaurant reservations, private tours and anything "
           "else that makes your stay easier. Find them beside the main staircase."},
          {"Housekeeping", "Daily and evening service", "housekeeping.jpg",
           "Rooms are refreshed daily between 9 am and 3 pm, with an evening turn-down service on request. "
           "Extra pillows, towels and amenities are only a call away."},
          {"Laundry & Pressing", "Same-day service", "laundry.png",
           "Garments collected before 9 am are returned the same evening. Express pressing is available "
           "within "
           "two hours."},
          {"Business Centre", "Printing and meeting rooms", "business_centre.jpg",
           "Open from 7 am to 11 pm with workstations, printing and two small meeting rooms that can be "
           "booked "
           "by the hour."},
          {"Print Your Documents", "E-mail it, print it in the lobby", "remote_print.png", "",
           "hallwise://remoteprint"}}},
        {"Virtual Tour /Room Upgrade",
         "Virtual Tour / Room Upgrade",
         "room_upgrade.png",
         "tour",
         "Upgrades are subject to availability and are confirmed by the front desk.",
         {{"Superior Room", "$ 140", "room_superior.png",
           "A quiet room of thirty square metres with a king-size bed and a rain shower."},
          {"Deluxe Room", "$ 180", "room_deluxe.jpg",
           "Thirty-eight square metres with a sitting area and a view over the marina."},
          {"Junior Suite", "$ 260", "room_junior_suite.png",
           "A separate living area, a deep bathtub and a balcony facing the sea."},
          {"Harbour Suite", "$ 380", "room_harbour_suite.jpg",
           "Corner suite with windows on two sides, a dining table for four and butler service."},
          {"Presidential Suite", "$ 650", "room_presidential.png",
           "The top floor of the hotel: two bedrooms, a private terrace and a grand piano."}}},
        {"Local Attractions",
         "Local Attractions",
         "attractions.jpg",
         "local",
         "The concierge will gladly book tickets and arrange transport to any of these places.",
         {{"Old Town Walk", "A guided stroll through history", "old_town.png",
           "A two-hour walk through the cobbled lanes of the old town, its market hall and the cathedral "
           "square. Tours leave the lobby at 10 am daily."},
          {"Maritime Museum", "Ships, maps and stories", "museum.jpg",
           "Ten minutes on foot along the harbour, the museum tells the story of the port through ships' "
           "models, charts and a restored lighthouse lens."},
          {"Botanical Gardens", "Glasshouses and rose terraces", "gardens.png",
           "Victorian glasshouses and a terraced rose garden, at their finest in early summer."},
          {"Evening Harbour Cruise", "Sunset on the water", "harbour_cruise.jpg",
           "A ninety-minute cruise past the lighthouse and the old fortifications, with a glass of sparkling "
           "wine on board."}}},
        {"Maps & Directions",
         "Maps & Directions",
         "maps.png",
         "maps",
         "Printed maps are available at the front desk; use the print button to take this page with you.",
         {{"Hotel Floor Plan", "Finding your way inside", "floor_plan.png",
           "Restaurants and the lounge are on the ground floor, the spa on level two and the rooftop terrace "
           "on "
           "level nine. Lifts are beside the main staircase."},
          {"To the Airport", "Forty minutes by road", "airport_route.jpg",
           "Take the coastal road north and follow the signs for the international airport. Allow extra time "
           "during the morning rush hour."},
          {"City Centre", "Ten minutes on foot", "city_centre.png",
           "Leave the hotel to the left along the promenade and turn right at the fountain to reach the "
           "shopping streets."}}},
        {"Transportation",
         "Transportation",
         "transport.jpg",
         "transport",
         "Transfers can be booked at the front desk or with the concierge at least two hours in advance.",
         {{"Airport Shuttle", "Every hour on the hour", "shuttle.png",
           "Our shuttle leaves the main entrance every hour from 5 am to 11 pm. Seats are free for hotel "
           "guests."},
          {"Limousine Service", "Chauffeur-driven comfort", "limousine.jpg",
           "A chauffeur-driven sedan for airport transfers, business meetings or an evening out."},
          {"Car Rental", "Delivered to the hotel", "car_rental.png",
           "Rental cars can be delivered to the hotel entrance and collected from the garage when you "
           "leave."},
          {"Bicycles", "Explore the promenade", "bicycles.jpg",
           "City bicycles and helmets are lent free of charge from the bell desk, from 8 am until dusk."}}},
        {"Spa & Wellness",
         "Spa & Wellness",
         "spa.png",
         "spa",
         "Spa appointments can be booked at the spa reception on level two. Please arrive fifteen minutes "
         "before your treatment.",
         {{"Signature Massage", "Ninety minutes of calm", "spa_massage.png",
           "A full-body massage with warm oils from local herbs, designed to ease the tension of travel."},
          {"Indoor Pool", "Heated pool and sauna", "spa_pool.jpg",
           "The heated pool, sauna and steam room are open to hotel guests from 6 am to 10 pm. Towels and "
           "robes are provided."},
          {"Fitness Studio", "Open around the clock", "fitness.png",
           "Modern cardio and strength equipment with personal training sessions on request."}}},
        {"Room Service /In Room Dining", "Room Service/In Room Dining", "in_room_dining.png", "", "", {}},
    };
    return table;
}

// Counts from 1 over all of an item's entries, screen entries included. The Brass Room is
// "dining-1" and Bar Menu's position is "dining-5", but that name never gets a page.
std::string pageName(const ItemText& item, std::size_t index) {
    return std::string(item.pagePrefix) + "-" + std::to_string(index + 1);
}

// SimpleTitle and DetailTitle1 both take the title. Content is the screen address as given, or
// otherwise the page URL, for example "{content-host}/ec/demo/dining-1.html". ImageArray is always
// empty.
Value subMenuEntry(const ItemText& item, std::size_t index) {
    const EntryText& entry = item.entries[index];
    return Dictionary{{"SimpleTitle", entry.title},
                      {"DetailTitle1", entry.title},
                      {"DetailTitle2", entry.subtitle},
                      {"Image", entry.image},
                      {"Content", entry.screenAddress ? std::string(entry.screenAddress)
                                                      : DemoMenu::contentUrl(pageName(item, index))},
                      {"ImageArray", Array{}}};
}

} // namespace

Value DemoMenu::mainMenu() {
    Array menu;
    for (const ItemText& item : items()) {
        Dictionary record{
            {"SimpleTitle", item.simpleTitle}, {"DetailTitle", item.detailTitle}, {"Image", item.image}};
        // An item without entries gets no SubMenu key at all, not an empty array.
        if (!item.entries.empty()) {
            Array entries;
            for (std::size_t index = 0; index < item.entries.size(); ++index) {
                entries.push_back(subMenuEntry(item, index));
            }
            record.insert("SubMenu", std::move(entries));
        }
        // Every item gets its own fresh copy of the phone list.
        record.insert("Phone", phoneList());
        menu.push_back(std::move(record));
    }
    return menu;
}

// Pages come out in table order, item by item and entry by entry. Entries with a screen address
// are skipped.
std::vector<DemoPage> DemoMenu::pages() {
    std::vector<DemoPage> all;
    for (const ItemText& item : items()) {
        for (std::size_t index = 0; index < item.entries.size(); ++index) {
            const EntryText& entry = item.entries[index];
            if (entry.screenAddress)
                continue;
            all.push_back(DemoPage{pageName(item, index), entry.title, entry.subtitle, entry.image,
                                   entry.text, item.sectionText});
        }
    }
    return all;
}

// Rebuilds the whole page list on every call and compares names exactly, so "dining-1" matches and
// "dining-1.html" does not. The match is moved out of the local list, which is then discarded.
std::optional<DemoPage> DemoMenu::page(std::string_view name) {
    auto all = pages();
    const auto found =
        std::find_if(all.begin(), all.end(), [&](const DemoPage& page) { return page.page == name; });
    return found == all.end() ? std::nullopt : std::optional<DemoPage>(std::move(*found));
}

// ".html" is appended here, so callers pass the bare page name. DemoPages strips the same suffix
// before calling page.
std::string DemoMenu::contentUrl(std::string_view page) {
    return std::string(contentHostPlaceholder) + "/ec/demo/" + std::string(page) + ".html";
}

// Four language entries, all dialling "*43". Only the title, flag image and tip text differ, and
// the Chinese entry's tip is written in Chinese.
Array DemoMenu::phoneList() {
    const auto phone = [](const char* title, const char* image, const char* tips) {
        return Value(Dictionary{{"Title", title}, {"Image", image}, {"Tips", tips}, {"Number", "*43"}});
    };
    return Array{phone("English", "flag-US", "Call in progress..."), phone("Chinese", "flag-CN", "通话中..."),
                 phone("Japanese", "flag-JAP", "Call in progress..."),
                 phone("Spanish", "flag-SPAN", "Call in progress...")};
}

} // namespace hallwise::services

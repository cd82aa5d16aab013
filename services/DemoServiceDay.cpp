/*
 * Builds the demo hotel's day of service orders and its guests in house from fixed tables. Each
 * order entry gives its times in minutes before `now` and names a service issue by id. orders()
 * looks that issue up in ServiceIssues for the request name and trade, and turns every offset into
 * seconds before `now`. DemoSite checks the guests in before adding these orders, so each order
 * can take the name of its room's guest.
 */
#include "DemoServiceDay.h"

#include "ServiceIssues.h"
#include "ServiceOrderPages.h"
#include "UnixTime.h"

#include <optional>

namespace hallwise::services {

namespace {

constexpr std::int64_t minute = 60;

struct Staff {
    std::int64_t id;
    std::string_view login;
};

// The kiosk creator reuses the kiosk id and login that ServiceOrderPages defines, so seeded kiosk
// orders name that same creator.
constexpr Staff kiosk{ServiceOrderPages::kioskUserId, ServiceOrderPages::kioskUserLogin};
constexpr Staff frontDesk{21, "lmoreau"};
constexpr Staff housekeeper{34, "agarcia"};
constexpr Staff engineer{52, "tnakamura"};
constexpr Staff bellman{61, "okowalski"};

// One table row. In the table, updatedMinutesAgo and viewedMinutesAgo are never larger than
// minutesAgo, and an empty assignee or viewed time leaves that order field unset.
struct DayOrder {
    std::int64_t minutesAgo;
    int issueId;
    std::int64_t room;
    std::string_view comment;
    std::string_view status;
    Staff createdBy;
    std::optional<Staff> assignedTo;
    std::int64_t updatedMinutesAgo;
    std::optional<std::int64_t> viewedMinutesAgo;
};

const std::vector<DayOrder>& dayOrders() {
    // The rows are kept in order of minutesAgo from largest to smallest, so orders() returns them
    // oldest first.
    static const std::vector<DayOrder> orders{
        {1430, 1, 1108, "Departure clean, VIP arriving today", "COMPLETED", frontDesk, housekeeper, 1350,
         1420},
        {1310, 5, 1204, "Two bath towels and a bath mat", "COMPLETED", kiosk, housekeeper, 1290, 1305},
        {1195, 4, 917, "Shower runs cold after a minute", "COMPLETED", kiosk, engineer, 1100, 1190},
        {1020, 7, 1412, "Grey Volvo, ticket 4471, in 15 minutes please", "COMPLETED", kiosk, bellman, 985,
         1015},
        {840, 2, 605, "Two toothbrushes and toothpaste", "COMPLETED", kiosk, housekeeper, 815, 835},
        {680, 1, 1516, "Guest refused service last time, please check the room", "COMPLETED", frontDesk,
         housekeeper, 640, 675},
        {545, 6, 1020, "Four suitcases waiting at the front door", "COMPLETED", kiosk, bellman, 520, 540},
        {370, 1, 1312, "Please clean while we are out", "STARTED", kiosk, housekeeper, 300, 365},
        {245, 3, 1204, "Two firm pillows, no feathers", "STARTED", kiosk, housekeeper, 230, 240},
        {190, 4, 722, "Reported by housekeeping: no hot water in the bathroom sink", "STOPPED", housekeeper,
         engineer, 150, 185},
        {115, 1, 815, "Late check-out, please clean once we have left", "DIRECTED", kiosk, std::nullopt, 115,
         std::nullopt},
        {62, 5, 1412, "Pool towels for two", "DIRECTED", kiosk, std::nullopt, 62, std::nullopt},
        {35, 6, 509, "Group arriving, bags at the bell stand", "DIRECTED", frontDesk, bellman, 35, 30},
        {9, 2, 917, "A razor and shaving cream too, if you have them", "DIRECTED", kiosk, std::nullopt, 9,
         std::nullopt},
    };
    return orders;
}

} // namespace

const std::vector<DemoServiceDay::Guest>& DemoServiceDay::guests() {
    // These are eight occupied rooms. Rooms 1108, 1516 and 722 in the order table have no guest
    // here, so their orders get an empty guest name.
    static const std::vector<Guest> guests{
        {509, "Sofia Lindqvist"}, {605, "Priya Raman"},      {815, "Carlos Mendes"},  {917, "Daniel Brandt"},
        {1020, "Henrik Larsen"},  {1204, "Margaret Okafor"}, {1312, "Amélie Durand"}, {1412, "Yuki Tanaka"},
    };
    return guests;
}

std::vector<ServiceOrder> DemoServiceDay::orders(std::int64_t now) {
    // before(90) with now = 10000 gives 10000 - 90 * 60 = 4600.
    const auto before = [now](std::int64_t minutes) { return now - minutes * minute; };
    std::vector<ServiceOrder> orders;
    for (const DayOrder& day : dayOrders()) {
        const ServiceIssue* issue = ServiceIssues::find(day.issueId);
        ServiceOrder order;
        order.issueId = issue->id;
        order.locationId = day.room;
        order.comment = std::string(day.comment);
        order.request = std::string(issue->name);
        order.status = std::string(day.status);
        // The action time and createdAt both come from minutesAgo; updatedAt and viewedAt come
        // from their own offsets.
        order.actionTime = UnixTime::actionTime(before(day.minutesAgo));
        // An unassigned entry keeps the ServiceOrder default assignedId.
        if (day.assignedTo) {
            order.assignedId = day.assignedTo->id;
        }
        order.createdById = day.createdBy.id;
        order.createdByLogin = std::string(day.createdBy.login);
        order.trade = std::string(issue->trade);
        order.createdAt = before(day.minutesAgo);
        order.updatedAt = before(day.updatedMinutesAgo);
        if (day.viewedMinutesAgo) {
            order.viewedAt = before(*day.viewedMinutesAgo);
        }
        orders.push_back(std::move(order));
    }
    return orders;
}

} // namespace hallwise::services

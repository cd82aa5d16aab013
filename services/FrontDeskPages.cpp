/*
 * Connects the front desk's routes to the FrontDeskStore. registerOn binds each endpoint to a
 * method on this object. Each method checks the form, then reads or writes the store, and answers
 * a JSON list or a short text. The list pages take an UpdateTime stamp and return only rows
 * stamped later, so a client can poll by sending the largest stamp it has seen.
 */
#include "FrontDeskPages.h"

#include "FormValues.h"
#include "ListAnswer.h"
#include "PageRouter.h"
#include "UnixTime.h"
#include "net/Endpoints.h"

#include <utility>

namespace hallwise::services {

namespace {

// Stamps and ids go out as decimal text, so 1700 becomes "1700".
Value textOf(std::int64_t number) {
    return Value(std::to_string(number));
}

// The form's `UpdateTime`: 0 when absent (everything), nothing when malformed.
std::optional<std::int64_t> changedAfter(const PageRequest& request) {
    const auto stamp = request.text("UpdateTime");
    return stamp ? PageRequest::wholeNumber(*stamp) : std::optional<std::int64_t>(0);
}

} // namespace

FrontDeskPages::FrontDeskPages(FrontDeskStore& store, std::string staffPassword)
    : m_store(store)
    , m_staffPassword(std::move(staffPassword)) {}

void FrontDeskPages::registerOn(PageRouter& router) {
    // The lambdas capture this, so this object must outlive the router's use of them.
    router.add(Endpoints::staffPasswordCheck,
               [this](const PageRequest& request) { return passwordCheck(request); });
    router.add(Endpoints::departureList,
               [this](const PageRequest& request) { return departureList(request); });
    router.add(Endpoints::expressCheckOut, [this](const PageRequest& request) {
        return checkOutRequest(CheckOutRequestType::CheckOut, request);
    });
    router.add(Endpoints::roomBillRequest, [this](const PageRequest& request) {
        return checkOutRequest(CheckOutRequestType::RoomBill, request);
    });
    // Where a person (and later the check-out board's pages) sees what arrived.
    router.add(HostRole::ServiceHost, "GET", std::string(requestsPath),
               [this](const PageRequest&) { return requests(); });
}

PageAnswer FrontDeskPages::passwordCheck(const PageRequest& request) const {
    const auto since = changedAfter(request);
    if (!since) {
        return PageAnswer::refused(Refusal::BadInput, "password check with a malformed UpdateTime", "[]");
    }
    const auto kept = m_store.staffPassword();
    Array answer;
    // Strictly later: a client that sends 500 for a password stamped 500 gets [] until the
    // password is set again.
    if (kept && kept->updateTime > *since) {
        answer.push_back(
            Dictionary{{"PWD", Value(m_staffPassword)}, {"UpdateTime", textOf(kept->updateTime)}});
    }
    return PageAnswer::json(std::move(answer));
}

PageAnswer FrontDeskPages::departureList(const PageRequest& request) const {
    const auto since = changedAfter(request);
    if (!since) {
        return PageAnswer::refused(Refusal::BadInput, "departure list with a malformed UpdateTime", "[]");
    }
    // An absent Location reads as "", which matches only departures stored with an empty location.
    return ListAnswer::inListOrder(
        "departure list", m_store.departures(request.text("Location").value_or(""), *since),
        [](const Departure& departure) { return departure.updateTime; }, &FrontDeskPages::departureRecord);
}

PageAnswer FrontDeskPages::checkOutRequest(CheckOutRequestType type, const PageRequest& request) const {
    const auto location = FormValues::text(request, "location");
    const auto device = FormValues::optionalText(request, "UDID");
    const auto lastName = FormValues::text(request, "LastName");
    const auto room = FormValues::roomNumber(request, "RoomNumber");
    // All checks run before any write. An empty last name passes text but is refused here, as are
    // rooms such as "12A" or "1234567".
    if (!location || !device || !lastName || lastName->empty() || !room) {
        return PageAnswer::refused(Refusal::BadInput, "check-out request without a last name or room");
    }
    CheckOutRequest received;
    received.location = *location;
    received.device = *device;
    received.lastName = *lastName;
    received.roomNumber = *room;
    // The e-mail address is derived from the room alone and never taken from the form.
    received.email = guestAddress(*room);
    received.type = type;
    // Only a check-out can ask for automatic mail, and only when the field is exactly "1"; a room
    // bill always keeps false.
    received.autoEmail = type == CheckOutRequestType::CheckOut && request.text("AutoEmail") == "1";
    // The store sets the input time, update stamp, status and result fields itself, so those
    // fields are left unset here.
    return m_store.addRequest(std::move(received), UnixTime::now())
               ? PageAnswer::text("1")
               : PageAnswer::refused(Refusal::StoreFailed, "check-out request not kept");
}

PageAnswer FrontDeskPages::requests() const {
    return ListAnswer::inListOrder(
        // A page a person reads: the newest requests that fit.
        "check-out requests", m_store.requests(),
        [](const CheckOutRequest& request) { return -request.inputTime; }, &FrontDeskPages::requestRecord);
}

Dictionary FrontDeskPages::departureRecord(const Departure& departure) {
    // These keys are the names that clients read, so they must stay exactly as written.
    return Dictionary{{"ID", Value(departure.id)},
                      {"LastName", Value(departure.lastName)},
                      {"RoomNumber", Value(departure.roomNumber)},
                      {"ReservtionNumber", Value(departure.reservationNumber)},
                      {"GuestDepartureDate", Value(departure.departureDate)},
                      {"CheckoutFlag", Value(departure.checkedOut ? "1" : "0")},
                      {"UpdateTime", textOf(departure.updateTime)}};
}

Dictionary FrontDeskPages::requestRecord(const CheckOutRequest& request) {
    return Dictionary{
        {"ID", textOf(request.id)},
        {"InputTime", textOf(request.inputTime)},
        {"RoomNumber", Value(request.roomNumber)},
        {"LastName", Value(request.lastName)},
        {"RequestType", Value(request.type == CheckOutRequestType::CheckOut ? "CheckOut" : "RoomBill")},
        {"Status", textOf(request.status)},
        {"AutoEmail", Value(request.autoEmail ? "1" : "0")},
        {"UpdateTime", textOf(request.updateTime)},
        {"location", Value(request.location)},
        {"UDID", Value(request.device)}};
}

std::string FrontDeskPages::guestAddress(std::string_view roomNumber) {
    // Room "101" gives "room101" before the domain; when the room comes from checkOutRequest, it
    // is already digits only.
    return "room" + std::string(roomNumber) + "@guests.hallwise.example";
}

} // namespace hallwise::services

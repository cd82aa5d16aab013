#include "FrontDeskPages.h"

#include "FormValues.h"
#include "PageRouter.h"
#include "UnixTime.h"
#include "net/Endpoints.h"

#include <utility>

namespace hallwise::services {

namespace {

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
    const auto kept = m_store.staffPassword();
    Array answer;
    if (since && kept && kept->updateTime > *since) {
        answer.push_back(
            Dictionary{{"PWD", Value(m_staffPassword)}, {"UpdateTime", textOf(kept->updateTime)}});
    }
    return PageAnswer::json(std::move(answer));
}

PageAnswer FrontDeskPages::departureList(const PageRequest& request) const {
    Array records;
    if (const auto since = changedAfter(request)) {
        for (const Departure& departure : m_store.departures(request.text("Location").value_or(""), *since)) {
            records.push_back(departureRecord(departure));
        }
    }
    return PageAnswer::json(std::move(records));
}

PageAnswer FrontDeskPages::checkOutRequest(CheckOutRequestType type, const PageRequest& request) const {
    const auto location = FormValues::text(request, "location");
    const auto device = FormValues::optionalText(request, "UDID");
    const auto lastName = FormValues::text(request, "LastName");
    const auto room = FormValues::roomNumber(request, "RoomNumber");
    if (!location || !device || !lastName || lastName->empty() || !room) {
        return PageAnswer::text("0");
    }
    CheckOutRequest received;
    received.location = *location;
    received.device = *device;
    received.lastName = *lastName;
    received.roomNumber = *room;
    received.email = guestAddress(*room);
    received.type = type;
    received.autoEmail = type == CheckOutRequestType::CheckOut && request.text("AutoEmail") == "1";
    return PageAnswer::text(m_store.addRequest(std::move(received), UnixTime::now()) ? "1" : "0");
}

PageAnswer FrontDeskPages::requests() const {
    Array records;
    for (const CheckOutRequest& request : m_store.requests()) {
        records.push_back(requestRecord(request));
    }
    return PageAnswer::json(std::move(records));
}

Dictionary FrontDeskPages::departureRecord(const Departure& departure) {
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
    return "room" + std::string(roomNumber) + "@guests.hallwise.example";
}

} // namespace hallwise::services

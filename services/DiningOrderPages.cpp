/*
 * Answers the dining order pages of the service host by checking each request's fields and passing
 * it on to the DiningOrderStore. registerOn binds nine endpoints to the member pages. Each page
 * parses its fields with the helpers below and refuses with 400 on a missing or malformed one;
 * otherwise it turns the store's result into "1", a record array or a 404. The lists and the order
 * and item changes are limited to the request's dirLocation, and the device identifier from A888
 * is stored as the change's status_by.
 */
#include "DiningOrderPages.h"

#include "Cents.h"
#include "ListAnswer.h"
#include "PageRouter.h"
#include "UnixTime.h"
#include "net/Endpoints.h"

#include <algorithm>
#include <array>

namespace hallwise::services {

namespace {

// Every accepted step or change answers with this same "1" page.
const PageAnswer accepted = PageAnswer::text("1");

PageAnswer badInput(std::string_view reason) {
    return PageAnswer::refused(Refusal::BadInput, reason);
}

// A change the store did not make: the site has no such order or item.
PageAnswer changed(bool done) {
    return done ? accepted
                : PageAnswer::refused(Refusal::UnknownRecord, "no dining order or item of the site");
}

std::optional<std::int64_t> numberField(const PageRequest& request, std::string_view name) {
    const auto text = request.text(name);
    // A present field that is not a whole number gives nothing, just like an absent one.
    return text ? PageRequest::wholeNumber(*text) : std::nullopt;
}

// A text of at most DiningOrderPages::longestText bytes, as valid UTF-8; nothing when absent or longer.
std::optional<std::string> shortText(const PageRequest& request, std::string_view name) {
    auto text = request.utf8Text(name);
    // For example, a 300-byte description gives nothing, and the page then refuses the request
    // rather than cutting the text.
    return text && text->size() <= DiningOrderPages::longestText ? text : std::nullopt;
}

// Who makes a change: the kiosk's device identifier.
std::optional<std::string> deviceOf(const PageRequest& request) {
    // An absent A888 records an empty device. A present one that is over 255 bytes or not valid
    // UTF-8 gives nothing, and the page refuses the request.
    return request.field("A888") ? shortText(request, "A888") : std::optional<std::string>("");
}

std::string site(const PageRequest& request) {
    // A missing dirLocation becomes the empty site name, which the store looks up like any other.
    return request.text("dirLocation").value_or("");
}

// The `updateTime` of a list request: nothing for every record; a malformed one lists nothing.
struct ListFilter {
    bool wellFormed = true;
    std::optional<std::int64_t> updatedSince;
};

ListFilter filterOf(const PageRequest& request) {
    // No updateTime field means a well-formed filter with no lower bound. A present field that is
    // not a whole number marks the filter as malformed.
    if (!request.field("updateTime")) {
        return {};
    }
    const auto since = numberField(request, "updateTime");
    return {since.has_value(), since};
}

Value textOf(std::int64_t number) {
    return Value(std::to_string(number));
}

Value optionalText(const std::optional<std::string>& text) {
    return text ? Value(*text) : Value();
}

bool isOneOf(std::int64_t value, std::initializer_list<std::int64_t> allowed) {
    return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

} // namespace

DiningOrderPages::DiningOrderPages(DiningOrderStore& store)
    : m_store(store) {}

void DiningOrderPages::registerOn(PageRouter& router) {
    using Page = PageAnswer (DiningOrderPages::*)(const PageRequest&) const;
    const std::array<std::pair<const Endpoint*, Page>, 9> pages{{
        {&Endpoints::diningRestaurantInput, &DiningOrderPages::restaurantInput},
        {&Endpoints::diningOrderInput, &DiningOrderPages::orderInput},
        {&Endpoints::diningItemInput, &DiningOrderPages::itemInput},
        {&Endpoints::diningOrderList, &DiningOrderPages::orderList},
        {&Endpoints::diningDetailList, &DiningOrderPages::detailList},
        {&Endpoints::diningInProgress, &DiningOrderPages::inProgress},
        {&Endpoints::diningCancelEdit, &DiningOrderPages::cancelEdit},
        {&Endpoints::diningUpdateItems, &DiningOrderPages::updateItems},
        {&Endpoints::diningUpdateOrders, &DiningOrderPages::updateOrders},
    }};
    // There are nine endpoint and member pairs. Each lambda captures this, so this object must
    // outlive the router's use of it. The member pointer is copied by an init-capture because a
    // structured binding cannot be captured before C++20.
    for (const auto& [endpoint, page] : pages) {
        router.add(*endpoint,
                   [this, page = page](const PageRequest& request) { return (this->*page)(request); });
    }
}

PageAnswer DiningOrderPages::restaurantInput(const PageRequest& request) const {
    // A missing strType searches for the empty menu type.
    const auto restaurant = m_store.restaurant(site(request), request.text("strType").value_or(""));
    if (!restaurant) {
        return PageAnswer::refused(Refusal::UnknownRecord, "no restaurant of that site and menu type");
    }
    return PageAnswer::json(Array{Dictionary{{"restaurantID", textOf(restaurant->id)},
                                             {"restaurantName", Value(restaurant->name)},
                                             {"strType", Value(restaurant->menuType)}}});
}

PageAnswer DiningOrderPages::orderInput(const PageRequest& request) const {
    const auto restaurantId = numberField(request, "restaurantID");
    const auto destination = shortText(request, "destination");
    // An empty destination is refused like a missing one.
    if (!restaurantId || !destination || destination->empty()) {
        return badInput("dining order without a restaurant or destination");
    }
    const auto order = m_store.addOrder(*restaurantId, *destination, UnixTime::now());
    // addOrder gives nothing when restaurantID names no restaurant, and that answers 404.
    return order ? PageAnswer::json(Array{orderRecord(*order)})
                 : PageAnswer::refused(Refusal::UnknownRecord, "dining order of an unknown restaurant");
}

PageAnswer DiningOrderPages::itemInput(const PageRequest& request) const {
    // The restaurant field is read under the name retaurantID, as the header lists it.
    const auto restaurantId = numberField(request, "retaurantID");
    const auto orderId = numberField(request, "orderID");
    const auto description = shortText(request, "description");
    const auto quantity = numberField(request, "qty");
    const auto amount = Cents::parse(request.text("amount").value_or(""));
    const auto total = Cents::parse(request.text("amountTotal").value_or(""));
    // The total must equal amount times qty exactly: an amount of 4.50 with a qty of 3 needs an
    // amountTotal of 13.50.
    if (!restaurantId || !orderId || !description || description->empty() || !quantity || *quantity < 1 ||
        *quantity > largestQuantity || !amount || !total || *total != *amount * *quantity) {
        return badInput("dining item with a missing or malformed field");
    }
    // The store refuses an item whose order does not belong to the given restaurant, and that
    // answers 404.
    return m_store.addItem(*orderId, *restaurantId, *description, *amount, *quantity, UnixTime::now())
               ? accepted
               : PageAnswer::refused(Refusal::UnknownRecord, "dining item of an unknown order");
}

PageAnswer DiningOrderPages::orderList(const PageRequest& request) const {
    const ListFilter filter = filterOf(request);
    if (!filter.wellFormed) {
        // A malformed updateTime is refused with an empty JSON array as the body.
        return PageAnswer::refused(Refusal::BadInput, "dining order list with a malformed updateTime", "[]");
    }
    // The store returns the orders newest created first. ListAnswer gets that list together with
    // each order's updatedAt and the record builder.
    return ListAnswer::inListOrder(
        "dining order list", m_store.orders(site(request), filter.updatedSince),
        [](const DiningOrder& order) { return order.updatedAt; }, &DiningOrderPages::orderRecord);
}

PageAnswer DiningOrderPages::detailList(const PageRequest& request) const {
    const ListFilter filter = filterOf(request);
    if (!filter.wellFormed) {
        return PageAnswer::refused(Refusal::BadInput, "dining item list with a malformed updateTime", "[]");
    }
    return ListAnswer::inListOrder(
        "dining item list", m_store.items(site(request), filter.updatedSince),
        [](const DiningItem& item) { return item.updatedAt; }, &DiningOrderPages::itemRecord);
}

PageAnswer DiningOrderPages::inProgress(const PageRequest& request) const {
    const auto orderId = numberField(request, "orderID");
    const auto device = deviceOf(request);
    if (!orderId || !device) {
        return badInput("dining order mark without an order or device");
    }
    // openOrder also returns true when the order's status lets it make no change, so that case
    // answers "1" as well.
    return changed(m_store.openOrder(site(request), *orderId, *device, UnixTime::now()));
}

PageAnswer DiningOrderPages::cancelEdit(const PageRequest& request) const {
    const auto orderId = numberField(request, "orderID");
    const auto device = deviceOf(request);
    if (!orderId || !device) {
        return badInput("dining order mark without an order or device");
    }
    // The same rules apply as in inProgress; closeOrder restores the status that inProgress set
    // aside.
    return changed(m_store.closeOrder(site(request), *orderId, *device, UnixTime::now()));
}

PageAnswer DiningOrderPages::updateItems(const PageRequest& request) const {
    const auto itemId = numberField(request, "itemID");
    const auto status = numberField(request, "status");
    const auto device = deviceOf(request);
    // Status 0 and the two item statuses are the only values passed to the store.
    const bool known = status && isOneOf(*status, {0, DiningStatus::itemDone, DiningStatus::itemNotDone});
    if (!itemId || !known || !device) {
        return badInput("dining item change without an item, a known status or a device");
    }
    return changed(m_store.setItemStatus(site(request), *itemId, *status, *device, UnixTime::now()));
}

PageAnswer DiningOrderPages::updateOrders(const PageRequest& request) const {
    const auto orderId = numberField(request, "orderID");
    // An absent status completes the order. A present one that is not a whole number fails the
    // check below.
    const auto status =
        request.field("status") ? numberField(request, "status") : std::optional(DiningStatus::completed);
    const auto device = deviceOf(request);
    // Only these four order statuses reach setOrderStatus, which also drops any status set aside
    // by inProgress.
    const bool known = status && isOneOf(*status, {DiningStatus::newOrder, DiningStatus::open,
                                                   DiningStatus::completed, DiningStatus::processing});
    if (!orderId || !known || !device) {
        return badInput("dining order change without an order, a known status or a device");
    }
    return changed(m_store.setOrderStatus(site(request), *orderId, *status, *device, UnixTime::now()));
}

// orderTotal is the store's sum of amount times quantity over the order's items. It is zero for a
// listed order without items.
Dictionary DiningOrderPages::orderRecord(const DiningOrder& order) {
    return Dictionary{{"orderID", textOf(order.id)},
                      {"timestamp", textOf(order.createdAt)},
                      {"destination", Value(order.destination)},
                      {"updateTime", textOf(order.updatedAt)},
                      {"status", textOf(order.status)},
                      {"status_by", optionalText(order.statusBy)},
                      {"status_comments", Value()},
                      {"strType", Value(order.menuType)},
                      {"orderTotal", Value(Cents::text(order.totalCents))}};
}

Dictionary DiningOrderPages::itemRecord(const DiningItem& item) {
    // amountTotal is computed by DiningItem::totalCents rather than read from a column. Datetime
    // carries the item's createdAt, which the store may have moved past the second it was actually
    // created.
    return Dictionary{{"itemID", textOf(item.id)},
                      {"orderID", textOf(item.orderId)},
                      {"restaurantID", textOf(item.restaurantId)},
                      {"description", Value(item.description)},
                      {"amount", Value(Cents::text(item.amountCents))},
                      {"qty", textOf(item.quantity)},
                      {"amountTotal", Value(Cents::text(item.totalCents()))},
                      {"updateTime", textOf(item.updatedAt)},
                      {"status", textOf(item.status)},
                      {"status_by", optionalText(item.statusBy)},
                      {"status_comments", Value()},
                      {"Datetime", textOf(item.createdAt)}};
}

} // namespace hallwise::services

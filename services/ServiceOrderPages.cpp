/*
 * Serves the service-order pages over a ServiceOrderStore. bridgePage wraps create, status and
 * update so they answer only after the set latency, while the in-progress mark answers at once.
 * Create and update read their shared optional fields through changeFrom; create fills a new order
 * from the issue table and defaults before applying them. Each order goes out as the record built
 * by recordOf. Malformed input is refused before an unknown id, and the store is written only
 * after both checks pass.
 */
#include "ServiceOrderPages.h"

#include "ListAnswer.h"
#include "PageRouter.h"
#include "ServiceIssues.h"
#include "UnixTime.h"
#include "net/Endpoints.h"

#include <thread>

namespace hallwise::services {

namespace {

constexpr std::string_view newStatus = "DIRECTED";

// The answer of a request the system does not take: an error status and no body.
PageAnswer refused(Refusal why, std::string_view reason) {
    // The body stays empty; only the status and the reason carry the refusal.
    return PageAnswer::refused(why, reason, "");
}

// Reads the fields that create and update share; nothing when one of them is malformed.
std::optional<ServiceOrderChange> changeFrom(const PageRequest& request) {
    ServiceOrderChange change;
    bool wellFormed = true;
    // A present field that is not a whole number makes the request malformed, while an absent one
    // leaves the target empty.
    const auto number = [&](std::string_view name, std::optional<std::int64_t>& target) {
        if (const auto text = request.text(name)) {
            target = PageRequest::wholeNumber(*text);
            wellFormed = wellFormed && target.has_value();
        }
    };
    const auto text = [&](std::string_view name, std::optional<std::string>& target) {
        // An empty text counts as absent, and a text longer than longestText makes the request
        // malformed.
        if (auto value = request.utf8Text(name); value && !value->empty()) {
            wellFormed = wellFormed && value->size() <= ServiceOrderPages::longestText;
            target = std::move(value);
        }
    };
    // Every field is read even after one is malformed; in that case the whole result is dropped.
    number("locationId", change.locationId);
    text("comment", change.comment);
    number("priority", change.priority);
    text("status", change.status);
    text("actionTime", change.actionTime);
    number("assignedID", change.assignedId);
    text("trade", change.trade);
    return wellFormed ? std::optional(std::move(change)) : std::nullopt;
}

// The number in `issueId`: the service of a new order, the order itself on status and update.
std::optional<std::int64_t> issueIdOf(const PageRequest& request) {
    const auto text = request.text("issueId");
    return text ? PageRequest::wholeNumber(*text) : std::nullopt;
}

Value idRecord(std::int64_t id) {
    // This is {"ID": id}, the shape used for Location and AssignedTo.
    return Dictionary{{"ID", Value(id)}};
}

} // namespace

ServiceOrderPages::ServiceOrderPages(ServiceOrderStore& store, std::chrono::milliseconds bridgeLatency)
    : m_store(store)
    , m_bridgeLatency(bridgeLatency) {}

void ServiceOrderPages::registerOn(PageRouter& router) {
    router.add(Endpoints::serviceOrderCreate,
               bridgePage([this](const PageRequest& request) { return create(request); }));
    router.add(Endpoints::serviceOrderStatus,
               bridgePage([this](const PageRequest& request) { return status(request); }));
    router.add(Endpoints::serviceOrderUpdate,
               bridgePage([this](const PageRequest& request) { return update(request); }));
    router.add(Endpoints::serviceInProgress,
               [this](const PageRequest& request) { return inProgress(request); });
}

// The bridge stands in front of another system: its pages answer only after the bridge's latency.
PageHandler ServiceOrderPages::bridgePage(PageHandler page) const {
    // The latency is copied when the page is registered, and the sleep holds the thread that
    // handles the request.
    return [latency = m_bridgeLatency, page = std::move(page)](const PageRequest& request) {
        std::this_thread::sleep_for(latency);
        return page(request);
    };
}

PageAnswer ServiceOrderPages::create(const PageRequest& request) const {
    const auto issueId = issueIdOf(request);
    const ServiceIssue* issue = issueId ? ServiceIssues::find(*issueId) : nullptr;
    std::optional<ServiceOrderChange> change = changeFrom(request);
    const auto creatorText = request.text("assignedLogin");
    // No assignedLogin means the kiosk user. One that is present but not a whole number leaves
    // creatorId empty, and the request is refused.
    const auto creatorId = creatorText ? PageRequest::wholeNumber(*creatorText) : std::optional(kioskUserId);
    const auto login = request.utf8Text("login").value_or("");
    if (!issueId || !change || !creatorId || login.size() > longestText) {
        return refused(Refusal::BadInput, "service order without an issue, or a malformed or too long field");
    }
    // Example: issueId 9 is well formed but names no issue, so it gets UnknownRecord, not
    // BadInput.
    if (!issue) {
        return refused(Refusal::UnknownRecord, "service order of an unknown issue");
    }
    const std::int64_t now = UnixTime::now();
    ServiceOrder order;
    order.issueId = issue->id;
    order.request = std::string(issue->name);
    order.trade = std::string(issue->trade);
    order.status = std::string(newStatus);
    order.actionTime = UnixTime::actionTime(now);
    order.createdById = *creatorId;
    order.createdByLogin = login.empty() ? std::string(kioskUserLogin) : login;
    order.createdAt = now;
    order.updatedAt = now;
    // A new order always starts DIRECTED, so a status sent with it is dropped. The other fields
    // sent still override the defaults above.
    change->status.reset();
    change->applyTo(order);
    // This is looked up after applyTo because the location comes from the request's fields.
    order.guestName = m_store.guestInRoom(order.locationId).value_or("");
    const auto added = m_store.add(std::move(order));
    return added ? PageAnswer::json(recordOf(*added))
                 : refused(Refusal::StoreFailed, "service order not kept");
}

// Without `issueId` every order, the newest that fit (the board replaces its list with the answer and has
// no stamp to ask on from); with it that one order.
PageAnswer ServiceOrderPages::status(const PageRequest& request) const {
    if (!request.field("issueId")) {
        // Orders are keyed by their negated id, so a higher id gets a smaller key.
        return ListAnswer::inListOrder(
            "service order list", m_store.orders(), [](const ServiceOrder& order) { return -order.id; },
            [](const ServiceOrder& order) { return Value(recordOf(order)); });
    }
    // An issueId that is present but malformed is refused with "[]" as the body, like an unknown
    // order.
    const auto id = issueIdOf(request);
    if (!id) {
        return PageAnswer::refused(Refusal::BadInput, "service order status of a malformed issueId", "[]");
    }
    const auto order = m_store.order(*id);
    // A single order is wrapped in an Array so the answer has the same shape as the list.
    return order ? PageAnswer::json(Array{recordOf(*order)})
                 : PageAnswer::refused(Refusal::UnknownRecord, "service order status of an unknown order",
                                       "[]");
}

PageAnswer ServiceOrderPages::update(const PageRequest& request) const {
    const auto id = issueIdOf(request);
    const auto change = changeFrom(request);
    if (!id || !change) {
        return refused(Refusal::BadInput, "service order update with a malformed or too long field");
    }
    // Checked first so an unknown order is reported as unknown, not as a failed store write.
    if (!m_store.order(*id)) {
        return refused(Refusal::UnknownRecord, "service order update of an unknown order");
    }
    const auto updated = m_store.update(*id, *change, UnixTime::now());
    return updated ? PageAnswer::json(recordOf(*updated))
                   : refused(Refusal::StoreFailed, "service order update not kept");
}

PageAnswer ServiceOrderPages::inProgress(const PageRequest& request) const {
    const auto idText = request.text("id");
    const auto id = idText ? PageRequest::wholeNumber(*idText) : std::nullopt;
    if (!id) {
        return PageAnswer::refused(Refusal::BadInput, "service in-progress mark without an id");
    }
    // The text of A888 is passed on as it stands, or empty when absent. The page answers "1" when
    // the store marks the order.
    return m_store.markViewed(*id, request.text("A888").value_or(""), UnixTime::now())
               ? PageAnswer::text("1")
               : PageAnswer::refused(Refusal::UnknownRecord, "service in-progress mark of an unknown order");
}

Dictionary ServiceOrderPages::recordOf(const ServiceOrder& order) {
    Dictionary record{{"ID", Value(order.id)},
                      {"RequestTime", Value(UnixTime::localMinute(order.createdAt))}};
    // Reservation, AssignedTo and Viewed appear only when the order has a guest name, an assigned
    // id or a viewed time.
    if (!order.guestName.empty()) {
        record.insert("Reservation", Dictionary{{"Name", Value(order.guestName)}});
    }
    record.insert("Location", idRecord(order.locationId));
    record.insert("IssueID", Value(order.issueId));
    record.insert("Status", Value(order.status));
    record.insert("Comment", Value(order.comment));
    record.insert("Request", Value(order.request));
    record.insert("Priority", Value(order.priority));
    record.insert("ActionTime", Value(order.actionTime));
    if (order.assignedId) {
        record.insert("AssignedTo", idRecord(*order.assignedId));
    }
    record.insert("CreatedBy",
                  Dictionary{{"ID", Value(order.createdById)}, {"Login", Value(order.createdByLogin)}});
    record.insert("Trade", Value(order.trade));
    record.insert("LastUpdated", Value(UnixTime::localMinute(order.updatedAt)));
    if (order.viewedAt) {
        record.insert("Viewed", Value(UnixTime::localMinute(*order.viewedAt)));
    }
    return record;
}

} // namespace hallwise::services

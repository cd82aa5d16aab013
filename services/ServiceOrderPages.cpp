#include "ServiceOrderPages.h"

#include "PageRouter.h"
#include "ServiceIssues.h"
#include "UnixTime.h"
#include "net/Endpoints.h"

#include <thread>

namespace hallwise::services {

namespace {

constexpr std::string_view newStatus = "DIRECTED";

// The answer of a request the system does not take: no body, which the kiosk reports as a failure.
PageAnswer refused() {
    return PageAnswer::text("");
}

// Reads the fields that create and update share; nothing when one of them is malformed.
std::optional<ServiceOrderChange> changeFrom(const PageRequest& request) {
    ServiceOrderChange change;
    bool wellFormed = true;
    const auto number = [&](std::string_view name, std::optional<std::int64_t>& target) {
        if (const auto text = request.text(name)) {
            target = PageRequest::wholeNumber(*text);
            wellFormed = wellFormed && target.has_value();
        }
    };
    const auto text = [&](std::string_view name, std::optional<std::string>& target) {
        if (auto value = request.utf8Text(name); value && !value->empty()) {
            wellFormed = wellFormed && value->size() <= ServiceOrderPages::longestText;
            target = std::move(value);
        }
    };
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
    const auto creatorId = creatorText ? PageRequest::wholeNumber(*creatorText) : std::optional(kioskUserId);
    const auto login = request.utf8Text("login").value_or("");
    if (!issue || !change || !creatorId || login.size() > longestText) {
        return refused();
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
    change->status.reset();
    change->applyTo(order);
    order.guestName = m_store.guestInRoom(order.locationId).value_or("");
    const auto added = m_store.add(std::move(order));
    return added ? PageAnswer::json(recordOf(*added)) : refused();
}

PageAnswer ServiceOrderPages::status(const PageRequest& request) const {
    Array records;
    if (!request.field("issueId")) {
        for (const ServiceOrder& order : m_store.orders()) {
            records.push_back(recordOf(order));
        }
    } else if (const auto id = issueIdOf(request)) {
        if (const auto order = m_store.order(*id)) {
            records.push_back(recordOf(*order));
        }
    }
    return PageAnswer::json(std::move(records));
}

PageAnswer ServiceOrderPages::update(const PageRequest& request) const {
    const auto id = issueIdOf(request);
    const auto change = changeFrom(request);
    const auto updated = id && change ? m_store.update(*id, *change, UnixTime::now()) : std::nullopt;
    return updated ? PageAnswer::json(recordOf(*updated)) : refused();
}

PageAnswer ServiceOrderPages::inProgress(const PageRequest& request) const {
    const auto idText = request.text("id");
    const auto id = idText ? PageRequest::wholeNumber(*idText) : std::nullopt;
    const bool recorded = id && m_store.markViewed(*id, request.text("A888").value_or(""), UnixTime::now());
    return PageAnswer::text(recorded ? "1" : "0");
}

Dictionary ServiceOrderPages::recordOf(const ServiceOrder& order) {
    Dictionary record{{"ID", Value(order.id)},
                      {"RequestTime", Value(UnixTime::localMinute(order.createdAt))}};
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

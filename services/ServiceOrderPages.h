#pragma once

#include "PageAnswer.h"
#include "PageRequest.h"
#include "PageRouter.h"
#include "ServiceOrderStore.h"
#include "foundation/Value.h"

#include <chrono>
#include <cstdint>
#include <string_view>

namespace hallwise::services {

/// The service-management system as the kiosk reaches it: the bridge host's three pages, which create,
/// list and update service orders and answer them as JSON records, and the service host's in-progress
/// page, which records that staff opened an order.
///
/// Create and update take `locationId`, `comment`, `priority`, `status` (update only: a new order is
/// "DIRECTED"), `actionTime`, `assignedID` and `trade`; numbers are whole numbers, an empty text is not
/// given, a malformed value refuses the request (an empty answer with status 400; 404 for an unknown order
/// or issue); texts are kept as valid UTF-8, so every order can be answered as JSON. The list of every order
/// holds the newest that fit within `ListAnswer`'s budget.
/// `assignedLogin` and `login` name the user who makes the request: the creator of a new order (the
/// kiosk's interface user when not given). `password` is never kept.
class ServiceOrderPages {
public:
    /// The user that orders made through the kiosk are created by, when the request names none.
    static constexpr std::int64_t kioskUserId = 100;
    static constexpr std::string_view kioskUserLogin = "HALLWISE";
    /// The longest text an order keeps; a longer one refuses the request.
    static constexpr std::size_t longestText = 4000;

    /// The bridge's pages answer `bridgeLatency` after a request arrives (the in-progress page at once).
    explicit ServiceOrderPages(ServiceOrderStore& store,
                               std::chrono::milliseconds bridgeLatency = std::chrono::milliseconds(0));

    void registerOn(PageRouter& router);

    /// `issueId` names the service (ServiceIssues); answers the new order.
    PageAnswer create(const PageRequest& request) const;
    /// With `issueId` (an order's id) a one-element array or "[]"; without any field every order.
    PageAnswer status(const PageRequest& request) const;
    /// `issueId` names the order; answers the updated order.
    PageAnswer update(const PageRequest& request) const;
    /// `id` names the order, `A888` the kiosk; "1" when recorded, "0" otherwise.
    PageAnswer inProgress(const PageRequest& request) const;

    /// The order as the services board and its detail read it.
    static Dictionary recordOf(const ServiceOrder& order);

private:
    PageHandler bridgePage(PageHandler page) const;

    ServiceOrderStore& m_store;
    std::chrono::milliseconds m_bridgeLatency;
};

} // namespace hallwise::services

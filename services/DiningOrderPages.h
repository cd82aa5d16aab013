#pragma once

#include "DiningOrderStore.h"
#include "PageAnswer.h"
#include "PageRequest.h"
#include "foundation/Value.h"

#include <cstddef>
#include <cstdint>

namespace hallwise::services {

class PageRouter;

/// The service host's dining order pages: the three steps of an order placement (restaurant, order, one
/// item per post), the dining board's order and item lists (all of a site directory, or those updated
/// at `updateTime` or later), and the order detail's changes (open, close, item status, order status).
///
/// Every value is answered as text, as the hotel's pages write their database rows; a status that no one
/// has changed has a null `status_by`, and `status_comments` is always null (no page sets one). Steps and
/// changes answer "1"; the restaurant and order steps a one-element array. A refusal answers "0" with status
/// 400 (a missing or malformed field) or 404 (no such restaurant, order or item in the site directory). An
/// item is refused unless its `amountTotal` is its `amount` times its `qty` to the cent.
class DiningOrderPages {
public:
    /// The longest text (destination, description, device) a page keeps; a longer one refuses the request.
    static constexpr std::size_t longestText = 255;
    /// The largest quantity of one item.
    static constexpr std::int64_t largestQuantity = 9999;

    explicit DiningOrderPages(DiningOrderStore& store);

    void registerOn(PageRouter& router);

    /// `dirLocation` and `strType` name the restaurant; answers its `restaurantID`.
    PageAnswer restaurantInput(const PageRequest& request) const;
    /// `restaurantID` and `destination`; answers the new order's record.
    PageAnswer orderInput(const PageRequest& request) const;
    /// `retaurantID`, `orderID`, `description`, `qty`, `amount`, `amountTotal`.
    PageAnswer itemInput(const PageRequest& request) const;
    /// `dirLocation`, optional `updateTime`.
    PageAnswer orderList(const PageRequest& request) const;
    PageAnswer detailList(const PageRequest& request) const;
    /// `dirLocation`, `orderID`.
    PageAnswer inProgress(const PageRequest& request) const;
    PageAnswer cancelEdit(const PageRequest& request) const;
    /// `dirLocation`, `itemID`, `status` (0, 2 or 4).
    PageAnswer updateItems(const PageRequest& request) const;
    /// `dirLocation`, `orderID` and `status` (0 to 3), or no `status` to complete the order.
    PageAnswer updateOrders(const PageRequest& request) const;

    /// The records as the dining board reads them.
    static Dictionary orderRecord(const DiningOrder& order);
    static Dictionary itemRecord(const DiningItem& item);

private:
    DiningOrderStore& m_store;
};

} // namespace hallwise::services

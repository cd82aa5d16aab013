#pragma once

#include "boards/ListRequestBoard.h"

namespace hallwise {

/// One of the dining board's two lists, the orders or their items: a list request board under the site
/// directory whose records are texts of the list's own keys (a missing or null value becomes the key's
/// default).
class DiningBoardList : public ListRequestBoard {
public:
    /// The orders (`DiningStatus`, identity `Datetime`, polled every 5 s).
    static Kind orders();
    /// The order items (`DiningStatusDetail`, identity `itemID`), polled right after the orders.
    static Kind items();

    using ListRequestBoard::ListRequestBoard;
};

} // namespace hallwise

#pragma once

#include "FrontDeskStore.h"
#include "PageAnswer.h"
#include "PageRequest.h"
#include "foundation/Value.h"

#include <cstdint>
#include <string_view>

namespace hallwise::services {

class PageRouter;

/// The check-out board's pages over the front desk's requests. The service host's list (`location`,
/// `UpdateTime`) answers the location's records changed after the stamp, oldest change first, at most
/// `listCap` of them within `ListAnswer`'s budget (`[]` when none; an absent stamp asks for everything, a
/// malformed one or a missing location is refused with `[]` and status 400); its
/// answer page (`ID`, `location`, `RequestType`, `CheckoutStatus` or `RoomBillStatus`, `XI`, `XB`) records
/// the answer of a request that is not answered yet. The property server's e-mail check (`ID`) answers "1"
/// while an answered "OK" check-out asks for its folio and has not had it; its failed check-out report
/// keeps the report of a check-out answered with a failure code, once, and lists the reports at GET
/// `failuresPath`; its room bill page (`location`, `UDID`, `ID`) checks out the guest of a room bill
/// answered "OK". Every POST page but the list answers "1"; the e-mail check "0" when no folio is due. A
/// refusal answers "0" with status 400 (a missing or malformed field), 404 (no request of that `ID` and
/// `location`), 409 (a request whose state refuses the change) or 413 (charges or balance above the limit).
class CheckOutPages {
public:
    static constexpr std::string_view failuresPath = "/checkout/failures";
    static constexpr std::int64_t listCap = 250;
    /// The longest charges or balance text an answer may carry.
    static constexpr std::size_t longestCharges = 1024 * 1024;

    explicit CheckOutPages(FrontDeskStore& store);

    void registerOn(PageRouter& router);

    PageAnswer list(const PageRequest& request) const;
    PageAnswer answer(const PageRequest& request) const;
    PageAnswer emailCheck(const PageRequest& request) const;
    PageAnswer failureReport(const PageRequest& request) const;
    PageAnswer failures() const;
    PageAnswer roomBillCheckOut(const PageRequest& request) const;

    /// The record the board reads, its keys in the board's order.
    static Dictionary record(const CheckOutRequest& request);

private:
    /// The request the form's `ID` names, when the form's `location` is the request's own.
    std::optional<CheckOutRequest> requestAt(const PageRequest& request, bool checkLocation) const;

    FrontDeskStore& m_store;
};

} // namespace hallwise::services

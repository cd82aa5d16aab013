#pragma once

#include "FrontDeskStore.h"
#include "PageAnswer.h"
#include "PageRequest.h"
#include "foundation/Value.h"

#include <string>
#include <string_view>

namespace hallwise::services {

class PageRouter;

/// The front desk's pages on three hosts. The check-out host's password page answers the staff password
/// `[{"PWD":...,"UpdateTime":...}]` when it changed after the form's `UpdateTime`, else `[]` (the store
/// keeps only its hash and stamp; the text is the one this run was given); the property
/// server's departure list answers the departures of `Location` changed after `UpdateTime` (`[]` when none);
/// the service host's express check-out and room bill pages keep each request ("1", or "0" with status 400
/// without a last name or with a room number that is not 1 to 6 digits), with the guest's e-mail address the
/// property system knows, and list them at GET `requestsPath`. An absent `UpdateTime` asks for everything, a
/// malformed one is refused (`[]` with status 400). Lists stay within `ListAnswer`'s budget.
class FrontDeskPages {
public:
    static constexpr std::string_view requestsPath = "/checkout/requests";

    /// `staffPassword` is the password the store's stamp stands for, held in memory only.
    FrontDeskPages(FrontDeskStore& store, std::string staffPassword);

    void registerOn(PageRouter& router);

    PageAnswer passwordCheck(const PageRequest& request) const;
    PageAnswer departureList(const PageRequest& request) const;
    PageAnswer checkOutRequest(CheckOutRequestType type, const PageRequest& request) const;
    /// Every kept request, newest first.
    PageAnswer requests() const;

    static Dictionary departureRecord(const Departure& departure);
    static Dictionary requestRecord(const CheckOutRequest& request);
    /// The guest's e-mail address as the simulated property system knows it.
    static std::string guestAddress(std::string_view roomNumber);

private:
    FrontDeskStore& m_store;
    std::string m_staffPassword;
};

} // namespace hallwise::services

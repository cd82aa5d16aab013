#pragma once

#include "CheckInStore.h"
#include "PageAnswer.h"
#include "PageRequest.h"
#include "foundation/Value.h"
#include "net/AnswerLimits.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace hallwise::services {

class PageRouter;

/// The check-in host's pages. The guest's form (`/{site}/update.php`, with the card photo `theFile`) and the
/// group form (`/preview/ipad_group_insert.php`) add check-ins; the boards' lists answer a location's
/// check-ins, or with `B888` only those changed after that stamp; the detail pages serve the photos
/// back and open, close, modify (status 3) and complete (status 2) a check-in found by `id` (its
/// `Date_Time`). The site directory of a detail page's path is not checked: the id alone finds the
/// check-in. Forms and changes answer "1", or "0" with an error status when refused (400 for a missing or
/// malformed field, 404 for an unknown check-in, 409 for a done one, 413 for a photo above the limit, 507
/// past the photo quota); an unknown photo is an empty answer with status 404. Lists stay within
/// `ListAnswer`'s budget, the oldest changes first.
class CheckInPages {
public:
    /// The largest photo kept: no more than the kiosk accepts when it fetches the photo back.
    static constexpr std::size_t largestPhoto = AnswerLimits::picture;
    /// The texts of the guest's form, kept under these names.
    static constexpr std::array<std::string_view, 16> formTexts{
        "nameFirst1", "nameLast1", "nameFirst2", "nameLast2", "nameFirst3", "nameLast3",
        "address",    "city",      "state",      "zip",       "phone",      "nights",
        "email",      "special1",  "special2",   "special3"};

    explicit CheckInPages(CheckInStore& store);

    void registerOn(PageRouter& router);

    PageAnswer submit(const PageRequest& request) const;
    PageAnswer groupInsert(const PageRequest& request) const;
    PageAnswer list(CheckInKind kind, const PageRequest& request) const;
    PageAnswer image(CheckInKind kind, const PageRequest& request) const;
    PageAnswer inProgress(CheckInKind kind, const PageRequest& request) const;
    PageAnswer cancelEdit(CheckInKind kind, const PageRequest& request) const;
    /// Modify (`status` 3) or update (`status` 2): a room number and a note, or (group) the names and both
    /// photos.
    PageAnswer change(CheckInKind kind, std::int64_t status, const PageRequest& request) const;

    /// The record as the boards read it; every value is text, `status_by` and `status_timestamp` null until
    /// someone changes the status.
    static Dictionary record(const CheckIn& checkIn);

private:
    using Marking = bool (CheckInStore::*)(CheckInKind, std::int64_t, std::string_view, std::int64_t);
    PageAnswer mark(CheckInKind kind, const PageRequest& request, Marking marking) const;
    std::optional<CheckInChange> changeOf(CheckInKind kind, const PageRequest& request) const;

    CheckInStore& m_store;
};

} // namespace hallwise::services

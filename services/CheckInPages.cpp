/*
 * Serves the single and group check-in endpoints on top of CheckInStore. registerOn binds each
 * endpoint to a handler, and closures fix the check-in kind and, for changes, the status to write.
 * Handlers validate form fields through FormValues, build a CheckIn or CheckInChange, call the
 * store with the current time, and map its outcome to "1" or a refusal. Lists go through
 * ListAnswer, with record turning each check-in into a dictionary of texts.
 */
#include "CheckInPages.h"

#include "FormValues.h"
#include "ListAnswer.h"
#include "PageRouter.h"
#include "UnixTime.h"
#include "net/Endpoints.h"

namespace hallwise::services {

namespace {

// One shared success answer, returned by every accepted add, change and mark.
const PageAnswer accepted = PageAnswer::text("1");

// An absent id and one that wholeNumber rejects both give nullopt, which callers refuse as
// BadInput.
std::optional<std::int64_t> idOf(const PageRequest& request) {
    const auto text = request.text("id");
    return text ? PageRequest::wholeNumber(*text) : std::nullopt;
}

// The changing kiosk's device identifier; empty when absent.
std::optional<std::string> deviceOf(const PageRequest& request) {
    // Callers test only for nullopt, so an empty identifier passes their checks.
    return FormValues::optionalText(request, "A888");
}

bool tooLarge(const PageRequest& request, std::string_view name) {
    const FormPart* part = request.field(name);
    // Checks the raw part's size before any decoding, so an oversized photo gets TooLarge rather
    // than a BadInput. An absent part does not count as too large.
    return part && part->content.size() > CheckInPages::largestPhoto;
}

Value textOf(std::int64_t number) {
    return Value(std::to_string(number));
}

// Absent fields read as empty, e.g. a group check-in, which has no address, still gives every
// record entry.
std::string fieldOf(const CheckIn& checkIn, std::string_view name) {
    const auto found = checkIn.fields.find(name);
    return found == checkIn.fields.end() ? std::string() : found->second;
}

// "First Last" of the n-th guest, without a blank where one of them is empty.
std::string guestName(const CheckIn& checkIn, char n) {
    const std::string first = fieldOf(checkIn, std::string("nameFirst") + n);
    const std::string last = fieldOf(checkIn, std::string("nameLast") + n);
    // "Ann" and "Lee" give "Ann Lee", "Ann" and "" give "Ann", and two empty names give "".
    return first.empty() || last.empty() ? first + last : first + " " + last;
}

PageAnswer answerOf(CheckInStore::Added added) {
    switch (added) {
    case CheckInStore::Added::Added:
        return accepted;
    case CheckInStore::Added::OverQuota:
        return PageAnswer::refused(Refusal::OverQuota, "check-in photos past the quota");
    case CheckInStore::Added::Failed:
        // Failed leaves the switch and reaches the StoreFailed refusal below, as does any value no
        // case names.
        break;
    }
    return PageAnswer::refused(Refusal::StoreFailed, "check-in not kept");
}

PageAnswer answerOf(CheckInStore::Changed changed) {
    switch (changed) {
    case CheckInStore::Changed::Changed:
        return accepted;
    case CheckInStore::Changed::Unknown:
        return PageAnswer::refused(Refusal::UnknownRecord, "no check-in of that id");
    case CheckInStore::Changed::Done:
        return PageAnswer::refused(Refusal::Conflict, "a done check-in is not changed");
    case CheckInStore::Changed::OverQuota:
        return PageAnswer::refused(Refusal::OverQuota, "check-in photos past the quota");
    case CheckInStore::Changed::Failed:
        // Failed leaves the switch for the StoreFailed refusal below, which also covers any value
        // no case names.
        break;
    }
    return PageAnswer::refused(Refusal::StoreFailed, "check-in change not kept");
}

PageAnswer photoTooLarge() {
    return PageAnswer::refused(Refusal::TooLarge, "check-in photo above the limit");
}

} // namespace

CheckInPages::CheckInPages(CheckInStore& store)
    : m_store(store) {}

void CheckInPages::registerOn(PageRouter& router) {
    using Page = std::function<PageAnswer(const PageRequest&)>;
    // Wraps a member function taking (kind, request) into a Page with the kind fixed, and calls it
    // on this.
    const auto byKind = [this](CheckInKind kind, auto page) {
        return Page([this, kind, page](const PageRequest& request) { return (this->*page)(kind, request); });
    };
    // Fixes both kind and status, so Modify and Update share change() and differ only in the
    // status written: modified or done.
    const auto changing = [this](CheckInKind kind, std::int64_t status) {
        return Page(
            [this, kind, status](const PageRequest& request) { return change(kind, status, request); });
    };
    // Every handler captures this, so these pages and their store must outlive the router that
    // keeps them.
    const std::pair<const Endpoint*, Page> pages[] = {
        {&Endpoints::checkInSubmit, [this](const PageRequest& request) { return submit(request); }},
        {&Endpoints::groupCheckInInsert, [this](const PageRequest& request) { return groupInsert(request); }},
        {&Endpoints::checkInList, byKind(CheckInKind::Single, &CheckInPages::list)},
        {&Endpoints::groupCheckInList, byKind(CheckInKind::Group, &CheckInPages::list)},
        {&Endpoints::checkInImage, byKind(CheckInKind::Single, &CheckInPages::image)},
        {&Endpoints::groupCheckInImage, byKind(CheckInKind::Group, &CheckInPages::image)},
        {&Endpoints::checkInInProgress, byKind(CheckInKind::Single, &CheckInPages::inProgress)},
        {&Endpoints::groupCheckInInProgress, byKind(CheckInKind::Group, &CheckInPages::inProgress)},
        {&Endpoints::checkInCancelEdit, byKind(CheckInKind::Single, &CheckInPages::cancelEdit)},
        {&Endpoints::groupCheckInCancelEdit, byKind(CheckInKind::Group, &CheckInPages::cancelEdit)},
        {&Endpoints::checkInModify, changing(CheckInKind::Single, CheckInStatus::modified)},
        {&Endpoints::groupCheckInModify, changing(CheckInKind::Group, CheckInStatus::modified)},
        {&Endpoints::checkInUpdate, changing(CheckInKind::Single, CheckInStatus::done)},
        {&Endpoints::groupCheckInUpdate, changing(CheckInKind::Group, CheckInStatus::done)},
    };
    for (const auto& [endpoint, page] : pages) {
        router.add(*endpoint, page);
    }
}

// Whatever the host answers counts as success on the kiosk, so every text is kept as sent (within the
// length limit); only a form without its card photo, or without a location, is refused.
PageAnswer CheckInPages::submit(const PageRequest& request) const {
    // The size check comes first, so an oversized photo is refused as TooLarge before the photo is
    // parsed.
    if (tooLarge(request, "theFile")) {
        return photoTooLarge();
    }
    const auto photo = FormValues::picture(request, "theFile");
    const auto location = FormValues::text(request, "location");
    if (!photo) {
        return PageAnswer::refused(Refusal::BadInput, "check-in without a JPEG or PNG card photo");
    }
    // The location must be present and not empty. The device only needs to be present.
    if (!location || location->empty() || !deviceOf(request)) {
        return PageAnswer::refused(Refusal::BadInput, "check-in without a location or device");
    }
    CheckIn checkIn;
    checkIn.location = *location;
    // One text above the length limit refuses the whole form. Each name accepted here is kept in
    // fields for record to read.
    for (const std::string_view name : formTexts) {
        const auto value = FormValues::optionalText(request, name);
        if (!value) {
            return PageAnswer::refused(Refusal::BadInput, "check-in text above the length limit");
        }
        checkIn.fields.emplace(name, *value);
    }
    // Only exactly "1" counts as smoking. An absent value, "yes" or "true" is stored as "0".
    checkIn.fields.emplace("smoking", request.text("smoking") == "1" ? "1" : "0");
    // The card photo is the only photo a single check-in starts with.
    return answerOf(m_store.add(std::move(checkIn), {{CheckInPhoto::Card, *photo}}, UnixTime::now()));
}

// The group form's answer is shown to the guest: a missing first name or a room number that is not 1 to 6
// digits is refused.
PageAnswer CheckInPages::groupInsert(const PageRequest& request) const {
    const auto firstName = FormValues::text(request, "firstname");
    const auto lastName = FormValues::optionalText(request, "lastname");
    const auto room = FormValues::roomNumber(request, "room");
    const auto location = FormValues::text(request, "location");
    // An empty last name passes, but a last name optionalText rejects refuses the form. Every
    // cause gets the same message.
    if (!firstName || firstName->empty() || !lastName || !room || !location || location->empty() ||
        !deviceOf(request)) {
        return PageAnswer::refused(Refusal::BadInput, "group check-in without a first name or room");
    }
    CheckIn checkIn;
    checkIn.kind = CheckInKind::Group;
    checkIn.location = *location;
    checkIn.roomNumber = *room;
    // The names are kept as guest 1, which feeds Guest_Name and nameFirst_1/nameLast_1 in record.
    checkIn.fields = {{"nameFirst1", *firstName}, {"nameLast1", *lastName}};
    return answerOf(m_store.add(std::move(checkIn), {}, UnixTime::now()));
}

// Without `B888` every check-in of the location; with it those changed after it; a malformed one, none.
PageAnswer CheckInPages::list(CheckInKind kind, const PageRequest& request) const {
    const auto since = request.text("B888");
    const auto changedAfter = since ? PageRequest::wholeNumber(*since) : std::nullopt;
    // A present but malformed B888 gets a refusal whose body is "[]". An absent one leaves
    // changedAfter empty, which lists every check-in.
    if (since && !changedAfter) {
        return PageAnswer::refused(Refusal::BadInput, "check-in list with a malformed B888", "[]");
    }
    // An absent location is passed to the store as an empty string.
    return ListAnswer::inListOrder(
        kind == CheckInKind::Group ? "group check-in list" : "check-in list",
        m_store.list(kind, request.text("location").value_or(""), changedAfter),
        [](const CheckIn& checkIn) { return checkIn.updateTime; }, &CheckInPages::record);
}

PageAnswer CheckInPages::image(CheckInKind kind, const PageRequest& request) const {
    const auto id = idOf(request);
    const auto type = request.text("type");
    // Only group requests need a type of "cc" or "id". Single requests are not checked for it.
    if (!id || (kind == CheckInKind::Group && type != "cc" && type != "id")) {
        return PageAnswer::refused(Refusal::BadInput, "check-in photo without an id or type", "");
    }
    // Any type other than "id", or none, selects the card photo. A single request with type=id
    // still gets the identity photo.
    const CheckInPhoto which = type == "id" ? CheckInPhoto::Identity : CheckInPhoto::Card;
    auto bytes = m_store.photo(kind, *id, which);
    // A failed lookup answers with an empty body.
    return bytes ? PageAnswer::picture(std::move(*bytes))
                 : PageAnswer::refused(Refusal::UnknownRecord, "no such check-in photo", "");
}

PageAnswer CheckInPages::inProgress(CheckInKind kind, const PageRequest& request) const {
    // inProgress and cancelEdit share mark and differ only in the store method passed: openCheckIn
    // or closeCheckIn.
    return mark(kind, request, &CheckInStore::openCheckIn);
}

PageAnswer CheckInPages::cancelEdit(CheckInKind kind, const PageRequest& request) const {
    return mark(kind, request, &CheckInStore::closeCheckIn);
}

// Opening or closing a check-in on a kiosk.
PageAnswer CheckInPages::mark(CheckInKind kind, const PageRequest& request, Marking marking) const {
    const auto id = idOf(request);
    const auto device = deviceOf(request);
    if (!id || !device) {
        return PageAnswer::refused(Refusal::BadInput, "check-in mark without an id or device");
    }
    // A false result from the store is reported as an unknown id.
    return (m_store.*marking)(kind, *id, *device, UnixTime::now())
               ? accepted
               : PageAnswer::refused(Refusal::UnknownRecord, "no check-in of that id");
}

PageAnswer CheckInPages::change(CheckInKind kind, std::int64_t status, const PageRequest& request) const {
    // Both photo sizes are checked before any other field, so TooLarge wins over every other
    // error.
    if (tooLarge(request, "theFileCC") || tooLarge(request, "theFileID")) {
        return photoTooLarge();
    }
    const auto id = idOf(request);
    const auto device = deviceOf(request);
    auto changed = changeOf(kind, request);
    if (!id || !device || !changed) {
        return PageAnswer::refused(Refusal::BadInput, "check-in change with a missing or malformed field");
    }
    // The status comes from the route and is set after the form is parsed, so the form cannot
    // choose it.
    changed->status = status;
    return answerOf(m_store.change(kind, *id, *changed, *device, UnixTime::now()));
}

// A check-in's change: a room number (empty, or 1 to 6 digits) and a note; a group check-in's names and
// both photos.
std::optional<CheckInChange> CheckInPages::changeOf(CheckInKind kind, const PageRequest& request) const {
    CheckInChange change;
    if (kind == CheckInKind::Single) {
        // An empty or absent roomNumber clears the room. Otherwise it must pass roomNumber, so
        // "12a" gives nullopt and the change is refused.
        const auto room = request.text("roomNumber").value_or("").empty()
                              ? std::optional<std::string>("")
                              : FormValues::roomNumber(request, "roomNumber");
        const auto note = FormValues::optionalText(request, "notes");
        if (!room || !note) {
            return std::nullopt;
        }
        change.roomNumber = *room;
        change.statusComment = *note;
        return change;
    }
    // A group change must carry a first name and both photos every time, so a name change without
    // the photos is refused.
    const auto firstName = FormValues::text(request, "firstname");
    const auto lastName = FormValues::optionalText(request, "lastname");
    const auto card = FormValues::picture(request, "theFileCC");
    const auto identity = FormValues::picture(request, "theFileID");
    if (!firstName || firstName->empty() || !lastName || !card || !identity) {
        return std::nullopt;
    }
    change.fields = {{"nameFirst1", *firstName}, {"nameLast1", *lastName}};
    change.photos = {{CheckInPhoto::Card, *card}, {CheckInPhoto::Identity, *identity}};
    return change;
}

Dictionary CheckInPages::record(const CheckIn& checkIn) {
    // Numbers become decimal texts through textOf, and the stored zip field is published as
    // zipcode. The check-in's kind does not change these entries.
    Dictionary record{{"Date_Time", textOf(checkIn.dateTime)},
                      {"Guest_Name", Value(guestName(checkIn, '1'))},
                      {"Guest_Name2", Value(guestName(checkIn, '2'))},
                      {"Guest_Name3", Value(guestName(checkIn, '3'))},
                      {"address", Value(fieldOf(checkIn, "address"))},
                      {"city", Value(fieldOf(checkIn, "city"))},
                      {"state", Value(fieldOf(checkIn, "state"))},
                      {"zipcode", Value(fieldOf(checkIn, "zip"))},
                      {"phone", Value(fieldOf(checkIn, "phone"))},
                      {"email", Value(fieldOf(checkIn, "email"))},
                      {"special1", Value(fieldOf(checkIn, "special1"))},
                      {"special2", Value(fieldOf(checkIn, "special2"))},
                      {"special3", Value(fieldOf(checkIn, "special3"))},
                      {"smoking", Value(fieldOf(checkIn, "smoking") == "1" ? "1" : "0")},
                      {"nights", Value(fieldOf(checkIn, "nights"))},
                      {"status", textOf(checkIn.status)},
                      {"status_by", checkIn.statusBy ? Value(*checkIn.statusBy) : Value()},
                      {"status_timestamp", checkIn.statusTime ? textOf(*checkIn.statusTime) : Value()},
                      {"status_comment", Value(checkIn.statusComment)},
                      {"roomNumber", Value(checkIn.roomNumber)},
                      {"updateTime", textOf(checkIn.updateTime)}};
    // Only group records carry the first guest's separate names in addition to Guest_Name.
    if (checkIn.kind == CheckInKind::Group) {
        record.insert("nameFirst_1", Value(fieldOf(checkIn, "nameFirst1")));
        record.insert("nameLast_1", Value(fieldOf(checkIn, "nameLast1")));
    }
    return record;
}

} // namespace hallwise::services

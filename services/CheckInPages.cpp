#include "CheckInPages.h"

#include "FormValues.h"
#include "PageRouter.h"
#include "UnixTime.h"
#include "net/Endpoints.h"

namespace hallwise::services {

namespace {

constexpr int payloadTooLarge = 413;
constexpr int insufficientStorage = 507;

PageAnswer outcome(bool done, int status = 200) {
    PageAnswer answer = PageAnswer::text(done ? "1" : "0");
    answer.status = status;
    return answer;
}

std::optional<std::int64_t> idOf(const PageRequest& request) {
    const auto text = request.text("id");
    return text ? PageRequest::wholeNumber(*text) : std::nullopt;
}

// The changing kiosk's device identifier; empty when absent.
std::optional<std::string> deviceOf(const PageRequest& request) {
    return FormValues::optionalText(request, "A888");
}

bool tooLarge(const PageRequest& request, std::string_view name) {
    const FormPart* part = request.field(name);
    return part && part->content.size() > CheckInPages::largestPhoto;
}

Value textOf(std::int64_t number) {
    return Value(std::to_string(number));
}

std::string fieldOf(const CheckIn& checkIn, std::string_view name) {
    const auto found = checkIn.fields.find(name);
    return found == checkIn.fields.end() ? std::string() : found->second;
}

// "First Last" of the n-th guest, without a blank where one of them is empty.
std::string guestName(const CheckIn& checkIn, char n) {
    const std::string first = fieldOf(checkIn, std::string("nameFirst") + n);
    const std::string last = fieldOf(checkIn, std::string("nameLast") + n);
    return first.empty() || last.empty() ? first + last : first + " " + last;
}

PageAnswer refusedAdd(CheckInStore::Added added) {
    return outcome(false, added == CheckInStore::Added::OverQuota ? insufficientStorage : 200);
}

} // namespace

CheckInPages::CheckInPages(CheckInStore& store)
    : m_store(store) {}

void CheckInPages::registerOn(PageRouter& router) {
    using Page = std::function<PageAnswer(const PageRequest&)>;
    const auto byKind = [this](CheckInKind kind, auto page) {
        return Page([this, kind, page](const PageRequest& request) { return (this->*page)(kind, request); });
    };
    const auto changing = [this](CheckInKind kind, std::int64_t status) {
        return Page(
            [this, kind, status](const PageRequest& request) { return change(kind, status, request); });
    };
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
    if (tooLarge(request, "theFile")) {
        return outcome(false, payloadTooLarge);
    }
    const auto photo = FormValues::picture(request, "theFile");
    const auto location = FormValues::text(request, "location");
    const auto device = deviceOf(request);
    if (!photo || !location || location->empty() || !device) {
        return outcome(false);
    }
    CheckIn checkIn;
    checkIn.location = *location;
    for (const std::string_view name : formTexts) {
        const auto value = FormValues::optionalText(request, name);
        if (!value) {
            return outcome(false);
        }
        checkIn.fields.emplace(name, *value);
    }
    checkIn.fields.emplace("smoking", request.text("smoking") == "1" ? "1" : "0");
    const auto added = m_store.add(std::move(checkIn), {{CheckInPhoto::Card, *photo}}, UnixTime::now());
    return added == CheckInStore::Added::Added ? outcome(true) : refusedAdd(added);
}

// The group form's answer is shown to the guest: a missing first name or a room number that is not 1 to 6
// digits is refused.
PageAnswer CheckInPages::groupInsert(const PageRequest& request) const {
    const auto firstName = FormValues::text(request, "firstname");
    const auto lastName = FormValues::optionalText(request, "lastname");
    const auto room = FormValues::roomNumber(request, "room");
    const auto location = FormValues::text(request, "location");
    if (!firstName || firstName->empty() || !lastName || !room || !location || location->empty() ||
        !deviceOf(request)) {
        return outcome(false);
    }
    CheckIn checkIn;
    checkIn.kind = CheckInKind::Group;
    checkIn.location = *location;
    checkIn.roomNumber = *room;
    checkIn.fields = {{"nameFirst1", *firstName}, {"nameLast1", *lastName}};
    const auto added = m_store.add(std::move(checkIn), {}, UnixTime::now());
    return added == CheckInStore::Added::Added ? outcome(true) : refusedAdd(added);
}

// Without `B888` every check-in of the location; with it those changed after it; a malformed one, none.
PageAnswer CheckInPages::list(CheckInKind kind, const PageRequest& request) const {
    Array records;
    const auto since = request.text("B888");
    const auto changedAfter = since ? PageRequest::wholeNumber(*since) : std::nullopt;
    if (!since || changedAfter) {
        for (const CheckIn& checkIn :
             m_store.list(kind, request.text("location").value_or(""), changedAfter)) {
            records.push_back(record(checkIn));
        }
    }
    return PageAnswer::json(std::move(records));
}

PageAnswer CheckInPages::image(CheckInKind kind, const PageRequest& request) const {
    const auto id = idOf(request);
    const auto type = request.text("type");
    if (!id || (kind == CheckInKind::Group && type != "cc" && type != "id")) {
        return PageAnswer::text("");
    }
    const CheckInPhoto which = type == "id" ? CheckInPhoto::Identity : CheckInPhoto::Card;
    auto bytes = m_store.photo(kind, *id, which);
    return bytes ? PageAnswer::picture(std::move(*bytes)) : PageAnswer::text("");
}

PageAnswer CheckInPages::inProgress(CheckInKind kind, const PageRequest& request) const {
    const auto id = idOf(request);
    const auto device = deviceOf(request);
    return outcome(id && device && m_store.openCheckIn(kind, *id, *device, UnixTime::now()));
}

PageAnswer CheckInPages::cancelEdit(CheckInKind kind, const PageRequest& request) const {
    const auto id = idOf(request);
    const auto device = deviceOf(request);
    return outcome(id && device && m_store.closeCheckIn(kind, *id, *device, UnixTime::now()));
}

PageAnswer CheckInPages::change(CheckInKind kind, std::int64_t status, const PageRequest& request) const {
    if (tooLarge(request, "theFileCC") || tooLarge(request, "theFileID")) {
        return outcome(false, payloadTooLarge);
    }
    const auto id = idOf(request);
    const auto device = deviceOf(request);
    auto changed = changeOf(kind, request);
    if (!id || !device || !changed) {
        return outcome(false);
    }
    changed->status = status;
    return outcome(m_store.change(kind, *id, *changed, *device, UnixTime::now()));
}

// A check-in's change: a room number (empty, or 1 to 6 digits) and a note; a group check-in's names and
// both photos.
std::optional<CheckInChange> CheckInPages::changeOf(CheckInKind kind, const PageRequest& request) const {
    CheckInChange change;
    if (kind == CheckInKind::Single) {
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
    if (checkIn.kind == CheckInKind::Group) {
        record.insert("nameFirst_1", Value(fieldOf(checkIn, "nameFirst1")));
        record.insert("nameLast_1", Value(fieldOf(checkIn, "nameLast1")));
    }
    return record;
}

} // namespace hallwise::services

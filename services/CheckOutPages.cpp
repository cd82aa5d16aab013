/*
 * Serves the check-out pages over a FrontDeskStore. registerOn binds each endpoint to a method.
 * Each method reads the posted form, checks it, finds the request by its ID through requestAt, and
 * answers "1", "0" or a refusal. Answers and failure reports are checked in full before the store
 * is touched, and the store's own result then decides between "1" and a conflict refusal. The list
 * page hands changed requests to ListAnswer in the shape record builds, and failures serves the
 * kept reports to the desk as JSON.
 */
#include "CheckOutPages.h"

#include "FormValues.h"
#include "ListAnswer.h"
#include "PageRouter.h"
#include "UnixTime.h"
#include "net/Endpoints.h"
#include "json/JsonConvenience.h"

#include <algorithm>
#include <array>

namespace hallwise::services {

namespace {

// The only result codes an answer may carry; "OK" alone counts as success in answer, emailCheck
// and failureReport.
constexpr std::array resultCodes{"OK", "NG", "UR", "FX", "CD"};

Value textOf(std::int64_t number) {
    return Value(std::to_string(number));
}

// A plain yes or no with no refusal status, for pages where "0" is a normal outcome.
PageAnswer done(bool changed) {
    return PageAnswer::text(changed ? "1" : "0");
}

PageAnswer unknownRequest() {
    return PageAnswer::refused(Refusal::UnknownRecord, "no check-out request of that ID and location");
}

// A change of a request whose state does not take it (already answered, reported or checked out).
PageAnswer changed(bool done) {
    return done ? PageAnswer::text("1")
                : PageAnswer::refused(Refusal::Conflict,
                                      "check-out request in a state that refuses the change");
}

bool isResultCode(std::string_view code) {
    return std::find(resultCodes.begin(), resultCodes.end(), code) != resultCodes.end();
}

// Only a present field is measured; an absent one is not too long, and jsonArrayText then treats
// it as empty.
bool tooLong(const PageRequest& request, std::string_view name) {
    const FormPart* part = request.field(name);
    return part && part->content.size() > CheckOutPages::longestCharges;
}

// A charges or balance field as compact JSON text: empty when absent or empty, nothing when it is not an
// array.
std::optional<std::string> jsonArrayText(const PageRequest& request, std::string_view name) {
    // Example: no field or "" gives an empty string; "[1, 2]" comes back in compact form; "{}" or
    // unparsable text gives nullopt, which answer refuses.
    const auto text = request.text(name);
    if (!text || text->empty()) {
        return std::string();
    }
    const auto parsed = JSONValue(*text);
    return parsed && parsed->isArray() ? JSONRepresentation(*parsed) : std::nullopt;
}

// The match is exact and case-sensitive; any other text, or no field, gives nullopt.
std::optional<CheckOutRequestType> requestTypeOf(std::optional<std::string> text) {
    if (text == "CheckOut") {
        return CheckOutRequestType::CheckOut;
    }
    if (text == "RoomBill") {
        return CheckOutRequestType::RoomBill;
    }
    return std::nullopt;
}

} // namespace

CheckOutPages::CheckOutPages(FrontDeskStore& store)
    : m_store(store) {}

void CheckOutPages::registerOn(PageRouter& router) {
    router.add(Endpoints::checkOutList, [this](const PageRequest& request) { return list(request); });
    router.add(Endpoints::checkOutAnswer, [this](const PageRequest& request) { return answer(request); });
    router.add(Endpoints::folioEmailCheck,
               [this](const PageRequest& request) { return emailCheck(request); });
    router.add(Endpoints::failedCheckOutReport,
               [this](const PageRequest& request) { return failureReport(request); });
    router.add(Endpoints::roomBillCheckOut,
               [this](const PageRequest& request) { return roomBillCheckOut(request); });
    // Where the desk sees the failed check-outs; no kiosk exchange.
    router.add(HostRole::PropertyServer, "GET", std::string(failuresPath),
               [this](const PageRequest&) { return failures(); });
}

PageAnswer CheckOutPages::list(const PageRequest& request) const {
    const auto stamp = request.text("UpdateTime");
    // A missing UpdateTime lists from stamp 0, that is every request; a present but non-numeric
    // one is refused.
    const auto since = stamp ? PageRequest::wholeNumber(*stamp) : std::optional<std::int64_t>(0);
    const auto location = FormValues::text(request, "location");
    if (!since || !location) {
        return PageAnswer::refused(Refusal::BadInput,
                                   "check-out list without a location or a well-formed stamp", "[]");
    }
    // The lambda gives ListAnswer each request's stamp, and record turns each request into the
    // board's dictionary.
    return ListAnswer::inListOrder(
        "check-out list", m_store.changedRequests(*location, *since, listCap),
        [](const CheckOutRequest& changed) { return changed.updateTime; }, &CheckOutPages::record);
}

PageAnswer CheckOutPages::answer(const PageRequest& request) const {
    const auto type = requestTypeOf(request.text("RequestType"));
    if (!type) {
        return PageAnswer::refused(Refusal::BadInput, "check-out answer of an unknown RequestType");
    }
    // Lengths are checked on the raw fields before any parsing.
    if (tooLong(request, "XI") || tooLong(request, "XB")) {
        return PageAnswer::refused(Refusal::TooLarge, "check-out charges or balance above the limit");
    }
    // The result code is read from the field that matches the request type.
    const auto code =
        request.text(*type == CheckOutRequestType::CheckOut ? "CheckoutStatus" : "RoomBillStatus");
    const auto charges = jsonArrayText(request, "XI");
    const auto balance = jsonArrayText(request, "XB");
    // A success carries its balance; a failure carries no charges.
    const bool consistent = code && isResultCode(*code) && charges && balance &&
                            (*code == "OK" ? !balance->empty() : charges->empty() || *charges == "[]");
    // Example: code "OK" with a non-empty XB passes whatever XI holds; code "NG" passes only with
    // XI empty or "[]"; a code outside resultCodes never passes.
    if (!consistent) {
        return PageAnswer::refused(Refusal::BadInput,
                                   "check-out answer with a malformed or inconsistent result");
    }
    // Checking comes before the lookup, so a malformed answer is refused as bad input even for an
    // unknown ID; the form's location must match the stored request.
    const auto found = requestAt(request, true);
    if (!found) {
        return unknownRequest();
    }
    return changed(
        m_store.answer(found->id, CheckOutAnswer{*type, *code, *charges, *balance}, UnixTime::now()));
}

PageAnswer CheckOutPages::emailCheck(const PageRequest& request) const {
    // No location check here, and every failure, an unknown ID included, is a plain "0". "1" needs
    // a finished check-out (status 2) with result "OK", auto-email on, an address, and
    // folioMailTime still 0.
    const auto found = requestAt(request, false);
    const bool wanted = found && found->type == CheckOutRequestType::CheckOut && found->status == 2 &&
                        found->resultCode == "OK" && found->autoEmail && !found->email.empty() &&
                        found->folioMailTime == 0;
    return done(wanted);
}

PageAnswer CheckOutPages::failureReport(const PageRequest& request) const {
    const auto found = requestAt(request, true);
    if (!found) {
        return unknownRequest();
    }
    // Only a finished check-out (status 2) with a non-empty result code other than "OK" can be
    // reported; anything else is a conflict.
    if (found->type != CheckOutRequestType::CheckOut || found->status != 2 || found->resultCode.empty() ||
        found->resultCode == "OK") {
        return changed(false);
    }
    FailedCheckOutReport report;
    report.requestId = found->id;
    const std::array<std::pair<std::string_view, std::string*>, 8> texts{{
        {"A888", &report.device},
        {"firstname", &report.firstName},
        {"lastname", &report.lastName},
        {"room", &report.room},
        {"email", &report.email},
        {"ipademail", &report.kioskEmail},
        {"location", &report.location},
        {"ReservtionNumber", &report.reservationNumber},
    }};
    // A nullopt from optionalText is answered as a text above the limit, and it refuses the whole
    // report before anything is stored.
    for (const auto& [name, member] : texts) {
        auto value = FormValues::optionalText(request, name);
        if (!value) {
            return PageAnswer::refused(Refusal::BadInput,
                                       "failed check-out report with a text above the limit");
        }
        *member = std::move(*value);
    }
    if (report.lastName.empty()) {
        return PageAnswer::refused(Refusal::BadInput, "failed check-out report without a last name");
    }
    return changed(m_store.addFailureReport(std::move(report), UnixTime::now()));
}

PageAnswer CheckOutPages::failures() const {
    Array reports;
    for (const FailedCheckOutReport& report : m_store.failureReports()) {
        // The keys are the form names the report came in with, so the desk reads the same names
        // the kiosk sent.
        reports.push_back(Dictionary{{"id", textOf(report.id)},
                                     {"time", textOf(report.time)},
                                     {"ID", textOf(report.requestId)},
                                     {"A888", Value(report.device)},
                                     {"firstname", Value(report.firstName)},
                                     {"lastname", Value(report.lastName)},
                                     {"room", Value(report.room)},
                                     {"email", Value(report.email)},
                                     {"ipademail", Value(report.kioskEmail)},
                                     {"location", Value(report.location)},
                                     {"ReservtionNumber", Value(report.reservationNumber)}});
    }
    return PageAnswer::json(std::move(reports));
}

PageAnswer CheckOutPages::roomBillCheckOut(const PageRequest& request) const {
    const auto found = requestAt(request, true);
    // The location must match; the store decides whether the room bill can be checked out.
    return found ? changed(m_store.checkOutRoomBill(found->id, UnixTime::now())) : unknownRequest();
}

Dictionary CheckOutPages::record(const CheckOutRequest& request) {
    // The result code goes to exactly one of RoomBillStatus or CheckoutStatus, chosen by type,
    // with the other left empty; every number goes out as text.
    const bool checkOut = request.type == CheckOutRequestType::CheckOut;
    return Dictionary{{"ID", textOf(request.id)},
                      {"InputTime", textOf(request.inputTime)},
                      {"RoomNumber", Value(request.roomNumber)},
                      {"LastName", Value(request.lastName)},
                      {"RequestType", Value(checkOut ? "CheckOut" : "RoomBill")},
                      {"Status", textOf(request.status)},
                      {"XI", Value(request.charges)},
                      {"XB", Value(request.balance)},
                      {"RoomBillStatus", Value(checkOut ? std::string() : request.resultCode)},
                      {"CheckoutStatus", Value(checkOut ? request.resultCode : std::string())},
                      {"UpdateTime", textOf(request.updateTime)},
                      {"CT", Value(request.notes)},
                      {"A0", Value(request.email)},
                      {"AutoEmail", Value(request.autoEmail ? "1" : "0")},
                      {"AutoEmailUpdateTime", textOf(request.folioMailTime)},
                      {"ErrorUpdateTime", textOf(request.failureReportTime)}};
}

std::optional<CheckOutRequest> CheckOutPages::requestAt(const PageRequest& request,
                                                        bool checkLocation) const {
    // A missing or non-numeric ID gives nullopt, just as an unknown one does.
    const auto idText = request.text("ID");
    const auto id = idText ? PageRequest::wholeNumber(*idText) : std::nullopt;
    auto found = id ? m_store.request(*id) : std::nullopt;
    // With checkLocation, a form with no location compares unequal to the stored one, so it is
    // treated as not found too.
    if (found && checkLocation && request.text("location") != found->location) {
        return std::nullopt;
    }
    return found;
}

} // namespace hallwise::services

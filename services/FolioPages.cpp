/*
 * Serves the check-out host's folio form and the two pages that show what it kept. `send` checks
 * the form fields, then that the check-out request exists, then the PDF's size, stores the mail in
 * the outbox and notes the mailing on the request in `FrontDeskStore`. `list` turns the outbox's
 * mails into a JSON array, and `pdf` hands out the bytes of the mail whose id ends the path.
 */
#include "FolioPages.h"

#include "FormValues.h"
#include "PageRouter.h"
#include "UnixTime.h"
#include "foundation/Utf8.h"
#include "net/Endpoints.h"

namespace hallwise::services {

namespace {

// Compared with the file name's size in bytes, not in characters.
constexpr std::size_t longestFileName = 255;

// Numbers go into the JSON as text.
Value textOf(std::int64_t number) {
    return Value(std::to_string(number));
}

} // namespace

FolioPages::FolioPages(FolioOutbox& outbox, FrontDeskStore& requests, std::int64_t sizeLimit)
    : m_outbox(outbox)
    , m_requests(requests)
    , m_sizeLimit(sizeLimit) {}

void FolioPages::registerOn(PageRouter& router) {
    // The form route comes from the endpoint table; the two GET pages are added only for the
    // check-out host role.
    router.add(Endpoints::folioMail, [this](const PageRequest& request) { return send(request); });
    // Where a person reads the folios that would have been mailed; no kiosk exchange.
    router.add(HostRole::CheckOutHost, "GET", std::string(listPath),
               [this](const PageRequest&) { return list(); });
    router.add(HostRole::CheckOutHost, "GET", std::string(listPath) + "/{}",
               [this](const PageRequest& request) { return pdf(request); });
}

PageAnswer FolioPages::send(const PageRequest& request) const {
    const FormPart* file = request.field("theFile");
    const auto idText = request.text("ID");
    const auto id = idText ? PageRequest::wholeNumber(*idText) : std::nullopt;
    const auto device = FormValues::optionalText(request, "UDID");
    const auto subject = FormValues::optionalText(request, "Subject");
    const auto toAddress = FormValues::text(request, "toAddress");
    // A PDF here is a file part whose name is at most 255 bytes and whose content starts with
    // "%PDF-"; content shorter than five bytes yields a shorter substring and never matches.
    const bool pdf = file && file->isFile() && file->fileName->size() <= longestFileName &&
                     std::string_view(file->content).substr(0, 5) == "%PDF-";
    // An address only has to contain an '@'.
    if (!pdf || !id || !device || !subject || !toAddress || toAddress->find('@') == std::string::npos) {
        return PageAnswer::refused(Refusal::BadInput, "folio without a PDF, an ID or an address");
    }
    // The checks run in this order, so an oversized PDF for an unknown request is refused as an
    // unknown record, not as too large.
    if (!m_requests.request(*id)) {
        return PageAnswer::refused(Refusal::UnknownRecord, "folio of an unknown check-out request");
    }
    // This per-file limit is separate from the outbox quota, which caps all PDFs together.
    if (static_cast<std::int64_t>(file->content.size()) > m_sizeLimit) {
        return PageAnswer::refused(Refusal::TooLarge, "folio above the size limit");
    }
    // Id, time and size stay 0 because the outbox assigns or derives them; the file name is passed
    // through `Utf8::repaired` before it is stored.
    const FolioMail mail{0, 0, *device, *id, *subject, *toAddress, Utf8::repaired(*file->fileName), 0};
    // One timestamp is shared by the stored mail and the note on the request.
    const std::int64_t now = UnixTime::now();
    switch (m_outbox.add(mail, file->content, now)) {
    case FolioOutbox::Kept::Kept:
        // When the note fails, the mail stays in the outbox but the form is still refused.
        return m_requests.noteFolioMailed(*id, now)
                   ? PageAnswer::text("1")
                   : PageAnswer::refused(Refusal::StoreFailed, "folio kept but not noted on its request");
    case FolioOutbox::Kept::OverQuota:
        return PageAnswer::refused(Refusal::OverQuota, "folio past the outbox quota");
    // Failed, like any value not handled above, reaches the "folio not kept" refusal after the
    // switch.
    case FolioOutbox::Kept::Failed:
        break;
    }
    return PageAnswer::refused(Refusal::StoreFailed, "folio not kept");
}

PageAnswer FolioPages::list() const {
    Array mails;
    for (const FolioMail& mail : m_outbox.mails()) {
        mails.push_back(Dictionary{{"id", textOf(mail.id)},
                                   {"time", textOf(mail.time)},
                                   {"UDID", Value(mail.device)},
                                   {"ID", textOf(mail.requestId)},
                                   {"Subject", Value(mail.subject)},
                                   {"toAddress", Value(mail.toAddress)},
                                   {"fileName", Value(mail.fileName)},
                                   {"size", textOf(mail.size)}});
    }
    return PageAnswer::json(std::move(mails));
}

PageAnswer FolioPages::pdf(const PageRequest& request) const {
    // The single capture is the `{}` segment of the path; text that is not a whole number and an
    // unknown id both give not found.
    const auto id = PageRequest::wholeNumber(request.captures.at(0));
    auto bytes = id ? m_outbox.pdf(*id) : std::nullopt;
    if (!bytes) {
        return PageAnswer::notFound(request.path);
    }
    // The stored bytes are returned as they are, with the PDF content type.
    return PageAnswer::text(std::move(*bytes), "application/pdf");
}

} // namespace hallwise::services

/*
 * Serves print uploads through the page router. Every configured upload path runs upload(), which
 * checks the form's file field and hands it to the UploadStore. A list page and a per-id page on
 * the first upload path's host read the store back. The pages keep no state of their own beyond
 * their settings and the store reference, so one instance answers all its routes.
 */
#include "UploadPages.h"

#include "ListAnswer.h"
#include "PageRouter.h"
#include "foundation/Utf8.h"

namespace hallwise::services {

namespace {

// Longest accepted file name, counted in bytes of UTF-8 rather than in characters.
constexpr std::size_t longestName = 255;

} // namespace

UploadPages::UploadPages(UploadStore& store, std::int64_t sizeLimit, std::vector<Endpoint> uploadPages,
                         std::string listPath)
    : m_store(store)
    , m_sizeLimit(sizeLimit)
    , m_uploadPages(std::move(uploadPages))
    , m_listPath(std::move(listPath)) {}

void UploadPages::registerOn(PageRouter& router) {
    for (const Endpoint& page : m_uploadPages) {
        router.add(page, [this](const PageRequest& request) { return upload(request); });
    }
    // Where a person sees what arrived; no kiosk exchange.
    const HostRole role = m_uploadPages.front().role;
    // The list pages go on the host role of the first upload page, so uploadPages must not be
    // empty when registerOn runs.
    router.add(role, "GET", m_listPath, [this](const PageRequest&) { return list(); });
    router.add(role, "GET", m_listPath + "/{}", [this](const PageRequest& request) { return file(request); });
}

PageAnswer UploadPages::upload(const PageRequest& request) const {
    const FormPart* file = request.field("myFile");
    if (!file || !file->isFile())
        return PageAnswer::refused(Refusal::BadInput, "upload without the file myFile");
    // The name is listed as JSON text, which holds UTF-8 only.
    if (file->fileName->size() > longestName || !Utf8::isValid(*file->fileName))
        return PageAnswer::refused(Refusal::BadInput, "upload whose file name is too long or not UTF-8");
    // Example: with a limit of 1000, a 1000-byte file passes and a 1001-byte file is refused with
    // TooLarge.
    if (static_cast<std::int64_t>(file->content.size()) > m_sizeLimit)
        return PageAnswer::refused(Refusal::TooLarge, "upload above the size limit");
    // A form without UID is stored with an empty uid rather than refused.
    const UploadStore::Stored stored =
        m_store.store(request.text("UID").value_or(""), *file->fileName, file->content);
    switch (stored.outcome) {
    case UploadStore::Stored::Outcome::Stored:
        return PageAnswer::text("1");
    case UploadStore::Stored::Outcome::OverQuota:
        return PageAnswer::refused(Refusal::OverQuota, "upload past the quota");
    // Failed, and any outcome not listed, falls through to StoreFailed.
    case UploadStore::Stored::Outcome::Failed:
        break;
    }
    return PageAnswer::refused(Refusal::StoreFailed, "upload not kept");
}

// A record that cannot be written as JSON (a name kept before names were checked) is left out, not the list.
PageAnswer UploadPages::list() const {
    return ListAnswer::inListOrder(
        "upload list", m_store.list(), [](const UploadRecord& record) { return record.id; },
        [](const UploadRecord& record) {
            return Value(Dictionary{{"id", Value(record.id)},
                                    {"name", Value(record.fileName)},
                                    {"size", Value(record.size)},
                                    {"UID", Value(record.uid)},
                                    {"time", Value(record.time)}});
        });
}

PageAnswer UploadPages::file(const PageRequest& request) const {
    // The capture is the text after listPath + "/". Text that is not a whole number and an id the
    // store does not hold both answer not found.
    const std::optional<std::int64_t> id = PageRequest::wholeNumber(request.captures.at(0));
    std::optional<std::string> bytes = id ? m_store.bytes(*id) : std::nullopt;
    if (!bytes)
        return PageAnswer::notFound(request.path);
    return PageAnswer::text(std::move(*bytes), "application/octet-stream");
}

} // namespace hallwise::services

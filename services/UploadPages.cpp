#include "UploadPages.h"

#include "PageRouter.h"

namespace hallwise::services {

namespace {

constexpr std::size_t longestName = 255;
constexpr int payloadTooLarge = 413;
constexpr int insufficientStorage = 507;

// The upload page's "0", with the HTTP status that says why.
PageAnswer refused(int status) {
    PageAnswer answer = PageAnswer::text("0");
    answer.status = status;
    return answer;
}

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
    router.add(role, "GET", m_listPath, [this](const PageRequest&) { return list(); });
    router.add(role, "GET", m_listPath + "/{}", [this](const PageRequest& request) { return file(request); });
}

PageAnswer UploadPages::upload(const PageRequest& request) const {
    const FormPart* file = request.field("myFile");
    if (!file || !file->isFile() || file->fileName->size() > longestName)
        return PageAnswer::text("0");
    if (static_cast<std::int64_t>(file->content.size()) > m_sizeLimit)
        return refused(payloadTooLarge);
    const UploadStore::Stored stored =
        m_store.store(request.text("UID").value_or(""), *file->fileName, file->content);
    switch (stored.outcome) {
    case UploadStore::Stored::Outcome::Stored:
        return PageAnswer::text("1");
    case UploadStore::Stored::Outcome::OverQuota:
        return refused(insufficientStorage);
    case UploadStore::Stored::Outcome::Failed:
        break;
    }
    return PageAnswer::text("0");
}

PageAnswer UploadPages::list() const {
    Array uploads;
    for (const UploadRecord& record : m_store.list()) {
        uploads.push_back(Dictionary{{"id", Value(record.id)},
                                     {"name", Value(record.fileName)},
                                     {"size", Value(record.size)},
                                     {"UID", Value(record.uid)},
                                     {"time", Value(record.time)}});
    }
    return PageAnswer::json(std::move(uploads));
}

PageAnswer UploadPages::file(const PageRequest& request) const {
    const std::optional<std::int64_t> id = PageRequest::wholeNumber(request.captures.at(0));
    std::optional<std::string> bytes = id ? m_store.bytes(*id) : std::nullopt;
    if (!bytes)
        return PageAnswer::notFound(request.path);
    return PageAnswer::text(std::move(*bytes), "application/octet-stream");
}

} // namespace hallwise::services

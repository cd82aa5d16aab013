#pragma once

#include "PageAnswer.h"
#include "PageRequest.h"
#include "UploadStore.h"
#include "net/Endpoint.h"

#include <string>
#include <vector>

namespace hallwise::services {

class PageRouter;

/// A print upload page: it keeps each received file (field `myFile`, "1"; "0" with status 400 for a form
/// without the file field or with a file name that is too long or not UTF-8, 413 for a file above the size
/// limit, 507 when the store's quota is used up), and the pages that list the uploads as JSON (oldest first,
/// within `ListAnswer`'s budget) and hand out their bytes. The service host's viewer
/// printing and the print service host's item printing each have one.
class UploadPages {
public:
    /// `sizeLimit` is the largest file one upload may carry; `uploadPages` are the paths that take uploads
    /// (all on one host); `listPath` is where a person sees what arrived (GET, on that host), and
    /// `listPath` + "/{id}" each upload's bytes.
    UploadPages(UploadStore& store, std::int64_t sizeLimit, std::vector<Endpoint> uploadPages,
                std::string listPath);

    void registerOn(PageRouter& router);

    PageAnswer upload(const PageRequest& request) const;
    PageAnswer list() const;
    PageAnswer file(const PageRequest& request) const;

private:
    UploadStore& m_store;
    std::int64_t m_sizeLimit;
    std::vector<Endpoint> m_uploadPages;
    std::string m_listPath;
};

} // namespace hallwise::services

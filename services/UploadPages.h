#pragma once

#include "PageAnswer.h"
#include "PageRequest.h"
#include "UploadStore.h"

namespace hallwise::services {

class PageRouter;

/// The print service of the service host: the upload page that keeps each received file ("1"; "0" for a
/// form without the file field, and "0" with status 413 for a file above the size limit or 507 when the
/// store's quota is used up), and the pages that list the uploads as JSON and hand out their bytes.
class UploadPages {
public:
    /// `sizeLimit` is the largest file one upload may carry.
    UploadPages(UploadStore& store, std::int64_t sizeLimit);

    void registerOn(PageRouter& router);

    PageAnswer upload(const PageRequest& request) const;
    PageAnswer list() const;
    PageAnswer file(const PageRequest& request) const;

private:
    UploadStore& m_store;
    std::int64_t m_sizeLimit;
};

} // namespace hallwise::services

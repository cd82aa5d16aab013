#pragma once

#include "PageAnswer.h"
#include "PageRequest.h"
#include "UploadStore.h"

namespace hallwise::services {

class PageRouter;

/// The print service of the service host: the upload page that keeps each received file ("1"; "0" for a
/// form without the file field), and the pages that list the uploads as JSON and hand out their bytes.
class UploadPages {
public:
    explicit UploadPages(UploadStore& store);

    void registerOn(PageRouter& router);

    PageAnswer upload(const PageRequest& request) const;
    PageAnswer list() const;
    PageAnswer file(const PageRequest& request) const;

private:
    UploadStore& m_store;
};

} // namespace hallwise::services

#pragma once

#include "FolioOutbox.h"
#include "FrontDeskStore.h"
#include "PageAnswer.h"
#include "PageRequest.h"

#include <cstdint>
#include <string_view>

namespace hallwise::services {

class PageRouter;

/// The check-out host's folio mail page: it keeps the mail (`UDID`, `ID` of a check-out request, `Subject`,
/// `toAddress`, the PDF as the file field `theFile`) in the outbox instead of sending it, notes the request's
/// folio as mailed and answers "1"; "0" for a form without a known request, an address or a PDF, with status
/// 413 for a PDF above the size limit and 507 when the outbox's quota is used up. GET `listPath` lists the
/// mails as JSON and `listPath` + "/{id}" hands out each PDF.
class FolioPages {
public:
    static constexpr std::string_view listPath = "/vexo/demo/folios";

    FolioPages(FolioOutbox& outbox, FrontDeskStore& requests, std::int64_t sizeLimit);

    void registerOn(PageRouter& router);

    PageAnswer send(const PageRequest& request) const;
    PageAnswer list() const;
    PageAnswer pdf(const PageRequest& request) const;

private:
    FolioOutbox& m_outbox;
    FrontDeskStore& m_requests;
    std::int64_t m_sizeLimit;
};

} // namespace hallwise::services

#pragma once

#include "MailOutbox.h"
#include "PageAnswer.h"
#include "PageRequest.h"

#include <string_view>

namespace hallwise::services {

class PageRouter;

/// The service host's request form, which the hotel's server turns into a mail to the bell desk: here each
/// mail is kept in the outbox instead of sent ("1"; "0" for a form without a recipient or with a field
/// above 64 KiB), and the outbox is listed as JSON at GET /outbox.
class BellDeskPages {
public:
    static constexpr std::string_view outboxPath = "/outbox";
    static constexpr std::size_t longestField = 64 * 1024;

    explicit BellDeskPages(MailOutbox& outbox);

    void registerOn(PageRouter& router);

    PageAnswer send(const PageRequest& request) const;
    /// Every kept mail, oldest first: `id`, `time` (seconds since 1970) and the form's fields by name.
    PageAnswer outbox() const;

private:
    MailOutbox& m_outbox;
};

} // namespace hallwise::services

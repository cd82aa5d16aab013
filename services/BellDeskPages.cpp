/*
 * Serves the bell desk form and its outbox. registerOn binds the request endpoint to send and GET
 * /outbox to outbox, and both handlers capture this, so the pages and the MailOutbox they
 * reference must outlive the router. send fills an OutboxMail through the member pointers in
 * OutboxMail::fields, and outbox reads each kept mail back through the same table.
 */
#include "BellDeskPages.h"

#include "PageRouter.h"
#include "UnixTime.h"
#include "net/Endpoints.h"

namespace hallwise::services {

BellDeskPages::BellDeskPages(MailOutbox& outbox)
    : m_outbox(outbox) {}

void BellDeskPages::registerOn(PageRouter& router) {
    router.add(Endpoints::bellDeskRequest, [this](const PageRequest& request) { return send(request); });
    router.add(Endpoints::bellDeskRequest.role, "GET", std::string(outboxPath),
               [this](const PageRequest&) { return outbox(); });
}

PageAnswer BellDeskPages::send(const PageRequest& request) const {
    OutboxMail mail;
    mail.time = UnixTime::now();
    for (const OutboxMail::Field& field : OutboxMail::fields) {
        // An absent field becomes empty. Each field is checked right after it is read, so the
        // first one longer than 65,536 bytes stops the loop.
        mail.*field.member = request.utf8Text(field.name).value_or("");
        if ((mail.*field.member).size() > longestField) {
            return PageAnswer::refused(Refusal::TooLarge, "bell desk field above the length limit");
        }
    }
    if (mail.email.empty()) {
        return PageAnswer::refused(Refusal::BadInput, "bell desk request without an e-mail address");
    }
    // The e-mail check runs only after every field passed the length check.
    return m_outbox.add(mail) ? PageAnswer::text("1")
                              : PageAnswer::refused(Refusal::StoreFailed, "bell desk mail not kept");
}

PageAnswer BellDeskPages::outbox() const {
    Array mails;
    for (const OutboxMail& mail : m_outbox.mails()) {
        // id and time come first, then one entry per field named as in the form.
        Dictionary record{{"id", Value(mail.id)}, {"time", Value(mail.time)}};
        for (const OutboxMail::Field& field : OutboxMail::fields) {
            record.insert(std::string(field.name), Value(mail.*field.member));
        }
        mails.push_back(std::move(record));
    }
    return PageAnswer::json(std::move(mails));
}

} // namespace hallwise::services

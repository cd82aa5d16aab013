/*
 * Runs the check-out board's side jobs on one serial queue. Each job's work runs through the
 * dispatcher in the background, then its done step runs on the main thread and starts the next
 * job. checkReceived queues folio mails and failed check-out reports, and answerNewest queues an
 * automatic answer. Three pending sets keyed by request ID stop a second job of the same kind for
 * an ID while one is queued or running. The done step is wrapped by m_lifetime.guard before it is
 * handed to the dispatcher.
 */
#include "checkout/CheckOutProcessing.h"

#include "checkout/CheckOutRecord.h"
#include "checkout/DeviceEmail.h"
#include "checkout/ReceiptWriter.h"
#include "foundation/TextConversion.h"
#include "frontdesk/PropertyName.h"
#include "net/Endpoints.h"
#include "net/IdentityFields.h"
#include "net/ServerConnection.h"
#include "runtime/Dispatcher.h"
#include "runtime/Scheduler.h"
#include "screens/ScreenContext.h"
#include "settings/ApplicationIdentity.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"

#include <QLoggingCategory>

#include <algorithm>
#include <memory>

namespace hallwise {

namespace {

Q_LOGGING_CATEGORY(lcCheckOutProcessing, "hallwise.checkout.processing")

constexpr const char* noReservation = "1111111111";

} // namespace

CheckOutProcessing::CheckOutProcessing(Environment environment)
    : m_context(environment.context)
    , m_receiptWriter(environment.receiptWriter)
    , m_answers(std::move(environment.random)) {}

CheckOutProcessing::~CheckOutProcessing() = default;

// All four must hold: e-mail asked for, not yet mailed, checkout succeeded, and an address
// present.
bool CheckOutProcessing::folioDue(const Value& record) {
    return CheckOutRecord::text(record, "AutoEmail") == "1" &&
           CheckOutRecord::text(record, "AutoEmailUpdateTime") == "0" &&
           CheckOutRecord::text(record, "CheckoutStatus") == CheckOutRecord::success &&
           !CheckOutRecord::text(record, "A0").empty();
}

bool CheckOutProcessing::reportDue(const Value& record) {
    // Only an answered check-out with no error time recorded can be reported.
    if (!CheckOutRecord::isCheckOut(record) ||
        CheckOutRecord::status(record) != CheckOutRecord::statusAnswered ||
        TextConversion::longLongOf(record["ErrorUpdateTime"]) != 0)
        return false;
    return CheckOutRecord::text(record, "CheckoutStatus") == "CD" || CheckOutRecord::isSettledRefusal(record);
}

// Rejects "..", slashes, backslashes, quotes, control characters and DEL. For example, "AB12"
// passes and "../x" fails. An empty text passes.
bool CheckOutProcessing::isSafeFileNamePart(const std::string& text) {
    return text.find("..") == std::string::npos && std::none_of(text.begin(), text.end(), [](char c) {
               return c == '/' || c == '\\' || c == '"' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
           });
}

void CheckOutProcessing::checkReceived(const Array& records) {
    for (const Value& record : records) {
        // Entries that are not dictionaries are skipped.
        if (!record.isDictionary())
            continue;
        const std::string id = CheckOutRecord::text(record, "ID");
        // Without a receipt writer, no folio job is ever queued.
        if (m_receiptWriter && folioDue(record))
            enqueueOnce(m_mailing, id, folioWork(record));
        if (reportDue(record))
            enqueueOnce(m_reporting, id, reportWork(record));
    }
}

void CheckOutProcessing::answerNewest(const std::vector<BoardRecord>& records) {
    if (!autoAnswerOn())
        return;
    // The list is newest first, so the first record with Status "0" is the newest new request.
    const auto newest = std::find_if(records.begin(), records.end(), [](const BoardRecord& record) {
        return CheckOutRecord::text(*record.value, "Status") == "0";
    });
    if (newest == records.end())
        return;
    std::vector<CheckOutAnswers::Form> forms =
        m_answers.answer(*newest->value, m_context.scheduler.currentDateTime(), sender());
    if (forms.empty())
        return;
    const ServerConnection& connection = m_context.connection;
    enqueueOnce(m_answering, CheckOutRecord::text(*newest->value, "ID"),
                [&connection, forms = std::move(forms)] {
                    for (const CheckOutAnswers::Form& form : forms)
                        connection.post(*form.endpoint, form.fields);
                });
}

bool CheckOutProcessing::autoAnswerOn() const {
    return m_context.settings.readSettingsData(SettingsKeys::CheckOutAutoAnswer).value_or("0") == "1";
}

CheckOutAnswers::Sender CheckOutProcessing::sender() const {
    return {PropertyName::of(m_context.identity), m_context.identity.getDeviceID()};
}

// Asks the property server whether the folio is to be sent (only an answer of exactly "1" says so), draws
// the receipt in memory and mails it.
std::function<void()> CheckOutProcessing::folioWork(const Value& record) const {
    const ServerConnection& connection = m_context.connection;
    const ReceiptWriter& writer = *m_receiptWriter;
    // The record and the sender are captured by value when the job is made on the main thread.
    // Only the posts and the drawing run in the background.
    return [&connection, &writer, record, sender = sender()] {
        const std::string id = CheckOutRecord::text(record, "ID");
        const NetResult<std::string> check =
            connection.post(Endpoints::folioEmailCheck, {FormField::text("ID", id)});
        // A failed check or any answer other than "1" sends no mail. The ID leaves m_mailing
        // afterwards, so a later poll may queue it again.
        if (!check || check.value() != "1")
            return;
        const std::string confirmation = CheckOutRecord::confirmationNumber(record).value_or(std::string());
        // A confirmation number that cannot name a file leaves the attachment's name plain, as the viewer's.
        const std::string fileName =
            "guest_folio" + (isSafeFileNamePart(confirmation) ? confirmation : std::string()) + ".pdf";
        const QByteArray pdf =
            writer.write(record, ReceiptWriter::Layout::Email, QString::fromStdString(sender.property));
        // A receipt that could not be drawn is logged, and no mail goes out.
        if (pdf.isEmpty()) {
            qCWarning(lcCheckOutProcessing) << "the folio of request" << id.c_str() << "could not be drawn";
            return;
        }
        connection.post(
            Endpoints::folioMail,
            {IdentityFields::device(Endpoints::folioMail, sender.deviceId), FormField::text("ID", id),
             FormField::text("Subject", CheckOutRecord::folioSubject(
                                            QString::fromStdString(CheckOutRecord::text(record, "LastName")),
                                            QString::fromStdString(confirmation))
                                            .toStdString()),
             FormField::text("toAddress", CheckOutRecord::text(record, "A0")),
             FormField::file("theFile", fileName, pdf.toStdString())});
    };
}

std::function<void()> CheckOutProcessing::reportWork(const Value& record) const {
    // Every field is built here on the main thread; the background job only posts them.
    const CheckOutAnswers::Sender from = sender();
    const CheckOutRecord::Name name = CheckOutRecord::splitName(CheckOutRecord::text(record, "LastName"));
    std::vector<FormField> fields{
        IdentityFields::device(Endpoints::failedCheckOutReport, from.deviceId),
        FormField::text("firstname", name.first),
        FormField::text("lastname", name.last),
        FormField::text("room", CheckOutRecord::text(record, "RoomNumber")),
        FormField::text("email", CheckOutRecord::text(record, "A0")),
        FormField::text("ipademail", deviceEmailAddress),
        FormField::text("vip", "0"),
        FormField::text("checkoutOnly", "0"),
        FormField::text("emailOnFile", "0"),
        IdentityFields::location(from.property),
        FormField::text("ID", CheckOutRecord::text(record, "ID")),
        FormField::text("ReservtionNumber",
                        CheckOutRecord::confirmationNumber(record).value_or(noReservation))};
    const ServerConnection& connection = m_context.connection;
    return [&connection, fields = std::move(fields)] {
        connection.post(Endpoints::failedCheckOutReport, fields);
    };
}

void CheckOutProcessing::enqueueOnce(std::set<std::string>& pending, const std::string& id,
                                     std::function<void()> work) {
    // A duplicate ID is dropped. The done step erases the ID only after the work has run, so the
    // next poll can queue it again.
    if (!pending.insert(id).second)
        return;
    enqueue({std::move(work), [&pending, id] { pending.erase(id); }});
}

void CheckOutProcessing::enqueue(Job job) {
    m_jobs.push_back(std::move(job));
    // Starts the queue only when it is idle. Otherwise the running job's done step reaches this
    // one.
    if (!m_running)
        runNext();
}

void CheckOutProcessing::runNext() {
    // An empty queue marks the processing idle, so the next enqueue starts it again.
    if (m_jobs.empty()) {
        m_running = false;
        return;
    }
    m_running = true;
    Job job = std::move(m_jobs.front());
    m_jobs.pop_front();
    // Held in a shared_ptr so the background job and the main-thread callback share one wrapped
    // done step. done runs before runNext, so the ID is released before the next job starts.
    auto finished =
        std::make_shared<std::function<void()>>(m_lifetime.guard([this, done = std::move(job.done)] {
            done();
            runNext();
        }));
    Dispatcher& dispatcher = m_context.dispatcher;
    dispatcher.runInBackground([&dispatcher, work = std::move(job.work), finished] {
        work();
        // The done step runs on the main thread, where the pending sets and the queue are changed.
        dispatcher.runOnMain([finished] { (*finished)(); });
    });
}

} // namespace hallwise

#pragma once

#include "boards/BoardRecord.h"
#include "checkout/CheckOutAnswers.h"
#include "foundation/Value.h"
#include "runtime/Lifetime.h"

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace hallwise {

class ReceiptWriter;
struct ScreenContext;

/// What the check-out board does with the requests it polls, besides showing them: it answers the newest
/// new request itself (while `CheckOutAutoAnswer` is "1"), e-mails the folio of a guest who asked for it
/// once the property server confirms it, and reports a failed check-out that needs the desk. Every post
/// goes out on a background thread, one after another; failures are not examined, since the next poll
/// asks again as long as the server's record does. A request is not answered, mailed or reported again
/// while its earlier post is still out.
class CheckOutProcessing {
public:
    struct Environment {
        ScreenContext& context;
        /// Draws the folio receipts; none: no folio is e-mailed.
        const ReceiptWriter* receiptWriter;
        CheckOutAnswers::Random random;
    };

    explicit CheckOutProcessing(Environment environment);
    ~CheckOutProcessing();
    CheckOutProcessing(const CheckOutProcessing&) = delete;
    CheckOutProcessing& operator=(const CheckOutProcessing&) = delete;

    /// The checks of each record a poll received: the folio e-mail and the failed check-out report.
    void checkReceived(const Array& records);
    /// Answers the first new request of the list (newest first), if any.
    void answerNewest(const std::vector<BoardRecord>& records);
    /// Nothing is out or waiting.
    bool isIdle() const { return !m_running && m_jobs.empty(); }

    /// A record whose folio is due: a successful check-out asking for its folio by e-mail, with an address,
    /// whose folio has not been mailed.
    static bool folioDue(const Value& record);
    /// A record whose failure the desk must hear of: a check-out answered "CD", or "FX" with nothing due,
    /// not yet reported.
    static bool reportDue(const Value& record);
    /// Whether a confirmation number may name a mailed file.
    static bool isSafeFileNamePart(const std::string& text);

private:
    /// Work for a background thread, then its end on the main thread.
    struct Job {
        std::function<void()> work;
        std::function<void()> done;
    };

    void enqueue(Job job);
    void runNext();
    /// Queues the job unless one for the same request is still out in `pending`.
    void enqueueOnce(std::set<std::string>& pending, const std::string& id, std::function<void()> work);
    CheckOutAnswers::Sender sender() const;
    std::function<void()> folioWork(const Value& record) const;
    std::function<void()> reportWork(const Value& record) const;
    bool autoAnswerOn() const;

    ScreenContext& m_context;
    const ReceiptWriter* m_receiptWriter;
    CheckOutAnswers m_answers;
    std::deque<Job> m_jobs;
    bool m_running = false;
    std::set<std::string> m_answering;
    std::set<std::string> m_mailing;
    std::set<std::string> m_reporting;
    Lifetime m_lifetime;
};

} // namespace hallwise

#pragma once

#include "forms/FormField.h"
#include "forms/MultipartForm.h"
#include "foundation/Value.h"
#include "net/Endpoint.h"
#include "net/NetResult.h"
#include "runtime/Lifetime.h"
#include "screens/RequestLane.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hallwise {

struct ScreenContext;

/// A screen's exchanges with its servers, in the one way every screen follows: the busy view (if any)
/// is shown (and given time to be drawn when the request blocks the main thread), the form is posted or the
/// page is read, the busy view goes, and the answer is handed back; alerts are shown with their answer
/// handed back. Nothing is handed back once the screen has
/// closed (close()) or this object is gone. An HTTP error status counts as a failed exchange. The exchanges
/// in the background go out one after another, in the order asked, on the screen's `RequestLane`.
class ScreenRequests {
public:
    using AnswerHandler = std::function<void(const NetResult<std::string>& answer)>;
    using BytesHandler = std::function<void(const NetResult<Bytes>& answer)>;

    /// What the guest sees while a request is out.
    struct Busy {
        QString message;
        /// How long the busy view is given to be drawn before the request goes out.
        std::chrono::milliseconds drawDelay{100};
    };

    struct Post {
        const Endpoint& endpoint;
        std::vector<FormField> fields;
        /// Fills the "{}" of the endpoint's path (the site directory).
        std::string pathSegment = {};
        std::optional<Busy> busy = std::nullopt;
        FormStyle style = FormStyle::Standard;
        /// Goes out even when the screen closes before its turn: what a guest or staff member asked for
        /// is not lost, and a mark's withdrawal is what a close sends. A board's poll does not: a closed
        /// board needs no list. The answer is dropped after a close either way. Background posts only.
        bool sentAfterClose = true;
    };

    /// A plain GET whose answer is a short text.
    struct Get {
        const Endpoint& endpoint;
        /// Fill the "{}"s of the endpoint's path in order, each percent-encoded (typed values).
        std::vector<std::string> values;
        std::optional<Busy> busy = std::nullopt;
    };

    /// Without a lane, the screen's exchanges take a lane of their own; a detail is given its board's.
    explicit ScreenRequests(ScreenContext& context, std::shared_ptr<RequestLane> lane = nullptr);
    ~ScreenRequests();
    ScreenRequests(const ScreenRequests&) = delete;
    ScreenRequests& operator=(const ScreenRequests&) = delete;

    /// Posts on the main thread (after the busy view's draw delay when there is one) and hands the answer
    /// to `onAnswer`.
    void post(Post request, AnswerHandler onAnswer);
    /// Posts on the lane, after the exchanges asked for before, and hands the answer to `onAnswer` on the
    /// main thread; the busy view (if any) stays up until then.
    void postInBackground(Post request, AnswerHandler onAnswer);
    /// Posts on the lane for an answer of bytes (a picture), handed to `onAnswer` on the main thread as
    /// they came.
    void fetchInBackground(Post request, BytesHandler onAnswer);
    /// Reads the page on the lane, as postInBackground().
    void getInBackground(Get request, AnswerHandler onAnswer);
    /// Shows the busy view for work whose answers come by another road (the service-order bridge) until
    /// hideBusy() or close().
    void showBusy(const QString& message);
    void hideBusy();
    /// The callback, called only while the screen is open: for answers that come by another road.
    template <class Callback> auto guard(Callback callback) const {
        return m_lifetime.guard(std::move(callback));
    }
    /// A one-button alert; `onDismissed` (optional) runs when it is answered.
    void alert(const QString& title, const QString& message, const QString& button = QStringLiteral("OK"),
               std::function<void()> onDismissed = {});
    /// The screen has closed: requests not yet sent are dropped with their busy view (but for those sent
    /// after a close), the busy view of showBusy() goes, and answers and alert answers still to come are
    /// dropped.
    void close();
    /// The lane the background exchanges take, for a screen that is to share it.
    const std::shared_ptr<RequestLane>& lane() const { return m_lane; }

private:
    template <class Answer> using Exchange = std::function<NetResult<Answer>()>;
    template <class Answer> using Handler = std::function<void(const NetResult<Answer>& answer)>;

    NetResult<std::string> send(const Post& request) const;
    /// Runs the exchange on the lane; the answer comes back on the main thread.
    template <class Answer>
    void inBackground(Exchange<Answer> exchange, const std::optional<Busy>& busy, bool sentAfterClose,
                      Handler<Answer> onAnswer);

    ScreenContext& m_context;
    std::shared_ptr<RequestLane> m_lane;
    /// Cleared by close(): the lane's thread reads it to drop what this opening asked for and has not sent.
    std::shared_ptr<std::atomic<bool>> m_open = std::make_shared<std::atomic<bool>>(true);
    Lifetime m_lifetime;
    int m_busyRequests = 0;   // requests whose busy view is up and whose answer has not been handed back
    bool m_busyShown = false; // shown by showBusy()
};

} // namespace hallwise

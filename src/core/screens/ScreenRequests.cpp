/*
 * Main-thread posts are sent after a scheduled draw delay, or at once when there is no busy view.
 * Background posts, fetches and reads wrap a connection call in an exchange run on the lane, and
 * the answer comes back through `runOnMain` to a handler guarded by `m_lifetime`. close() clears
 * the shared open flag that queued exchanges read, drops guarded callbacks still to run and takes
 * down the busy view. The destructor runs close().
 */
#include "screens/ScreenRequests.h"

#include "net/ServerConnection.h"
#include "runtime/Alerts.h"
#include "runtime/BusyView.h"
#include "runtime/Dispatcher.h"
#include "runtime/Scheduler.h"
#include "screens/ScreenContext.h"

#include <memory>

namespace hallwise {

ScreenRequests::ScreenRequests(ScreenContext& context, std::shared_ptr<RequestLane> lane)
    : m_context(context)
    , m_lane(lane ? std::move(lane) : RequestLane::create(context.dispatcher)) {}

ScreenRequests::~ScreenRequests() {
    close();
}

void ScreenRequests::close() {
    // Exchanges already queued hold the old flag and see it cleared. The fresh flag lets requests
    // asked after this close go out.
    m_open->store(false);
    m_open = std::make_shared<std::atomic<bool>>(true);
    m_lifetime.dropPending();
    // Whether one request or several were busy, a single hide() is made, and then both counts
    // start again from nothing.
    if (m_busyRequests > 0 || m_busyShown)
        m_context.busyView.hide();
    m_busyRequests = 0;
    m_busyShown = false;
}

void ScreenRequests::showBusy(const QString& message) {
    m_context.busyView.show(message);
    m_busyShown = true;
}

void ScreenRequests::hideBusy() {
    if (!m_busyShown)
        return;
    m_busyShown = false;
    m_context.busyView.hide();
}

void ScreenRequests::post(Post request, AnswerHandler onAnswer) {
    // Without a busy view, the post blocks the main thread right away, and the answer is handed
    // back before post() returns.
    if (!request.busy) {
        onAnswer(send(request));
        return;
    }
    m_context.busyView.show(request.busy->message);
    ++m_busyRequests;
    const auto drawDelay = request.busy->drawDelay;
    auto sendAndAnswer = [this, request = std::move(request), onAnswer = std::move(onAnswer)] {
        --m_busyRequests;
        const NetResult<std::string> answer = send(request);
        m_context.busyView.hide();
        onAnswer(answer);
    };
    // The send itself is guarded, so a close within the draw delay means it is never sent. close()
    // then hides its busy view, because `m_busyRequests` is still above zero.
    m_context.scheduler.after(drawDelay, m_lifetime.guard(std::move(sendAndAnswer)));
}

void ScreenRequests::postInBackground(Post request, AnswerHandler onAnswer) {
    const ServerConnection& connection = m_context.connection;
    std::optional<Busy> busy = request.busy;
    // This is read before `request` is moved into the exchange.
    const bool sentAfterClose = request.sentAfterClose;
    inBackground<std::string>(
        [&connection, request = std::move(request)] {
            // The connection is captured by reference; the context outlives the screens and their
            // lanes.
            return connection.post(request.endpoint, request.fields, request.pathSegment, request.style);
        },
        busy, sentAfterClose, std::move(onAnswer));
}

void ScreenRequests::fetchInBackground(Post request, BytesHandler onAnswer) {
    const ServerConnection& connection = m_context.connection;
    std::optional<Busy> busy = request.busy;
    const bool sentAfterClose = request.sentAfterClose;
    inBackground<Bytes>(
        [&connection, request = std::move(request)] {
            return connection.postForBytes(request.endpoint, request.fields, request.pathSegment);
        },
        busy, sentAfterClose, std::move(onAnswer));
}

void ScreenRequests::getInBackground(Get request, AnswerHandler onAnswer) {
    const ServerConnection& connection = m_context.connection;
    std::optional<Busy> busy = request.busy;
    inBackground<std::string>(
        [&connection, request = std::move(request)] {
            return connection.get(request.endpoint, request.values);
        },
        busy, false, std::move(onAnswer));
}

template <class Answer>
void ScreenRequests::inBackground(Exchange<Answer> exchange, const std::optional<Busy>& busy,
                                  bool sentAfterClose, Handler<Answer> onAnswer) {
    if (busy) {
        m_context.busyView.show(busy->message);
        ++m_busyRequests;
    }
    // Nothing blocks the main thread, so the busy view is drawn without a delay before the request.
    const bool withBusy = busy.has_value();
    // The guarded handler is shared between the lane's job and the main-thread job, so both refer
    // to one handler. After a close or destruction, its body, including the busy count, does not
    // run.
    auto deliver = std::make_shared<Handler<Answer>>(
        m_lifetime.guard([this, withBusy, onAnswer = std::move(onAnswer)](const NetResult<Answer>& answer) {
            if (withBusy) {
                --m_busyRequests;
                m_context.busyView.hide();
            }
            onAnswer(answer);
        }));
    Dispatcher& dispatcher = m_context.dispatcher;
    m_lane->add([&dispatcher, open = m_open, sentAfterClose, exchange = std::move(exchange), deliver] {
        // Its screen closed before its turn: not sent, unless it is what the close sends.
        if (!sentAfterClose && !open->load())
            return;
        // The result is held in a shared pointer, so the closure passed to the main thread refers
        // to this one result.
        auto answer = std::make_shared<NetResult<Answer>>(exchange());
        dispatcher.runOnMain([deliver, answer] { (*deliver)(*answer); });
    });
}

void ScreenRequests::alert(const QString& title, const QString& message, const QString& button,
                           std::function<void()> onDismissed) {
    AlertRequest alert;
    alert.title = title;
    alert.message = message;
    alert.buttons = {button};
    if (onDismissed)
        alert.onChosen = m_lifetime.guard([onDismissed = std::move(onDismissed)](int) { onDismissed(); });
    m_context.alerts.show(std::move(alert));
}

NetResult<std::string> ScreenRequests::send(const Post& request) const {
    return m_context.connection.post(request.endpoint, request.fields, request.pathSegment, request.style);
}

} // namespace hallwise

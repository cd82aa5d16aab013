#include "screens/ScreenRequests.h"

#include "net/ServerConnection.h"
#include "runtime/Alerts.h"
#include "runtime/BusyView.h"
#include "runtime/Dispatcher.h"
#include "runtime/Scheduler.h"
#include "screens/ScreenContext.h"

#include <memory>

namespace hallwise {

ScreenRequests::ScreenRequests(ScreenContext& context)
    : m_context(context) {}

ScreenRequests::~ScreenRequests() {
    close();
}

void ScreenRequests::close() {
    m_lifetime.dropPending();
    if (m_waitingToSend > 0 || m_busyShown)
        m_context.busyView.hide();
    m_waitingToSend = 0;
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
    if (!request.busy) {
        onAnswer(send(request));
        return;
    }
    m_context.busyView.show(request.busy->message);
    ++m_waitingToSend;
    const auto drawDelay = request.busy->drawDelay;
    auto sendAndAnswer = [this, request = std::move(request), onAnswer = std::move(onAnswer)] {
        --m_waitingToSend;
        const NetResult<std::string> answer = send(request);
        m_context.busyView.hide();
        onAnswer(answer);
    };
    m_context.scheduler.after(drawDelay, m_lifetime.guard(std::move(sendAndAnswer)));
}

void ScreenRequests::postInBackground(Post request, AnswerHandler onAnswer) {
    Dispatcher& dispatcher = m_context.dispatcher;
    const ServerConnection& connection = m_context.connection;
    auto deliver = std::make_shared<AnswerHandler>(m_lifetime.guard(std::move(onAnswer)));
    dispatcher.runInBackground([&dispatcher, &connection, request = std::move(request), deliver] {
        auto answer = std::make_shared<NetResult<std::string>>(
            connection.post(request.endpoint, request.fields, request.pathSegment, request.style));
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

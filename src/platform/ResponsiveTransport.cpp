#include "ResponsiveTransport.h"

#include "MainThreadHold.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QPointer>
#include <QThread>

#include <memory>
#include <optional>
#include <thread>

namespace hallwise {

ResponsiveTransport::ResponsiveTransport(Transport& inner)
    : m_inner(inner) {}

TransportResult ResponsiveTransport::send(const TransportRequest& request) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return m_inner.send(request);
    return sendWhilePainting(request);
}

TransportResult ResponsiveTransport::sendWhilePainting(const TransportRequest& request) {
    MainThreadHold::Scope hold;
    QEventLoop loop;
    // The worker owns its copy of the request and its result, so a nested loop that ends early (the
    // application quitting) never leaves it writing into a finished frame.
    struct Exchange {
        TransportRequest request;
        std::optional<TransportResult> result;
    };
    auto exchange = std::make_shared<Exchange>(Exchange{request, std::nullopt});
    QPointer<QEventLoop> loopGuard(&loop);
    std::thread worker([this, exchange, loopGuard] {
        exchange->result = m_inner.send(exchange->request);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [loopGuard] {
                if (loopGuard)
                    loopGuard->quit();
            },
            Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    return std::move(*exchange->result);
}

} // namespace hallwise

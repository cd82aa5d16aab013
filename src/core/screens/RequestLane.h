#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace hallwise {

class Dispatcher;

/// One road to the servers: the exchanges added go out off the main thread one after another, in the order
/// they were added, while other lanes run side by side. A screen's requests share one lane, and a detail
/// shares the lane of the board that opened it, so that what the detail sends is on the server before the
/// board's next poll asks. The lane lives as long as a screen holds it or an exchange of it is waiting, so
/// that what a closed screen still sends goes out.
class RequestLane : public std::enable_shared_from_this<RequestLane> {
public:
    using Exchange = std::function<void()>;

    /// The dispatcher outlives the lane's exchanges.
    static std::shared_ptr<RequestLane> create(Dispatcher& dispatcher);

    RequestLane(const RequestLane&) = delete;
    RequestLane& operator=(const RequestLane&) = delete;

    /// Queues the exchange behind those added before; may be called from any thread.
    void add(Exchange exchange);

private:
    explicit RequestLane(Dispatcher& dispatcher);

    /// Runs the waiting exchanges in order until none is left (on a background thread).
    void runWaiting();

    Dispatcher& m_dispatcher;
    std::mutex m_mutex;
    std::deque<Exchange> m_waiting;
    bool m_running = false; // a background job is working through m_waiting
};

} // namespace hallwise

/*
 * Tests ResponsiveTransport wrapped around a Transport that answers after 150 ms and records the
 * thread it was called on. A request from the main thread runs the inner transport on another
 * thread while the Qt event loop keeps turning for plain QTimers. QtScheduler timers and delayed
 * calls, and QtDispatcher's queued main-thread calls, wait until that request returns. A request
 * from any other thread calls the inner transport directly on that thread.
 */
#include "ResponsiveTransport.h"
#include "QtDispatcher.h"
#include "QtScheduler.h"

#include "EventLoopWait.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>
#include <thread>
#include <vector>

using namespace hallwise;
using namespace hallwise::test;
using namespace std::chrono_literals;

namespace {

TransportRequest get(std::string url) {
    TransportRequest request;
    request.url = std::move(url);
    return request;
}

// Answers after a pause, remembering the thread each request arrived on.
class SlowTransport : public Transport {
public:
    TransportResult send(const TransportRequest& request) override {
        threads.push_back(std::this_thread::get_id());
        std::this_thread::sleep_for(150ms);
        return HttpAnswer{200, {}, "answer to " + request.url};
    }
    std::vector<std::thread::id> threads;
};

} // namespace

TEST(ResponsiveTransportTest, MainThreadRequestKeepsTheLoopTurningButHoldsTimersAndQueuedCalls) {
    SlowTransport slow;
    ResponsiveTransport transport(slow);
    QtScheduler scheduler;
    QtDispatcher dispatcher;
    std::vector<std::string> log;
    int paintTicks = 0;

    // Stands in for the window's painting: plain Qt timers keep running during the request.
    QTimer painter;
    QObject::connect(&painter, &QTimer::timeout, [&] { ++paintTicks; });
    // A 10 ms period leaves room for about fifteen ticks in the 150 ms request, so more than three
    // shows that the loop kept running.
    painter.start(10);

    auto timer = scheduler.scheduleOnce(20ms, [&] { log.push_back("timer"); });
    auto cancelled = scheduler.scheduleOnce(20ms, [&] { log.push_back("cancelled"); });
    scheduler.after(30ms, [&] { log.push_back("delayed call"); });
    // This plain Qt timer runs during the request and cancels a scheduled timer that is already
    // due but held back, so that timer must never fire afterwards.
    QTimer::singleShot(40ms, [&] { cancelled->cancel(); });
    dispatcher.runOnMain([&] { log.push_back("queued call"); });

    auto answer = transport.send(get("http://host/page"));

    ASSERT_TRUE(answer);
    EXPECT_EQ(answer.value().body, "answer to http://host/page");
    EXPECT_GT(paintTicks, 3);
    EXPECT_TRUE(log.empty()) << "nothing held may run during the request";
    EXPECT_NE(slow.threads.at(0), std::this_thread::get_id());

    ASSERT_TRUE(processEventsUntil([&] { return log.size() >= 3; }, 2s));
    processEventsFor(50ms);
    // The held queued call comes first, then the held timer and the delayed call in their due
    // order of 20 ms and 30 ms.
    EXPECT_EQ(log, (std::vector<std::string>{"queued call", "timer", "delayed call"}));
}

TEST(ResponsiveTransportTest, RequestsFromOtherThreadsGoStraightThrough) {
    SlowTransport slow;
    ResponsiveTransport transport(slow);
    std::thread::id caller;
    // get() blocks the test until the worker thread has its answer, so caller is set before it is
    // compared.
    auto answer = std::async(std::launch::async, [&] {
                      caller = std::this_thread::get_id();
                      return transport.send(get("http://host/other"));
                  }).get();
    ASSERT_TRUE(answer);
    EXPECT_EQ(slow.threads.at(0), caller);
}

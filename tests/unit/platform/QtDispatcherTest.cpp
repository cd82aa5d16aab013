/*
 * Checks QtDispatcher's operation queues and thread hops inside a Qt application. A queue created
 * with a limit runs at most that many operations at once, and a limit of one keeps their order. A
 * suspended queue holds its work, and an all-finished handler fires once on the main thread.
 * Background jobs run off the main thread and can call back into it, runOnMain is queued even from
 * the main thread, and destroying a queue drops work that has not started. processEventsUntil and
 * processEventsFor deliver the posted main-thread calls while the tests wait.
 */
#include "QtDispatcher.h"
#include "EventLoopWait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <vector>

using namespace hallwise;
using namespace hallwise::test;
using namespace std::chrono_literals;

namespace {

// Compares against the thread of the QCoreApplication instance, so an application object must
// exist while these tests run.
bool onMainThread() {
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Counts the operations running at the same time and remembers the most seen.
struct ConcurrencyProbe {
    std::atomic<int> running{0};
    std::atomic<int> most{0};
    std::atomic<int> finished{0};

    // Raises most to the new running count with a compare-exchange loop. A failed exchange reloads
    // seen with the current most, and the loop stops once most is at least now, so concurrent
    // callers never lower it.
    void enter() {
        const int now = ++running;
        int seen = most.load();
        while (now > seen && !most.compare_exchange_weak(seen, now)) {
        }
    }
    void leave() {
        --running;
        ++finished;
    }
};

} // namespace

TEST(QtDispatcherTest, QueueNeverRunsMoreThanItsLimit) {
    QtDispatcher dispatcher;
    constexpr int limit = 3;
    constexpr int operations = 15;
    // Each of the fifteen operations waits until three are seen running, or two seconds pass.
    // Running more than three at once would push most above three, and a queue that ran fewer
    // would leave it below.
    auto queue = dispatcher.createQueue("queueDL", limit);
    ConcurrencyProbe probe;
    for (int i = 0; i < operations; ++i) {
        queue->addOperation([&probe] {
            probe.enter();
            // Hold the first operations until the limit is reached, so that too many would show.
            QDeadlineTimer deadline(2s);
            while (probe.most.load() < limit && !deadline.hasExpired())
                QThread::msleep(1);
            QThread::msleep(3);
            probe.leave();
        });
    }
    queue->waitUntilAllOperationsAreFinished();
    EXPECT_EQ(probe.finished.load(), operations);
    EXPECT_EQ(probe.most.load(), limit);
    EXPECT_EQ(queue->operationCount(), 0);
}

TEST(QtDispatcherTest, SerialQueueRunsOneAtATimeInOrder) {
    QtDispatcher dispatcher;
    auto queue = dispatcher.createQueue("serial", 1);
    ConcurrencyProbe probe;
    std::mutex mutex;
    std::vector<int> order;
    // Each operation records its index under the mutex, and the 500 µs sleep widens the window for
    // overlap. With a limit of one the order must be 0 to 19, and most must stay 1.
    for (int i = 0; i < 20; ++i) {
        queue->addOperation([&, i] {
            probe.enter();
            QThread::usleep(500);
            {
                std::lock_guard lock(mutex);
                order.push_back(i);
            }
            probe.leave();
        });
    }
    queue->waitUntilAllOperationsAreFinished();
    std::vector<int> expected(20);
    for (int i = 0; i < 20; ++i)
        expected[i] = i;
    EXPECT_EQ(order, expected);
    EXPECT_EQ(probe.most.load(), 1);
}

TEST(QtDispatcherTest, SuspendedQueueHoldsOperationsUntilResumed) {
    QtDispatcher dispatcher;
    auto queue = dispatcher.createQueue("queueDL", 2);
    std::atomic<int> ran{0};
    // Suspending before adding keeps all five operations waiting, and 50 ms of event processing
    // shows none starts.
    queue->setSuspended(true);
    for (int i = 0; i < 5; ++i)
        queue->addOperation([&] { ++ran; });
    queue->waitUntilAllOperationsAreFinished(); // returns at once: the queue is suspended
    processEventsFor(50ms);
    EXPECT_EQ(ran.load(), 0);
    EXPECT_EQ(queue->operationCount(), 5);
    EXPECT_TRUE(queue->isSuspended());

    // Once resumed, the wait blocks until all five operations have run.
    queue->setSuspended(false);
    queue->waitUntilAllOperationsAreFinished();
    EXPECT_EQ(ran.load(), 5);
}

TEST(QtDispatcherTest, AllFinishedRunsOnceOnTheMainThreadAfterTheLastOperation) {
    QtDispatcher dispatcher;
    auto queue = dispatcher.createQueue("queueDL", 3);
    std::atomic<int> finishedOperations{0};
    int calls = 0;
    int finishedAtCall = -1;
    bool calledOnMain = false;
    // The handler counts its calls and records how many operations had finished at that point and
    // which thread it ran on.
    queue->setAllFinishedHandler([&] {
        ++calls;
        finishedAtCall = finishedOperations.load();
        calledOnMain = onMainThread();
    });
    for (int i = 0; i < 8; ++i) {
        queue->addOperation([&, i] {
            // Sleeps of 0, 4 and 8 ms make the operations finish out of order, so the handler has
            // to wait for the last one to end, not the first.
            QThread::msleep(i % 3 * 4);
            ++finishedOperations;
        });
    }
    ASSERT_TRUE(processEventsUntil([&] { return calls > 0; }));
    // The extra 50 ms of event processing gives a second call the chance to show up.
    processEventsFor(50ms);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(finishedAtCall, 8);
    EXPECT_TRUE(calledOnMain);
}

TEST(QtDispatcherTest, BackgroundJobsRunOffTheMainThreadAndReportBackOnIt) {
    QtDispatcher dispatcher;
    std::atomic<bool> jobOnMain{true};
    std::atomic<int> valueSeenAfterWait{0};
    int mainValue = 0;
    bool replyOnMain = false;
    bool replied = false;
    // The job checks its own thread, then blocks in runOnMainAndWait until the main thread has set
    // mainValue, so it reads 42 afterwards. Its final runOnMain posts the reply, which the test's
    // event processing runs on the main thread.
    dispatcher.runInBackground([&] {
        jobOnMain = onMainThread();
        dispatcher.runOnMainAndWait([&] { mainValue = 42; });
        valueSeenAfterWait = mainValue;
        dispatcher.runOnMain([&] {
            replyOnMain = onMainThread();
            replied = true;
        });
    });
    ASSERT_TRUE(processEventsUntil([&] { return replied; }));
    EXPECT_FALSE(jobOnMain.load());
    EXPECT_EQ(valueSeenAfterWait.load(), 42);
    EXPECT_TRUE(replyOnMain);
}

TEST(QtDispatcherTest, RunOnMainIsQueuedEvenFromTheMainThread) {
    QtDispatcher dispatcher;
    bool ran = false;
    // Called here on the main thread, runOnMain still does not run the function inline; it runs
    // only once events are processed.
    dispatcher.runOnMain([&] { ran = true; });
    EXPECT_FALSE(ran);
    ASSERT_TRUE(processEventsUntil([&] { return ran; }));
}

TEST(QtDispatcherTest, DestroyingAQueueDropsWaitingOperationsAndServesOnesWaitingForMain) {
    QtDispatcher dispatcher;
    auto queue = dispatcher.createQueue("serial", 1);
    std::atomic<bool> started{false};
    std::atomic<int> ran{0};
    bool mainCallRan = false;
    // The first operation sleeps 30 ms and then needs the main thread through runOnMainAndWait
    // while the test is already inside queue.reset(). The five later operations have not started
    // yet.
    queue->addOperation([&] {
        started = true;
        QThread::msleep(30);
        dispatcher.runOnMainAndWait([&] { mainCallRan = true; });
        ++ran;
    });
    for (int i = 0; i < 5; ++i)
        queue->addOperation([&] { ++ran; });
    ASSERT_TRUE(processEventsUntil([&] { return started.load(); }));

    // reset waits for the running operation and, while waiting, serves its main-thread call;
    // otherwise both threads would wait on each other. The five waiting operations are dropped, so
    // ran is 1 right after reset.
    queue.reset();

    EXPECT_EQ(ran.load(), 1);
    EXPECT_TRUE(mainCallRan);
}

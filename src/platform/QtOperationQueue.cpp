/*
 * Runs operations on a private thread pool, with a mutex-guarded deque and a running count
 * enforcing the limit and suspension. Each finished operation starts the next. When nothing is
 * left, it posts the all-finished handler to the main thread. Waits on the main thread poll while
 * serving queued calls. The destructor drops waiting operations and waits for running ones.
 */
#include "QtOperationQueue.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <chrono>

namespace hallwise {

namespace {

// False without an application object, so waits then block on the condition variable alone.
bool onMainThread() {
    const auto* app = QCoreApplication::instance();
    return app && app->thread() == QThread::currentThread();
}

} // namespace

QtOperationQueue::QtOperationQueue(const QString& name, int maxConcurrent)
    : m_maxConcurrent(std::max(maxConcurrent, 1)) {
    m_pool.setObjectName(name);
    m_pool.setMaxThreadCount(m_maxConcurrent);
}

QtOperationQueue::~QtOperationQueue() {
    {
        std::unique_lock lock(m_mutex);
        // Closing stops new work from being added or started and silences the all-finished
        // handler; only running operations are waited for.
        m_closing = true;
        m_waiting.clear();
        waitFor(lock, [this] { return m_running == 0; });
    }
    // m_running reaches zero inside finishOperation, before its pool task returns; waitForDone
    // lets those tasks end before the members are destroyed.
    m_pool.waitForDone();
}

void QtOperationQueue::addOperation(Operation operation) {
    std::lock_guard lock(m_mutex);
    if (m_closing)
        return;
    m_waiting.push_back(std::move(operation));
    startReadyOperations();
}

void QtOperationQueue::setSuspended(bool suspended) {
    std::lock_guard lock(m_mutex);
    m_suspended = suspended;
    startReadyOperations();
    m_changed.notify_all();
}

bool QtOperationQueue::isSuspended() const {
    std::lock_guard lock(m_mutex);
    return m_suspended;
}

int QtOperationQueue::operationCount() const {
    std::lock_guard lock(m_mutex);
    return int(m_waiting.size()) + m_running;
}

void QtOperationQueue::waitUntilAllOperationsAreFinished() {
    std::unique_lock lock(m_mutex);
    // While suspended, waiting operations are not counted, because they would never start and the
    // wait would never end.
    waitFor(lock, [this] { return m_running == 0 && (m_waiting.empty() || m_suspended); });
}

void QtOperationQueue::setAllFinishedHandler(std::function<void()> handler) {
    std::lock_guard lock(m_mutex);
    m_allFinished = std::move(handler);
}

void QtOperationQueue::startReadyOperations() {
    // Called with m_mutex held from every place that adds work or frees a slot; starts as many
    // operations as the limit allows.
    while (!m_suspended && !m_closing && m_running < m_maxConcurrent && !m_waiting.empty()) {
        Operation operation = std::move(m_waiting.front());
        m_waiting.pop_front();
        // Counted as running before the pool gets it, so operationCount and the waits never miss
        // it between pop and start.
        ++m_running;
        m_pool.start([this, operation = std::move(operation)] {
            operation();
            finishOperation();
        });
    }
}

void QtOperationQueue::finishOperation() {
    std::lock_guard lock(m_mutex);
    --m_running;
    startReadyOperations();
    m_changed.notify_all();
    // Posted rather than called, so the handler runs on the main thread without m_mutex held.
    if (m_running == 0 && m_waiting.empty() && !m_closing)
        QMetaObject::invokeMethod(
            &m_mainContext, [this] { notifyAllFinished(); }, Qt::QueuedConnection);
}

void QtOperationQueue::notifyAllFinished() {
    std::function<void()> handler;
    {
        std::lock_guard lock(m_mutex);
        // Checked again because the queue may have started closing after the call was posted.
        if (m_closing)
            return;
        // Copied out, so the handler runs unlocked and may call back into the queue.
        handler = m_allFinished;
    }
    if (handler)
        handler();
}

template <typename Predicate>
void QtOperationQueue::waitFor(std::unique_lock<std::mutex>& lock, Predicate done) {
    if (!onMainThread()) {
        m_changed.wait(lock, done);
        return;
    }
    // Operations may be waiting for a queued call of the main thread; keep serving those.
    while (!done()) {
        lock.unlock();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        lock.lock();
        // Wakes at least every 5 ms to serve newly posted calls when nothing signals.
        m_changed.wait_for(lock, std::chrono::milliseconds(5), done);
    }
}

} // namespace hallwise

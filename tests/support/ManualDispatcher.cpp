/*
 * Holds main-thread calls and background jobs in two deques until the test runs them, and keeps
 * raw pointers to the queues it created so it can run their operations and detach them when it
 * goes away. Queues remove themselves through forget() when destroyed. Each run swaps the deque
 * out first, so tasks posted while running wait for the next round.
 */
#include "ManualDispatcher.h"

#include "ManualOperationQueue.h"

#include <algorithm>

namespace hallwise::test {

ManualDispatcher::~ManualDispatcher() {
    // Detaching keeps queues that outlive the dispatcher from calling forget() on it or posting to
    // it.
    for (auto* queue : m_queues)
        queue->detach();
}

void ManualDispatcher::runOnMain(Task task) {
    if (m_inline)
        task();
    else
        m_main.push_back(std::move(task));
}

void ManualDispatcher::runOnMainAndWait(Task task) {
    task();
}

void ManualDispatcher::runInBackground(Task task) {
    if (m_inline)
        task();
    else
        m_background.push_back(std::move(task));
}

std::unique_ptr<OperationQueue> ManualDispatcher::createQueue(const QString& name, int /*maxConcurrent*/) {
    auto queue = std::make_unique<ManualOperationQueue>(*this, name);
    m_queues.push_back(queue.get());
    return queue;
}

int ManualDispatcher::runPendingMain() {
    return runAll(m_main);
}

int ManualDispatcher::runPendingBackground() {
    int ran = runAll(m_background);
    // By index: an operation may create or destroy queues.
    for (std::size_t i = 0; i < m_queues.size(); ++i)
        ran += m_queues[i]->runPending();
    return ran;
}

int ManualDispatcher::runPendingBackgroundNewestFirst() {
    std::deque<Task> now;
    now.swap(m_background);
    for (auto task = now.rbegin(); task != now.rend(); ++task)
        (*task)();
    return int(now.size());
}

int ManualDispatcher::drain() {
    int total = 0;
    int ran = 0;
    // Rounds repeat until one runs nothing, so tasks posted by earlier tasks also run.
    do {
        ran = runPendingMain() + runPendingBackground();
        total += ran;
    } while (ran > 0);
    return total;
}

void ManualDispatcher::forget(ManualOperationQueue* queue) {
    std::erase(m_queues, queue);
}

int ManualDispatcher::runAll(std::deque<Task>& tasks) {
    std::deque<Task> now;
    now.swap(tasks);
    for (auto& task : now)
        task();
    return int(now.size());
}

} // namespace hallwise::test

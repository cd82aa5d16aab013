/*
 * Spins the calling thread's Qt event loop in short slices until a condition holds or a deadline
 * passes.
 */
#include "EventLoopWait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace hallwise::test {

bool processEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    QDeadlineTimer deadline(timeout);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        // Each pass handles events for at most 5 ms and then sleeps 1 ms, so the condition is
        // checked again after every slice.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

void processEventsFor(std::chrono::milliseconds duration) {
    // The condition never holds, so the loop runs for the whole duration.
    processEventsUntil([] { return false; }, duration);
}

} // namespace hallwise::test

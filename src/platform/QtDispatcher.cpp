/*
 * Implements the dispatcher with queued calls on a QObject owned by the dispatcher, plus one
 * shared QtOperationQueue for background jobs.
 */
#include "QtDispatcher.h"

#include "MainThreadHold.h"

#include <QPointer>
#include <QThread>

namespace hallwise {

QtDispatcher::QtDispatcher()
    : m_background(QStringLiteral("background"), maxBackgroundJobs) {}

void QtDispatcher::runOnMain(Task task) {
    QMetaObject::invokeMethod(
        &m_mainContext,
        [this, task = std::move(task)]() mutable {
            // Goes through MainThreadHold, so a call arriving during a synchronous request waits
            // for the hold to end. The QPointer skips the task if the context was destroyed in the
            // meantime.
            MainThreadHold::runOrDefer([task = std::move(task), context = QPointer(&m_mainContext)] {
                if (context)
                    task();
            });
        },
        Qt::QueuedConnection);
}

void QtDispatcher::runOnMainAndWait(Task task) {
    // On the main thread a blocking queued call would deadlock, so the task runs inline.
    if (QThread::currentThread() == m_mainContext.thread()) {
        task();
        return;
    }
    QMetaObject::invokeMethod(&m_mainContext, std::move(task), Qt::BlockingQueuedConnection);
}

void QtDispatcher::runInBackground(Task task) {
    m_background.addOperation(std::move(task));
}

std::unique_ptr<OperationQueue> QtDispatcher::createQueue(const QString& name, int maxConcurrent) {
    return std::make_unique<QtOperationQueue>(name, maxConcurrent);
}

} // namespace hallwise

#pragma once

#include "QtOperationQueue.h"
#include "runtime/Dispatcher.h"

#include <QObject>

namespace hallwise {

/// The dispatcher on Qt: queued calls to the main thread's event loop, background jobs and queues on
/// thread pools. Create and destroy it on the main thread; destroying it drops the main-thread calls and
/// background jobs not yet started and waits for the running jobs.
class QtDispatcher : public Dispatcher {
public:
    /// The most background jobs that run at once; more wait for a free thread.
    static constexpr int maxBackgroundJobs = 32;

    QtDispatcher();

    void runOnMain(Task task) override;
    void runOnMainAndWait(Task task) override;
    void runInBackground(Task task) override;
    std::unique_ptr<OperationQueue> createQueue(const QString& name, int maxConcurrent) override;

private:
    QObject m_mainContext;
    QtOperationQueue m_background;
};

} // namespace hallwise

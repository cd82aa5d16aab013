/*
 * Tests a dispatcher that holds main-thread and background work until a test runs it, along with
 * the operation queues built on it. runPendingMain and runPendingBackground run only the tasks
 * queued at the moment of the call. drain keeps running both sides until neither has anything
 * left, and each of the three returns how many tasks it ran. A queue hands its operations to the
 * background side and posts its all-finished handler to the main side. Inline mode runs everything
 * at the point it is posted.
 */
#include "ManualDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace hallwise;
using hallwise::test::ManualDispatcher;

using Log = std::vector<std::string>;

TEST(ManualDispatcherTest, NothingRunsUntilTheTestRunsIt) {
    ManualDispatcher dispatcher;
    Log log;
    dispatcher.runOnMain([&] {
        log.push_back("main");
        dispatcher.runOnMain([&] { log.push_back("posted by main"); });
    });
    dispatcher.runInBackground([&] { log.push_back("background"); });
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(dispatcher.pendingMainCount(), 1);
    EXPECT_EQ(dispatcher.pendingBackgroundCount(), 1);

    // Only the task pending at the call runs; the task it posts while running stays queued, which
    // is why the main count is still 1 afterwards.
    EXPECT_EQ(dispatcher.runPendingMain(), 1);
    EXPECT_EQ(log, Log({"main"}));
    EXPECT_EQ(dispatcher.pendingMainCount(), 1);

    EXPECT_EQ(dispatcher.runPendingBackground(), 1);
    // The background task already ran, so drain finds only the task posted from main.
    EXPECT_EQ(dispatcher.drain(), 1);
    EXPECT_EQ(log, Log({"main", "background", "posted by main"}));
}

TEST(ManualDispatcherTest, DrainRunsWorkThatPostsMoreWork) {
    ManualDispatcher dispatcher;
    Log log;
    dispatcher.runInBackground([&] {
        log.push_back("check");
        // runOnMainAndWait runs the block inside the background task, so "first download" directly
        // follows "check" and is not one of the three tasks drain counts (check, update,
        // download).
        dispatcher.runOnMainAndWait([&] { log.push_back("first download"); });
        dispatcher.runOnMain([&] {
            log.push_back("update");
            dispatcher.runInBackground([&] { log.push_back("download"); });
        });
    });
    EXPECT_EQ(dispatcher.drain(), 3);
    EXPECT_EQ(log, Log({"check", "first download", "update", "download"}));
}

TEST(ManualDispatcherTest, QueueRunsInOrderHonoursSuspensionAndReportsAllFinishedOnMain) {
    ManualDispatcher dispatcher;
    auto queue = dispatcher.createQueue("queueDL", 4);
    Log log;
    int allFinished = 0;
    queue->setAllFinishedHandler([&] {
        ++allFinished;
        log.push_back("all finished");
    });
    // While suspended, added operations stay in the queue and none reaches the dispatcher, so
    // drain runs nothing and operationCount reports all three.
    queue->setSuspended(true);
    for (const char* name : {"a", "b", "c"})
        queue->addOperation([&log, name] { log.push_back(name); });

    EXPECT_EQ(dispatcher.drain(), 0);
    EXPECT_EQ(queue->operationCount(), 3);

    queue->setSuspended(false);
    // Resuming hands the three operations to the background side, which runs them in the order
    // they were added.
    EXPECT_EQ(dispatcher.runPendingBackground(), 3);
    EXPECT_EQ(queue->operationCount(), 0);
    EXPECT_EQ(allFinished, 0); // posted to the main thread, not yet run
    EXPECT_EQ(dispatcher.drain(), 1);
    EXPECT_EQ(log, Log({"a", "b", "c", "all finished"}));
    EXPECT_EQ(allFinished, 1);
}

TEST(ManualDispatcherTest, InlineModeRunsEverythingAtOnce) {
    ManualDispatcher dispatcher;
    dispatcher.setInline(true);
    Log log;
    auto queue = dispatcher.createQueue("serial", 1);
    queue->setAllFinishedHandler([&] { log.push_back("all finished"); });
    dispatcher.runInBackground([&] {
        queue->addOperation([&] {
            log.push_back("op1");
            queue->addOperation([&] { log.push_back("op2"); });
        });
        dispatcher.runOnMain([&] { log.push_back("main"); });
    });
    // Everything ran during runInBackground: the queue finished both operations and called its
    // handler before the main post ran, which leaves drain nothing.
    EXPECT_EQ(log, Log({"op1", "op2", "all finished", "main"}));
    EXPECT_EQ(dispatcher.drain(), 0);
}

TEST(ManualDispatcherTest, DestroyedQueueRunsNothingMore) {
    ManualDispatcher dispatcher;
    auto queue = dispatcher.createQueue("queueDL", 2);
    int ran = 0;
    int allFinished = 0;
    queue->setAllFinishedHandler([&] { ++allFinished; });
    queue->addOperation([&] { ++ran; });
    EXPECT_EQ(dispatcher.runPendingBackground(), 1);
    queue->addOperation([&] { ++ran; });
    // Once the queue is dropped, the second operation never runs, and the all-finished call posted
    // after the first operation no longer reaches the handler.
    queue.reset();
    EXPECT_EQ(dispatcher.drain(), 1); // the posted all-finished call, which finds its queue gone
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(allFinished, 0);
}

TEST(ManualDispatcherTest, WaitUntilAllOperationsAreFinishedRunsTheQueue) {
    ManualDispatcher dispatcher;
    auto queue = dispatcher.createQueue("serial", 1);
    int ran = 0;
    queue->addOperation([&] {
        ++ran;
        queue->addOperation([&] { ++ran; });
    });
    // Runs the queue's operations on the spot without the dispatcher, including the one added
    // while running, so both have run when it returns.
    queue->waitUntilAllOperationsAreFinished();
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(queue->operationCount(), 0);
}

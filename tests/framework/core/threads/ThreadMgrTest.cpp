/*
 * Passes work between threads and into the frame loop. Actions and tasks are posted to a handler:
 * the main one runs them during step(), the work thread in its own loop, and a task can send its
 * result back to the main handler. TaskLoop and ThreadHandler are also tested on their own,
 * without a runtime. The last test covers the per-frame callbacks of AppLoopMgr, which run in the
 * order they were added.
 */
#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/threads/AppLoopMgr.h"
#include "framework/core/threads/MainThreadHandler.h"
#include "framework/core/threads/ThreadMgr.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Morvik;

// A bounded wait for another thread: generous, since a loaded machine may not run it for a while.
void WaitFor(const std::function<bool()>& done) {
    // The steady clock isn't moved by changes to the system time. Running out of time is not
    // reported, so callers check their condition again afterwards.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

class ThreadMgrTest : public testing_support::RuntimeTest {
protected:
    ThreadMgrTest() {
        // The main queue is static and outlives a test. Running old actions here keeps them out of
        // this test's traces and frames.
        MainThreadHandler::Loop().OnceLoop();  // leftovers of earlier tests
        ThreadMgr::S()->Init();
    }
};

TEST_F(ThreadMgrTest, MainQueueRunsNewestFirstAndLaterPostsNextFrame) {
    std::string trace;
    IThreadHandler* main = ThreadMgr::S()->mainThread();
    main->PostAction([&] { trace += "A"; });
    main->PostAction([&] { trace += "B"; });
    // Takes main by value, as the pointer is used when the frame runs. Its own post arrives during
    // the pass and waits for the next one, giving "CBA" first and "CBAD" after the second step.
    main->PostAction([&, main] {
        trace += "C";
        main->PostAction([&] { trace += "D"; });
    });
    step();
    EXPECT_EQ(trace, "CBA");
    step();
    EXPECT_EQ(trace, "CBAD");
}

TEST_F(ThreadMgrTest, ThrowingActionIsLoggedOnceAndTheRestStillRuns) {
    std::string trace;
    IThreadHandler* main = ThreadMgr::S()->mainThread();
    main->PostAction([&] { trace += "A"; });
    main->PostAction([] { throw std::runtime_error("action failed"); });
    main->PostAction([&] { trace += "C"; });
    // Three frames show that the throwing action is not tried again: one log entry, and "CA"
    // unchanged.
    step(3);
    EXPECT_EQ(trace, "CA");
    EXPECT_EQ(m_log.count(engine::LogKind::Exception, "action failed"), 1);
}

// Answers false on its first two runs and true on the third, which ends it.
struct Stubborn : AbstractTask {
    int runs = 0;
    bool Execute() override { return ++runs >= 3; }
};

TEST_F(ThreadMgrTest, TaskAnsweringFalseStaysForTheNextPass) {
    auto task = std::make_shared<Stubborn>();
    ThreadMgr::S()->mainThread()->PostTask(task);
    for (int frame = 1; frame <= 5; ++frame) {
        step();
        // The task runs once per frame until it is done, so the counts over five frames are 1, 2,
        // 3, 3, 3.
        EXPECT_EQ(task->runs, std::min(frame, 3));
    }
}

struct Square : CalculateResultTask {
    using CalculateResultTask::CalculateResultTask;
    int input = 0, output = 0;
    std::thread::id executedOn, processedOn;
    std::atomic<bool> executed{false};
    bool processed = false;
    // The order matters: the result is written and sent before the atomic flag is set. Whoever
    // sees executed as true can read output and executedOn without a race, and knows that the
    // result is already posted.
    bool Execute() override {
        output = input * input;
        executedOn = std::this_thread::get_id();
        SendResult();
        executed = true;
        return true;
    }
    // Called on the main thread, where the test also reads these members, so processed needs no
    // atomic.
    void ProcessResult() override {
        processedOn = std::this_thread::get_id();
        processed = true;
    }
};

TEST_F(ThreadMgrTest, WorkThreadResultComesBackOnTheMainThread) {
    auto task = std::make_shared<Square>(ThreadMgr::S()->mainThread());
    task->input = 7;
    ThreadMgr::S()->workThread()->PostTask(task);
    // A bounded wait for the other thread; the result must arrive within a frame after it.
    WaitFor([&] { return task->executed.load(); });
    ASSERT_TRUE(task->executed);
    step(2);
    EXPECT_TRUE(task->processed);
    EXPECT_EQ(task->output, 49);
    EXPECT_NE(task->executedOn, std::this_thread::get_id());
    EXPECT_EQ(task->processedOn, std::this_thread::get_id());

    // Without a handler the result has nowhere to go: Execute() finishes, here on the test's own
    // thread, but ProcessResult() is never called.
    auto orphan = std::make_shared<Square>(nullptr);
    orphan->Execute();
    step(2);
    EXPECT_FALSE(orphan->processed);
}

TEST(TaskLoopTest, PostsFromManyThreadsAreAllKept) {
    TaskLoop loop;
    std::atomic<int> ran{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            // Four threads with 2000 posts each make the 8000 that the loop below waits for.
            for (int i = 0; i < 2000; ++i) loop.PostAction([&] { ++ran; });
        });
    // The owner drains while the others post.
    while (ran < 8000) {
        loop.OnceLoop();
        std::this_thread::yield();
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(ran.load(), 8000);
    // False means that the pass found nothing left to run, so no action was queued twice.
    EXPECT_FALSE(loop.OnceLoop());
}

TEST(ThreadHandlerTest, StoppedThreadWarnsAndDropsPosts) {
    testing_support::LogCapture log;
    ThreadHandler handler("TestWorker");
    std::atomic<bool> ran{false};
    handler.PostAction([&] { ran = true; });
    WaitFor([&] { return ran.load(); });
    EXPECT_TRUE(ran);
    // From here on posts are turned away. The action and the task each log a warning, which makes
    // two.
    handler.set_isRunning(false);
    std::atomic<bool> late{false};
    handler.PostAction([&] { late = true; });
    handler.PostTask(std::make_shared<AbstractTask>());
    EXPECT_EQ(log.count(engine::LogKind::Warning, "Work Thread Not Start."), 2);
    EXPECT_FALSE(late);
}

class AppLoopMgrTest : public testing_support::RuntimeTest {};

TEST_F(AppLoopMgrTest, RunsActionsInOrderAndSkipsTheRestAfterAnException) {
    std::string trace;
    bool fail = false;
    Morvik::Run<> a = [&] { trace += "a"; };
    Morvik::Run<> b = [&] {
        if (fail) throw std::runtime_error("frame hook failed");
        trace += "b";
    };
    Morvik::Run<> c = [&] { trace += "c"; };
    // The callbacks are kept in named variables so that b can later be removed by the same value.
    AppLoopMgr::S()->add_onUpdate(a);
    AppLoopMgr::S()->add_onUpdate(b);
    AppLoopMgr::S()->add_onUpdate(c);
    step();
    EXPECT_EQ(trace, "abc");
    fail = true;
    step();
    // In the second frame a runs, b throws and c is skipped, so only "a" is added. With b removed
    // the third frame adds "ac".
    EXPECT_EQ(trace, "abca");
    EXPECT_EQ(m_log.count(engine::LogKind::Exception, "frame hook failed"), 1);
    AppLoopMgr::S()->remove_onUpdate(b);
    step();
    EXPECT_EQ(trace, "abcaac");
}

}  // namespace

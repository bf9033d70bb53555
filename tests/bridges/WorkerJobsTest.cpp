// The count of jobs handed to other threads, which a headless run of fixed
// length waits on instead of sleeping in every frame; and the threads that count.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "bridges/thread/BridgeThread.h"
#include "engine/platform/WorkerJobs.h"
#include "framework/core/threads/ThreadHandler.h"

namespace {

using namespace std::chrono_literals;
namespace jobs = engine::worker_jobs;

// Holds a worker inside its job until opened.
struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    void Wait() {
        std::unique_lock lock(mutex);
        opened.wait(lock, [this] { return open; });
    }
    void Open() {
        {
            std::lock_guard lock(mutex);
            open = true;
        }
        opened.notify_all();
    }
};

TEST(WorkerJobsTest, NothingPendingMeansNoWaitAndTheLastEndWakesTheWaiter) {
    ASSERT_EQ(jobs::pending(), 0);
    EXPECT_TRUE(jobs::wait_idle(0us));
    {
        jobs::Pending one, two;
        EXPECT_EQ(jobs::pending(), 2);
        EXPECT_FALSE(jobs::wait_idle(0us));
    }
    EXPECT_EQ(jobs::pending(), 0);

    jobs::begin();
    std::thread worker([] { jobs::end(); });
    EXPECT_TRUE(jobs::wait_idle(std::chrono::microseconds(std::chrono::minutes(1))));  // woken, not timed out
    worker.join();
    jobs::end();  // an extra end never takes the count below nothing
    EXPECT_EQ(jobs::pending(), 0);
}

TEST(WorkerJobsTest, ABridgeAnswerIsPendingUntilItHasRun) {
    Gate gate;
    {
        bridges::BridgeThread bridge("test-bridge");
        bridge.Post([&gate] { gate.Wait(); });
        bridge.Post([] {});
        EXPECT_EQ(jobs::pending(), 2);
        gate.Open();
        bridge.Flush();
        EXPECT_EQ(jobs::pending(), 0);
    }
    EXPECT_EQ(jobs::pending(), 0);
}

TEST(WorkerJobsTest, TheWorkThreadsActionsAndTasksArePendingUntilDone) {
    struct TwoStepTask : Morvik::IThreadTask {
        int steps = 0;
        bool Execute() override { return ++steps == 2; }
        void ProcessResult() override {}
    };
    Gate gate;
    {
        Morvik::ThreadHandler handler("test-work");
        handler.PostAction([&gate] { gate.Wait(); });
        handler.PostTask(std::make_shared<TwoStepTask>());
        EXPECT_EQ(jobs::pending(), 2);
        gate.Open();
        EXPECT_TRUE(jobs::wait_idle(std::chrono::microseconds(std::chrono::minutes(1))));
    }
    EXPECT_EQ(jobs::pending(), 0);
}

}  // namespace

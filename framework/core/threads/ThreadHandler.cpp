#include "framework/core/threads/ThreadHandler.h"

#include <pthread.h>

#include "engine/platform/WorkerJobs.h"
#include "framework/core/log/Log.h"

namespace Morvik {

void AutoResetEvent::Set() {
    {
        std::lock_guard lock(m_Mutex);
        m_Signalled = true;
    }
    m_Condition.notify_one();
}

void AutoResetEvent::WaitOne() {
    std::unique_lock lock(m_Mutex);
    m_Condition.wait(lock, [this] { return m_Signalled; });
    m_Signalled = false;
}

ThreadHandler::ThreadHandler(std::string threadName) : m_ThreadName(std::move(threadName)) {
    m_Thread = std::thread([this] { Loop(); });
}

ThreadHandler::~ThreadHandler() {
    set_isRunning(false);
    if (m_Thread.joinable()) m_Thread.join();
}

void ThreadHandler::Loop() {
    // Linux limits thread names to 15 characters.
    pthread_setname_np(pthread_self(), m_ThreadName.substr(0, 15).c_str());
    while (isRunning()) {
        if (!m_TaskLoop.OnceLoop()) m_ResetEvent.WaitOne();
    }
}

namespace {

// A task counted among the workers' pending jobs until it leaves the loop.
class PendingTask final : public IThreadTask {
public:
    explicit PendingTask(std::shared_ptr<IThreadTask> task) : m_Task(std::move(task)) {}
    bool Execute() override { return !m_Task || m_Task->Execute(); }
    void ProcessResult() override {
        if (m_Task) m_Task->ProcessResult();
    }

private:
    engine::worker_jobs::Pending m_Pending;
    std::shared_ptr<IThreadTask> m_Task;
};

}  // namespace

void ThreadHandler::PostTask(std::shared_ptr<IThreadTask> task) {
    if (!isRunning()) {
        Log::w("Work Thread Not Start.");
        return;
    }
    m_TaskLoop.PostTask(std::make_shared<PendingTask>(std::move(task)));
    m_ResetEvent.Set();
}

void ThreadHandler::PostAction(ThreadAction action) {
    if (!isRunning()) {
        Log::w("Work Thread Not Start.");
        return;
    }
    // Pending until the action has run and let go of its captures.
    m_TaskLoop.PostAction([pending = std::make_shared<engine::worker_jobs::Pending>(), action = std::move(action)] {
        if (action) action();
    });
    m_ResetEvent.Set();
}

void ThreadHandler::set_isRunning(bool running) {
    if (m_IsRunning.exchange(running, std::memory_order_acq_rel) == running) return;
    m_ResetEvent.Set();
}

}  // namespace Morvik

#pragma once
// A background thread that drains its own TaskLoop whenever something is
// posted and sleeps otherwise. Stopping it (isRunning false) ends the thread
// after its current pass; the destructor stops and joins it.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "framework/core/threads/TaskLoop.h"
#include "framework/core/threads/ThreadTask.h"

namespace Morvik {

// Wakes one waiter per signal; signals before the wait are not lost.
class AutoResetEvent {
public:
    void Set();
    void WaitOne();

private:
    std::mutex m_Mutex;
    std::condition_variable m_Condition;
    bool m_Signalled = false;
};

class ThreadHandler : public IThreadHandler {
public:
    explicit ThreadHandler(std::string threadName);
    ~ThreadHandler() override;
    ThreadHandler(const ThreadHandler&) = delete;
    ThreadHandler& operator=(const ThreadHandler&) = delete;

    void PostTask(std::shared_ptr<IThreadTask> task) override;
    void PostAction(ThreadAction action) override;

    bool isRunning() const { return m_IsRunning.load(std::memory_order_acquire); }
    void set_isRunning(bool running);
    const std::string& threadName() const { return m_ThreadName; }
    std::thread::id threadId() const { return m_Thread.get_id(); }

private:
    void Loop();

    std::string m_ThreadName;
    TaskLoop m_TaskLoop;
    std::atomic<bool> m_IsRunning{true};
    AutoResetEvent m_ResetEvent;
    std::thread m_Thread;
};

}  // namespace Morvik

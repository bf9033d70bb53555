#include "framework/core/threads/ThreadHandler.h"

#include <pthread.h>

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

void ThreadHandler::PostTask(std::shared_ptr<IThreadTask> task) {
    if (!isRunning()) {
        Log::w("Work Thread Not Start.");
        return;
    }
    m_TaskLoop.PostTask(std::move(task));
    m_ResetEvent.Set();
}

void ThreadHandler::PostAction(ThreadAction action) {
    if (!isRunning()) {
        Log::w("Work Thread Not Start.");
        return;
    }
    m_TaskLoop.PostAction(std::move(action));
    m_ResetEvent.Set();
}

void ThreadHandler::set_isRunning(bool running) {
    if (m_IsRunning.exchange(running, std::memory_order_acq_rel) == running) return;
    m_ResetEvent.Set();
}

}  // namespace Morvik

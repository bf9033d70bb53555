/*
 * Runs posted jobs one at a time on a single thread, in posting order. Post() wakes the loop
 * through one condition, and the loop reports back to Flush() through the other.
 */
#include "bridges/thread/BridgeThread.h"

#include "engine/platform/WorkerJobs.h"
#include "framework/core/log/Log.h"

namespace bridges {

BridgeThread::BridgeThread(std::string name) : m_Name(std::move(name)) {
    m_Thread = std::thread([this] { Loop(); });
}

// Jobs still queued are run before the join returns, since the loop leaves only on an empty queue.
BridgeThread::~BridgeThread() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    m_Wake.notify_all();
    if (m_Thread.joinable()) m_Thread.join();
}

void BridgeThread::Post(std::function<void()> work) {
    {
        std::lock_guard lock(m_Mutex);
        engine::worker_jobs::begin();  // ends once it has run
        m_Work.push_back(std::move(work));
    }
    m_Wake.notify_one();
}

void BridgeThread::Flush() {
    // A job waiting for itself to finish would never return.
    if (IsCurrent()) return;
    std::unique_lock lock(m_Mutex);
    m_Idle.wait(lock, [this] { return m_Work.empty() && !m_Running; });
}

void BridgeThread::Loop() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(m_Mutex);
            m_Wake.wait(lock, [this] { return m_Stopping || !m_Work.empty(); });
            if (m_Work.empty()) return;  // stopping, with nothing left to run
            work = std::move(m_Work.front());
            m_Work.pop_front();
            // The queue may be empty while its last job still runs; this flag keeps Flush()
            // waiting.
            m_Running = true;
        }
        // An escaping exception would end the process, so it is logged and the loop goes on.
        try {
            work();
        } catch (const std::exception& e) {
            Morvik::Log::e(m_Name + ": " + e.what());
        }
        {
            std::lock_guard lock(m_Mutex);
            m_Running = false;
        }
        engine::worker_jobs::end();
        m_Idle.notify_all();
    }
}

}  // namespace bridges

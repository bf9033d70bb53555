#pragma once
// The thread a desktop stand-in answers on, as the real service answers on
// its own (the Android UI thread, an SDK thread). Work runs in posting
// order; Flush() waits until everything posted so far has run, so a test
// can step frames knowing the answers have been handed over.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace bridges {

class BridgeThread {
public:
    explicit BridgeThread(std::string name);
    ~BridgeThread();
    BridgeThread(const BridgeThread&) = delete;
    BridgeThread& operator=(const BridgeThread&) = delete;

    void Post(std::function<void()> work);
    void Flush();
    // True on the bridge's own thread.
    bool IsCurrent() const { return std::this_thread::get_id() == m_Thread.get_id(); }

private:
    void Loop();

    std::string m_Name;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Idle;
    std::deque<std::function<void()>> m_Work;
    bool m_Running = false;
    bool m_Stopping = false;
    std::thread m_Thread;
};

}  // namespace bridges

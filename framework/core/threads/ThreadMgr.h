#pragma once
// Owner of the work thread "WorkThread" and of the main-thread queue.
// The first use must be on the main thread (it creates the main-thread
// component); later calls from any thread only read the handlers.
#include <memory>

#include "framework/core/singletons/TSingleton.h"
#include "framework/core/threads/ThreadHandler.h"

namespace Morvik {

class ThreadMgr : public TSingleton<ThreadMgr> {
public:
    ThreadMgr() = default;
    void OnSingletonInit() override;

    // Makes sure the manager exists, and the main-thread component of the
    // current runtime (a new runtime gets a new one). Main thread only.
    void Init();

    IThreadHandler* workThread() const { return m_WorkThread.get(); }
    IThreadHandler* mainThread() const { return m_MainThread; }
    ThreadHandler* workThreadHandler() const { return m_WorkThread.get(); }

private:
    std::unique_ptr<ThreadHandler> m_WorkThread;
    IThreadHandler* m_MainThread = nullptr;
};

}  // namespace Morvik

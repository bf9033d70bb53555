#pragma once
// The queue behind the work thread and the main-thread queue.
//
// Any thread posts into the posting lists under one lock; the one owning
// thread moves them to its run lists once per pass and runs them outside the
// lock, newest first, actions before tasks. Whatever is posted during a pass
// waits for the next one. A task that answers false stays for the next pass.
// An entry that throws is logged and dropped; the rest of its pass still runs.
// The lists keep their capacity, so a steady pass allocates nothing.
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/core/threads/ThreadTask.h"

namespace Morvik {

class TaskLoop {
public:
    void PostTask(std::shared_ptr<IThreadTask> task);
    void PostAction(ThreadAction action);

    // One pass over actions, then tasks; true when either found work.
    bool OnceLoop();
    bool OnceActionLoop();
    bool OnceTaskLoop();

private:
    std::mutex m_Lock;
    std::vector<std::shared_ptr<IThreadTask>> m_AddTaskList;
    std::vector<std::shared_ptr<IThreadTask>> m_TaskList;
    std::vector<ThreadAction> m_AddActionList;
    std::vector<ThreadAction> m_ActionList;
    // Read by the owner before it takes the lock.
    std::atomic<bool> m_HasTasks{false};
    std::atomic<bool> m_HasActions{false};
    std::atomic<std::size_t> m_AddTaskCount{0};
    std::atomic<std::size_t> m_AddActionCount{0};
};

}  // namespace Morvik

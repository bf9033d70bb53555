#include "framework/core/threads/TaskLoop.h"

#include "framework/core/log/Log.h"

namespace Morvik {

void TaskLoop::PostTask(std::shared_ptr<IThreadTask> task) {
    std::lock_guard lock(m_Lock);
    m_AddTaskList.push_back(std::move(task));
    m_AddTaskCount.store(m_AddTaskList.size(), std::memory_order_release);
    m_HasTasks.store(true, std::memory_order_release);
}

void TaskLoop::PostAction(ThreadAction action) {
    std::lock_guard lock(m_Lock);
    m_AddActionList.push_back(std::move(action));
    m_AddActionCount.store(m_AddActionList.size(), std::memory_order_release);
    m_HasActions.store(true, std::memory_order_release);
}

bool TaskLoop::OnceLoop() {
    bool actions = OnceActionLoop();
    bool tasks = OnceTaskLoop();
    return actions || tasks;
}

bool TaskLoop::OnceActionLoop() {
    if (!m_HasActions.load(std::memory_order_acquire)) return false;
    if (m_AddActionCount.load(std::memory_order_acquire) > 0) {
        std::lock_guard lock(m_Lock);
        for (ThreadAction& action : m_AddActionList) m_ActionList.push_back(std::move(action));
        m_AddActionList.clear();
        m_AddActionCount.store(0, std::memory_order_release);
    }
    if (m_ActionList.empty()) return false;
    while (!m_ActionList.empty()) {
        // Taken out before the call, so a throwing action is never run twice.
        ThreadAction action = std::move(m_ActionList.back());
        m_ActionList.pop_back();
        try {
            if (action) action();
        } catch (...) {
            Log::e(std::current_exception());
        }
    }
    return true;
}

bool TaskLoop::OnceTaskLoop() {
    if (!m_HasTasks.load(std::memory_order_acquire)) return false;
    if (m_AddTaskCount.load(std::memory_order_acquire) > 0) {
        std::lock_guard lock(m_Lock);
        for (auto& task : m_AddTaskList) m_TaskList.push_back(std::move(task));
        m_AddTaskList.clear();
        m_AddTaskCount.store(0, std::memory_order_release);
    }
    if (m_TaskList.empty()) return false;
    for (std::size_t i = m_TaskList.size(); i-- > 0;) {
        bool done = true;
        try {
            done = !m_TaskList[i] || m_TaskList[i]->Execute();
        } catch (...) {
            Log::e(std::current_exception());  // dropped: a throwing task is not retried
        }
        if (done) m_TaskList.erase(m_TaskList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return true;
}

}  // namespace Morvik

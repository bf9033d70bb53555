#pragma once
// Tasks and the handler interface shared by the work thread and the
// main-thread queue. Tasks are shared: a result task keeps the task it
// reports for alive until its ProcessResult() ran on the source thread.
#include <functional>
#include <memory>

namespace Morvik {

class IThreadTask {
public:
    virtual ~IThreadTask() = default;
    // True when the task is done and may leave the queue.
    virtual bool Execute() = 0;
    virtual void ProcessResult() = 0;
};

using ThreadAction = std::function<void()>;

class IThreadHandler {
public:
    virtual ~IThreadHandler() = default;
    virtual void PostTask(std::shared_ptr<IThreadTask> task) = 0;
    virtual void PostAction(ThreadAction action) = 0;
};

class AbstractTask : public IThreadTask, public std::enable_shared_from_this<AbstractTask> {
public:
    bool Execute() override { return true; }
    void ProcessResult() override {}
};

class ResultTask : public AbstractTask {
public:
    explicit ResultTask(std::shared_ptr<IThreadTask> task) : m_Task(std::move(task)) {}
    bool Execute() override {
        if (m_Task) m_Task->ProcessResult();
        return true;
    }

private:
    std::shared_ptr<IThreadTask> m_Task;
};

// Work that reports back: Execute() does the work on the thread it was posted
// to and calls SendResult(); ProcessResult() then runs on the source thread.
// The handler given as source must outlive the task.
class CalculateResultTask : public AbstractTask {
public:
    explicit CalculateResultTask(IThreadHandler* sourceThread) : m_SourceThread(sourceThread) {}

    void SendResult() {
        if (!m_SourceThread) return;
        m_SourceThread->PostTask(std::make_shared<ResultTask>(shared_from_this()));
    }

protected:
    IThreadHandler* m_SourceThread = nullptr;
};

}  // namespace Morvik

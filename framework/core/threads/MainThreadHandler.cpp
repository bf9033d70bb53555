#include "framework/core/threads/MainThreadHandler.h"

namespace Morvik {

namespace {
class MainThreadQueue final : public IThreadHandler {
public:
    void PostTask(std::shared_ptr<IThreadTask> task) override { MainThreadHandler::Loop().PostTask(std::move(task)); }
    void PostAction(ThreadAction action) override { MainThreadHandler::Loop().PostAction(std::move(action)); }
};
}  // namespace

TaskLoop& MainThreadHandler::Loop() {
    static auto* loop = new TaskLoop();  // outlives every component and static destructor
    return *loop;
}

IThreadHandler& MainThreadHandler::Queue() {
    static auto* queue = new MainThreadQueue();
    return *queue;
}

void MainThreadHandler::Update() { Loop().OnceLoop(); }

}  // namespace Morvik

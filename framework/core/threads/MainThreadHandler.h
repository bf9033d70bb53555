#pragma once
// The main-thread queue: any thread posts; the component runs one pass of it
// per frame on the main thread.
//
// The queue itself lives for the whole process, apart from the component:
// other threads post through MainThreadHandler::Queue() and never touch a
// component that a scene change or the end of a runtime may destroy. Posts
// made while no component exists wait for the next one.
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/core/threads/TaskLoop.h"
#include "framework/core/threads/ThreadTask.h"

namespace Morvik {

class MainThreadHandler : public TMonoSingleton<MainThreadHandler>, public IThreadHandler {
public:
    void PostTask(std::shared_ptr<IThreadTask> task) override { Queue().PostTask(std::move(task)); }
    void PostAction(ThreadAction action) override { Queue().PostAction(std::move(action)); }
    void Dump() {}

    // The process-wide handler that posts into the main-thread queue; safe from any thread.
    static IThreadHandler& Queue();
    static TaskLoop& Loop();

protected:
    void Update() override;
};

}  // namespace Morvik

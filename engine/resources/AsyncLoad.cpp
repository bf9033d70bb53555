/*
 * Jobs are stamped with the frame they were posted in, and an EarlyUpdate hook runs those from
 * earlier frames, logging a std::exception so the remaining jobs still run.
 */
#include "engine/resources/AsyncLoad.h"

#include "engine/platform/LogSink.h"
#include "engine/scene/Runtime.h"

namespace engine {

AsyncLoadQueue::AsyncLoadQueue(Runtime& runtime) : m_runtime(runtime) {
    m_hook = runtime.add_hook(Runtime::Phase::EarlyUpdate, [this] { run_due(); });
}

AsyncLoadQueue::~AsyncLoadQueue() { m_runtime.remove_hook(m_hook); }

void AsyncLoadQueue::post(std::function<void()> work) {
    if (!work) return;
    Runtime* runtime = Runtime::current();
    if (!runtime) {
        work();
        return;
    }
    AsyncLoadQueue& queue = runtime->service<AsyncLoadQueue>();
    queue.m_jobs.push_back({runtime->clock().frame_count(), std::move(work)});
}

void AsyncLoadQueue::run_due() {
    const std::int64_t frame = m_runtime.clock().frame_count();
    std::vector<Job> due;
    std::vector<Job> later;
    // The strict comparison holds back work posted in this same frame: a job stamped 7 waits while
    // the frame is 7 and runs in 8.
    for (auto& job : m_jobs) (job.frame < frame ? due : later).push_back(std::move(job));
    // Stored before any job runs, so work that posts again appends to the new list and not to the
    // one being looped over.
    m_jobs = std::move(later);
    for (auto& job : due) {
        try {
            job.work();
        } catch (const std::exception& e) {
            LogSink::write(LogKind::Exception, std::string("Asynchronous load: ") + e.what());
        }
    }
}

}  // namespace engine

/*
 * Keeps one count of unfinished jobs for the whole process behind a mutex; begin() and end() move
 * it, and wait_idle() sleeps until it is zero or the time is up.
 */
#include "engine/platform/WorkerJobs.h"

#include <condition_variable>
#include <mutex>

namespace engine::worker_jobs {
namespace {

struct State {
    std::mutex mutex;
    std::condition_variable idle;
    int pending = 0;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void begin() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    ++s.pending;
}

void end() {
    State& s = state();
    bool none = false;
    {
        std::lock_guard lock(s.mutex);
        // An unmatched end() leaves the count at zero, as a negative one would not pass for idle.
        if (s.pending > 0) --s.pending;
        none = s.pending == 0;
    }
    if (none) s.idle.notify_all();
}

int pending() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.pending;
}

bool wait_idle(std::chrono::microseconds most) {
    State& s = state();
    std::unique_lock lock(s.mutex);
    return s.idle.wait_for(lock, most, [&s] { return s.pending == 0; });
}

}  // namespace engine::worker_jobs

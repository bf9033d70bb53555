#pragma once
// The ad layer's timers all run on the framework's real-time timer, and its
// show times on the runtime clock's real time since start.
#include "engine/scene/Runtime.h"
#include "framework/core/time/Timer.h"

namespace Morvik {

inline double AdRealTimeSinceStart() {
    engine::Runtime* runtime = engine::Runtime::current();
    return runtime ? runtime->clock().realtime_since_startup() : 0.0;
}

// Cancels a pending timer and forgets its id. Without a runtime its timers
// are gone already.
inline void CancelAdTimer(int& id) {
    if (id > 0 && engine::Runtime::current())
        if (Timer* timer = Timer::S()) timer->Cancel(id);
    id = -1;
}

// A real-time timer, or -1 without a runtime.
inline int PostAdTimer(Run<int> callback, float delay, int repeat = 1) {
    if (!engine::Runtime::current()) return -1;
    Timer* timer = Timer::S();
    return timer ? timer->Post2Really(std::move(callback), delay, repeat) : -1;
}

}  // namespace Morvik

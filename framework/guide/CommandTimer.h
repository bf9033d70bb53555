#pragma once
// One pending game-time timer of a command: posting replaces the earlier
// one, and cancelling (also at destruction) reaches only the timer host it
// was posted on, so a command outliving its runtime touches nothing.
#include <functional>

#include "engine/scene/Object.h"
#include "framework/core/events/Run.h"
#include "framework/core/time/Timer.h"

namespace Morvik {

class CommandTimer {
public:
    CommandTimer() = default;
    CommandTimer(const CommandTimer&) = delete;
    CommandTimer& operator=(const CommandTimer&) = delete;
    ~CommandTimer() { Cancel(); }

    // fire runs once, after the timer has forgotten its id.
    void Post(float seconds, std::function<void()> fire) {
        Cancel();
        Timer* timer = Timer::S();
        if (!timer) return;
        m_Host = timer;
        m_ID = timer->Post2Scale(Run<int>([this, fire = std::move(fire)](int) {
                                     m_ID = -1;
                                     fire();
                                 }),
                                 seconds);
    }
    void Cancel() {
        if (m_ID >= 1)
            if (Timer* timer = m_Host.get()) timer->Cancel(m_ID);
        m_ID = -1;
    }
    int id() const { return m_ID; }

private:
    int m_ID = -1;
    engine::Ref<Timer> m_Host;
};

}  // namespace Morvik

#pragma once
// A per-frame call for plain objects. Actions are added and removed from any
// thread; each frame runs them in the order added, under a guard: an
// exception is logged and skips the rest of that frame's actions.
#include <mutex>

#include "framework/core/events/Run.h"
#include "framework/core/singletons/MonoSingleton.h"

namespace Morvik {

class AppLoopMgr : public TMonoSingleton<AppLoopMgr> {
public:
    void add_onUpdate(const Run<>& action);
    void remove_onUpdate(const Run<>& action);
    Run<> onUpdate() const;

protected:
    void Update() override;

private:
    mutable std::mutex m_Lock;
    Run<> m_OnUpdate;
};

}  // namespace Morvik

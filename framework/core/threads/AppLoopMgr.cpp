#include "framework/core/threads/AppLoopMgr.h"

namespace Morvik {

void AppLoopMgr::add_onUpdate(const Run<>& action) {
    std::lock_guard lock(m_Lock);
    m_OnUpdate += action;
}

void AppLoopMgr::remove_onUpdate(const Run<>& action) {
    std::lock_guard lock(m_Lock);
    m_OnUpdate -= action;
}

Run<> AppLoopMgr::onUpdate() const {
    std::lock_guard lock(m_Lock);
    return m_OnUpdate;
}

void AppLoopMgr::Update() {
    Run<> actions = onUpdate();
    if (actions.empty()) return;
    try {
        actions();
    } catch (...) {
        Log::e(std::current_exception());
    }
}

}  // namespace Morvik

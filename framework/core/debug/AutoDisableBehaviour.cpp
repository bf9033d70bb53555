/*
 * Starts a timer in OnEnable whose callback deactivates the scene object; m_TimeItemID is 0
 * whenever no hide is pending.
 */
#include "framework/core/debug/AutoDisableBehaviour.h"

#include "engine/scene/GameObject.h"
#include "framework/core/time/Timer.h"

namespace Morvik {

void AutoDisableBehaviour::OnEnable() {
    if (m_DelayTime <= 0) return;
    if (Timer* timer = Timer::S())
        m_TimeItemID = timer->Post2Scale(Run<int>(this, &AutoDisableBehaviour::OnTimeReach), m_DelayTime);
}

void AutoDisableBehaviour::OnTimeReach(int /*count*/) {
    // Cleared before hiding, so an OnDisable caused by set_active finds no timer to cancel.
    m_TimeItemID = 0;
    game_object()->set_active(false);
}

void AutoDisableBehaviour::OnDisable() {
    if (m_TimeItemID < 1) return;
    if (Timer* timer = Timer::S()) timer->Cancel(m_TimeItemID);
    m_TimeItemID = 0;
}

}  // namespace Morvik

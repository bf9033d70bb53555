/*
 * Moves a threshold along one axis. Init stores it with a position getter and a callback; each
 * Update samples the position once, then lets the callback push the threshold on until it lies
 * beyond that sample.
 */
#include "framework/guide/PositionTrigger.h"

#include "framework/core/log/Log.h"

namespace Morvik {

float PositionTrigger::Axis(engine::Vec3 v, int index) { return index == 0 ? v.x : (index == 1 ? v.y : v.z); }

void PositionTrigger::Init(engine::Vec3 initTriggerPos, std::function<engine::Vec3()> positionGetter,
                           std::function<float()> callBack, DirMode dirMode) {
    m_TriggerPosition = initTriggerPos;
    m_PositionGetter = std::move(positionGetter);
    m_OnTriggerActive = std::move(callBack);
    m_DirMode = dirMode;
    INDEX = static_cast<int>(dirMode);
}

void PositionTrigger::AddTriggerOffset(float value) {
    if (INDEX == 0)
        m_TriggerPosition.x += value;
    else if (INDEX == 1)
        m_TriggerPosition.y += value;
    else
        m_TriggerPosition.z += value;
}

bool PositionTrigger::IsPassTrigger(engine::Vec3 targetPosition) const {
    return Axis(targetPosition, INDEX) >= Axis(m_TriggerPosition, INDEX);
}

void PositionTrigger::Update() {
    if (!m_PositionGetter) return;
    const engine::Vec3 target = m_PositionGetter();
    // A position equal to the threshold counts as passed. With the threshold at 10, a target at 25
    // and a callback answering 10, the callback runs twice and the threshold rests at 30.
    while (IsPassTrigger(target)) {
        const float distance = m_OnTriggerActive ? m_OnTriggerActive() : 0.0f;
        // A distance that does not move the threshold on would never end the loop.
        if (!(distance > 0)) {
            Log::w("PositionTrigger Invalid Distance:" + std::to_string(distance));
            return;
        }
        AddTriggerOffset(distance);
    }
}

}  // namespace Morvik

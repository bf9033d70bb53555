#include "framework/ui/animation/TweenBehaviour.h"

#include <mutex>

#include "engine/anim/EaseField.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace Morvik {

engine::FieldTable TweenBehaviour::Fields() {
    return {
        engine::field("m_DebugFlag", &TweenBehaviour::m_DebugFlag),
        engine::field("m_AutoPlayOnStart", &TweenBehaviour::m_AutoPlayOnStart),
        engine::field("m_IsLoop", &TweenBehaviour::m_IsLoop),
    };
}

PositionTweenBehaviour::PositionTweenBehaviour(const PositionTweenBehaviour& other)
    : TweenBehaviour(other),
      m_DelayTime(other.m_DelayTime),
      m_IsLocalPosition(other.m_IsLocalPosition),
      m_AutoSyncStartPosition(other.m_AutoSyncStartPosition),
      m_AdjustStartPosition(other.m_AdjustStartPosition),
      m_StartPos(other.m_StartPos),
      m_EndPosition(other.m_EndPosition),
      m_Duration(other.m_Duration),
      m_EaseMode(other.m_EaseMode),
      m_V0(other.m_V0),
      m_V1(other.m_V1) {}

engine::Vec3 PositionTweenBehaviour::Position() const {
    return m_IsLocalPosition ? transform().local_position() : transform().position();
}

void PositionTweenBehaviour::SetPosition(engine::Vec3 position) {
    if (m_IsLocalPosition)
        transform().set_local_position(position);
    else
        transform().set_position(position);
}

void PositionTweenBehaviour::FirstSetup() {
    if (m_HasInit) return;
    m_HasInit = true;
    if (m_AutoSyncStartPosition) m_StartPos = Position();
}

void PositionTweenBehaviour::StartAnim(float delayTime) {
    FirstSetup();
    if (m_AdjustStartPosition) SetPosition(m_StartPos);
    if (m_Tweener) m_Tweener->kill();
    auto tween = m_IsLocalPosition ? engine::TweenPtr(engine::tween::move_local(transform(), m_EndPosition, m_Duration))
                                   : engine::TweenPtr(engine::tween::move(transform(), m_EndPosition, m_Duration));
    // The amplitude and period reach the ease in local mode only.
    if (m_IsLocalPosition)
        tween->set_ease(m_EaseMode, m_V0, m_V1);
    else
        tween->set_ease(m_EaseMode);
    const float delay = delayTime > 0 ? delayTime : (m_DelayTime > 0 ? m_DelayTime : 0);
    if (delay > 0) tween->set_delay(delay);
    engine::Ref<PositionTweenBehaviour> self(this);
    tween->on_complete([self] {
        if (PositionTweenBehaviour* b = self.get()) b->m_Tweener.reset();
    });
    m_Tweener = tween;
}

void PositionTweenBehaviour::StopAnim() {
    if (m_Tweener) m_Tweener->kill(false);
    m_Tweener.reset();
}

engine::FieldTable PositionTweenBehaviour::Fields() {
    engine::FieldTable fields = TweenBehaviour::Fields();
    fields.push_back(engine::field("m_DelayTime", &PositionTweenBehaviour::m_DelayTime));
    fields.push_back(engine::field("m_IsLocalPosition", &PositionTweenBehaviour::m_IsLocalPosition));
    fields.push_back(engine::field("m_AutoSyncStartPosition", &PositionTweenBehaviour::m_AutoSyncStartPosition));
    fields.push_back(engine::field("m_AdjustStartPosition", &PositionTweenBehaviour::m_AdjustStartPosition));
    fields.push_back(engine::field("m_StartPos", &PositionTweenBehaviour::m_StartPos));
    fields.push_back(engine::field("m_EndPosition", &PositionTweenBehaviour::m_EndPosition));
    fields.push_back(engine::field("m_Duration", &PositionTweenBehaviour::m_Duration));
    fields.push_back(engine::ease_field<PositionTweenBehaviour>("m_EaseMode", &PositionTweenBehaviour::m_EaseMode));
    fields.push_back(engine::field("m_V0", &PositionTweenBehaviour::m_V0));
    fields.push_back(engine::field("m_V1", &PositionTweenBehaviour::m_V1));
    return fields;
}

void RegisterTweenBehaviours() {
    static std::once_flag once;
    std::call_once(once, [] {
        engine::ComponentRegistry::register_type<PositionTweenBehaviour>("PositionTweenBehaviour",
                                                                         PositionTweenBehaviour::Fields());
    });
}

}  // namespace Morvik

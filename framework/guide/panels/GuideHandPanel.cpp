/*
 * Places a hand image on a target node and loops it away from there. Opening the panel reads the
 * target and an optional offset and forces a placement; each Update places the hand again if the
 * target has moved, then adds a share of m_MoveToPos to the resting point. m_BounceFrom is that
 * resting point and counts only while m_Bouncing is set.
 */
#include "framework/guide/panels/GuideHandPanel.h"

#include <cmath>

#include "engine/scene/Runtime.h"

namespace Morvik {

engine::FieldTable GuideHandPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_HandImage", &GuideHandPanel::m_HandImage));
    fields.push_back(engine::field("m_FlySpeed", &GuideHandPanel::m_FlySpeed));
    fields.push_back(engine::field("m_OffsetPos", &GuideHandPanel::m_OffsetPos));
    fields.push_back(engine::field("m_MoveToPos", &GuideHandPanel::m_MoveToPos));
    return fields;
}

engine::Vec3 GuideHandPanel::GetHandPos() const {
    engine::GameObject* target = m_Target.get();
    return target ? target->transform().position() : engine::Vec3();
}

void GuideHandPanel::OnPanelOpen(const EventParams& args) {
    if (args.empty()) return;
    // any_cast matches exact types only, so the reference and the raw pointer are tried in turn;
    // anything else clears the target.
    if (const auto* ref = std::any_cast<engine::Ref<engine::GameObject>>(&args[0]))
        m_Target = *ref;
    else if (const auto* node = std::any_cast<engine::GameObject*>(&args[0]))
        m_Target = *node;
    else
        m_Target.reset();
    if (args.size() > 1)
        if (const auto* offset = std::any_cast<engine::Vec3>(&args[1])) m_OffsetPos = *offset;
    Place(true);
}

void GuideHandPanel::Place(bool force) {
    engine::GameObject* target = m_Target.get();
    engine::GameObject* hand = m_HandImage.get();
    if (!target || !hand) return;
    const engine::Vec3 p = target->transform().position();
    if (!force && p.x == m_OldPos.x && p.y == m_OldPos.y) return;
    StopBounce();
    hand->transform().set_position(p);
    // The offset is in the parent's local units and must come second, as setting the world
    // position would overwrite it.
    hand->transform().set_local_position(hand->transform().local_position() + m_OffsetPos);
    if (!(m_MoveToPos == engine::Vec3())) {
        m_Bouncing = true;
        m_BounceFrom = hand->transform().local_position();
        m_BounceTime = 0;
    }
    m_OldPos = p;
}

void GuideHandPanel::StopBounce() {
    if (m_Bouncing)
        if (engine::GameObject* hand = m_HandImage.get()) hand->transform().set_local_position(m_BounceFrom);
    m_Bouncing = false;
    m_BounceTime = 0;
}

void GuideHandPanel::Update() {
    Place(false);
    engine::GameObject* hand = m_HandImage.get();
    if (!m_Bouncing || !hand) return;
    m_BounceTime += engine::Runtime::get().clock().delta_time();
    const float phase = m_BounceTime - std::floor(m_BounceTime);  // one second per loop
    // With a move of (0, 15, 0), a bounce time of 2.4 gives phase 0.4, so the hand sits 6 units
    // above its resting point.
    hand->transform().set_local_position(m_BounceFrom + m_MoveToPos * phase);
}

}  // namespace Morvik

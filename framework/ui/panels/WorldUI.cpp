/*
 * Turns changes on a component into placements of a UI element over a world point. A setter stores
 * its value and calls UpdateBinding, which marks the component dirty and lets the subclass
 * configure its WorldUIBinding through OnWorldUIBinding. LateUpdate then runs the binding's Tick,
 * which finds the cameras, projects the point and moves the element. There are two dirty flags:
 * the component's decides whether Tick runs, and the binding's forces a placement even when the
 * projected point has not moved.
 */
#include "framework/ui/panels/WorldUI.h"

#include <exception>
#include <mutex>

#include "engine/scene/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/core/log/Log.h"
#include "framework/ui/panels/UIMgr.h"
#include "framework/ui/panels/UIRoot.h"

namespace Morvik {

void WorldUIBinding::Set(engine::GameObject* ui, engine::Vec3 position, engine::Vec3 uiOffset,
                         engine::Vec3 worldOffset) {
    // Cleared first, so a null element leaves the binding idle: Tick returns at once until a later
    // Set succeeds.
    m_BindMode = BindMode::None;
    if (!ui) return;
    m_TargetUI = ui;
    m_TargetPosition = position;
    m_UIOffset = uiOffset;
    m_WorldOffset = worldOffset;
    m_IsDirty = true;
    m_BindMode = BindMode::Position;
}

void WorldUIBinding::Set(engine::GameObject* ui, engine::GameObject* worldObj, engine::Vec3 uiOffset,
                         engine::Vec3 worldOffset) {
    m_BindMode = BindMode::None;
    if (!ui || !worldObj) return;
    m_TargetUI = ui;
    m_TargetObject = worldObj;
    m_UIOffset = uiOffset;
    m_WorldOffset = worldOffset;
    m_IsDirty = true;
    m_BindMode = BindMode::Transform;
}

void WorldUIBinding::Tick() {
    if (m_BindMode == BindMode::None) return;
    engine::GameObject* ui = m_TargetUI.get();
    // Null is normal in Position mode, so the test below counts it as missing only in Transform
    // mode; further down, the same null selects the stored position.
    engine::GameObject* followed = m_BindMode == BindMode::Transform ? m_TargetObject.get() : nullptr;
    engine::Camera* sceneCamera = engine::Camera::main();
    UIMgr* mgr = UIMgr::S();
    UIRoot* root = mgr ? mgr->uiRoot() : nullptr;
    engine::Camera* uiCamera = root ? root->uiCamera() : nullptr;
    // Gone pieces are logged and tried again on the next update.
    if (!ui || (m_BindMode == BindMode::Transform && !followed) || !sceneCamera || !uiCamera) {
        Log::e("WorldUIBinding: {0} is missing", !ui ? "the UI element"
                                                 : (m_BindMode == BindMode::Transform && !followed)
                                                     ? "the followed object"
                                                     : "a camera");
        return;
    }
    // The world offset is added before projection, so its effect on screen changes with the
    // camera; the UI offset is added afterwards, in the element's local space.
    const engine::Vec3 point = (followed ? followed->transform().position() : m_TargetPosition) + m_WorldOffset;
    // An exception from the placement is logged here and does not leave the component's
    // LateUpdate.
    try {
        ScenePosition2UIPosition(*sceneCamera, *uiCamera, point, ui->transform(), m_UIOffset);
    } catch (const std::exception& e) {
        Log::e("WorldUIBinding: {0}", e.what());
    }
}

bool WorldUIBinding::ScenePosition2UIPosition(const engine::Camera& sceneCamera, const engine::Camera& uiCamera,
                                              engine::Vec3 p, engine::Transform& uiTarget) {
    const engine::Vec3 viewport = sceneCamera.world_to_viewport_point(p);
    const engine::Vec3 world = uiCamera.viewport_to_world_point(viewport);
    if (!m_IsDirty && world.x == m_OldPos.x && world.y == m_OldPos.y && world.z == m_OldPos.z) return false;
    m_IsDirty = false;
    // The raw projection is remembered, before z is flattened and the offset added, so the next
    // call compares like with like.
    m_OldPos = world;
    uiTarget.set_position(world);
    engine::Vec3 local = uiTarget.local_position();
    // Whatever depth the projection gave, the element ends up at z 0 relative to its parent.
    local.z = 0;
    uiTarget.set_local_position(local);
    return true;
}

bool WorldUIBinding::ScenePosition2UIPosition(const engine::Camera& sceneCamera, const engine::Camera& uiCamera,
                                              engine::Vec3 p, engine::Transform& uiTarget, engine::Vec3 offset) {
    // The offset is added only after a fresh placement has overwritten the position. Added on a
    // skipped call, an offset of 10 would push the element 10 further on each update.
    if (!ScenePosition2UIPosition(sceneCamera, uiCamera, p, uiTarget)) return false;
    uiTarget.set_local_position(uiTarget.local_position() + offset);
    return true;
}

void WorldUI::set_targetUI(engine::GameObject* ui) {
    m_TargetUI = ui;
    UpdateBinding();
}

void WorldUI::set_worldOffset(engine::Vec3 v) {
    m_WorldOffset = v;
    UpdateBinding();
}

void WorldUI::set_uiOffset(engine::Vec3 v) {
    m_UIOffset = v;
    UpdateBinding();
}

void WorldUI::UpdateBinding() {
    // Values set before there is an element are only stored; OnWorldUIBinding reads them all once
    // an element is set.
    if (!m_TargetUI) return;
    m_IsDirty = true;
    OnWorldUIBinding();
}

void WorldUI::SetDirty() {
    m_IsDirty = true;
    // Both flags are needed: the first gets Tick called even out of view, the second gets it past
    // the unchanged-position test.
    if (m_Binding) m_Binding->SetDirty();
}

bool WorldUI::IsWorldPositionInView(engine::Vec3 point) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    // Stored even when the answer is no, so zPos gives the depth of the last point tested; without
    // a camera the old value stays.
    m_ViewPos = camera->world_to_viewport_point(point);
    return m_ViewPos.x >= -0.2f && m_ViewPos.x <= 1.2f && m_ViewPos.y >= -0.2f && m_ViewPos.y <= 1.2f;
}

void WorldUI::LateUpdate() {
    if (!m_Binding) return;
    // IsNeedUpdate stands first so that a dirty flag cannot short-circuit it: its view test also
    // refreshes m_ViewPos.
    if (IsNeedUpdate() || m_IsDirty) {
        m_IsDirty = false;
        m_Binding->Tick();
    }
}

engine::FieldTable WorldUI::Fields() {
    return {engine::field("m_TargetUI", &WorldUI::m_TargetUI), engine::field("m_WorldOffset", &WorldUI::m_WorldOffset),
            engine::field("m_UIOffset", &WorldUI::m_UIOffset)};
}

void WorldUIBindPos::set_followPosition(engine::Vec3 position) {
    m_FollowPosition = position;
    UpdateBinding();
}

void WorldUIBindPos::OnWorldUIBinding() {
    // Created on the first call and reused afterwards; Set replaces its targets and offsets and
    // marks it dirty.
    if (!m_Binding) m_Binding = std::make_unique<WorldUIBinding>();
    m_Binding->Set(m_TargetUI.get(), m_FollowPosition, m_UIOffset, m_WorldOffset);
}

engine::FieldTable WorldUIBindPos::Fields() {
    engine::FieldTable fields = WorldUI::Fields();
    fields.push_back(engine::field("m_FollowPosition", &WorldUIBindPos::m_FollowPosition));
    return fields;
}

void WorldUIBindTransform::set_followTransform(engine::GameObject* follow) {
    m_FollowObject = follow;
    UpdateBinding();
}

bool WorldUIBindTransform::IsNeedUpdate() {
    engine::GameObject* followed = m_FollowObject.get();
    // With no followed object there is no point to test, so LateUpdate then ticks only when dirty.
    return followed && IsWorldPositionInView(followed->transform().position());
}

void WorldUIBindTransform::OnWorldUIBinding() {
    engine::GameObject* followed = m_FollowObject.get();
    if (!followed) return;
    if (!m_Binding) m_Binding = std::make_unique<WorldUIBinding>();
    m_Binding->Set(m_TargetUI.get(), followed, m_UIOffset, m_WorldOffset);
}

engine::FieldTable WorldUIBindTransform::Fields() {
    engine::FieldTable fields = WorldUI::Fields();
    fields.push_back(engine::field("m_FollowObject", &WorldUIBindTransform::m_FollowObject));
    return fields;
}

void RegisterWorldUIComponents() {
    // The flag is shared by all callers, so repeated or concurrent calls register the two types
    // once.
    static std::once_flag once;
    std::call_once(once, [] {
        engine::ComponentRegistry::register_type<WorldUIBindPos>("WorldUIBindPos", WorldUIBindPos::Fields());
        engine::ComponentRegistry::register_type<WorldUIBindTransform>("WorldUIBindTransform",
                                                                       WorldUIBindTransform::Fields());
    });
}

}  // namespace Morvik

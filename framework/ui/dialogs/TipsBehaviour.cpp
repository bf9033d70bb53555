/*
 * Turns pointer presses into taps on empty space and decides whether such a tap closes a panel.
 * Awake collects the raycasters and the first white object; Update tests the press and the release
 * with CheckIsTouchInEmptyObject and calls OnClickEmptyArea when both missed. TipsPanel overrides
 * that hook and checks frame, open state and top position before it acts. Two event registrations
 * feed it: one notes the frame of a panel change, the other switches the component on and off with
 * its panel.
 */
#include "framework/ui/dialogs/TipsBehaviour.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "framework/core/events/EngineEventID.h"
#include "framework/core/log/Log.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/ui/panels/AbstractAnimPanel.h"
#include "framework/ui/panels/AbstractPanel.h"
#include "framework/ui/panels/UIDefine.h"
#include "framework/ui/panels/UIMgr.h"

namespace Morvik {

std::vector<engine::RaycastResult> TipsBehaviour::s_Result;

namespace {
std::int64_t CurrentFrame() {
    engine::Runtime* runtime = engine::Runtime::current();
    return runtime ? runtime->clock().frame_count() : 0;
}
}  // namespace

void TipsBehaviour::Awake() {
    const auto casters = game_object()->get_components_in_children<engine::GraphicRaycaster>();
    // Takes only casters that are enabled now; one enabled later has to be added by hand. If none
    // is found, m_HasCasterList stays false and Update does nothing.
    for (std::size_t i = casters.size(); i-- > 0;)
        if (casters[i]->is_active_and_enabled()) AddGraphicRaycaster(casters[i]);
    AddWhiteObject(game_object(), false);
}

void TipsBehaviour::AddWhiteObject(engine::GameObject* node, bool findRaycaster) {
    if (!node) return;
    // Compares the live pointers, so adding a node twice keeps one entry.
    const bool listed = std::any_of(m_WhiteObjectList.begin(), m_WhiteObjectList.end(),
                                    [node](const auto& ref) { return ref.get() == node; });
    if (!listed) m_WhiteObjectList.emplace_back(node);
    // Only listed casters are asked for hits, so a node under another canvas needs that canvas's
    // caster here, or touches on it would count as empty.
    if (findRaycaster) AddGraphicRaycaster(node->get_component_in_parent<engine::GraphicRaycaster>());
}

void TipsBehaviour::AddGraphicRaycaster(engine::GraphicRaycaster* caster) {
    // Set even for a null caster: watching starts, and while the list is empty every tap counts as
    // empty.
    m_HasCasterList = true;
    if (!caster) return;
    const bool listed = std::any_of(m_GraphicRayCasterList.begin(), m_GraphicRayCasterList.end(),
                                    [caster](const auto& ref) { return ref.get() == caster; });
    if (!listed) m_GraphicRayCasterList.emplace_back(caster);
}

void TipsBehaviour::AddGraphicRaycaster(const std::vector<engine::GraphicRaycaster*>& casters) {
    for (engine::GraphicRaycaster* c : casters) AddGraphicRaycaster(c);
}

void TipsBehaviour::Update() {
    if (!m_HasCasterList) return;
    engine::Runtime* runtime = engine::Runtime::current();
    if (!runtime) return;
    const engine::Input& input = runtime->input();
    // The press is tested before the release, so a quick tap with both in one frame still counts.
    // A press that starts on a white object does not set the flag, even if it is released outside.
    if (input.pointer_down_this_frame() && CheckIsTouchInEmptyObject()) m_HasDown = true;
    if (m_HasDown && input.pointer_up_this_frame()) {
        m_HasDown = false;
        if (CheckIsTouchInEmptyObject()) OnClickEmptyArea();
    }
}

bool TipsBehaviour::CheckIsTouchInEmptyObject() {
    engine::Runtime* runtime = engine::Runtime::current();
    if (!runtime) return false;
    engine::PointerEventData data;
    data.position = runtime->input().pointer_position();
    for (std::size_t i = m_GraphicRayCasterList.size(); i-- > 0;) {
        engine::GraphicRaycaster* caster = m_GraphicRayCasterList[i].get();
        // A caster destroyed since it was added is passed over.
        if (!caster) continue;
        s_Result.clear();
        caster->raycast(data, s_Result);
        if (!s_Result.empty() && IsHitWhiteObject(s_Result)) {
            s_Result.clear();
            return false;
        }
    }
    // Clears the shared buffer so it does not hold on to hit objects between tests.
    s_Result.clear();
    return true;
}

bool TipsBehaviour::IsHitWhiteObject(const std::vector<engine::RaycastResult>& hits) {
    for (std::size_t i = hits.size(); i-- > 0;)
        if (IsHitWhiteObject(hits[i].game_object.get())) return true;
    return false;
}

bool TipsBehaviour::IsHitWhiteObject(const engine::GameObject* node) {
    bool hit = false;
    // Runs from the back so that erasing a dead entry does not shift those still to visit. It goes
    // on after a hit, which lets one call drop all dead entries.
    for (std::size_t i = m_WhiteObjectList.size(); i-- > 0;) {
        const engine::GameObject* white = m_WhiteObjectList[i].get();
        if (!white) {
            m_WhiteObjectList.erase(m_WhiteObjectList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Climbs from the hit node to the root, so a hit on a label inside a white panel counts as
        // a hit on the panel.
        for (const engine::GameObject* o = node; o && !hit; o = o->parent()) hit = o == white;
    }
    return hit;
}

void TipsPanel::Awake() {
    TipsBehaviour::Awake();
    // A panel bound in the template wins; otherwise the one on this object is used.
    if (!m_Panel) m_Panel = engine::Ref<AbstractPanel>(game_object()->get_component<AbstractPanel>());
    if (AbstractPanel* panel = m_Panel.get()) {
        const int panelID = panel->GetParentPanelID();
        if (UIMgr* mgr = UIMgr::Live();
            mgr && mgr->uiEventSystem() && panelID >= 1 &&
            mgr->uiEventSystem()->Register(panelID, OnEvent(this, &TipsPanel::OnPanelViewEvent)))
            m_RegisteredPanelID = panelID;
    }
    m_RegisteredGlobal =
        EventSystem::S()->Register(EngineEventID::OnPanelUpdate, OnEvent(this, &TipsPanel::OnPanelUpdate));
}

void TipsPanel::OnDestroy() {
    // During application quit the event systems are left alone.
    if (MonoSingleton::isApplicationQuit()) return;
    if (m_RegisteredPanelID >= 1)
        if (UIMgr* mgr = UIMgr::Live(); mgr && mgr->uiEventSystem())
            mgr->uiEventSystem()->UnRegister(m_RegisteredPanelID, OnEvent(this, &TipsPanel::OnPanelViewEvent));
    if (m_RegisteredGlobal)
        EventSystem::S()->UnRegister(EngineEventID::OnPanelUpdate, OnEvent(this, &TipsPanel::OnPanelUpdate));
    m_RegisteredPanelID = -1;
    m_RegisteredGlobal = false;
}

void TipsPanel::OnPanelUpdate(int, const EventParams&) { m_PanelEventFrame = CurrentFrame(); }

void TipsPanel::OnPanelViewEvent(int, const EventParams& args) {
    if (args.empty()) return;
    // The pointer form of any_cast gives null for another type instead of throwing, so foreign
    // events are ignored.
    const ViewEvent* event = std::any_cast<ViewEvent>(&args[0]);
    if (!event) return;
    if (*event == ViewEvent::OnPanelOpen)
        set_enabled(true);
    else if (*event == ViewEvent::OnPanelClose)
        set_enabled(false);
}

void TipsPanel::OnClickEmptyArea() {
    const std::int64_t frame = CurrentFrame();
    AbstractPanel* panel = m_Panel.get();
    if (m_PanelEventFrame == frame || !panel || !panel->hasOpen()) return;
    UIMgr* mgr = UIMgr::Live();
    // Without a manager the top panel is unknown, and the tap is ignored.
    if (m_CheckOnlyTop && (!mgr || panel->uiID() != mgr->FindTopPanel())) return;
    // A panel opened in frame 120 ignores a tap released in frame 120 and accepts one from 121 on.
    if (panel->lastOpenFrame() >= frame) return;  // the tap that opened it
    if (m_Listener) {
        const auto listener = m_Listener;  // the listener may replace itself
        listener();
        return;
    }
    if (!m_HideWithAnim) {
        if (mgr) mgr->ClosePanel(panel);
        return;
    }
    if (auto* animated = dynamic_cast<AbstractAnimPanel*>(panel)) {
        animated->HideSelfWithAnim();
        return;
    }
    // Hiding with an animation needs an animated panel; this one can only close.
    Log::w("TipsPanel: {0} has no hide animation, closing it", panel->uiName());
    if (mgr) mgr->ClosePanel(panel);
}

engine::FieldTable TipsPanel::Fields() {
    return {engine::field("m_Panel", &TipsPanel::m_Panel), engine::field("m_CheckOnlyTop", &TipsPanel::m_CheckOnlyTop),
            engine::field("m_HideWithAnim", &TipsPanel::m_HideWithAnim)};
}

}  // namespace Morvik

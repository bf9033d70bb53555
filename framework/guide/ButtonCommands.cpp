/*
 * Turns player input on a found node into the end of a guide step, either through a listener on
 * the node's button or by reading the pointer each frame, or just blocks the UI while a step runs.
 * Each start looks the node up anew through the finder that SetParam stored. The listener or frame
 * handler is removed when its command finishes or is destroyed, and both hold the command weakly,
 * so neither the button nor the update loop keeps it alive.
 */
#include "framework/guide/ButtonCommands.h"

#include "engine/scene/Runtime.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/UiEventSystem.h"
#include "engine/ui/events/EventHandlers.h"
#include "framework/core/threads/AppLoopMgr.h"
#include "framework/ui/panels/UIMgr.h"

namespace Morvik {
namespace {

void SetTopHideMask(PanelHideMask mask) {
    if (UIMgr* mgr = UIMgr::Live()) mgr->set_topPanelHideMask(mask);
}

}  // namespace

ButtonCommand::~ButtonCommand() { ReleaseButton(); }

void ButtonCommand::SetParam(const EventParams& pv) { m_Finder = guide_param::Object<IUINodeFinder>(pv, 0); }

void ButtonCommand::OnStart() {
    // A restart may find another button, so the listener on the old one goes first.
    ReleaseButton();
    engine::GameObject* node = m_Finder ? m_Finder->FindNode(false) : nullptr;
    engine::Button* button = node ? node->get_component<engine::Button>() : nullptr;
    if (!button) return;
    m_TargetButton = button;
    std::weak_ptr<AbstractGuideCommand> weak = weak_from_this();
    button->on_click().add_listener(
        [weak] {
            if (auto self = std::static_pointer_cast<ButtonCommand>(weak.lock())) self->OnClick();
        },
        this);
}

void ButtonCommand::OnClick() {
    // Released before reporting, so a further click cannot finish the step again.
    ReleaseButton();
    FinishStep();
}

void ButtonCommand::OnFinish(bool) { ReleaseButton(); }

void ButtonCommand::ReleaseButton() {
    if (engine::Button* button = m_TargetButton.get()) button->on_click().remove_listeners(this);
    m_TargetButton.reset();
}

ButtonHackCommand::~ButtonHackCommand() { RemoveHandler(); }

void ButtonHackCommand::SetParam(const EventParams& pv) { m_Finder = guide_param::Object<IUINodeFinder>(pv, 0); }

void ButtonHackCommand::OnStart() {
    engine::GameObject* node = m_Finder ? m_Finder->FindNode(false) : nullptr;
    if (!node) return;
    m_TargetButton = node;
    m_HasDown = false;
    SetTopHideMask(PanelHideMask::UnInteractive);
    RemoveHandler();
    std::weak_ptr<AbstractGuideCommand> weak = weak_from_this();
    m_Handler = Run<>(CallableToken(this), [weak] {
        if (auto self = std::static_pointer_cast<ButtonHackCommand>(weak.lock())) self->OnUpdate();
    });
    // The loop is remembered so that removal goes to the one the handler was added to, even if S()
    // returns another later.
    m_Loop = AppLoopMgr::S();
    if (AppLoopMgr* loop = m_Loop.get()) loop->add_onUpdate(m_Handler);
}

void ButtonHackCommand::OnFinish(bool) {
    SetTopHideMask(PanelHideMask::None);
    RemoveHandler();
    m_TargetButton.reset();
    m_HasDown = false;
}

void ButtonHackCommand::RemoveHandler() {
    if (m_Handler.empty()) return;
    if (AppLoopMgr* loop = m_Loop.get()) loop->remove_onUpdate(m_Handler);
    m_Handler = Run<>();
    m_Loop.reset();
}

// A hit on the target or on a child of it counts wherever it stands in the list, so a graphic of
// the same raycaster lying in front does not block the press. A target for which no raycaster is
// found is never inside.
bool ButtonHackCommand::IsPointerInside(engine::GameObject* target) const {
    auto* raycaster = target->get_component_in_parent<engine::GraphicRaycaster>();
    if (!raycaster) return false;
    engine::PointerEventData data(engine::EventSystem::current());
    data.position = engine::Runtime::get().input().pointer_position();
    // A disabled ray caster still answers when asked directly.
    raycaster->raycast(data, m_Result);
    bool inside = false;
    for (auto it = m_Result.rbegin(); it != m_Result.rend() && !inside; ++it) {
        engine::GameObject* hit = it->game_object.get();
        inside = hit && (hit == target || hit->is_child_of(target));
    }
    // The list is shared by all instances, so it is emptied to carry no hits into the next test.
    m_Result.clear();
    return inside;
}

void ButtonHackCommand::OnUpdate() {
    // FinishStep below can release the last owner while this method still runs.
    std::shared_ptr<AbstractGuideCommand> hold = shared_from_this();
    engine::GameObject* target = m_TargetButton.get();
    if (!target) {
        RemoveHandler();
        return;
    }
    engine::Input& input = engine::Runtime::get().input();
    engine::PointerEventData data(engine::EventSystem::current());
    data.position = input.pointer_position();
    data.press_position = data.position;
    if (input.pointer_down_this_frame() && IsPointerInside(target)) {
        m_HasDown = true;
        engine::ui_events::execute<engine::IPointerDownHandler>(
            target, [&](engine::IPointerDownHandler& h) { h.OnPointerDown(data); });
    }
    // The press is tested first, so a tap whose down and up fall in one frame still counts. A
    // release outside the target drops the press.
    if (m_HasDown && input.pointer_up_this_frame()) {
        m_HasDown = false;
        if (IsPointerInside(target)) {
            // The step's end gives the UI its input back before the click reaches the button.
            engine::Ref<engine::GameObject> clickTarget(target);
            FinishStep();
            data.eligible_for_click = true;
            data.click_count = 1;
            // The end of the step may have reset m_TargetButton and destroyed the node, hence the
            // separate reference and the new check.
            if (engine::GameObject* live = clickTarget.get())
                engine::ui_events::execute<engine::IPointerClickHandler>(
                    live, [&](engine::IPointerClickHandler& h) { h.OnPointerClick(data); });
        }
    }
}

void EventPauseCommand::OnStart() { SetTopHideMask(PanelHideMask::UnInteractive); }

void EventPauseCommand::OnFinish(bool) { SetTopHideMask(PanelHideMask::None); }

}  // namespace Morvik

/*
 * Drives a pop-up from its open state to its close through the animator's state-end event.
 * OnUIInit subscribes to that event, OnOpen plays the open state, and OnCloseWithAnim plays the
 * close state and raises m_Closing. OnStateEnd then closes the panel, provided the flag is up and
 * the ended state is the close state. BeforDestroy drops the subscription.
 */
#include "game/ui/widgets/AnimPopPanels.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/log/Log.h"

namespace Tallowin::Game {

// Both results block the key from the panels below; they differ in whether a click was run. A
// null, hidden or non-interactable button gives BLOCK.
Morvik::BackKeyCodeResult PressOnBackKey(engine::Button* close) {
    if (close && close->game_object()->active_in_hierarchy() && close->interactable()) {
        close->on_click().invoke();
        return Morvik::BackKeyCodeResult::PROCESS_AND_BLOCK;
    }
    return Morvik::BackKeyCodeResult::BLOCK;
}

using Morvik::Log;

void AnimPopPanelBase::OnUIInit() {
    AbstractAnimPanelFather::OnUIInit();
    engine::Animator* found = game_object() ? game_object()->get_component<engine::Animator>() : nullptr;
    m_Animator = found;
    if (!found) {
        if (RequiresAnimator()) Log::e(uiName() + ": the pop-up has no animator");
        return;
    }
    // The listener captures this and is registered under this as its key, which is what lets
    // BeforDestroy remove it before the captured pointer goes stale.
    found->state_end().add_listener([this](const std::string& state, const std::string&) { OnStateEnd(state); }, this);
}

void AnimPopPanelBase::OnOpen() {
    AbstractAnimPanelFather::OnOpen();
    // A panel reopened while its close state was playing must forget that close, or a late end of
    // that state would shut it again.
    m_Closing = false;
    if (engine::Animator* a = m_Animator.get()) a->play(OpenStateName());
}

void AnimPopPanelBase::OnClose() {
    m_Closing = false;
    AbstractAnimPanelFather::OnClose();
}

void AnimPopPanelBase::BeforDestroy() {
    if (engine::Animator* a = m_Animator.get()) a->state_end().remove_listeners(this);
    AbstractAnimPanelFather::BeforDestroy();
}

// The state exists, ends (does not loop) and its animator is running.
bool AnimPopPanelBase::CanPlayToEnd(const std::string& state) const {
    const engine::Animator* a = m_Animator.get();
    if (!a || !a->is_active_and_enabled()) return false;
    // The first state with the name decides. A looping state of length 0 still counts as ending,
    // while a looping one of length 0.5 does not.
    for (const engine::AnimatorState& s : a->states())
        if (s.name == state) return !s.loop || s.length <= 0;
    return false;
}

void AnimPopPanelBase::OnCloseWithAnim() {
    const std::string state = CloseStateName();
    if (!CanPlayToEnd(state)) {
        // Nothing would ever end the close: close now rather than stay open.
        if (m_Animator) Log::w(uiName() + ": no close state \"" + state + "\" that ends; closing at once");
        m_Closing = false;
        OnCloseSelf();
        return;
    }
    // Raised before play(), so that an end reported from inside that call is already accepted by
    // OnStateEnd.
    m_Closing = true;
    m_Animator->play(state);
}

void AnimPopPanelBase::OnStateEnd(const std::string& state) {
    if (!m_Closing || state != CloseStateName()) return;
    // Lowered before closing, so a second end event for the same state cannot close the panel
    // twice.
    m_Closing = false;
    OnCloseSelf();
}

engine::FieldTable AbstractAnimPopPanel::PopPanelFields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("openAnimName", &AbstractAnimPopPanel::openAnimName));
    fields.push_back(engine::field("closeAnimName", &AbstractAnimPopPanel::closeAnimName));
    return fields;
}

void AbstractAnimCropsPanel::OnCloseWithAnim() {
    Log::e("anim_crop_dowm   anim_crop_dowm  anim_crop_dowm");
    AnimPopPanelBase::OnCloseWithAnim();
}

}  // namespace Tallowin::Game

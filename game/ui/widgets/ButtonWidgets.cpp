/*
 * Implements small behaviours that hook into a button or its pointer events. PopBtn and
 * ClickPlaySound react to the pointer directly, while OpenPanelBtn and ButtonToggle add click
 * listeners keyed by the component itself. Buttons and managers are looked up and checked for null
 * at the point of use, so a missing one turns the action into a no-op.
 */
#include "game/ui/widgets/ButtonWidgets.h"

#include "engine/anim/TweenShortcuts.h"
#include "engine/scene/GameObject.h"
#include "framework/resources/audio/AudioMgr.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/ports/GameplayControl.h"

namespace Tallowin::Game {

engine::FieldTable PopBtn::Fields() {
    return {engine::field("m_ClickDownScale", &PopBtn::m_ClickDownScale),
            engine::field("m_ScaleTime", &PopBtn::m_ScaleTime)};
}

void PopBtn::Awake() {
    // The resting scale is read here, before a press can change it; reading it during a press
    // would make the shrunken size the one to return to.
    m_NormalScale = transform().local_scale();
    m_BtnSelf = game_object()->get_component<engine::Button>();
}

void PopBtn::OnPointerDown(engine::PointerEventData&) {
    engine::Button* button = m_BtnSelf.get();
    if (!button || !button->enabled() || !button->is_interactable()) return;
    // Ends the running scale tween first, so a quick press and release do not leave two tweens
    // pulling the scale in different directions.
    engine::tween::kill(game_object());
    engine::tween::scale(transform(), m_ClickDownScale, m_ScaleTime);
}

// Has no interactable check, unlike the press: a button disabled while held down must still grow
// back to its normal size.
void PopBtn::OnPointerUp(engine::PointerEventData&) {
    engine::tween::kill(game_object());
    engine::tween::scale(transform(), m_NormalScale, m_ScaleTime);
}

engine::FieldTable ClickPlaySound::Fields() { return {engine::field("audioName", &ClickPlaySound::audioName)}; }

void ClickPlaySound::OnPointerDown(engine::PointerEventData&) {
    if (Morvik::AudioMgr* audio = Morvik::AudioMgr::S()) audio->PlaySound(audioName);
}

engine::FieldTable OpenPanelBtn::Fields() {
    return {engine::field("uIID", &OpenPanelBtn::uIID), engine::field("button", &OpenPanelBtn::button)};
}

void OpenPanelBtn::Awake() {
    if (!button) button = game_object()->get_component<engine::Button>();
    engine::Button* b = button.get();
    if (!b) return;
    // The lambda reads uIID when the click happens, so an id assigned after Awake is the one
    // opened.
    b->on_click().add_listener(
        [this] {
            if (Morvik::UIMgr* mgr = Morvik::UIMgr::S()) mgr->OpenTopPanel(uIID);
        },
        this);
}

engine::FieldTable ButtonToggle::Fields() {
    return {engine::field("m_oBjOpen", &ButtonToggle::m_oBjOpen),
            engine::field("m_oBjClose", &ButtonToggle::m_oBjClose),
            engine::field("m_BtnSelf", &ButtonToggle::m_BtnSelf)};
}

void ButtonToggle::SetAction(Action ac) {
    // Stored even when there is no button. The listener reads m_Action at click time, and an empty
    // action makes the click do nothing.
    m_Action = std::move(ac);
    engine::Button* b = m_BtnSelf.get();
    if (!b) return;
    b->on_click().remove_all_listeners();
    b->on_click().add_listener(
        [this] {
            if (m_Action) m_Action();
        },
        this);
}

void ButtonToggle::SetIsOn(bool isOn) {
    if (engine::GameObject* open = m_oBjOpen.get()) open->set_active(isOn);
    if (engine::GameObject* close = m_oBjClose.get()) close->set_active(!isOn);
}

void ControlHide::Start() {
    std::shared_ptr<IGameplayControl> control = GameplayControlSlot::Get();
    // With the slot empty, control is null, the inner test is false and the object is set active;
    // it is hidden when a control exists and IsControl() is true.
    game_object()->set_active(!(control && control->IsControl()));
}

}  // namespace Tallowin::Game

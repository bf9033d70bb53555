/*
 * Adds press scaling, a click sound and a tap count to the base button, whose own handler runs
 * first in each event. Awake records the resting scale that press and release both work from.
 */
#include "framework/ui/tobrik/GButton.h"

#include "engine/scene/GameObject.h"
#include "framework/resources/audio/AudioMgr.h"
#include "framework/ui/ports/GlobalListenerPort.h"

namespace Tobrik {

void GButton::Awake() {
    engine::Button::Awake();
    normalScale = transform().local_scale();
}

void GButton::OnPointerDown(engine::PointerEventData& data) {
    engine::Button::OnPointerDown(data);
    // Computed from the resting scale, not the current one, so repeated presses do not shrink it
    // further: a resting 2 becomes 1.9.
    if (scaleAnim && is_active_and_enabled() && is_interactable())
        transform().set_local_scale({clickDownScale.x * normalScale.x, clickDownScale.y * normalScale.y, 1});
}

void GButton::OnPointerUp(engine::PointerEventData& data) {
    engine::Button::OnPointerUp(data);
    // Not tied to the enabled or interactable state, so a button disabled while held still regains
    // its size.
    if (scaleAnim) transform().set_local_scale(normalScale);
}

void GButton::OnPointerClick(engine::PointerEventData& data) {
    engine::Ref<GButton> self(this);
    engine::Button::OnPointerClick(data);
    if (!self || !AudioClipName) return;  // a listener may have destroyed the button
    if (!AudioClipName->empty())
        if (Morvik::AudioMgr* audio = Morvik::AudioMgr::S()) audio->PlaySound(*AudioClipName, false, nullptr);
    AddTrikTimes(1);
}

namespace {
bool SetClipName(GButton& button, const nlohmann::json& v, std::string& error) {
    if (v.is_null()) {
        button.AudioClipName.reset();
        return true;
    }
    // A value of the wrong type leaves the previous name in place.
    if (!v.is_string()) {
        error = "expected a sound name or null";
        return false;
    }
    button.AudioClipName = v.get<std::string>();
    return true;
}
}  // namespace

engine::FieldTable GButton::Fields() {
    engine::FieldTable t = engine::Selectable::ui_fields();
    t.push_back(engine::field("scaleAnim", &GButton::scaleAnim));
    t.push_back(engine::field("clickDownScale", &GButton::clickDownScale));
    t.push_back(engine::custom<GButton>("AudioClipName", SetClipName));
    return t;
}

}  // namespace Tobrik

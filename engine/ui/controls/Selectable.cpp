/*
 * Reduces hover, press, selection and interactable state to one tint on a target graphic. The
 * event handlers each change one flag and call apply_state, which asks current_state for the
 * winning state and writes its colour. LateUpdate repeats this, so a change in a canvas group
 * above, which calls nothing here, still shows.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace engine {

// The pointer and selection flags are left out, so a copy starts neither hovered, pressed nor
// selected.
Selectable::Selectable(const Selectable& other)
    : Component(other),
      m_target_graphic(other.m_target_graphic),
      m_interactable(other.m_interactable),
      m_transition(other.m_transition),
      m_colors(other.m_colors) {}

void Selectable::Awake() {
    if (!m_target_graphic && game_object()) m_target_graphic = Ref<Graphic>(game_object()->get_component<Graphic>());
}

void Selectable::OnEnable() { apply_state(); }

void Selectable::OnDisable() {
    // Events reach only enabled components, so an exit or release during the disabled time would
    // be missed and a stale flag would show after enabling.
    m_pointer_inside = m_pointer_down = m_selected = false;
    if (Graphic* g = m_target_graphic.get(); g && m_transition == Transition::ColorTint) g->set_tint(Color::white());
}

void Selectable::set_interactable(bool on) {
    m_interactable = on;
    apply_state();
}

bool Selectable::is_interactable() const {
    return m_interactable && (!game_object() || CanvasGroup::state_for(*game_object()).interactable);
}

void Selectable::set_transition(Transition transition) {
    m_transition = transition;
    // apply_state does nothing for None, so the last tint has to be removed here.
    if (Graphic* g = m_target_graphic.get(); g && transition == Transition::None) g->set_tint(Color::white());
    apply_state();
}

void Selectable::set_colors(const ColorBlock& colors) {
    m_colors = colors;
    apply_state();
}

void Selectable::set_target_graphic(Graphic* graphic) {
    if (Graphic* old = m_target_graphic.get(); old && old != graphic) old->set_tint(Color::white());
    m_target_graphic = Ref<Graphic>(graphic);
    apply_state();
}

// The order is the priority: disabled beats everything, and a held press still shows as pressed
// after the pointer has left.
Selectable::State Selectable::current_state() const {
    if (!is_interactable()) return State::Disabled;
    if (m_pointer_down) return State::Pressed;
    if (m_pointer_inside) return State::Highlighted;
    if (m_selected) return State::Selected;
    return State::Normal;
}

void Selectable::apply_state() {
    if (m_transition != Transition::ColorTint || !game_object()) return;
    Graphic* g = m_target_graphic.get();
    if (!g) return;
    Color c = m_colors.normal;
    switch (current_state()) {
        case State::Normal: c = m_colors.normal; break;
        case State::Highlighted: c = m_colors.highlighted; break;
        case State::Pressed: c = m_colors.pressed; break;
        case State::Selected: c = m_colors.selected; break;
        case State::Disabled: c = m_colors.disabled; break;
    }
    const float k = m_colors.color_multiplier;
    // The multiplier scales alpha too: 0.5 turns an opaque colour half transparent as well as
    // darker.
    g->set_tint(Color(c.r * k, c.g * k, c.b * k, c.a * k));
}

void Selectable::OnPointerDown(PointerEventData&) {
    m_pointer_down = true;
    apply_state();
}

void Selectable::OnPointerUp(PointerEventData&) {
    m_pointer_down = false;
    apply_state();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_pointer_inside = true;
    apply_state();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_pointer_inside = false;
    apply_state();
}

void Selectable::OnSelect() {
    m_selected = true;
    apply_state();
}

void Selectable::OnDeselect() {
    m_selected = false;
    apply_state();
}

}  // namespace engine

/*
 * Flips an on/off value on click and lets a group keep its toggles exclusive. A toggle registers
 * with its group while enabled; when it turns on, set calls notify_toggle_on, which turns the
 * others off through their own set. The group briefly raises its switch-off flag for this, since
 * set otherwise refuses to turn off the last one on.
 */
#include "engine/ui/controls/Toggle.h"

#include <algorithm>

namespace engine {

Toggle::Toggle(const Toggle& other)
    : Selectable(other), m_is_on(other.m_is_on), m_graphic(other.m_graphic), m_group(other.m_group) {}

void Toggle::set_graphic(Graphic* graphic) {
    m_graphic = Ref<Graphic>(graphic);
    show_graphic();
}

// A toggle that is not active only stores the group here; OnEnable registers it later. One that
// joins while on turns the others off.
void Toggle::set_group(ToggleGroup* group) {
    if (ToggleGroup* old = m_group.get()) old->unregister_toggle(*this);
    m_group = Ref<ToggleGroup>(group);
    if (group && is_active_and_enabled()) {
        group->register_toggle(*this);
        if (m_is_on) group->notify_toggle_on(*this);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = m_group.get()) g->register_toggle(*this);
    show_graphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = m_group.get()) g->unregister_toggle(*this);
    Selectable::OnDisable();
}

// The first toggle to start turns the others off silently, so their own Start finds them off and
// does nothing.
void Toggle::Start() {
    // Two toggles set on in a template: the first one stays on.
    if (ToggleGroup* g = m_group.get(); g && m_is_on) g->notify_toggle_on(*this, false);
}

void Toggle::set(bool on, bool notify) {
    if (m_is_on == on) return;
    ToggleGroup* g = m_group.get();
    const bool grouped = g && is_active_and_enabled();
    if (grouped && !on && !g->allow_switch_off()) {
        // The last toggle on in the group cannot be turned off.
        bool other_on = false;
        for (Toggle* t : g->active_toggles())
            if (t != this) other_on = true;
        if (!other_on) return;
    }
    // Set before the group is told, so listeners of the toggles being turned off already read this
    // one as on.
    m_is_on = on;
    show_graphic();
    if (grouped && on) g->notify_toggle_on(*this, notify);
    if (notify) m_on_value_changed.invoke(m_is_on);
}

void Toggle::show_graphic() {
    if (Graphic* g = m_graphic.get()) {
        Color tint = g->tint();
        // Only alpha changes, so the graphic keeps its colour.
        tint.a = m_is_on ? 1.0f : 0.0f;
        g->set_tint(tint);
    }
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !is_active_and_enabled() || !is_interactable()) return;
    set_is_on(!m_is_on);
}

bool ToggleGroup::any_toggles_on() const { return !active_toggles().empty(); }

std::vector<Toggle*> ToggleGroup::active_toggles() const {
    std::vector<Toggle*> out;
    for (const auto& ref : m_toggles)
        if (Toggle* t = ref.get(); t && t->is_on()) out.push_back(t);
    return out;
}

void ToggleGroup::set_all_toggles_off(bool notify) {
    const bool allow = m_allow_switch_off;
    // Without this, set would refuse to turn off the last toggle still on.
    m_allow_switch_off = true;
    for (Toggle* t : active_toggles()) t->set(false, notify);
    m_allow_switch_off = allow;
}

void ToggleGroup::notify_toggle_on(Toggle& toggle, bool notify) {
    const bool allow = m_allow_switch_off;
    m_allow_switch_off = true;
    // A snapshot: listeners may change the group.
    std::vector<Ref<Toggle>> toggles = m_toggles;
    for (auto& ref : toggles)
        if (Toggle* t = ref.get(); t && t != &toggle) t->set(false, notify);
    m_allow_switch_off = allow;
}

// Registering twice has no effect, so set_group and OnEnable may both do it. Dead references are
// dropped on the way.
void ToggleGroup::register_toggle(Toggle& toggle) {
    std::erase_if(m_toggles, [](const Ref<Toggle>& r) { return !r; });
    for (const auto& r : m_toggles)
        if (r.get() == &toggle) return;
    m_toggles.emplace_back(&toggle);
}

void ToggleGroup::unregister_toggle(Toggle& toggle) {
    std::erase_if(m_toggles, [&](const Ref<Toggle>& r) { return !r || r.get() == &toggle; });
}

void ToggleGroup::ensure_valid_state() {
    std::erase_if(m_toggles, [](const Ref<Toggle>& r) { return !r; });
    if (m_allow_switch_off || any_toggles_on() || m_toggles.empty()) return;
    // The earliest registered toggle is chosen, and its listeners are notified.
    m_toggles.front()->set_is_on(true);
}

}  // namespace engine

/*
 * Holds a value within a range and shows it through the anchors of a fill and a handle. Setters
 * and pointer input go through set, which limits the value, redraws and raises the event only on a
 * real change. Drawing and pointer input both work with a 0 to 1 position along the range, and
 * both mirror it for the reversed directions.
 */
#include "engine/ui/controls/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Canvas.h"

namespace engine {

Slider::Slider(const Slider& other)
    : Selectable(other),
      m_min(other.m_min),
      m_max(other.m_max),
      m_value(other.m_value),
      m_whole_numbers(other.m_whole_numbers),
      m_direction(other.m_direction),
      m_fill_rect(other.m_fill_rect),
      m_handle_rect(other.m_handle_rect) {}

float Slider::clamp_value(float value) const {
    // The limits may be given in reverse, and std::clamp needs the lower one first. With min 10
    // and max 0, a value of 12 becomes 10.
    const float lo = std::min(m_min, m_max), hi = std::max(m_min, m_max);
    float v = std::clamp(value, lo, hi);
    if (m_whole_numbers) v = std::round(v);
    return v;
}

float Slider::normalized_value() const {
    // An empty range would divide by zero; it shows as the start.
    if (m_max == m_min) return 0;
    // A reversed range works too: with min 10 and max 0, a value of 2.5 gives -7.5 / -10 = 0.75.
    return std::clamp((m_value - m_min) / (m_max - m_min), 0.0f, 1.0f);
}

void Slider::set_normalized_value(float value) { set(m_min + (m_max - m_min) * std::clamp(value, 0.0f, 1.0f), true); }

void Slider::set_min_value(float value) {
    m_min = value;
    set(m_value, true);
    // Needed because set returns early when the value itself is unchanged, though its place in the
    // range moves: 5 in 0 to 10 sits at 0.5, but at 0.75 once min is -10.
    update_visuals();
}

void Slider::set_max_value(float value) {
    m_max = value;
    set(m_value, true);
    update_visuals();
}

void Slider::set_whole_numbers(bool on) {
    m_whole_numbers = on;
    set(m_value, true);
    update_visuals();
}

void Slider::set_direction(Direction direction) {
    m_direction = direction;
    update_visuals();
}

void Slider::set_fill_rect(GameObject* fill) {
    m_fill_rect = Ref<GameObject>(fill);
    update_visuals();
}

void Slider::set_handle_rect(GameObject* handle) {
    m_handle_rect = Ref<GameObject>(handle);
    update_visuals();
}

void Slider::set(float value, bool notify) {
    const float v = clamp_value(value);
    // Compared after limiting and rounding, so a drag past the end, or between two whole numbers,
    // does not raise the event again.
    if (v == m_value) return;
    m_value = v;
    update_visuals();
    if (notify) m_on_value_changed.invoke(m_value);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the stored value into range without raising the event.
    m_value = clamp_value(m_value);
    update_visuals();
}

void Slider::update_visuals() {
    const bool horizontal = m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft;
    const bool reversed = m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
    const float t = normalized_value();
    auto set_axis = [horizontal](Vec2& v, float value) { (horizontal ? v.x : v.y) = value; };
    if (GameObject* fill = m_fill_rect.get(); fill && fill->transform().is_rect()) {
        // Starts from the present anchors so that the cross axis keeps its layout.
        Vec2 lo = fill->transform().anchor_min(), hi = fill->transform().anchor_max();
        // At 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed; the handle's two anchors
        // then meet at 0.25 or 0.75.
        set_axis(lo, reversed ? 1 - t : 0);
        set_axis(hi, reversed ? 1 : t);
        fill->transform().set_anchor_min(lo);
        fill->transform().set_anchor_max(hi);
    }
    if (GameObject* handle = m_handle_rect.get(); handle && handle->transform().is_rect()) {
        Vec2 lo = handle->transform().anchor_min(), hi = handle->transform().anchor_max();
        set_axis(lo, reversed ? 1 - t : t);
        set_axis(hi, reversed ? 1 - t : t);
        handle->transform().set_anchor_min(lo);
        handle->transform().set_anchor_max(hi);
    }
}

void Slider::set_from_pointer(Vec2 screen_point) {
    // The parent is measured, not the part itself, because the part moves with the value.
    GameObject* part = m_handle_rect.get() ? m_handle_rect.get() : m_fill_rect.get();
    GameObject* area = part ? part->parent() : nullptr;
    if (!area || !area->transform().is_rect()) return;
    const Rect r = area->transform().rect();
    const Vec2 local = screen_point_to_local_point(area->transform(), screen_point);
    const bool horizontal = m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft;
    const bool reversed = m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
    const float size = horizontal ? r.width : r.height;
    if (size <= 0) return;
    // In an area 200 wide starting at -100, a local x of -50 gives 0.25, which a reversed slider
    // stores as 0.75.
    float t = horizontal ? (local.x - r.x) / size : (local.y - r.y) / size;
    t = std::clamp(t, 0.0f, 1.0f);
    set_normalized_value(reversed ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (data.button != PointerButton::Left || !is_active_and_enabled() || !is_interactable()) return;
    set_from_pointer(data.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.use_drag_threshold = false; }

void Slider::OnDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !is_active_and_enabled() || !is_interactable()) return;
    set_from_pointer(data.position);
}

}  // namespace engine

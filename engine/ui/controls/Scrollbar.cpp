/*
 * Places a handle by its anchors from a value and a size, both 0 to 1, and turns presses and drags
 * on the track back into values. New values go through set, which clamps, snaps, redraws and, when
 * asked to notify, moves the linked scroll view and then raises the event. OnDrag acts only after
 * a press that landed on the handle. The other way round, LateUpdate reads size and position from
 * the scroll view without notifying.
 */
#include "engine/ui/controls/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Canvas.h"

namespace engine {

Scrollbar::Scrollbar(const Scrollbar& other)
    : Selectable(other),
      m_value(other.m_value),
      m_size(other.m_size),
      m_steps(other.m_steps),
      m_direction(other.m_direction),
      m_handle_rect(other.m_handle_rect),
      m_scroll_rect(other.m_scroll_rect) {}

void Scrollbar::set_size(float size) {
    m_size = std::clamp(size, 0.0f, 1.0f);
    update_visuals();
}

// Snaps the present value to the new steps without notifying, so neither listeners nor the scroll
// view hear of the shift.
void Scrollbar::set_number_of_steps(int steps) {
    m_steps = std::max(0, steps);
    set(m_value, false);
}

void Scrollbar::set_direction(Direction direction) {
    m_direction = direction;
    update_visuals();
}

void Scrollbar::set_handle_rect(GameObject* handle) {
    m_handle_rect = Ref<GameObject>(handle);
    update_visuals();
}

void Scrollbar::set_scroll_rect(ScrollRect* scroll) { m_scroll_rect = Ref<ScrollRect>(scroll); }

void Scrollbar::set(float value, bool notify) {
    value = std::clamp(value, 0.0f, 1.0f);
    // With 5 steps there are 4 gaps: 0.6 becomes 2.4, rounds to 2 and ends as 0.5. A count of 1
    // would divide by zero.
    if (m_steps > 1) value = std::round(value * static_cast<float>(m_steps - 1)) / static_cast<float>(m_steps - 1);
    const bool changed = value != m_value;
    m_value = value;
    // Redraws even when the value is unchanged, since follow_scroll_rect may have changed m_size
    // just before.
    update_visuals();
    if (!changed || !notify) return;
    if (ScrollRect* scroll = m_scroll_rect.get()) {
        if (horizontal())
            scroll->set_horizontal_normalized_position(m_value);
        else
            scroll->set_vertical_normalized_position(m_value);
    }
    m_on_value_changed.invoke(m_value);
}

void Scrollbar::update_visuals() {
    GameObject* handle = m_handle_rect.get();
    if (!handle) return;
    const bool reversed = m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
    // With size 0.2 and value 0.25 the handle covers 0.2 to 0.4 of the track; reversed, it covers
    // 0.6 to 0.8.
    float start = m_value * (1 - m_size);
    if (reversed) start = 1 - m_size - start;
    Transform& t = handle->transform();
    Vec2 min{0, 0}, max{1, 1};
    (horizontal() ? min.x : min.y) = start;
    (horizontal() ? max.x : max.y) = start + m_size;
    t.set_anchor_min(min);
    t.set_anchor_max(max);
}

std::optional<float> Scrollbar::track_value(Vec2 screen_point, float grab_offset) const {
    GameObject* handle = m_handle_rect.get();
    GameObject* track = handle ? handle->parent() : nullptr;
    if (!track || !track->transform().is_rect()) return std::nullopt;
    const Rect r = track->transform().rect();
    const Vec2 local = screen_point_to_local_point(track->transform(), screen_point);
    const float length = horizontal() ? r.width : r.height;
    const float room = length * (1 - m_size);
    if (room <= 0) return std::nullopt;
    // On a track 200 long with size 0.2 the room is 160; a pointer 100 from the edge, with no grab
    // offset, gives 80 and so 0.5.
    const float along = (horizontal() ? local.x - r.x : local.y - r.y) - grab_offset - length * m_size / 2;
    float t = std::clamp(along / room, 0.0f, 1.0f);
    if (m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom) t = 1 - t;
    return t;
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    m_dragging_handle = false;
    if (data.button != PointerButton::Left || !is_active_and_enabled() || !is_interactable()) return;
    GameObject* handle = m_handle_rect.get();
    if (!handle) return;
    if (rectangle_contains_screen_point(handle->transform(), data.position)) {
        const Vec2 local = screen_point_to_local_point(handle->transform(), data.position);
        const Rect hr = handle->transform().rect();
        // Kept so that the handle does not jump to centre itself under the pointer when dragged.
        m_grab_offset = horizontal() ? local.x - hr.center().x : local.y - hr.center().y;
        m_dragging_handle = true;
        return;
    }
    // Beside the handle: one handle length toward the press.
    const std::optional<float> target = track_value(data.position, 0);
    if (!target) return;
    // From 0.5 with size 0.2, a target of 0.9 gives 0.7, while a target of 0.6 stops at 0.6. A
    // zero step would not move at all.
    const float step = m_size > 0 ? m_size : 0.1f;
    set(*target > m_value ? std::min(*target, m_value + step) : std::max(*target, m_value - step), true);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& data) { data.use_drag_threshold = false; }

void Scrollbar::OnBeginDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& data) {
    if (!m_dragging_handle || data.button != PointerButton::Left || !is_active_and_enabled() || !is_interactable())
        return;
    if (const std::optional<float> v = track_value(data.position, m_grab_offset)) set(*v, true);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    update_visuals();
}

void Scrollbar::follow_scroll_rect() {
    ScrollRect* scroll = m_scroll_rect.get();
    if (!scroll || !scroll->content() || m_dragging_handle) return;
    const Rect view = scroll->viewport()->transform().rect();
    const Rect content = scroll->content()->transform().rect();
    const float view_length = horizontal() ? view.width : view.height;
    const float content_length = horizontal() ? content.width : content.height;
    // Written straight to m_size because set redraws afterwards. A view of 300 over content of
    // 1200 gives 0.25. Setting without notify keeps the position just read from being written back
    // to the view.
    m_size = content_length > 0 ? std::clamp(view_length / content_length, 0.0f, 1.0f) : 1.0f;
    set(horizontal() ? scroll->horizontal_normalized_position() : scroll->vertical_normalized_position(), false);
}

void Scrollbar::LateUpdate() {
    follow_scroll_rect();
    Selectable::LateUpdate();
}

}  // namespace engine

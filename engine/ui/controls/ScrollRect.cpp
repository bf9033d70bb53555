#include "engine/ui/controls/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

// Resistance of an elastic overshoot: the pulled distance shrinks as it grows,
// never reaching the viewport's size.
float rubber_band(float overshoot, float view_size) {
    if (view_size <= 0) return 0;
    return (1 - 1 / (std::fabs(overshoot) * 0.55f / view_size + 1)) * view_size * (overshoot < 0 ? -1.0f : 1.0f);
}

// A critically damped spring toward target, taking about smooth_time to arrive.
float spring_toward(float current, float target, float& velocity, float smooth_time, float dt) {
    smooth_time = std::max(0.0001f, smooth_time);
    const float omega = 2 / smooth_time;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

}  // namespace

ScrollRect::ScrollRect(const ScrollRect& other)
    : Component(other),
      m_content(other.m_content),
      m_viewport(other.m_viewport),
      m_horizontal(other.m_horizontal),
      m_vertical(other.m_vertical),
      m_movement_type(other.m_movement_type),
      m_elasticity(other.m_elasticity),
      m_inertia(other.m_inertia),
      m_deceleration_rate(other.m_deceleration_rate),
      m_scroll_sensitivity(other.m_scroll_sensitivity) {}

GameObject* ScrollRect::viewport() const {
    GameObject* v = m_viewport.get();
    return v ? v : game_object();
}

bool ScrollRect::ready() const {
    const GameObject* c = m_content.get();
    const GameObject* v = viewport();
    return c && v && c->transform().is_rect() && v->transform().is_rect();
}

ScrollRect::Bounds ScrollRect::view_bounds() const {
    const Rect r = viewport()->transform().rect();
    return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::content_bounds() const {
    const Transform& view = viewport()->transform();
    const auto corners = m_content->transform().world_corners();
    Vec2 lo = view.inverse_transform_point(corners[0]).xy(), hi = lo;
    for (const Vec3& c : corners) {
        const Vec2 p = view.inverse_transform_point(c).xy();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo, hi};
}

Vec2 ScrollRect::content_position() const {
    // The content's pivot in viewport units.
    return viewport()->transform().inverse_transform_point(m_content->transform().position()).xy();
}

void ScrollRect::move_content(Vec2 delta) {
    if (!m_horizontal) delta.x = 0;
    if (!m_vertical) delta.y = 0;
    if (delta.x == 0 && delta.y == 0) return;
    Transform& content = m_content->transform();
    const Vec2 world = viewport()->transform().world_matrix().apply_vector(delta);
    Vec2 local = world;
    if (Transform* parent = content.parent()) local = parent->world_matrix().inverse().apply_vector(world);
    content.set_anchored_position(content.anchored_position() + local);
}

Vec2 ScrollRect::offset_for(Vec2 delta) const {
    const Bounds view = view_bounds();
    Bounds content = content_bounds();
    content.min += delta;
    content.max += delta;
    Vec2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        const bool enabled = axis == 0 ? m_horizontal : m_vertical;
        if (!enabled) continue;
        auto get = [axis](Vec2 v) { return axis == 0 ? v.x : v.y; };
        float lo = get(content.min), hi = get(content.max);
        const float vlo = get(view.min), vhi = get(view.max);
        float o = 0;
        // Content smaller than the view sits at the view's start (left, or top for the vertical).
        if (hi - lo <= vhi - vlo) {
            o = axis == 0 ? vlo - lo : vhi - hi;
        } else if (lo > vlo) {
            o = vlo - lo;
        } else if (hi < vhi) {
            o = vhi - hi;
        }
        (axis == 0 ? offset.x : offset.y) = o;
    }
    return offset;
}

Vec2 ScrollRect::normalized_position() const {
    if (!ready()) return {};
    const Bounds view = view_bounds(), content = content_bounds();
    Vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        auto get = [axis](Vec2 v) { return axis == 0 ? v.x : v.y; };
        const float hidden = get(content.size()) - get(view.size());
        const float scrolled = get(view.min) - get(content.min);
        float value;
        if (std::fabs(hidden) < 1e-4f)
            value = scrolled > 1e-4f ? 1.0f : 0.0f;
        else
            value = scrolled / hidden;
        (axis == 0 ? out.x : out.y) = value;
    }
    return out;
}

void ScrollRect::set_normalized_axis(int axis, float value) {
    if (!ready()) return;
    const Bounds view = view_bounds(), content = content_bounds();
    auto get = [axis](Vec2 v) { return axis == 0 ? v.x : v.y; };
    const float hidden = get(content.size()) - get(view.size());
    const float wanted_min = get(view.min) - value * hidden;
    const float move = wanted_min - get(content.min);
    Transform& t = m_content->transform();
    const Vec2 delta = axis == 0 ? Vec2(move, 0) : Vec2(0, move);
    // Setting the position works on either axis, whether or not dragging is allowed along it.
    const Vec2 world = viewport()->transform().world_matrix().apply_vector(delta);
    Vec2 local = world;
    if (Transform* parent = t.parent()) local = parent->world_matrix().inverse().apply_vector(world);
    t.set_anchored_position(t.anchored_position() + local);
    m_velocity = axis == 0 ? Vec2(0, m_velocity.y) : Vec2(m_velocity.x, 0);
    notify_if_moved();
}

void ScrollRect::set_normalized_position(Vec2 position) {
    set_normalized_axis(0, position.x);
    set_normalized_axis(1, position.y);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { m_velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !is_active_and_enabled() || !ready()) return;
    m_dragging = true;
    // From the press, so the content stays under the finger through the drag threshold.
    m_pointer_start = viewport()->transform().inverse_transform_point(Vec3(data.press_position)).xy();
    m_content_start = content_position();
    m_has_previous = false;
    m_spring_velocity = {};
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!m_dragging || data.button != PointerButton::Left || !is_active_and_enabled() || !ready()) return;
    const Vec2 pointer = viewport()->transform().inverse_transform_point(Vec3(data.position)).xy();
    Vec2 wanted = m_content_start + (pointer - m_pointer_start);
    Vec2 delta = wanted - content_position();
    const Vec2 offset = offset_for(delta);
    if (m_movement_type == MovementType::Clamped) {
        delta += offset;
    } else if (m_movement_type == MovementType::Elastic) {
        const Bounds view = view_bounds();
        // Pull the part beyond the ends back to a rubber-banded distance.
        if (offset.x != 0) delta.x += offset.x - rubber_band(offset.x, view.size().x);
        if (offset.y != 0) delta.y += offset.y - rubber_band(offset.y, view.size().y);
    }
    move_content(delta);
    notify_if_moved();
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    m_dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!is_active_and_enabled() || !ready()) return;
    Vec2 delta = data.scroll_delta;
    // A wheel scrolls vertically; a horizontal-only view takes it sideways.
    if (m_horizontal && !m_vertical && delta.x == 0) delta = {delta.y, 0};
    delta = delta * m_scroll_sensitivity;
    // Scrolling up moves the content down to show what lies above.
    delta.y = -delta.y;
    if (m_movement_type == MovementType::Clamped) delta += offset_for(delta);
    move_content(delta);
    notify_if_moved();
}

void ScrollRect::set_content(GameObject* content) {
    m_content = Ref<GameObject>(content);
    capture_baseline();
}

void ScrollRect::OnEnable() { capture_baseline(); }

void ScrollRect::OnDisable() {
    m_dragging = false;
    m_velocity = {};
}

void ScrollRect::LateUpdate() {
    if (!ready()) return;
    Runtime* runtime = Runtime::current();
    const float dt = runtime ? runtime->clock().unscaled_delta_time() : 0;
    const Vec2 position = content_position();
    if (!m_dragging && dt > 0) {
        const Vec2 offset = offset_for({});
        Vec2 delta;
        for (int axis = 0; axis < 2; ++axis) {
            float& v = axis == 0 ? m_velocity.x : m_velocity.y;
            float& spring = axis == 0 ? m_spring_velocity.x : m_spring_velocity.y;
            const float o = axis == 0 ? offset.x : offset.y;
            float d = 0;
            if (m_movement_type == MovementType::Elastic && o != 0) {
                const float p = axis == 0 ? position.x : position.y;
                d = spring_toward(p, p + o, spring, m_elasticity, dt) - p;
                v = 0;
            } else if (m_inertia && v != 0) {
                v *= std::pow(m_deceleration_rate, dt);
                if (std::fabs(v) < 1) v = 0;
                d = v * dt;
            } else {
                v = 0;
            }
            (axis == 0 ? delta.x : delta.y) = d;
        }
        if (m_movement_type == MovementType::Clamped) {
            const Vec2 back = offset_for(delta);
            delta += back;
            if (back.x != 0) m_velocity.x = 0;
            if (back.y != 0) m_velocity.y = 0;
        }
        move_content(delta);
    }
    if (m_dragging && m_inertia && dt > 0) {
        if (m_has_previous) {
            const Vec2 now_velocity = (position - m_previous_position) / dt;
            m_velocity = Vec2::lerp(m_velocity, now_velocity, std::min(1.0f, dt * 10));
        }
    }
    m_previous_position = content_position();
    m_has_previous = true;
    notify_if_moved();
}

void ScrollRect::capture_baseline() {
    m_has_baseline = ready();
    if (!m_has_baseline) return;
    const Bounds content = content_bounds();
    m_last_notified_min = content.min;
    m_last_notified_size = content.size();
}

void ScrollRect::notify_if_moved() {
    if (!ready()) return;
    const Bounds content = content_bounds();
    if (m_has_baseline && (content.min - m_last_notified_min).length() < 1e-3f &&
        (content.size() - m_last_notified_size).length() < 1e-3f)
        return;
    capture_baseline();
    m_on_value_changed.invoke(normalized_position());
}

}  // namespace engine

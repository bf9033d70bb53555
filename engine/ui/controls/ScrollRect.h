#pragma once
// A scroll view: drags move the content inside the viewport.
//
// normalized_position is read from the content's position every time, so it
// always agrees with it: per axis, 0 shows the content's left (or bottom)
// end at the viewport's, 1 its right (or top) end; between, the share of the
// hidden length scrolled. Setting it moves the content. Clamped movement
// keeps the content inside the viewport; Elastic lets a drag pull it past
// the ends with growing resistance and springs it back on release;
// Unrestricted does neither. With inertia the content keeps moving after a
// drag, slowing by deceleration_rate per second.
#include "engine/platform/Math.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/UiEvent.h"

namespace engine {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    GameObject* content() const { return m_content.get(); }
    void set_content(GameObject* content);
    // The viewport, or this object when none is set.
    GameObject* viewport() const;
    void set_viewport(GameObject* viewport) { m_viewport = Ref<GameObject>(viewport); }

    bool horizontal() const { return m_horizontal; }
    void set_horizontal(bool on) { m_horizontal = on; }
    bool vertical() const { return m_vertical; }
    void set_vertical(bool on) { m_vertical = on; }
    MovementType movement_type() const { return m_movement_type; }
    void set_movement_type(MovementType type) { m_movement_type = type; }
    float elasticity() const { return m_elasticity; }
    void set_elasticity(float seconds) { m_elasticity = seconds; }
    bool inertia() const { return m_inertia; }
    void set_inertia(bool on) { m_inertia = on; }
    float deceleration_rate() const { return m_deceleration_rate; }
    void set_deceleration_rate(float rate) { m_deceleration_rate = rate; }
    float scroll_sensitivity() const { return m_scroll_sensitivity; }
    void set_scroll_sensitivity(float value) { m_scroll_sensitivity = value; }

    Vec2 velocity() const { return m_velocity; }
    void set_velocity(Vec2 velocity) { m_velocity = velocity; }
    void stop_movement() { m_velocity = {}; }
    bool is_dragging() const { return m_dragging; }

    Vec2 normalized_position() const;
    void set_normalized_position(Vec2 position);
    float horizontal_normalized_position() const { return normalized_position().x; }
    void set_horizontal_normalized_position(float value) { set_normalized_axis(0, value); }
    float vertical_normalized_position() const { return normalized_position().y; }
    void set_vertical_normalized_position(float value) { set_normalized_axis(1, value); }

    // Raised with the normalised position whenever the content moved.
    UiEvent<Vec2>& on_value_changed() { return m_on_value_changed; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    static FieldTable ui_fields();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
    };
    bool ready() const;
    Bounds view_bounds() const;
    Bounds content_bounds() const;
    // How far the content must move (viewport units) to be back inside; zero when it is.
    Vec2 offset_for(Vec2 delta) const;
    void set_normalized_axis(int axis, float value);
    // Moves the content by a delta in viewport units.
    void move_content(Vec2 delta);
    Vec2 content_position() const;  // the content's anchored position in viewport units
    void notify_if_moved();
    void capture_baseline();

    Ref<GameObject> m_content;
    Ref<GameObject> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    MovementType m_movement_type = MovementType::Elastic;
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    float m_deceleration_rate = 0.135f;
    float m_scroll_sensitivity = 1;

    Vec2 m_velocity;
    bool m_dragging = false;
    Vec2 m_pointer_start;      // viewport local
    Vec2 m_content_start;      // viewport units
    Vec2 m_previous_position;  // for the drag velocity
    bool m_has_previous = false;
    Vec2 m_spring_velocity;  // of the elastic return
    Vec2 m_last_notified_min, m_last_notified_size;
    bool m_has_baseline = false;
    UiEvent<Vec2> m_on_value_changed;
};

}  // namespace engine

#pragma once
// A value between min_value and max_value, shown by a fill rectangle (its
// anchors stretch to the value) and a handle (its anchors sit at the value),
// and set by pressing or dragging inside the handle's (or else the fill's)
// parent rectangle.
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/UiEvent.h"

namespace engine {

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() = default;
    Slider(const Slider& other);

    float value() const { return m_value; }
    void set_value(float value) { set(value, true); }
    void set_value_without_notify(float value) { set(value, false); }
    float normalized_value() const;
    void set_normalized_value(float value);
    float min_value() const { return m_min; }
    void set_min_value(float value);
    float max_value() const { return m_max; }
    void set_max_value(float value);
    bool whole_numbers() const { return m_whole_numbers; }
    void set_whole_numbers(bool on);
    Direction direction() const { return m_direction; }
    void set_direction(Direction direction);

    GameObject* fill_rect() const { return m_fill_rect.get(); }
    void set_fill_rect(GameObject* fill);
    GameObject* handle_rect() const { return m_handle_rect.get(); }
    void set_handle_rect(GameObject* handle);

    UiEvent<float>& on_value_changed() { return m_on_value_changed; }

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

    static FieldTable ui_fields();

protected:
    void OnEnable() override;

private:
    void set(float value, bool notify);
    float clamp_value(float value) const;
    void update_visuals();
    void set_from_pointer(Vec2 screen_point);

    float m_min = 0;
    float m_max = 1;
    float m_value = 0;
    bool m_whole_numbers = false;
    Direction m_direction = Direction::LeftToRight;
    Ref<GameObject> m_fill_rect;
    Ref<GameObject> m_handle_rect;
    UiEvent<float> m_on_value_changed;
};

}  // namespace engine

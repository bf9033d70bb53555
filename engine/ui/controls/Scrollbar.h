#pragma once
// A scroll bar: a handle that covers `size` of its track and sits at `value`
// (0 at the start end of the direction, 1 at the other). Dragging the handle
// moves it with the pointer; a press on the track beside the handle moves one
// handle length toward the press. number_of_steps above 1 snaps the value to
// as many even steps.
//
// With a scroll view set, the bar follows that view along its axis (the
// handle's length is the visible share of the content) and moving the bar
// scrolls the view.
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/UiEvent.h"

namespace engine {

class Scrollbar : public Selectable,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Scrollbar() = default;
    Scrollbar(const Scrollbar& other);

    float value() const { return m_value; }
    void set_value(float value) { set(value, true); }
    void set_value_without_notify(float value) { set(value, false); }
    float size() const { return m_size; }
    void set_size(float size);
    int number_of_steps() const { return m_steps; }
    void set_number_of_steps(int steps);
    Direction direction() const { return m_direction; }
    void set_direction(Direction direction);
    bool horizontal() const { return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft; }

    GameObject* handle_rect() const { return m_handle_rect.get(); }
    void set_handle_rect(GameObject* handle);
    ScrollRect* scroll_rect() const { return m_scroll_rect.get(); }
    void set_scroll_rect(ScrollRect* scroll);

    UiEvent<float>& on_value_changed() { return m_on_value_changed; }

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

    static FieldTable ui_fields();

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void set(float value, bool notify);
    void update_visuals();
    // The pointer along the track, 0 to 1 over the room the handle can move in.
    std::optional<float> track_value(Vec2 screen_point, float grab_offset) const;
    void follow_scroll_rect();

    float m_value = 0;
    float m_size = 0.2f;
    int m_steps = 0;
    Direction m_direction = Direction::LeftToRight;
    Ref<GameObject> m_handle_rect;
    Ref<ScrollRect> m_scroll_rect;
    float m_grab_offset = 0;  // from the handle's centre to the pointer, track units
    bool m_dragging_handle = false;
    UiEvent<float> m_on_value_changed;
};

}  // namespace engine

#pragma once
// What the UI event system hands to handlers: ray-cast hits and the state of
// one pointer. Screen positions are pixels of the application's screen,
// origin bottom-left (the same space as Input).
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace engine {

class Graphic;
class GraphicRaycaster;
class EventSystem;

struct RaycastResult {
    Ref<GameObject> game_object;
    Graphic* graphic = nullptr;
    GraphicRaycaster* module = nullptr;
    int sorting_order = 0;  // of the canvas that draws the graphic
    int canvas_index = 0;   // draw position of that canvas among the drawn ones; larger is on top
    int depth = 0;          // draw position inside that canvas; larger is on top
    Vec2 screen_position;
    bool is_valid() const { return static_cast<bool>(game_object); }
};

enum class PointerButton { Left, Right, Middle };

class PointerEventData {
public:
    explicit PointerEventData(EventSystem* event_system = nullptr) : m_event_system(event_system) {}

    EventSystem* event_system() const { return m_event_system; }

    int pointer_id = 0;
    PointerButton button = PointerButton::Left;
    Vec2 position;
    Vec2 delta;  // movement since the previous event of this pointer
    Vec2 press_position;
    Vec2 scroll_delta;
    int click_count = 0;
    double click_time = -1;  // unscaled time of the last press
    bool dragging = false;
    bool eligible_for_click = false;
    bool use_drag_threshold = true;

    Ref<GameObject> pointer_enter;      // innermost object the pointer is over
    Ref<GameObject> pointer_press;      // the object that took the press (down or click handler)
    Ref<GameObject> raw_pointer_press;  // the object hit at the press
    Ref<GameObject> pointer_drag;       // the object that takes drag events
    Ref<GameObject> last_press;         // the previous press, for click counting
    RaycastResult pointer_current_raycast;
    RaycastResult pointer_press_raycast;
    std::vector<Ref<GameObject>> hovered;

    // A handler may mark the event as dealt with; the system clears it before each delivery.
    bool used() const { return m_used; }
    void use() { m_used = true; }
    void reset_used() { m_used = false; }

    bool is_pointer_moving() const { return delta.x != 0 || delta.y != 0; }

private:
    EventSystem* m_event_system;
    bool m_used = false;
};

}  // namespace engine

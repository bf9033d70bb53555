#pragma once
// Turns pointer events into UI events, per pointer:
//   down  the hit's nearest down handler takes the press (else its nearest
//         click handler); the nearest drag handler is remembered; the
//         selection moves to the nearest select handler (or none);
//   move  enter/exit to the objects the pointer comes over and leaves; past
//         the drag threshold the press stops being a click, the drag handler
//         gets begin-drag (and the press, if another object, gets up), then
//         drag on every move;
//   up    up to the press; a click when the pointer is released over the
//         same click handler that took the press and no drag threshold was
//         passed; end-drag; then the pointer leaves everything it was over
//         (a lifted finger hovers nothing).
// Hits come from the enabled ray casters of drawn canvases, topmost first.
#include <map>

#include "engine/ui/events/EventData.h"

namespace engine {

class EventSystem;
struct PointerEvent;
class Runtime;

class PointerInputModule {
public:
    explicit PointerInputModule(EventSystem& event_system) : m_event_system(event_system) {}

    void process(Runtime& runtime);
    void process_scroll(Vec2 position, Vec2 delta);
    // Lets go of every press and leaves everything hovered (the system was turned off).
    void reset();

    const PointerEventData* pointer(int pointer_id) const;
    // Any pointer seen, the first for -1.
    const PointerEventData* any_pointer() const;

private:
    struct Pointer {
        explicit Pointer(EventSystem* system) : data(system) {}
        PointerEventData data;
        bool pressed = false;
    };

    void handle(const PointerEvent& event, double now);
    void press(Pointer& pointer, GameObject* over, double now);
    void drag(Pointer& pointer);
    void release(Pointer& pointer, GameObject* over);
    void update_hover(PointerEventData& data, GameObject* over);
    RaycastResult raycast(Vec2 position) const;

    EventSystem& m_event_system;
    std::map<int, Pointer> m_pointers;
};

}  // namespace engine

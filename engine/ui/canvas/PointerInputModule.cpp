/*
 * Turns queued input into handler calls on the objects under each pointer: enter and exit, down
 * and up, click, drag and scroll. process() feeds pointer events to handle(), which refreshes the
 * pointer's position and raycast and then runs update_hover, press, drag and release in an order
 * set by the phase. The state of a press lives in the pointer's PointerEventData, which handlers
 * receive and may change. Handlers may also destroy objects, so targets are held as Ref and read
 * again after a call.
 */
#include "engine/ui/canvas/PointerInputModule.h"

#include <algorithm>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/UiEventSystem.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine {
namespace {

// Measured from press to press; a gap of exactly this length starts a new count.
constexpr double kDoubleClickSeconds = 0.3;

// Delivers to target with the event's used flag cleared first.
template <typename Handler, typename Method>
void send(GameObject* target, PointerEventData& data, Method method) {
    ui_events::execute<Handler>(target, [&](Handler& h) {
        data.reset_used();
        (h.*method)(data);
    });
}

// The nearest object that is in both parent chains, an object counting as its own ancestor; null
// when either is null or they share no root.
GameObject* common_ancestor(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->parent())
        for (GameObject* y = b; y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}

}  // namespace

RaycastResult PointerInputModule::raycast(Vec2 position) const {
    std::vector<RaycastResult> hits;
    GraphicRaycaster::raycast_all(position, hits);
    return hits.empty() ? RaycastResult{} : hits.front();
}

void PointerInputModule::process(Runtime& runtime) {
    // One time serves the whole batch, so two presses handled in the same call count as
    // simultaneous.
    const double now = runtime.clock().unscaled_time();
    // Copied: a handler may queue input, and a long frame must not see its own events twice.
    const std::vector<InputEvent> events = runtime.input().events();
    for (const InputEvent& e : events) {
        if (e.type == InputEvent::Type::Pointer) handle(e.pointer, now);
        if (e.type == InputEvent::Type::Scroll) process_scroll(e.pointer.position, e.scroll);
    }
}

void PointerInputModule::handle(const PointerEvent& event, double now) {
    auto it = m_pointers.find(event.pointer_id);
    const bool seen = it != m_pointers.end();
    // The entry stays after the up, because last_press, click_time and click_count are needed to
    // count the next press.
    if (!seen) it = m_pointers.emplace(event.pointer_id, Pointer(&m_event_system)).first;
    Pointer& p = it->second;
    PointerEventData& d = p.data;
    d.pointer_id = event.pointer_id;
    // A pointer seen for the first time has no earlier position, so its delta is zero rather than
    // a jump from the origin.
    d.delta = seen ? event.position - d.position : Vec2{};
    d.position = event.position;
    d.scroll_delta = {};
    d.pointer_current_raycast = raycast(d.position);
    GameObject* over = d.pointer_current_raycast.game_object.get();

    switch (event.phase) {
        case PointerPhase::Down:
            if (p.pressed) release(p, over);  // a down without its up
            // Hover comes first, so an object gets its enter before its down.
            update_hover(d, over);
            press(p, over, now);
            break;
        case PointerPhase::Move:
            update_hover(d, over);
            if (p.pressed) drag(p);
            break;
        case PointerPhase::Up:
            if (p.pressed) {
                // The up may arrive at a new position: the drag catches up first, which can also
                // begin a drag and so cancel the click.
                if (d.is_pointer_moving()) drag(p);
                release(p, over);
            }
            // Hover ends with the up; a later move of this pointer enters the objects again.
            update_hover(d, nullptr);
            break;
    }
}

void PointerInputModule::press(Pointer& p, GameObject* over, double now) {
    PointerEventData& d = p.data;
    d.eligible_for_click = true;
    d.delta = {};
    d.dragging = false;
    d.use_drag_threshold = true;
    d.press_position = d.position;
    d.pointer_press_raycast = d.pointer_current_raycast;

    m_event_system.set_selected_game_object(ui_events::find_handler<ISelectHandler>(over));

    GameObject* pressed = ui_events::find_handler<IPointerDownHandler>(over);
    // An object without a down handler can still be pressed through its click handler; release
    // needs it in pointer_press to send the click.
    if (pressed)
        send<IPointerDownHandler>(pressed, d, &IPointerDownHandler::OnPointerDown);
    else
        pressed = ui_events::find_handler<IPointerClickHandler>(over);

    // Presses on one object at 1.0, 1.2 and 1.4 seconds count 1, 2, 3, since click_time moves with
    // each press; one at 2.0 starts again at 1. A press on nothing counts 1.
    if (pressed && pressed == d.last_press.get() && now - d.click_time < kDoubleClickSeconds)
        ++d.click_count;
    else
        d.click_count = 1;
    d.click_time = now;

    d.pointer_press = Ref<GameObject>(pressed);
    d.raw_pointer_press = Ref<GameObject>(over);
    d.last_press = Ref<GameObject>(pressed);
    d.pointer_drag = Ref<GameObject>(ui_events::find_handler<IDragHandler>(over));
    // Sent before any movement, so the handler can clear use_drag_threshold, which press() has
    // just set, and let the drag begin without the distance.
    if (GameObject* target = d.pointer_drag.get())
        send<IInitializePotentialDragHandler>(target, d, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    p.pressed = true;
}

void PointerInputModule::drag(Pointer& p) {
    PointerEventData& d = p.data;
    const float threshold = static_cast<float>(m_event_system.pixel_drag_threshold());
    // Reaching the threshold is enough: with 10 pixels, a move from (0, 0) to (6, 8) counts.
    const bool beyond = !d.use_drag_threshold || (d.position - d.press_position).length() >= threshold;
    if (!d.dragging && beyond && (d.eligible_for_click || d.pointer_drag)) {
        // Moving this far gives up the click even when nothing takes the drag.
        d.eligible_for_click = false;
        if (GameObject* target = d.pointer_drag.get()) {
            send<IBeginDragHandler>(target, d, &IBeginDragHandler::OnBeginDrag);
            // Set after the call, so OnBeginDrag still sees dragging as false. The same event can
            // go on to send the first OnDrag below.
            d.dragging = true;
            // The press moves to the drag: an object pressed that does not drag is let go.
            if (GameObject* pressed = d.pointer_press.get(); pressed && pressed != target) {
                send<IPointerUpHandler>(pressed, d, &IPointerUpHandler::OnPointerUp);
                d.pointer_press.reset();
                d.raw_pointer_press.reset();
            }
        }
    }
    if (d.dragging && d.is_pointer_moving())
        if (GameObject* target = d.pointer_drag.get()) send<IDragHandler>(target, d, &IDragHandler::OnDrag);
}

void PointerInputModule::release(Pointer& p, GameObject* over) {
    PointerEventData& d = p.data;
    GameObject* pressed = d.pointer_press.get();
    if (pressed) send<IPointerUpHandler>(pressed, d, &IPointerUpHandler::OnPointerUp);
    GameObject* click_target = ui_events::find_handler<IPointerClickHandler>(over);
    pressed = d.pointer_press.get();  // the up handler may have destroyed it
    // A click needs the up over the same click target as the press, and no drag distance passed in
    // between.
    if (pressed && pressed == click_target && d.eligible_for_click)
        send<IPointerClickHandler>(pressed, d, &IPointerClickHandler::OnPointerClick);
    if (d.dragging)
        if (GameObject* target = d.pointer_drag.get()) send<IEndDragHandler>(target, d, &IEndDragHandler::OnEndDrag);
    // Cleared only after the handlers above have run, so they still see the state of the press and
    // the drag.
    d.eligible_for_click = false;
    d.dragging = false;
    d.pointer_press.reset();
    d.raw_pointer_press.reset();
    d.pointer_drag.reset();
    p.pressed = false;
}

void PointerInputModule::update_hover(PointerEventData& d, GameObject* over) {
    std::erase_if(d.hovered, [](const Ref<GameObject>& r) { return !r; });
    GameObject* old = d.pointer_enter.get();
    // Moves within the same object send nothing.
    if (old == over) return;
    GameObject* common = common_ancestor(old, over);
    // Handlers may reparent or destroy; walk over a list taken first.
    std::vector<Ref<GameObject>> leaving, entering;
    // Only the objects below the common ancestor change: going from one child of a panel to
    // another exits the first and enters the second, while the panel hears nothing. Both lists run
    // from the deepest object outward.
    for (GameObject* t = old; t && t != common; t = t->parent()) leaving.emplace_back(t);
    for (GameObject* t = over; t && t != common; t = t->parent()) entering.emplace_back(t);
    for (auto& ref : leaving) {
        if (GameObject* t = ref.get()) send<IPointerExitHandler>(t, d, &IPointerExitHandler::OnPointerExit);
        std::erase(d.hovered, ref);
    }
    // Changed between the two loops: exit handlers still find the old object in pointer_enter, and
    // enter handlers find the new one.
    d.pointer_enter = Ref<GameObject>(over);
    for (auto& ref : entering) {
        if (GameObject* t = ref.get()) {
            send<IPointerEnterHandler>(t, d, &IPointerEnterHandler::OnPointerEnter);
            d.hovered.push_back(ref);
        }
    }
}

void PointerInputModule::process_scroll(Vec2 position, Vec2 delta) {
    auto it = m_pointers.find(0);
    // Scrolling shares the state of pointer 0 and creates it when that pointer has not been seen
    // yet.
    if (it == m_pointers.end()) it = m_pointers.emplace(0, Pointer(&m_event_system)).first;
    PointerEventData& d = it->second.data;
    d.position = position;
    d.scroll_delta = delta;
    d.pointer_current_raycast = raycast(position);
    if (GameObject* target = ui_events::find_handler<IScrollHandler>(d.pointer_current_raycast.game_object.get()))
        send<IScrollHandler>(target, d, &IScrollHandler::OnScroll);
    // The data is kept for later events, which must not carry this scroll.
    d.scroll_delta = {};
}

void PointerInputModule::reset() {
    for (auto& [id, p] : m_pointers) {
        // Releasing over nothing sends the up and the end of a drag but no click; hover is left
        // afterwards, as for a normal up.
        if (p.pressed) release(p, nullptr);
        update_hover(p.data, nullptr);
    }
}

const PointerEventData* PointerInputModule::pointer(int pointer_id) const {
    auto it = m_pointers.find(pointer_id);
    return it == m_pointers.end() ? nullptr : &it->second.data;
}

const PointerEventData* PointerInputModule::any_pointer() const {
    // Whichever pointer the container holds first, or null before the first pointer or scroll
    // event.
    return m_pointers.empty() ? nullptr : &m_pointers.begin()->second.data;
}

}  // namespace engine

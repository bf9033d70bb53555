#pragma once
// Handler interfaces of the UI event system and the delivery helpers.
//
// A component receives an event by implementing its interface. The handler
// methods keep the names widget code overrides (OnPointerClick, OnBeginDrag),
// like the component life-cycle hooks. An event for an object goes to every
// active, enabled component of that object that implements the interface;
// "up the hierarchy" delivery picks the nearest object from the hit upwards
// that has such a component.
#include <exception>
#include <string>
#include <vector>

#include "engine/platform/LogSink.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/events/EventData.h"

namespace engine {

struct IEventSystemHandler {
    virtual ~IEventSystemHandler() = default;
};

struct IPointerEnterHandler : virtual IEventSystemHandler {
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
struct IPointerExitHandler : virtual IEventSystemHandler {
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
struct IPointerDownHandler : virtual IEventSystemHandler {
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
struct IPointerUpHandler : virtual IEventSystemHandler {
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
struct IPointerClickHandler : virtual IEventSystemHandler {
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
struct IInitializePotentialDragHandler : virtual IEventSystemHandler {
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
struct IBeginDragHandler : virtual IEventSystemHandler {
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
struct IDragHandler : virtual IEventSystemHandler {
    virtual void OnDrag(PointerEventData& data) = 0;
};
struct IEndDragHandler : virtual IEventSystemHandler {
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
struct IScrollHandler : virtual IEventSystemHandler {
    virtual void OnScroll(PointerEventData& data) = 0;
};
// Selection (the event system's current selected object).
struct ISelectHandler : virtual IEventSystemHandler {
    virtual void OnSelect() = 0;
};
struct IDeselectHandler : virtual IEventSystemHandler {
    virtual void OnDeselect() = 0;
};

namespace ui_events {

template <typename Handler>
bool has_handler(const GameObject& object) {
    if (!object.active_in_hierarchy()) return false;
    for (const auto& c : object.components())
        if (c->is_active_and_enabled() && !c->destroy_requested() && dynamic_cast<Handler*>(c.get())) return true;
    return false;
}

// The nearest object from start upwards that handles the event; null when none.
template <typename Handler>
GameObject* find_handler(GameObject* start) {
    for (GameObject* o = start; o; o = o->parent())
        if (has_handler<Handler>(*o)) return o;
    return nullptr;
}

// Calls fn on every handler of target; false when it has none. A handler that
// throws is logged; the others still run.
template <typename Handler, typename Fn>
bool execute(GameObject* target, Fn&& fn) {
    if (!target || !target->active_in_hierarchy()) return false;
    std::vector<Ref<Component>> handlers;
    for (const auto& c : target->components())
        if (c->is_active_and_enabled() && !c->destroy_requested() && dynamic_cast<Handler*>(c.get()))
            handlers.emplace_back(c.get());
    for (auto& ref : handlers) {
        Component* c = ref.get();
        if (!c || !c->is_active_and_enabled()) continue;  // an earlier handler turned it off
        try {
            fn(*dynamic_cast<Handler*>(c));
        } catch (const std::exception& e) {
            LogSink::write(LogKind::Exception, c->type_name() + " UI event: " + e.what());
        } catch (...) {
            LogSink::write(LogKind::Exception, c->type_name() + " UI event: unknown exception");
        }
    }
    return !handlers.empty();
}

// Delivers to the nearest handler from start upwards; the object that took it, or null.
template <typename Handler, typename Fn>
GameObject* execute_hierarchy(GameObject* start, Fn&& fn) {
    GameObject* target = find_handler<Handler>(start);
    if (target) execute<Handler>(target, std::forward<Fn>(fn));
    return target;
}

}  // namespace ui_events
}  // namespace engine

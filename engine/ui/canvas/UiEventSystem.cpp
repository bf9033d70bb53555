/*
 * Keeps the list of enabled event systems, whose front is the current one, and connects each
 * system to the frame and to its input module. Every enabled system has its own hook, but only the
 * current one's does any work, so the next in line takes over when the first is disabled. Hit
 * queries go straight to the graphic ray casters.
 */
#include "engine/ui/canvas/UiEventSystem.h"

#include <algorithm>

#include "engine/platform/LogSink.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/PointerInputModule.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine {
namespace {
// Enabled event systems, in the order they were enabled.
std::vector<EventSystem*> s_enabled;
}  // namespace

EventSystem::EventSystem() : m_module(std::make_unique<PointerInputModule>(*this)) {}

// The copy gets its own module bound to itself and takes over only the drag threshold; selection
// and hook start empty.
EventSystem::EventSystem(const EventSystem& other)
    : Component(other),
      m_module(std::make_unique<PointerInputModule>(*this)),
      m_drag_threshold(other.m_drag_threshold) {}

EventSystem::~EventSystem() { std::erase(s_enabled, this); }

EventSystem* EventSystem::current() { return s_enabled.empty() ? nullptr : s_enabled.front(); }

void EventSystem::OnEnable() {
    if (std::find(s_enabled.begin(), s_enabled.end(), this) == s_enabled.end()) s_enabled.push_back(this);
    if (Runtime* runtime = Runtime::current(); runtime && m_hook == 0) {
        // The hook holds a weak handle, so a call after the system is gone finds null and does
        // nothing.
        Ref<EventSystem> self(this);
        m_hook = runtime->add_hook(Runtime::Phase::EarlyUpdate, [self] {
            if (EventSystem* system = self.get(); system && system == current()) system->process_input();
        });
    }
}

void EventSystem::OnDisable() {
    // Leaves the list before the module resets, so current() no longer returns this system while
    // presses are let go.
    std::erase(s_enabled, this);
    if (Runtime* runtime = Runtime::current(); runtime && m_hook != 0) runtime->remove_hook(m_hook);
    m_hook = 0;
    m_module->reset();
}

void EventSystem::set_selected_game_object(GameObject* object) {
    if (m_selecting) {
        LogSink::write(LogKind::Warning, "EventSystem: selection changed while a selection change is running; ignored");
        return;
    }
    if (m_selected.get() == object) return;
    // Set before the handlers run, so a handler that changes the selection again is refused with
    // the warning above. The new object is stored first too, so OnDeselect already sees it as
    // selected.
    m_selecting = true;
    Ref<EventSystem> self(this);
    GameObject* old = m_selected.get();
    m_selected = Ref<GameObject>(object);
    ui_events::execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // A handler may destroy this system, so no member is touched after a callback unless the
    // handle still holds.
    if (!self) return;
    ui_events::execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
    if (self) m_selecting = false;
}

bool EventSystem::is_pointer_over_game_object(int pointer_id) const {
    // Any negative id, not only -1, asks for any pointer.
    const PointerEventData* data = pointer_id < 0 ? m_module->any_pointer() : m_module->pointer(pointer_id);
    return data && is_screen_point_over_ui(data->position);
}

bool EventSystem::is_screen_point_over_ui(Vec2 screen_point) {
    std::vector<RaycastResult> hits;
    GraphicRaycaster::raycast_all(screen_point, hits);
    return !hits.empty();
}

void EventSystem::raycast_all(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    GraphicRaycaster::raycast_all(data.position, results);
}

void EventSystem::process_input() {
    if (Runtime* runtime = Runtime::current()) m_module->process(*runtime);
}

void EventSystem::send_scroll(Vec2 screen_point, Vec2 delta) { m_module->process_scroll(screen_point, delta); }

const PointerEventData* EventSystem::pointer_data(int pointer_id) const { return m_module->pointer(pointer_id); }

}  // namespace engine

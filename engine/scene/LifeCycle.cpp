/*
 * Turns changes in a component's state into its life-cycle hooks, with flags on the component
 * deciding whether a hook is still due. Activation goes through added(), which wakes the component
 * and enrols it in the runtime's lists before enabling it; tear_down() disables it, ends it and
 * takes it off those lists. Flags for Awake, OnEnable and OnDisable change before the hook runs,
 * so a hook that re-enters here does not trigger itself again.
 */
#include "engine/scene/LifeCycle.h"

#include "engine/platform/LogSink.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Runtime.h"

namespace engine {

void log_hook_exception(Component& c, const char* hook, const char* what) {
    LogSink::write(LogKind::Exception, c.type_name() + "." + hook + ": " + what);
}

void LifeCycle::awake(Component& c, Runtime& rt) {
    if (c.m_awoken) return;
    c.m_awoken = true;
    // The slot is remembered so that tear_down() can clear it without a search.
    c.m_live_index = static_cast<int>(rt.m_live.size());
    rt.m_live.push_back(&c);
    c.m_update_index = static_cast<int>(rt.m_updates.size());
    rt.m_updates.push_back(&c);
    c.m_late_index = static_cast<int>(rt.m_late_updates.size());
    rt.m_late_updates.push_back(&c);
    c.m_in_start_queue = true;
    rt.m_start_queue.push_back(&c);
    LifeCycle::guarded(c, "Awake", [&] { c.Awake(); });
}

void LifeCycle::added(Component& c) {
    Runtime* rt = Runtime::current();
    GameObject* go = c.game_object();
    if (!rt || !go || !go->active_in_hierarchy() || c.m_destroyed) return;
    awake(c, *rt);
    // Everything is tested again because Awake may have disabled, destroyed or deactivated the
    // component, or already enabled it.
    if (c.m_enabled && !c.m_enable_called && !c.m_destroyed && go->active_in_hierarchy()) {
        c.m_enable_called = true;
        LifeCycle::guarded(c, "OnEnable", [&] { c.OnEnable(); });
    }
}

void LifeCycle::activated(GameObject& object) {
    // Index loop: a hook may add components to this object.
    for (std::size_t i = 0; i < object.m_components.size(); ++i) {
        Component* c = object.m_components[i].get();
        if (c->m_destroyed) continue;
        if (!object.active_in_hierarchy()) return;  // a hook deactivated it again
        added(*c);
    }
}

void LifeCycle::deactivated(GameObject& object) {
    for (std::size_t i = 0; i < object.m_components.size(); ++i) disable(*object.m_components[i]);
    // Runs after the OnDisable hooks, so routines that those start are stopped as well.
    if (Runtime* rt = Runtime::current()) rt->routines().stop_for_object(object);
}

void LifeCycle::enable(Component& c) {
    GameObject* go = c.game_object();
    if (!go || !go->active_in_hierarchy() || c.m_destroyed) return;
    // First enable on an active object: added() wakes it, then calls OnEnable only if m_enabled is
    // already set.
    if (!c.m_awoken) {
        added(c);
        return;
    }
    if (c.m_enable_called) return;
    c.m_enable_called = true;
    LifeCycle::guarded(c, "OnEnable", [&] { c.OnEnable(); });
}

void LifeCycle::disable(Component& c) {
    if (!c.m_enable_called) return;
    c.m_enable_called = false;
    LifeCycle::guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

void LifeCycle::tear_down(Component& c) {
    Runtime* rt = Runtime::current();
    disable(c);
    if (c.m_awoken) LifeCycle::guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
    c.m_destroyed = true;
    if (rt) {
        rt->routines().stop_for_component(c);
        auto leave = [&](std::vector<Component*>& list, int index) {
            // The slot must still hold this component; an index of -1 means it was never enrolled.
            if (index >= 0 && index < static_cast<int>(list.size()) && list[index] == &c) {
                // Clearing instead of erasing keeps the indexes stored in other components right.
                list[index] = nullptr;
                rt->m_live_has_holes = true;
            }
        };
        leave(rt->m_live, c.m_live_index);
        leave(rt->m_updates, c.m_update_index);
        leave(rt->m_late_updates, c.m_late_index);
        if (c.m_in_start_queue) std::erase(rt->m_start_queue, &c);
    }
    c.m_live_index = -1;
    c.m_update_index = -1;
    c.m_late_index = -1;
    c.m_in_start_queue = false;
}

}  // namespace engine

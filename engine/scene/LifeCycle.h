#pragma once
// The one dispatch point of component life-cycle calls (internal to the engine).
#include <exception>
namespace engine {

class Component;
class GameObject;
class Runtime;

class LifeCycle {
public:
    // The object just became active in the hierarchy: Awake / OnEnable for its own components.
    static void activated(GameObject& object);
    // The object just stopped being active in the hierarchy: OnDisable for its own components.
    static void deactivated(GameObject& object);
    // A component became enabled / disabled while its object is active.
    static void enable(Component& component);
    static void disable(Component& component);
    // Awake + OnEnable for a component added to an active object.
    static void added(Component& component);
    // OnDisable / OnDestroy, removal from the runtime's lists, routines stopped.
    static void tear_down(Component& component);

    // Runs one hook of a component; an exception is logged with the hook's
    // name and the engine carries on with the next component.
    template <typename Fn>
    static void guarded(Component& component, const char* hook, Fn&& fn);

private:
    static void awake(Component& component, Runtime& runtime);
};

void log_hook_exception(Component& component, const char* hook, const char* what);

template <typename Fn>
void LifeCycle::guarded(Component& component, const char* hook, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        log_hook_exception(component, hook, e.what());
    } catch (...) {
        log_hook_exception(component, hook, "unknown exception");
    }
}

}  // namespace engine

#pragma once
// The one dispatch point of component life-cycle calls (internal to the engine).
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

private:
    static void awake(Component& component, Runtime& runtime);
};

}  // namespace engine

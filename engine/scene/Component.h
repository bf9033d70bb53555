#pragma once
// Components and their life cycle. The runtime calls, in this order:
//   Awake      once, when the object is first active in the hierarchy (a
//              component added under an inactive parent waits for that);
//   OnEnable   each time it becomes enabled and active;
//   Start      once, before its first Update;
//   Update / LateUpdate   each frame while enabled and active;
//   OnDisable  each time it stops being enabled and active;
//   OnDestroy  once, when destroyed, if it was awoken.
// OnApplicationPause, OnApplicationFocus and OnApplicationQuit go to every
// awoken component of an active object.
#include <string>
#include <typeinfo>

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Runtime;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);  // copies settings, not identity or life-cycle state
    ~Component() override;

    GameObject* game_object() const { return m_game_object; }
    Transform& transform() const;

    bool enabled() const { return m_enabled; }
    void set_enabled(bool enabled);
    bool is_active_and_enabled() const;
    bool has_awoken() const { return m_awoken; }
    bool has_started() const { return m_started; }
    // Torn down (OnDestroy ran); it leaves its object right after.
    bool destroyed() const { return m_destroyed; }

    RoutineId start_routine(Routine routine);
    void stop_routine(RoutineId id);
    void stop_all_routines();

    // The simple class name (no namespace), for logs and registries.
    std::string type_name() const;

    // A copy of this component for cloning an object tree; null when the type
    // cannot be copied. Types made through the component registry can.
    virtual Component* clone_into(GameObject& target) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Runtime;
    friend class LifeCycle;
    friend class Template;

    // Each frame. A type that does not override one is taken off the
    // runtime's list for it after its first call, so frames pay only for the
    // components that update. Private, so that no override calls them: a
    // call of the base would tell the runtime the type does not override it.
    virtual void Update();
    virtual void LateUpdate();

    GameObject* m_game_object = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enable_called = false;  // OnEnable delivered without a matching OnDisable
    bool m_destroyed = false;
    bool m_in_start_queue = false;
    int m_live_index = -1;    // slot in the runtime's list of live components
    int m_update_index = -1;  // slots in its lists of those to update and late-update
    int m_late_index = -1;
};

// Simple class name of a type, without namespaces ("Timer" for Morvik::Timer).
std::string simple_type_name(const std::type_info& type);

}  // namespace engine

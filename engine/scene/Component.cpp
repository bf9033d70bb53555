/*
 * Holds the behaviour shared by components: enabling, routines, type names and cloning. Most of it
 * forwards to others: LifeCycle reacts to the enabled flag, the current runtime's scheduler runs
 * routines, and ComponentRegistry supplies copiers. Without a current runtime, the routine calls
 * and base hooks do nothing.
 */
#include "engine/scene/Component.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/platform/LogSink.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Runtime.h"

namespace engine {

std::string simple_type_name(const std::type_info& type) {
    int status = 0;
    // The demangler returns memory from malloc, so the pointer must release it with free. If
    // demangling fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    // Drop template arguments, then namespaces.
    if (std::size_t angle = name.find('<'); angle != std::string::npos) name.erase(angle);
    // Must follow the template cut. "engine::Pool<engine::Coin>" first becomes "engine::Pool" and
    // then "Pool"; in the other order the last "::" would be the one inside the brackets, leaving
    // "Coin>".
    if (std::size_t colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

// Takes only the Object part and the enabled flag from the source, not its game object.
Component::Component(const Component& other) : Object(other), m_enabled(other.m_enabled) {}

Component::~Component() = default;

// Reached only by a type that does not override the hook (no override can call these).
void Component::Update() {
    if (Runtime* rt = Runtime::current()) rt->m_base_hook = this;
}

void Component::LateUpdate() {
    if (Runtime* rt = Runtime::current()) rt->m_base_hook = this;
}

Transform& Component::transform() const { return m_game_object->transform(); }

void Component::set_enabled(bool enabled) {
    if (m_enabled == enabled) return;
    // Set before LifeCycle is called, so code run from there already sees the new state. The early
    // return above keeps a repeated value from triggering it twice.
    m_enabled = enabled;
    if (enabled)
        LifeCycle::enable(*this);
    else
        LifeCycle::disable(*this);
}

bool Component::is_active_and_enabled() const {
    return m_enabled && !m_destroyed && m_game_object && m_game_object->active_in_hierarchy();
}

RoutineId Component::start_routine(Routine routine) {
    Runtime* rt = Runtime::current();
    if (!rt || !routine) return {};
    // Checks the object's activity and not m_enabled, so a disabled component on an active object
    // can still start routines. A missing runtime or empty routine has already returned an empty
    // id without a log line.
    if (!m_game_object || !m_game_object->active_in_hierarchy() || m_destroyed) {
        LogSink::write(LogKind::Error, "Routine not started: " + type_name() + " on " +
                                           (m_game_object ? m_game_object->name() : std::string("no object")) +
                                           " is inactive");
        return {};
    }
    return rt->routines().start(*this, routine.release());
}

void Component::stop_routine(RoutineId id) {
    if (Runtime* rt = Runtime::current()) rt->routines().stop(id);
}

void Component::stop_all_routines() {
    if (Runtime* rt = Runtime::current()) rt->routines().stop_for_component(*this);
}

// typeid on the dereferenced object gives the most derived type, not Component.
std::string Component::type_name() const { return simple_type_name(typeid(*this)); }

Component* Component::clone_into(GameObject& target) const {
    // Looks up the exact runtime type, so a derived class that is not registered is refused and
    // not cut down to a registered base.
    const ComponentRegistry::Entry* entry = ComponentRegistry::find(std::type_index(typeid(*this)));
    if (!entry || !entry->copy) {
        LogSink::write(LogKind::Error,
                       "Cannot copy component " + type_name() + ": its type is not registered as copyable");
        return nullptr;
    }
    return target.add_existing_component(entry->copy(*this));
}

}  // namespace engine

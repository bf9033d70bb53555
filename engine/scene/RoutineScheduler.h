#pragma once
// Runs the routines of all components, once per frame after the updates.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace engine {

class Component;
class GameObject;
class Runtime;

class RoutineScheduler {
public:
    explicit RoutineScheduler(Runtime& runtime) : m_runtime(runtime) {}
    ~RoutineScheduler();

    // Starts the routine for owner and runs it to its first wait.
    RoutineId start(Component& owner, Routine::Handle handle);
    void stop(RoutineId id);
    void stop_for_component(const Component& owner);
    void stop_for_object(const GameObject& object);
    bool running(RoutineId id) const;
    std::size_t count() const { return m_entries.size(); }

    // Resumes every routine whose wait is over.
    void tick();

    // The routine being resumed right now, for nested waits.
    static Component* current_owner();

private:
    struct Entry {
        std::uint64_t id;
        Component* owner;
        std::shared_ptr<detail::LivenessToken> owner_token;
        Routine::Handle handle;
        std::int64_t suspended_frame = 0;
        bool dead = false;
        bool running = false;
    };
    bool resume(Entry& entry);  // false when the routine is over
    bool wait_over(const Entry& entry) const;
    void kill(Entry& entry);
    void compact();

    Runtime& m_runtime;
    std::vector<std::unique_ptr<Entry>> m_entries;
    std::uint64_t m_next_id = 1;
    int m_ticking = 0;  // > 0 while ticking or resuming: entries are not erased then
};

}  // namespace engine

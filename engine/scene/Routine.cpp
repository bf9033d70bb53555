/*
 * Runs coroutines on behalf of components. start() runs a body at once up to its first wait, and
 * tick() later resumes those whose wait is over; both go through resume(), whose false result
 * tells them to kill() the entry. Entries are marked dead first and erased by compact() only when
 * m_ticking is zero, so that stopping or starting routines from inside a body does not disturb a
 * pass in progress.
 */
#include "engine/scene/Routine.h"

#include <algorithm>

#include "engine/platform/LogSink.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {
// Owner of the routine whose body is running on this thread, null outside of one; a nested await
// starts its inner routine under it.
thread_local Component* t_current_owner = nullptr;
}

detail::WaitAwaiter detail::make_timed_wait(WaitKind kind, double seconds) {
    Runtime& rt = Runtime::get();
    double base = kind == WaitKind::ScaledSeconds ? rt.clock().time() : rt.clock().realtime_since_startup();
    // The deadline is fixed here: 2 seconds asked for at time 10 gives 12.
    return WaitAwaiter{WaitState{kind, base + seconds, {}, 0}};
}

bool Routine::NestedAwaiter::await_suspend(Handle outer) {
    Component* owner = RoutineScheduler::current_owner();
    if (!owner) {
        LogSink::write(LogKind::Error, "A routine awaited another routine outside of a running routine");
        if (Handle h = inner.release()) h.destroy();  // leave the temporary empty (see the g++ 12 note)
        return false;
    }
    RoutineScheduler& scheduler = Runtime::get().routines();
    // The inner routine runs right away, inside the outer one's resume, and the scheduler now owns
    // its handle.
    RoutineId id = scheduler.start(*owner, inner.release());
    if (!scheduler.running(id)) return false;  // finished at once: carry on now
    outer.promise().wait = WaitState{WaitKind::Routine, 0, {}, id.value};
    return true;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : m_entries)
        if (e->handle) e->handle.destroy();
}

Component* RoutineScheduler::current_owner() { return t_current_owner; }

RoutineId RoutineScheduler::start(Component& owner, Routine::Handle handle) {
    if (!handle) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = m_next_id++;
    entry->owner = &owner;
    entry->owner_token = owner.liveness();
    entry->handle = handle;
    // The entry lives on the heap, so this pointer stays good when the body starts other routines
    // and the vector grows.
    Entry* raw = entry.get();
    m_entries.push_back(std::move(entry));
    // Copied out first, since compact() may free the entry.
    RoutineId id{raw->id};
    if (!resume(*raw)) kill(*raw);
    if (m_ticking == 0) compact();
    return id;
}

bool RoutineScheduler::resume(Entry& e) {
    // Saved and put back because resumes nest when a body starts another routine.
    Component* previous = t_current_owner;
    t_current_owner = e.owner;
    // Cleared so that a wait left from the last suspension is not taken for a new one; if it is
    // still None afterwards, the routine waits for the next frame.
    e.handle.promise().wait = WaitState{};
    e.running = true;
    ++m_ticking;
    e.handle.resume();
    --m_ticking;
    e.running = false;
    t_current_owner = previous;
    if (e.dead) {  // stopped from inside its own body
        e.handle.destroy();
        e.handle = {};
        return false;
    }
    if (auto error = e.handle.promise().error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& ex) {
            LogSink::write(LogKind::Exception, e.owner->type_name() + " routine: " + ex.what());
        } catch (...) {
            LogSink::write(LogKind::Exception, e.owner->type_name() + " routine: unknown exception");
        }
        return false;
    }
    if (e.handle.done()) return false;
    e.suspended_frame = m_runtime.clock().frame_count();
    if (e.handle.promise().wait.kind == WaitKind::None) e.handle.promise().wait.kind = WaitKind::NextFrame;
    return true;
}

void RoutineScheduler::kill(Entry& e) {
    if (e.dead) return;
    e.dead = true;
    // Destroying a coroutine that is not suspended is undefined behaviour, so only the mark is set
    // here.
    if (e.running) return;  // resume() destroys it once the body has suspended
    if (e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
}

void RoutineScheduler::compact() {
    std::erase_if(m_entries, [](const std::unique_ptr<Entry>& e) { return e->dead; });
}

void RoutineScheduler::stop(RoutineId id) {
    for (auto& e : m_entries)
        if (e->id == id.value && !e->dead) {
            kill(*e);
        }
    if (m_ticking == 0) compact();
}

void RoutineScheduler::stop_for_component(const Component& owner) {
    for (auto& e : m_entries)
        if (e->owner == &owner) kill(*e);
    if (m_ticking == 0) compact();
}

void RoutineScheduler::stop_for_object(const GameObject& object) {
    // The token is tested before owner is followed, as the component may be gone.
    for (auto& e : m_entries)
        if (!e->dead && e->owner_token->alive && e->owner->game_object() == &object) kill(*e);
    if (m_ticking == 0) compact();
}

bool RoutineScheduler::running(RoutineId id) const {
    for (const auto& e : m_entries)
        if (e->id == id.value && !e->dead) return true;
    return false;
}

bool RoutineScheduler::wait_over(const Entry& e) const {
    const WaitState& w = e.handle.promise().wait;
    // At least one frame passes whatever the wait: suspended in frame 7, even a zero-second wait
    // ends in frame 8 at the earliest.
    if (m_runtime.clock().frame_count() <= e.suspended_frame) return false;
    switch (w.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        case WaitKind::ScaledSeconds: return m_runtime.clock().time() >= w.until;
        case WaitKind::RealSeconds: return m_runtime.clock().realtime_since_startup() >= w.until;
        case WaitKind::Until: return !w.predicate || w.predicate();
        case WaitKind::While: return !w.predicate || !w.predicate();
        // Finished and stopped routines both count as not running, so stopping the inner one also
        // releases the outer.
        case WaitKind::Routine: return !running(RoutineId{w.routine_id});
    }
    return true;
}

void RoutineScheduler::tick() {
    // Keeps compact() from erasing during the loop, so the indexes below n stay valid while new
    // entries are appended.
    ++m_ticking;
    // Routines started during this pass wait for the next frame.
    std::size_t n = m_entries.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = *m_entries[i];
        if (e.dead) continue;
        if (!e.owner_token->alive || !e.owner->game_object() || !e.owner->game_object()->active_in_hierarchy()) {
            // An inactive owner ends its routine for good; it is not paused until reactivation.
            kill(e);
            continue;
        }
        bool over = false;
        // Until and While predicates run in here and may throw; that ends only this routine.
        try {
            over = wait_over(e);
        } catch (const std::exception& ex) {
            LogSink::write(LogKind::Exception, e.owner->type_name() + " routine wait: " + ex.what());
            kill(e);
            continue;
        }
        if (!over) continue;
        if (!resume(*m_entries[i])) kill(*m_entries[i]);
    }
    --m_ticking;
    if (m_ticking == 0) compact();
}

}  // namespace engine

/*
 * Builds and tears down the engine and runs its frames, with s_current marking the one live
 * instance. In step_frame, components leave m_start_queue through run_starts and are then reached
 * through m_updates and m_late_updates, with the routines resumed between the two passes. Null
 * slots left in those lists and queued destroys are settled by flush_destroy_queue near the end of
 * the frame. The send functions deliver application events over a snapshot of the live components.
 */
#include "engine/scene/Runtime.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/platform/LogSink.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/RoutineScheduler.h"

namespace engine {

Runtime::Runtime(RuntimeOptions options) {
    if (s_current) {
        std::fprintf(stderr, "engine: a second runtime was created while one is alive\n");
        std::abort();
    }
    s_current = this;
    m_clock = options.clock ? std::move(options.clock) : std::make_unique<SystemClock>();
    if (!options.data_dir.empty()) m_application.set_persistent_data_path(options.data_dir);
    m_application.set_screen(options.screen_width, options.screen_height);
    m_routines = std::make_unique<RoutineScheduler>(*this);
}

Runtime::~Runtime() {
    m_shutting_down = true;
    // Objects first (their OnDestroy may still use services), then services, newest first.
    for (Scene* scene : {&m_scenes.active_scene(), &m_scenes.persistent_scene()})
        for (GameObject* root : scene->roots()) GameObject::destroy_immediate(root);
    m_routines.reset();
    // A service whose constructor asks for another is recorded after it: if A needs B, the order
    // is B, A, and going backwards destroys A while B is still there.
    for (auto it = m_service_order.rbegin(); it != m_service_order.rend(); ++it) m_services.erase(*it);
    m_renderer.reset();
    // Cleared after the steps above, so destructors there can use get(); members destroyed after
    // this body see no current runtime.
    s_current = nullptr;
}

void Runtime::no_runtime() {
    std::fprintf(stderr, "engine: no runtime is alive\n");
    std::abort();
}

int Runtime::add_hook(Phase phase, std::function<void()> hook) {
    int id = m_next_hook_id++;
    m_hooks.push_back({id, phase, std::move(hook)});
    return id;
}

void Runtime::remove_hook(int id) {
    for (auto& h : m_hooks)
        if (h.id == id) h.fn = nullptr;  // erased after the pass, so a hook may remove itself
}

void Runtime::call_hooks(Phase phase) {
    // The count is taken once: a hook added during the pass lies beyond n and first runs the next
    // time its phase comes.
    std::size_t n = m_hooks.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (m_hooks[i].phase != phase || !m_hooks[i].fn) continue;
        auto fn = m_hooks[i].fn;  // a hook may add hooks and grow the vector
        fn();
    }
    std::erase_if(m_hooks, [](const Hook& h) { return !h.fn; });
}

// Each round starts what the previous one woke, at most 8 rounds per frame: if c1 wakes c2 and so
// on, round 0 starts c1, round 7 starts c8, and c9 stays queued for the next frame.
void Runtime::run_starts() {
    // Start may wake further components; they start in the same pass.
    for (int round = 0; round < 8 && !m_start_queue.empty(); ++round) {
        std::vector<Component*> batch;
        batch.swap(m_start_queue);
        for (Component* c : batch) c->m_in_start_queue = false;
        for (Component* c : batch) {
            if (c->m_destroyed || c->m_started) continue;
            if (!c->is_active_and_enabled() || c->destroy_requested()) {
                c->m_in_start_queue = true;
                m_start_queue.push_back(c);
                continue;
            }
            c->m_started = true;
            LifeCycle::guarded(*c, "Start", [&] { c->Start(); });
        }
        // Components that are still inactive keep the queue non-empty; without this test they
        // would be requeued round after round until the limit.
        bool progress = false;
        for (Component* c : m_start_queue)
            if (!c->m_started && c->is_active_and_enabled()) progress = true;
        if (!progress) break;
    }
}

void Runtime::run_updates(bool late) {
    std::vector<Component*>& list = late ? m_late_updates : m_updates;
    // Components awoken during this pass start next frame and are not updated now.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        // Enabled and active in the hierarchy is what m_enable_called says, without a look at the object.
        if (!c || !c->m_started || !c->m_enable_called || c->m_destroyed || c->destroy_requested()) continue;
        m_base_hook = nullptr;
        if (late)
            LifeCycle::guarded(*c, "LateUpdate", [&] { c->LateUpdate(); });
        else
            LifeCycle::guarded(*c, "Update", [&] { c->Update(); });
        // Its type has no such hook (the call did nothing, so c is still there): off the list.
        if (m_base_hook == c) {
            // Nulled, not erased, so the loop position and the other components' stored indices
            // stay right: when [A, B, C] loses B, C keeps index 2 until the compaction in
            // flush_destroy_queue makes it 1.
            list[i] = nullptr;
            (late ? c->m_late_index : c->m_update_index) = -1;
            m_live_has_holes = true;
        }
    }
}

void Runtime::flush_destroy_queue() {
    // Destroying may queue more (OnDestroy destroying others): drain until empty.
    while (!m_destroy_queue.empty()) {
        std::vector<PendingDestroy> batch;
        batch.swap(m_destroy_queue);
        for (const PendingDestroy& pending : batch) {
            // The token outlives the object, so it is read first: the dynamic_cast below would
            // otherwise touch memory already freed.
            if (!pending.token->alive) continue;  // went with an ancestor already
            if (auto* go = dynamic_cast<GameObject*>(pending.object)) {
                GameObject::destroy_immediate(go);
            } else if (auto* c = dynamic_cast<Component*>(pending.object)) {
                if (GameObject* owner = c->game_object()) owner->remove_component_now(c);
            }
        }
    }
    if (m_live_has_holes) {
        // Closes the gaps without changing the order, then rewrites the indices. Must not run
        // inside run_updates, whose loop relies on fixed positions and length.
        auto compact = [](std::vector<Component*>& list, int Component::*index) {
            std::erase(list, nullptr);
            for (std::size_t i = 0; i < list.size(); ++i) list[i]->*index = static_cast<int>(i);
        };
        compact(m_live, &Component::m_live_index);
        compact(m_updates, &Component::m_update_index);
        compact(m_late_updates, &Component::m_late_index);
        m_live_has_holes = false;
    }
}

void Runtime::step_frame() {
    m_in_frame = true;
    if (auto* manual = manual_clock()) manual->step_if_idle();
    m_clock->begin_frame();
    call_hooks(Phase::Input);
    m_input.begin_frame();
    call_hooks(Phase::EarlyUpdate);
    run_starts();
    run_updates(false);
    m_routines->tick();
    run_updates(true);
    call_hooks(Phase::PostLateUpdate);
    if (m_renderer && m_draw) m_draw(*this, *m_renderer);
    call_hooks(Phase::EndOfFrame);
    flush_destroy_queue();
    // Looked at after the flush, so a load asked for in an OnDestroy still takes effect this
    // frame. The second flush carries out destroys queued while the old scene went and the new one
    // was built.
    if (m_scenes.has_pending_load()) {
        m_scenes.apply_pending_load();
        flush_destroy_queue();
    }
    m_in_frame = false;
}

void Runtime::run(std::int64_t max_frames, bool pace) {
    using namespace std::chrono;
    std::int64_t frames = 0;
    auto next = steady_clock::now();
    while (!m_application.quit_requested() && (max_frames <= 0 || frames < max_frames)) {
        step_frame();
        ++frames;
        if (pace && m_application.target_frame_rate() > 0) {
            // Counts from the previous deadline, not from now, so sleep errors do not add up. At
            // 50 frames a second the step is 20 ms: a frame that took 12 ms sleeps about 8.
            next += duration_cast<steady_clock::duration>(duration<double>(1.0 / m_application.target_frame_rate()));
            auto now = steady_clock::now();
            if (next > now)
                std::this_thread::sleep_until(next);
            else
                next = now;
        }
    }
}

template <typename Fn>
static void for_each_awake_component(Runtime& rt, Fn&& fn) {
    // Handlers may destroy or wake components and so change the live list. The snapshot is checked
    // again before each call; components woken meanwhile are not visited, while disabled ones on
    // active objects are.
    std::vector<Ref<Component>> snapshot;
    snapshot.reserve(rt.live_components().size());
    for (Component* c : rt.live_components())
        if (c) snapshot.emplace_back(c);
    for (auto& ref : snapshot)
        if (Component* c = ref.get(); c && c->game_object() && c->game_object()->active_in_hierarchy()) fn(*c);
}

void Runtime::send_application_pause(bool paused) {
    for_each_awake_component(*this, [&](Component& c) {
        LifeCycle::guarded(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
    });
}

void Runtime::send_application_focus(bool focused) {
    for_each_awake_component(*this, [&](Component& c) {
        LifeCycle::guarded(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(focused); });
    });
}

void Runtime::send_application_quit() {
    for_each_awake_component(
        *this, [&](Component& c) { LifeCycle::guarded(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
}

}  // namespace engine

#pragma once
// The runtime: one per process (tests make one per test). It owns the clock,
// input, scenes, application facts, renderer and per-runtime services, and
// runs the frame.
//
// One frame, top to bottom:
//   clock
//   Input hooks                         (the SDL event pump, a script: their
//                                        events count in this very frame)
//   input                               (the frame's input state begins)
//   EarlyUpdate hooks
//   Start for components not yet started, then Update
//   routines resume
//   LateUpdate
//   PostLateUpdate hooks                (tweens, animation)
//   render                              (when a renderer is set and draws frames;
//                                        the immediate text pass last)
//   EndOfFrame hooks
//   destroy queue, then a pending scene change
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/platform/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneOrder.h"

namespace engine {

class Component;
class GameObject;
class RoutineScheduler;
class Object;
class DrawList;  // engine/render sits above the scene: the runtime only holds them
class Renderer;

struct RuntimeOptions {
    std::unique_ptr<Clock> clock;    // default: the system clock
    std::filesystem::path data_dir;  // default: "data" in the working folder
    int screen_width = 720;
    int screen_height = 1280;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The live runtime, or null outside of one.
    static Runtime* current() { return s_current; }
    // The live runtime; aborts with a message when there is none. Inline:
    // components ask for it in every update.
    static Runtime& get() {
        if (!s_current) no_runtime();
        return *s_current;
    }

    Clock& clock() { return *m_clock; }
    ManualClock* manual_clock() { return dynamic_cast<ManualClock*>(m_clock.get()); }
    Input& input() { return m_input; }
    SceneManager& scenes() { return m_scenes; }
    Application& application() { return m_application; }

    // With the drawing step, in engine/RuntimeDrawing.cpp (above render/ and ui/).
    void set_renderer(std::unique_ptr<Renderer> renderer);
    Renderer* renderer() { return m_renderer.get(); }
    Color clear_color() const { return m_clear_color; }
    void set_clear_color(Color color) { m_clear_color = color; }

    // A per-runtime service, made on first use with T(Runtime&) and destroyed
    // with the runtime after the scenes.
    template <typename T>
    T& service() {
        auto it = m_services.find(std::type_index(typeid(T)));
        if (it != m_services.end()) return *static_cast<T*>(it->second.get());
        auto made = std::shared_ptr<T>(new T(*this));
        T& ref = *made;
        m_services.emplace(std::type_index(typeid(T)), made);
        m_service_order.push_back(std::type_index(typeid(T)));
        return ref;
    }
    // The service if it was made; never makes it.
    template <typename T>
    T* find_service() const {
        auto it = m_services.find(std::type_index(typeid(T)));
        return it != m_services.end() ? static_cast<T*>(it->second.get()) : nullptr;
    }

    enum class Phase { Input, EarlyUpdate, PostLateUpdate, EndOfFrame };
    int add_hook(Phase phase, std::function<void()> hook);
    void remove_hook(int id);

    void step_frame();
    // Steps frames until quit is requested or max_frames ran (0 = no limit).
    // pace: sleep to the target frame rate between frames.
    void run(std::int64_t max_frames, bool pace);
    bool in_frame() const { return m_in_frame; }

    // Application events, delivered to every awoken component of active objects.
    void send_application_pause(bool paused);
    void send_application_focus(bool focused);
    void send_application_quit();

    RoutineScheduler& routines() { return *m_routines; }
    // The order of the loaded scenes and their cameras (see SceneOrder.h).
    SceneOrder& scene_order() { return m_scene_order; }
    // What the frame draws (see engine/render/scene/DrawList.h); with the drawing step.
    DrawList& draw_list();
    // Whether a destroy was asked for in this frame and not yet carried out.
    bool has_pending_destroys() const { return !m_destroy_queue.empty(); }

    // Every live component, in the order they were awoken.
    const std::vector<Component*>& live_components() const { return m_live; }

private:
    friend class LifeCycle;
    friend class GameObject;
    friend class Component;

    static inline Runtime* s_current = nullptr;
    [[noreturn]] static void no_runtime();

    void run_updates(bool late);
    void run_starts();
    void flush_destroy_queue();
    void call_hooks(Phase phase);
    void draw_frame(Renderer& renderer);

    std::unique_ptr<Clock> m_clock;
    Input m_input;
    Application m_application;
    SceneOrder m_scene_order{*this};  // outlives the scenes: cameras leave it as they go
    SceneManager m_scenes;
    // Deleted and drawn through functions set with the renderer, so the scene
    // needs no definition of it.
    std::unique_ptr<Renderer, void (*)(Renderer*)> m_renderer{nullptr, nullptr};
    void (*m_draw)(Runtime&, Renderer&) = nullptr;
    // Made on first use, and kept past the services: what they own may still leave it as it goes.
    std::unique_ptr<DrawList, void (*)(DrawList*)> m_draw_list{nullptr, nullptr};
    Color m_clear_color{0.2f, 0.45f, 0.25f, 1};
    std::unique_ptr<RoutineScheduler> m_routines;

    std::vector<Component*> m_live;  // awoken, not destroyed; null slots are compacted at frame end
    // Of those, the ones whose type overrides Update, and LateUpdate (all at first; see Component).
    std::vector<Component*> m_updates;
    std::vector<Component*> m_late_updates;
    const Component* m_base_hook = nullptr;  // the component whose call reached the base hook last
    std::vector<Component*> m_start_queue;   // awoken, not started
    struct PendingDestroy {
        Object* object;
        std::shared_ptr<detail::LivenessToken> token;  // taken when queued: the object may die first
    };
    std::vector<PendingDestroy> m_destroy_queue;
    bool m_live_has_holes = false;
    bool m_in_frame = false;
    bool m_shutting_down = false;

    struct Hook {
        int id;
        Phase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> m_hooks;
    int m_next_hook_id = 1;

    std::unordered_map<std::type_index, std::shared_ptr<void>> m_services;
    std::vector<std::type_index> m_service_order;
};

}  // namespace engine

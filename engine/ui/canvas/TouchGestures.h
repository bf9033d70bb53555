#pragma once
// Touch gestures for world taps, a per-runtime service: each released
// pointer becomes a gesture handed to the touch-up handlers, with where it
// went down and up, whether it was over a UI graphic that takes hits, and
// the camera that picks it (the topmost scene camera whose viewport holds
// the point). Cameras are added as scene or UI cameras; UI cameras pick
// nothing here. Runs in the frame's EarlyUpdate step.
#include <functional>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"

namespace engine {

class Runtime;

struct TouchGesture {
    int pointer_id = 0;
    Vec2 position;                  // screen pixels, origin bottom-left
    Vec2 start_position;            // where the pointer went down
    float duration = 0;             // seconds held, unscaled
    bool is_over_ui = false;        // at the press or at the release
    Camera* pick_camera = nullptr;  // null when no scene camera holds the point
    // The 3D ray of the picking camera through the position; false without one.
    bool ray(Ray& out) const;
};

class TouchGestures {
public:
    using Handler = std::function<void(const TouchGesture&)>;

    explicit TouchGestures(Runtime& runtime);
    ~TouchGestures();
    TouchGestures(const TouchGestures&) = delete;
    TouchGestures& operator=(const TouchGestures&) = delete;

    static TouchGestures* current();

    int add_touch_up(Handler handler);
    bool remove_touch_up(int id);

    // Registers a camera (again: changes its kind); the list keeps weak handles.
    void add_camera(Camera* camera, bool gui_camera);
    void remove_camera(Camera* camera);
    bool has_camera(const Camera* camera) const;
    // Whether the camera is listed as a UI camera.
    bool is_gui_camera(const Camera* camera) const;
    // Handles this frame's pointer events (the frame hook calls it).
    void process();

private:
    struct CameraEntry {
        Ref<Camera> camera;
        bool gui = false;
    };
    struct Press {
        int pointer_id = 0;
        Vec2 position;
        double time = 0;
        bool over_ui = false;
    };
    Camera* pick(Vec2 screen) const;

    Runtime& m_runtime;
    int m_hook = 0;
    std::vector<std::pair<int, Handler>> m_handlers;
    int m_next_handler = 1;
    std::vector<CameraEntry> m_cameras;
    std::vector<Press> m_presses;
};

}  // namespace engine

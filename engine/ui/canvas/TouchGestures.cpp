/*
 * Pairs a pointer's down with its up and reports the two as one gesture at the release. The
 * constructor hooks process() into the frame and the destructor unhooks it. In between, process()
 * keeps one press record per held pointer, builds the gesture from that record when the up
 * arrives, asks pick() for the camera and then calls the handlers.
 */
#include "engine/ui/canvas/TouchGestures.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/canvas/UiEventSystem.h"

namespace engine {

bool TouchGesture::ray(Ray& out) const {
    // Without a camera, out is left as the caller passed it.
    if (!pick_camera) return false;
    out = pick_camera->screen_point_to_ray({position.x, position.y, 0});
    return true;
}

TouchGestures::TouchGestures(Runtime& runtime) : m_runtime(runtime) {
    m_hook = runtime.add_hook(Runtime::Phase::EarlyUpdate, [this] { process(); });
}

TouchGestures::~TouchGestures() { m_runtime.remove_hook(m_hook); }

TouchGestures* TouchGestures::current() {
    Runtime* runtime = Runtime::current();
    return runtime ? &runtime->service<TouchGestures>() : nullptr;
}

int TouchGestures::add_touch_up(Handler handler) {
    // An empty handler gets 0, which no stored handler has because ids start at 1, so passing that
    // 0 to remove_touch_up just returns false.
    if (!handler) return 0;
    const int id = m_next_handler++;
    m_handlers.emplace_back(id, std::move(handler));
    return id;
}

bool TouchGestures::remove_touch_up(int id) {
    auto it = std::find_if(m_handlers.begin(), m_handlers.end(), [id](const auto& h) { return h.first == id; });
    if (it == m_handlers.end()) return false;
    m_handlers.erase(it);
    return true;
}

void TouchGestures::add_camera(Camera* camera, bool gui_camera) {
    if (!camera) return;
    for (CameraEntry& entry : m_cameras) {
        if (entry.camera == camera) {
            entry.gui = gui_camera;
            return;
        }
    }
    m_cameras.push_back({camera, gui_camera});
}

void TouchGestures::remove_camera(Camera* camera) {
    // Entries whose camera is already gone are dropped in the same pass.
    std::erase_if(m_cameras, [camera](const CameraEntry& entry) { return !entry.camera || entry.camera == camera; });
}

bool TouchGestures::has_camera(const Camera* camera) const {
    return std::any_of(m_cameras.begin(), m_cameras.end(),
                       [camera](const CameraEntry& entry) { return entry.camera.get() == camera; });
}

bool TouchGestures::is_gui_camera(const Camera* camera) const {
    return std::any_of(m_cameras.begin(), m_cameras.end(),
                       [camera](const CameraEntry& entry) { return entry.camera.get() == camera && entry.gui; });
}

Camera* TouchGestures::pick(Vec2 screen) const {
    Camera* best = nullptr;
    for (const CameraEntry& entry : m_cameras) {
        Camera* camera = entry.camera.get();
        if (!camera || entry.gui || !camera->is_active_and_enabled()) continue;
        if (!camera->pixel_rect().contains(screen)) continue;
        // Strictly greater, so of cameras with equal depth the one added first wins: depths 0, 2,
        // 2 pick the second entry.
        if (!best || camera->depth() > best->depth()) best = camera;
    }
    return best;
}

void TouchGestures::process() {
    const double now = m_runtime.clock().unscaled_time();
    for (const InputEvent& event : m_runtime.input().events()) {
        if (event.type != InputEvent::Type::Pointer) continue;
        const PointerEvent& pointer = event.pointer;
        if (pointer.phase == PointerPhase::Down) {
            // A second down for the same pointer replaces the old record, so there is at most one
            // press per pointer id.
            std::erase_if(m_presses, [&](const Press& p) { return p.pointer_id == pointer.pointer_id; });
            // Seen now: the button under the press may close its panel before the release.
            m_presses.push_back(
                {pointer.pointer_id, pointer.position, now, EventSystem::is_screen_point_over_ui(pointer.position)});
            continue;
        }
        if (pointer.phase != PointerPhase::Up) continue;
        TouchGesture gesture;
        gesture.pointer_id = pointer.pointer_id;
        gesture.position = pointer.position;
        // Defaults for an up with no recorded press: the gesture starts where it ends and its
        // duration stays 0.
        gesture.start_position = pointer.position;
        auto press = std::find_if(m_presses.begin(), m_presses.end(),
                                  [&](const Press& p) { return p.pointer_id == pointer.pointer_id; });
        bool pressed_on_ui = false;
        if (press != m_presses.end()) {
            gesture.start_position = press->position;
            // Both times are read once per process() call, so a down and up handled in the same
            // frame give a duration of 0.
            gesture.duration = static_cast<float>(now - press->time);
            pressed_on_ui = press->over_ui;
            m_presses.erase(press);
        }
        gesture.is_over_ui = pressed_on_ui || EventSystem::is_screen_point_over_ui(pointer.position);
        gesture.pick_camera = pick(pointer.position);
        // A handler may add or remove handlers.
        std::vector<int> ids;
        // The ids are copied first and each is looked up again before its call: a handler removed
        // by an earlier one is skipped, and one added meanwhile waits for the next gesture.
        for (const auto& [id, handler] : m_handlers) ids.push_back(id);
        for (int id : ids) {
            auto it = std::find_if(m_handlers.begin(), m_handlers.end(), [id](const auto& h) { return h.first == id; });
            if (it == m_handlers.end()) continue;
            // Called through a copy, because a handler that removes itself would otherwise destroy
            // the function while it is running.
            Handler call = it->second;
            call(gesture);
        }
    }
}

}  // namespace engine

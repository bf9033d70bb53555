/*
 * Works out which space, camera, order and scale a canvas has, and fits root canvases to the
 * screen. Most answers come from climbing parent_canvas to the root, so nested canvases follow
 * their root and nothing is cached. update_layout turns the scale factor and view camera into a
 * transform; it runs on enabling and whenever it is asked for again. Enabling and disabling also
 * keep the runtime's canvas list up to date.
 */
#include "engine/ui/canvas/Canvas.h"

#include <array>

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/canvas/CanvasList.h"
#include "engine/ui/canvas/CanvasScaler.h"

namespace engine {

// The search starts at the parent object, so a canvas never finds itself. Whether the canvas found
// is enabled is not looked at.
Canvas* Canvas::parent_canvas() const {
    if (!game_object()) return nullptr;
    for (GameObject* o = game_object()->parent(); o; o = o->parent())
        if (Canvas* c = o->get_component<Canvas>()) return c;
    return nullptr;
}

Canvas* Canvas::root_canvas() {
    Canvas* c = this;
    while (Canvas* p = c->parent_canvas()) c = p;
    return c;
}

// Climbs to the nearest canvas with override, or to the root, whose own order counts either way.
// Under a root of order 3, a nested canvas set to 7 answers 3 without override and 7 with it.
int Canvas::sorting_order() const {
    const Canvas* c = this;
    while (!c->m_override_sorting) {
        const Canvas* p = c->parent_canvas();
        if (!p) break;
        c = p;
    }
    return c->m_sorting_order;
}

Canvas::RenderMode Canvas::render_mode() const {
    const Canvas* root = this;
    while (const Canvas* p = root->parent_canvas()) root = p;
    return root->m_render_mode;
}

Camera* Canvas::world_camera() const {
    const Canvas* root = this;
    while (const Canvas* p = root->parent_canvas()) root = p;
    return root->m_world_camera.get();
}

void Canvas::set_world_camera(Camera* camera) { m_world_camera = camera; }

Camera* Canvas::view_camera() const {
    switch (render_mode()) {
        case RenderMode::ScreenSpaceOverlay: return nullptr;
        case RenderMode::ScreenSpaceCamera: {
            Camera* camera = world_camera();
            // No fallback to the main camera here: with its camera missing or off, the canvas is
            // laid out over the whole screen like an overlay.
            return camera && camera->is_active_and_enabled() ? camera : nullptr;
        }
        case RenderMode::WorldSpace: {
            Camera* camera = world_camera();
            return camera && camera->is_active_and_enabled() ? camera : Camera::main();
        }
    }
    return nullptr;
}

bool Canvas::draws_in_world() const {
    const RenderMode mode = render_mode();
    // A world canvas counts even when no camera is found; a camera canvas needs a working one.
    return mode == RenderMode::WorldSpace || (mode == RenderMode::ScreenSpaceCamera && view_camera() != nullptr);
}

float Canvas::scale_factor() const {
    const Canvas* root = this;
    while (const Canvas* p = root->parent_canvas()) root = p;
    // Only a scaler on the root's object is read; one on a nested canvas has no effect. The root
    // must be attached to an object.
    const auto* scaler = root->game_object()->get_component<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->scale_factor() : 1.0f;
}

bool Canvas::is_drawn() const {
    for (const Canvas* c = this; c; c = c->parent_canvas()) {
        if (!c->is_active_and_enabled() || !is_drawn_ui_layer(c->game_object()->layer())) return false;
    }
    return true;
}

void Canvas::OnEnable() {
    update_layout();
    if (CanvasList* list = CanvasList::current()) list->add(this);
}

void Canvas::OnDisable() {
    if (CanvasList* list = CanvasList::current()) list->remove(this);
}

void Canvas::update_layout() {
    GameObject* object = game_object();
    Runtime* runtime = Runtime::current();
    if (!object || !runtime || !is_root_canvas()) return;
    Transform& t = object->transform();
    t.make_rect();
    if (m_render_mode == RenderMode::WorldSpace) return;  // laid out as authored
    const Application& app = runtime->application();
    Vec2 screen(static_cast<float>(app.screen_width()), static_cast<float>(app.screen_height()));
    Vec2 centre = screen / 2;
    if (Camera* camera = view_camera()) {
        // Over the camera's part of the screen.
        const Rect r = camera->pixel_rect();
        screen = r.size();
        centre = r.center();
    }
    float scale = scale_factor();
    // Written as a negated test so that NaN is caught along with zero and negatives; the size
    // below is divided by this value.
    if (!(scale > 0)) scale = 1;
    // With pivot and anchors in the middle, the position set at the end is the centre of the
    // rectangle.
    t.set_pivot({0.5f, 0.5f});
    t.set_anchor_min({0.5f, 0.5f});
    t.set_anchor_max({0.5f, 0.5f});
    t.set_size_delta(screen / scale);
    // Under a plain object the scale and position are set in the world.
    Vec3 parent_scale = Vec3::one();
    if (Transform* p = t.parent()) parent_scale = p->lossy_scale();
    auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
    // Cancels the parent's scale: under a parent of scale 2, a wanted 1.5 is stored as 0.75. A
    // parent scale of 0 can't be cancelled, so the value is then stored undivided.
    t.set_local_scale({divide(scale, parent_scale.x), divide(scale, parent_scale.y), 1});
    t.set_rotation(0);
    t.set_position({centre.x, centre.y, t.position().z});
}

void Canvas::force_update_canvases() {
    CanvasList* list = CanvasList::current();
    if (!list) return;
    // Goes through a copy, so the loop stays valid if the list changes during a layout.
    for (Canvas* c : std::vector<Canvas*>(list->canvases())) c->update_layout();
}

FieldTable Canvas::Fields() {
    return {
        property("sortingOrder", &Canvas::set_sorting_order),
        property("overrideSorting", &Canvas::set_override_sorting),
        property("pixelPerfect", &Canvas::set_pixel_perfect),
        custom<Canvas>("renderMode",
                       [](Canvas& c, const nlohmann::json& v, std::string& error) {
                           // Must stand in the order of the enumeration, because the index found
                           // is cast to the mode: "WorldSpace" and 2 give the same result.
                           static constexpr std::array<const char*, 3> names = {"ScreenSpaceOverlay",
                                                                                "ScreenSpaceCamera", "WorldSpace"};
                           for (std::size_t i = 0; i < names.size(); ++i)
                               if (v == names[i] || v == static_cast<int>(i)) {
                                   c.m_render_mode = static_cast<RenderMode>(i);
                                   return true;
                               }
                           // The mode is left as it was when nothing matches.
                           error = "expected ScreenSpaceOverlay, ScreenSpaceCamera or WorldSpace";
                           return false;
                       }),
        field("worldCamera", &Canvas::m_world_camera),
    };
}

bool rectangle_contains_screen_point(const Transform& rect, Vec2 screen_point) {
    // A rectangle scaled to nothing holds no point: its inverse would take every point to its pivot.
    const Affine2D world = rect.world_matrix();
    // The point is tested in the rectangle's own space, so rotation and scale are taken into
    // account exactly, not by a bounding box.
    return !world.degenerate() && rect.rect().contains(world.inverse().apply(Vec3(screen_point)).xy());
}

Vec2 screen_point_to_local_point(const Transform& rect, Vec2 screen_point) {
    return rect.inverse_transform_point(Vec3(screen_point)).xy();
}

}  // namespace engine

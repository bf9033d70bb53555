/*
 * Lays out root canvases to cover the screen and works out, for nested ones, which canvas above
 * decides their order, scale and visibility. Those answers come from walking up the parents on
 * each call and are not stored. Enabling lays a canvas out and then puts it in the current
 * CanvasList, disabling takes it out, and force_update_canvases goes through that list.
 */
#include "engine/ui/Canvas.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasList.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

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

int Canvas::sorting_order() const {
    const Canvas* c = this;
    // A nested canvas without the override takes the order of the nearest one above that has it,
    // or else of the root: its own order 5 under a root with order 2 gives 2.
    while (!c->m_override_sorting) {
        const Canvas* p = c->parent_canvas();
        if (!p) break;
        c = p;
    }
    return c->m_sorting_order;
}

float Canvas::scale_factor() const {
    const Canvas* root = this;
    while (const Canvas* p = root->parent_canvas()) root = p;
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
    const Application& app = runtime->application();
    const Vec2 screen(static_cast<float>(app.screen_width()), static_cast<float>(app.screen_height()));
    float scale = scale_factor();
    // Written as a negation so that NaN also becomes 1 before the scale is used as a divisor.
    if (!(scale > 0)) scale = 1;
    t.set_pivot({0.5f, 0.5f});
    t.set_anchor_min({0.5f, 0.5f});
    t.set_anchor_max({0.5f, 0.5f});
    // A 1920x1080 screen at scale 2 gives a rectangle of 960x540 units.
    t.set_size_delta(screen / scale);
    // Under a plain object the scale and position are set in the world.
    Vec3 parent_scale = Vec3::one();
    if (Transform* p = t.parent()) parent_scale = p->lossy_scale();
    // Scale 2 under a parent scale of 4 gives 0.5; a parent scale of zero leaves the value
    // undivided.
    auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
    t.set_local_scale({divide(scale, parent_scale.x), divide(scale, parent_scale.y), 1});
    t.set_rotation(0);
    t.set_position({screen.x / 2, screen.y / 2, t.position().z});
}

void Canvas::force_update_canvases() {
    CanvasList* list = CanvasList::current();
    if (!list) return;
    // The copy keeps this loop valid if a layout adds or removes canvases.
    for (Canvas* c : std::vector<Canvas*>(list->canvases())) c->update_layout();
}

bool rectangle_contains_screen_point(const Transform& rect, Vec2 screen_point) {
    return rect.rect().contains(screen_point_to_local_point(rect, screen_point));
}

Vec2 screen_point_to_local_point(const Transform& rect, Vec2 screen_point) {
    return rect.inverse_transform_point(Vec3(screen_point)).xy();
}

}  // namespace engine

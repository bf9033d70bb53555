#include <algorithm>
#include <vector>

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"

namespace engine {

// One draw order for the world and the canvases. Cameras draw by depth: the
// world's renderers and world-space canvases go with the main camera, a
// camera-space canvas with its own (the UI camera draws after the world's).
// Within a camera, renderers and canvases go by sorting order, the world
// first where orders are equal, scene order among equals. Overlay canvases
// come over all of it. A renderer under a canvas is drawn with the canvas.
void render_scene(Runtime& runtime, Renderer& renderer) {
    const Application& app = runtime.application();
    const WorldView view(Camera::main(), Vec2(static_cast<float>(app.screen_width()), static_cast<float>(app.screen_height())),
                         Vec2(static_cast<float>(renderer.width()), static_cast<float>(renderer.height())));
    const float world_depth = view.camera() ? view.camera()->depth() : 0;
    struct Item {
        float depth;
        int order;
        const Drawable* drawable;
        const UiCanvasUnit* canvas;
    };
    std::vector<Item> items;
    SceneManager::for_each_loaded_object([&](GameObject& object) {
        if (!object.active_in_hierarchy() || !view.draws_layer(object.layer())) return;
        for (const Drawable* drawable : object.get_components<Drawable>())
            if (drawable->enabled() && !drawable->destroy_requested() && !object.get_component_in_parent<Canvas>())
                items.push_back({world_depth, drawable->sorting_order(), drawable, nullptr});
    });
    const std::vector<UiCanvasUnit> units = collect_ui_canvases(runtime);
    for (const UiCanvasUnit& unit : units)
        if (unit.in_world) items.push_back({unit.camera_depth, unit.sorting_order, nullptr, &unit});
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
    });
    for (const Item& item : items) {
        if (item.drawable)
            item.drawable->draw(renderer, view);
        else
            draw_canvas_unit(runtime, renderer, *item.canvas);
    }
    for (const UiCanvasUnit& unit : units)
        if (!unit.in_world) draw_canvas_unit(runtime, renderer, unit);
}

}  // namespace engine

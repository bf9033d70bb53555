#include <algorithm>
#include <vector>

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldView.h"
#include "engine/ui/CanvasRenderer.h"

namespace engine {
namespace {

void draw_world(Runtime& runtime, Renderer& renderer) {
    const Application& app = runtime.application();
    const WorldView view(Camera::main(), Vec2(static_cast<float>(app.screen_width()), static_cast<float>(app.screen_height())),
                         Vec2(static_cast<float>(renderer.width()), static_cast<float>(renderer.height())));
    std::vector<const Drawable*> drawables;
    SceneManager::for_each_loaded_object([&](GameObject& object) {
        if (!object.active_in_hierarchy() || !view.draws_layer(object.layer())) return;
        for (const Drawable* drawable : object.get_components<Drawable>())
            if (drawable->enabled() && !drawable->destroy_requested()) drawables.push_back(drawable);
    });
    // Stable: equal orders keep scene order.
    std::stable_sort(drawables.begin(), drawables.end(),
                     [](const Drawable* a, const Drawable* b) { return a->sorting_order() < b->sorting_order(); });
    for (const Drawable* drawable : drawables) drawable->draw(renderer, view);
}

}  // namespace

void render_scene(Runtime& runtime, Renderer& renderer) {
    draw_world(runtime, renderer);
    draw_canvases(runtime, renderer);  // over the world, by sorting order
}

}  // namespace engine

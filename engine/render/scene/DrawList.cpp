/*
 * Keeps the registered drawables and screen layers, and draws a frame from them. draw() first lets
 * each layer begin and name its world parts, then merges those with the sorted world drawables by
 * depth and order, and finishes with each layer's own drawing. The sorted list is rebuilt only
 * when the scene order's version moves. The lists hold plain pointers, so an object must be
 * removed before it is destroyed.
 */
#include "engine/render/scene/DrawList.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/scene/Drawable.h"
#include "engine/render/scene/Material.h"
#include "engine/render/backend/Renderer.h"
#include "engine/render/scene/WorldView.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

template <typename T>
void add_once(std::vector<T*>& list, T* item) {
    if (item && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

void DrawList::add(Drawable* drawable) {
    add_once(m_drawables, drawable);
    // A new version makes the next sort_drawables() rebuild m_world, without which the drawable
    // would not appear.
    m_runtime.scene_order().order_changed();
}

void DrawList::remove(Drawable* drawable) {
    std::erase(m_drawables, drawable);
    // Dropped from the sorted list as well, since no rebuild is asked for here; erasing keeps the
    // others in order.
    std::erase(m_world, drawable);
}

void DrawList::add(ScreenLayer* layer) {
    add_once(m_layers, layer);
    m_runtime.scene_order().order_changed();
}

void DrawList::remove(ScreenLayer* layer) {
    std::erase(m_layers, layer);
    // Drawables this layer claimed may belong to the world again, so the sorted list has to be
    // rebuilt.
    m_runtime.scene_order().order_changed();
}

void DrawList::sort_drawables() {
    SceneOrder& order = m_runtime.scene_order();
    if (m_sorted_version == order.order_version()) return;
    // The key holds the sorting order above the low 32 bits and the scene position within them:
    // order 2 at position 5 gives 2 * 4294967296 + 5 = 8589934597. A negative order sorts below
    // zero.
    std::vector<std::pair<long long, Drawable*>> keyed;
    keyed.reserve(m_drawables.size());
    for (Drawable* d : m_drawables) {
        // A drawable that some layer draws itself is left out, or it would be drawn twice.
        bool claimed = false;
        for (const ScreenLayer* layer : m_layers) claimed = claimed || layer->draws(*d);
        if (!claimed)
            keyed.emplace_back(
                static_cast<long long>(d->sorting_order()) * (1LL << 32) + order.scene_position(*d->game_object()), d);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    m_world.clear();
    for (const auto& k : keyed) m_world.push_back(k.second);
    m_sorted_version = order.order_version();
}

namespace {

// A renderer whose material carries a clip rectangle draws inside it only.
void draw_clipped(const Drawable& drawable, Renderer& renderer, const WorldView& view) {
    const std::optional<Rect> clip = drawable.material_clip();
    if (!clip) {
        drawable.draw(renderer, view);
        return;
    }
    // The mapping may flip an axis, so the corners are put in order again: (10, 200) and (110, 50)
    // give x 10, y 50, width 100, height 150.
    const Vec2 a = view.to_pixels(Vec3(clip->min())), b = view.to_pixels(Vec3(clip->max()));
    const Rect pixels(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    if (!renderer.set_clip(pixels)) {
        drawable.draw(renderer, view);  // a backend that cannot clip draws it whole
        return;
    }
    drawable.draw(renderer, view);
    // Without this reset the next drawables would be cut to the same rectangle.
    renderer.set_clip(std::nullopt);
}

}  // namespace

void DrawList::draw(Renderer& renderer) {
    const Application& app = m_runtime.application();
    SceneOrder& order = m_runtime.scene_order();
    // Looping over a copy stays valid when a layer's call adds or removes layers; still_there then
    // asks the live list before each drawing call.
    const std::vector<ScreenLayer*> layers = m_layers;
    auto still_there = [this](const ScreenLayer* layer) {
        return std::find(m_layers.begin(), m_layers.end(), layer) != m_layers.end();
    };
    // Either drawable or layer is set, never both; index matters only for a layer's part.
    struct Item {
        float depth;
        int order;
        const Drawable* drawable;
        ScreenLayer* layer;
        int index;
    };
    std::vector<Item> items;
    std::vector<ScreenLayer::WorldPart> parts;
    for (ScreenLayer* layer : layers) {
        parts.clear();
        layer->begin_layer(m_runtime, parts);
        for (const ScreenLayer::WorldPart& p : parts) items.push_back({p.depth, p.order, nullptr, layer, p.index});
    }
    // Comes after begin_layer, so order changes made there already count in this frame.
    sort_drawables();
    const WorldView view(Camera::main(),
                         Vec2(static_cast<float>(app.screen_width()), static_cast<float>(app.screen_height())),
                         Vec2(static_cast<float>(renderer.width()), static_cast<float>(renderer.height())));
    const float world_depth = view.camera() ? view.camera()->depth() : 0;
    std::vector<Item> world;
    world.reserve(m_world.size() + items.size());
    // Checked each frame, as a camera's layers or an object's state can change without a new sort.
    for (const Drawable* d : m_world)
        if (view.draws_layer(d->game_object()->layer()) && !order.going_away(*d))
            world.push_back({world_depth, d->sorting_order(), d, nullptr, 0});
    // The world first, so it stays below a layer's part of equal depth and order.
    world.insert(world.end(), items.begin(), items.end());
    // A part at depth -1 and order 100 is drawn before a world drawable at depth 0 and order 5.
    // Stability keeps the scene position order among equal drawables.
    std::stable_sort(world.begin(), world.end(), [](const Item& a, const Item& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
    });
    for (const Item& item : world) {
        if (item.drawable)
            draw_clipped(*item.drawable, renderer, view);
        else if (still_there(item.layer))
            item.layer->draw_part(m_runtime, renderer, item.index);
    }
    // Runs last, in the order the layers were added, so this drawing lands over the world and all
    // the parts.
    for (ScreenLayer* layer : layers)
        if (still_there(layer)) layer->draw_layer(m_runtime, renderer);
}

}  // namespace engine

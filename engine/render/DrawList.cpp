/*
 * Keeps the lists of what is drawn and puts them in order just before use. Whatever may change the
 * order raises one version number; the object numbering, the drawable list and the camera list
 * each remember the version they were worked out for and are redone when it differs. draw() sorts
 * the world renderers, draws those that the view shows and that are not going away, then runs the
 * screen layers. The lists hold plain pointers, so an item must be removed before it is destroyed.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <climits>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldView.h"

namespace engine {
namespace {

template <typename T>
void add_once(std::vector<T*>& list, T* item) {
    if (item && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <typename T>
bool erase_item(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// A parent takes its number before its children, and next runs on across roots and scenes, so no
// two objects share one.
void number_tree(const GameObject& object, int& next, std::unordered_map<const GameObject*, int>& out) {
    out[&object] = next++;
    for (int i = 0; i < object.child_count(); ++i) number_tree(*object.child(i), next, out);
}

}  // namespace

void DrawList::add(Drawable* drawable) {
    add_once(m_drawables, drawable);
    order_changed();
}

// No new version is needed: taking an item out leaves the rest in order.
void DrawList::remove(Drawable* drawable) { erase_item(m_drawables, drawable); }

void DrawList::add(Camera* camera) {
    add_once(m_cameras, camera);
    order_changed();
}

void DrawList::remove(Camera* camera) { erase_item(m_cameras, camera); }

void DrawList::add(ScreenLayer* layer) { add_once(m_layers, layer); }

void DrawList::remove(ScreenLayer* layer) { erase_item(m_layers, layer); }

void DrawList::renumber() {
    m_positions.clear();
    int next = 0;
    for (Scene* scene : {&m_runtime.scenes().active_scene(), &m_runtime.scenes().persistent_scene()})
        for (int i = 0; i < scene->root_count(); ++i) number_tree(*scene->root(i), next, m_positions);
    m_numbered_version = m_order_version;
}

int DrawList::scene_position(const GameObject& object) {
    if (m_numbered_version != m_order_version) renumber();
    auto it = m_positions.find(&object);
    return it == m_positions.end() ? INT_MAX : it->second;
}

void DrawList::sort_drawables() {
    if (m_drawables_version == m_order_version) return;
    std::vector<std::pair<long long, Drawable*>> keyed;
    keyed.reserve(m_drawables.size());
    // The key packs both criteria into one number: order 1 at position 5 gives 4294967301, order
    // -1 at position 3 gives -4294967293. A position is at most INT_MAX, below 2^32, so it can't
    // spill into the next sorting order.
    for (Drawable* d : m_drawables)
        keyed.emplace_back(static_cast<long long>(d->sorting_order()) * (1LL << 32) + scene_position(*d->game_object()),
                           d);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) m_drawables[i] = keyed[i].second;
    m_drawables_version = m_order_version;
}

const std::vector<Camera*>& DrawList::cameras() {
    if (m_cameras_version != m_order_version) {
        std::stable_sort(m_cameras.begin(), m_cameras.end(), [this](const Camera* a, const Camera* b) {
            return scene_position(*a->game_object()) < scene_position(*b->game_object());
        });
        m_cameras_version = m_order_version;
    }
    return m_cameras;
}

bool DrawList::going_away(const Component& component) const {
    // Spares the walk up the parents when no destroy is pending.
    if (!m_runtime.has_pending_destroys()) return false;
    if (component.destroy_requested()) return true;
    for (const GameObject* o = component.game_object(); o; o = o->parent())
        if (o->destroy_requested()) return true;
    return false;
}

void DrawList::draw(Renderer& renderer) {
    const Application& app = m_runtime.application();
    if (!m_drawables.empty()) {
        sort_drawables();
        const WorldView view(Camera::main(),
                             Vec2(static_cast<float>(app.screen_width()), static_cast<float>(app.screen_height())),
                             Vec2(static_cast<float>(renderer.width()), static_cast<float>(renderer.height())));
        // The loop walks the list itself, so a draw() must not add or remove drawables.
        for (const Drawable* d : m_drawables) {
            if (!view.draws_layer(d->game_object()->layer()) || going_away(*d)) continue;
            d->draw(renderer, view);
        }
    }
    // A copy, so that draw_layer() may change m_layers; the search below skips a layer removed
    // meanwhile, and one added waits for the next draw().
    const std::vector<ScreenLayer*> layers = m_layers;
    for (ScreenLayer* layer : layers)
        if (std::find(m_layers.begin(), m_layers.end(), layer) != m_layers.end()) layer->draw_layer(m_runtime, renderer);
}

}  // namespace engine

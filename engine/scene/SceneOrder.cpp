/*
 * Gives objects their depth-first position over the loaded scenes and keeps the cameras sorted by
 * it. Both results are cached and rebuilt on demand when their saved version differs from
 * m_order_version. Separately, going_away tells whether a pending destroy covers a component.
 */
#include "engine/scene/SceneOrder.h"

#include <algorithm>
#include <climits>

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

// Parents come before their children: a root with children A and B, where A has a child A1, gives
// root 0, A 1, A1 2, B 3.
void number_tree(const GameObject& object, int& next, std::unordered_map<const GameObject*, int>& out) {
    out[&object] = next++;
    for (int i = 0; i < object.child_count(); ++i) number_tree(*object.child(i), next, out);
}

}  // namespace

void SceneOrder::add(Camera* camera) {
    if (!camera || std::find(m_cameras.begin(), m_cameras.end(), camera) != m_cameras.end()) return;
    m_cameras.push_back(camera);
    order_changed();
}

// Needs no new sort: taking one out leaves the rest in order.
void SceneOrder::remove(Camera* camera) { std::erase(m_cameras, camera); }

void SceneOrder::renumber() {
    m_positions.clear();
    int next = 0;
    for (Scene* scene : {&m_runtime.scenes().active_scene(), &m_runtime.scenes().persistent_scene()})
        for (int i = 0; i < scene->root_count(); ++i) number_tree(*scene->root(i), next, m_positions);
    m_numbered_version = m_order_version;
}

int SceneOrder::scene_position(const GameObject& object) {
    if (m_numbered_version != m_order_version) renumber();
    auto it = m_positions.find(&object);
    // Objects outside both scenes get INT_MAX and so sort last.
    return it == m_positions.end() ? INT_MAX : it->second;
}

const std::vector<Camera*>& SceneOrder::cameras() {
    if (m_cameras_version != m_order_version) {
        // Stable, so cameras with equal positions, such as two on one object, keep their relative
        // order.
        std::stable_sort(m_cameras.begin(), m_cameras.end(), [this](const Camera* a, const Camera* b) {
            return scene_position(*a->game_object()) < scene_position(*b->game_object());
        });
        m_cameras_version = m_order_version;
    }
    return m_cameras;
}

bool SceneOrder::going_away(const Component& component) const {
    if (!m_runtime.has_pending_destroys()) return false;
    if (component.destroy_requested()) return true;
    // Destroying an ancestor takes the component with it, so a request anywhere up the parent
    // chain counts.
    for (const GameObject* o = component.game_object(); o; o = o->parent())
        if (o->destroy_requested()) return true;
    return false;
}

}  // namespace engine

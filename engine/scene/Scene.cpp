/*
 * Holds the root objects of the active and the persistent scene and swaps the active one.
 * load_scene just records a name in m_pending; the runtime calls apply_pending_load at the end of
 * the frame, which destroys the old roots, makes a new Scene and fills it through its registered
 * builder. Build indices are positions in m_order, which register_scene fills along with
 * m_builders.
 */
#include "engine/scene/Scene.h"

#include "engine/platform/LogSink.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine {

Scene::Scene(std::string name, int build_index) : m_name(std::move(name)), m_build_index(build_index) {}

Scene::~Scene() { m_roots.clear(); }

GameObject* Scene::root(int index) const {
    if (index < 0 || index >= root_count()) return nullptr;
    return m_roots[static_cast<std::size_t>(index)].get();
}

// Returns a copy of the pointers, because callers destroy roots while looping over them.
std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> out;
    out.reserve(m_roots.size());
    for (const auto& r : m_roots) out.push_back(r.get());
    return out;
}

SceneManager::SceneManager()
    : m_active(std::make_unique<Scene>("Untitled", -1)),
      m_persistent(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

SceneManager::~SceneManager() = default;

void SceneManager::register_scene(std::string name, Builder builder) {
    // Registering a name again replaces its builder but keeps its build index. This test comes
    // first because the next line moves name away.
    if (!m_builders.count(name)) m_order.push_back(name);
    m_builders[std::move(name)] = std::move(builder);
}

bool SceneManager::has_scene(std::string_view name) const { return m_builders.find(name) != m_builders.end(); }

const std::string& SceneManager::scene_name(int build_index) const {
    static const std::string empty;
    if (build_index < 0 || build_index >= scene_count()) return empty;
    return m_order[static_cast<std::size_t>(build_index)];
}

bool SceneManager::load_scene(std::string_view name) {
    if (!has_scene(name)) {
        LogSink::write(LogKind::Error, "Scene not found: " + std::string(name));
        return false;
    }
    m_pending = std::string(name);
    return true;
}

bool SceneManager::load_scene(int build_index) {
    if (build_index < 0 || build_index >= scene_count()) {
        LogSink::write(LogKind::Error, "Scene index out of range: " + std::to_string(build_index));
        return false;
    }
    return load_scene(m_order[static_cast<std::size_t>(build_index)]);
}

void SceneManager::apply_pending_load() {
    if (m_pending.empty()) return;
    std::string name = std::move(m_pending);
    // Emptied before the teardown, so a load_scene from an OnDestroy or from the builder is kept
    // and applied in the next frame.
    m_pending.clear();
    // The old scene's objects get their OnDisable/OnDestroy before the new scene is built.
    for (GameObject* root : m_active->roots()) GameObject::destroy_immediate(root);
    int index = 0;
    for (std::size_t i = 0; i < m_order.size(); ++i)
        if (m_order[i] == name) index = static_cast<int>(i);
    // In place before the builder runs, so active_scene() already returns the new scene there.
    m_active = std::make_unique<Scene>(name, index);
    auto it = m_builders.find(name);
    if (it != m_builders.end() && it->second) it->second(*m_active);
}

void SceneManager::for_each_loaded_object(const std::function<void(GameObject&)>& fn) {
    Runtime* rt = Runtime::current();
    if (!rt) return;
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        fn(o);
        // child_count() is read anew at each step, so children that fn appends are visited too;
        // roots added to the scene being walked are not, as roots() is a copy.
        for (int i = 0; i < o.child_count(); ++i) walk(*o.child(i));
    };
    for (Scene* scene : {&rt->scenes().active_scene(), &rt->scenes().persistent_scene()})
        for (GameObject* root : scene->roots()) walk(*root);
}

}  // namespace engine

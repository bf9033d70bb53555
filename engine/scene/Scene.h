#pragma once
// Scenes own their root objects. Besides the active scene there is one
// persistent scene for objects kept across scene changes. A scene change is
// carried out at the end of the frame: the old scene's objects are destroyed
// and the new scene is filled by the builder registered under its name.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name, int build_index = -1);
    ~Scene();

    const std::string& name() const { return m_name; }
    int build_index() const { return m_build_index; }
    int root_count() const { return static_cast<int>(m_roots.size()); }
    GameObject* root(int index) const;
    std::vector<GameObject*> roots() const;

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Runtime;

    std::string m_name;
    int m_build_index;
    std::vector<std::unique_ptr<GameObject>> m_roots;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    Scene& active_scene() { return *m_active; }
    Scene& persistent_scene() { return *m_persistent; }

    // Scenes that can be opened, by name, in build order.
    void register_scene(std::string name, Builder builder);
    bool has_scene(std::string_view name) const;
    int scene_count() const { return static_cast<int>(m_order.size()); }
    const std::string& scene_name(int build_index) const;

    // Asks for a scene change at the end of the frame; false for an unknown scene.
    bool load_scene(std::string_view name);
    bool load_scene(int build_index);
    bool has_pending_load() const { return !m_pending.empty(); }

    // Calls fn for every object of the loaded scenes, depth first, roots in order.
    static void for_each_loaded_object(const std::function<void(GameObject&)>& fn);

private:
    friend class Runtime;
    void apply_pending_load();

    std::unique_ptr<Scene> m_active;
    std::unique_ptr<Scene> m_persistent;
    std::map<std::string, Builder, std::less<>> m_builders;
    std::vector<std::string> m_order;
    std::string m_pending;
};

}  // namespace engine

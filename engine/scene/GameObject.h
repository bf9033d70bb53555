#pragma once
// Scene objects. A parent owns its children and its components; roots are
// owned by their scene. Destroy is deferred to the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;
class CloneMap;

class GameObject final : public Object {
public:
    // A new active object, a root of the active scene or a child of parent.
    static GameObject* create(std::string name, GameObject* parent = nullptr);
    // A new UI object (its transform is a rectangle).
    static GameObject* create_ui(std::string name, GameObject* parent = nullptr);

    ~GameObject() override;

    const std::string& tag() const { return m_tag; }
    void set_tag(std::string tag) { m_tag = std::move(tag); }
    bool compare_tag(std::string_view tag) const { return m_tag == tag; }
    int layer() const { return m_layer; }
    void set_layer(int layer) { m_layer = layer; }

    bool active_self() const { return m_active_self; }
    bool active_in_hierarchy() const { return m_active_in_hierarchy; }
    void set_active(bool active);

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }
    // The UI rectangle, or null for an object that is not a UI object.
    RectTransform* rect_transform() { return m_transform.is_rect() ? &m_transform : nullptr; }

    Scene* scene() const { return m_scene; }

    // Hierarchy. set_parent keeps the world position unless told otherwise.
    GameObject* parent() const { return m_parent; }
    void set_parent(GameObject* parent, bool world_position_stays = true);
    int child_count() const { return static_cast<int>(m_children.size()); }
    GameObject* child(int index) const;
    int sibling_index() const;
    void set_sibling_index(int index);
    void set_as_first_sibling() { set_sibling_index(0); }
    void set_as_last_sibling();
    bool is_child_of(const GameObject* ancestor) const;
    GameObject* root();
    // A descendant by "/"-separated path of child names (inactive ones too).
    GameObject* find_child(std::string_view path) const;
    // Path of names from the root, "/"-separated.
    std::string path() const;

    // Components.
    template <typename T, typename... Args>
    T* add_component(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        attach_component(std::move(component));
        return raw;
    }
    Component* add_existing_component(std::unique_ptr<Component> component) {
        Component* raw = component.get();
        attach_component(std::move(component));
        return raw;
    }
    template <typename T>
    T* get_component() const {
        for (const auto& c : m_components)
            if (!c->m_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> get_components() const {
        std::vector<T*> out;
        for (const auto& c : m_components)
            if (!c->m_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // First T on this object or below (depth first); inactive objects only when asked.
    template <typename T>
    T* get_component_in_children(bool include_inactive = false) const {
        if (!include_inactive && !m_active_in_hierarchy) return nullptr;
        if (T* t = get_component<T>()) return t;
        for (const auto& child : m_children)
            if (T* t = child->get_component_in_children<T>(include_inactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> get_components_in_children(bool include_inactive = false) const {
        std::vector<T*> out;
        collect_in_children<T>(out, include_inactive);
        return out;
    }
    template <typename T>
    T* get_component_in_parent() const {
        for (const GameObject* o = this; o; o = o->m_parent)
            if (T* t = o->get_component<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    // Deferred destruction of an object (with its subtree) or a component.
    static void destroy(GameObject* object);
    static void destroy(Component* component);
    // Immediate destruction; for tools and tests, never from inside a callback of the object.
    static void destroy_immediate(GameObject* object);

    // A copy of the tree of original, under parent (or a root of the active scene).
    static GameObject* instantiate(const GameObject& original, GameObject* parent = nullptr);

    // Keeps a root object (and its tree) alive across scene changes.
    static void dont_destroy_on_load(GameObject* object);

    // The first active object with this name, or at this "/"-separated path
    // ("/A/B" from a root), in the loaded scenes.
    static GameObject* find(std::string_view name_or_path);
    // The first active component of type T in the loaded scenes.
    template <typename T>
    static T* find_object_of_type();

private:
    friend class Scene;
    friend class Runtime;
    friend class Component;
    friend class LifeCycle;
    friend class Template;

    GameObject(std::string name, bool ui);
    void attach_component(std::unique_ptr<Component> component);
    void update_active_in_hierarchy();
    void detach_from_parent_or_scene(std::unique_ptr<GameObject>& out);
    template <typename T>
    void collect_in_children(std::vector<T*>& out, bool include_inactive) const {
        if (!include_inactive && !m_active_in_hierarchy) return;
        for (T* t : get_components<T>()) out.push_back(t);
        for (const auto& child : m_children) child->collect_in_children<T>(out, include_inactive);
    }
    static GameObject* clone_tree(const GameObject& original, GameObject* parent, CloneMap& map);
    // Puts a detached tree under parent (or into the active scene) and wakes it.
    static void attach_detached(std::unique_ptr<GameObject> tree, GameObject* parent);
    void set_scene_recursive(Scene* scene);
    void tear_down_tree();
    void remove_component_now(Component* component);

    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_active_self = true;
    bool m_active_in_hierarchy = false;  // set once placed in a scene
    Transform m_transform;
    GameObject* m_parent = nullptr;
    Scene* m_scene = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
};

}  // namespace engine

#include "engine/scene/Scene.h"

template <typename T>
T* engine::GameObject::find_object_of_type() {
    T* found = nullptr;
    SceneManager::for_each_loaded_object([&](GameObject& object) {
        if (found || !object.active_in_hierarchy()) return;
        for (const auto& c : object.m_components)
            if (!c->m_destroyed && c->enabled())
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    found = t;
                    return;
                }
    });
    return found;
}

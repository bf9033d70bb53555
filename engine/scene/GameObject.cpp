/*
 * Keeps the tree of scene objects: placing, moving, finding, cloning and destroying them. A placed
 * object is owned by one list, its parent's m_children or its scene's m_roots, and a move carries
 * the unique_ptr from one list to another. Once the links are set, update_active_in_hierarchy
 * works out the active state and hands changes to LifeCycle, whose hooks may alter the tree.
 * Cloning therefore builds a tree without a scene, remaps its references and only then attaches
 * it. Deferred destruction marks an object and queues it on the runtime.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/platform/LogSink.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

// The parts are views into path, so its text must outlive them. The <= lets the last part be
// empty: "a/" gives "a" and "", and an empty path gives one empty part.
std::vector<std::string_view> split_path(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

}  // namespace

GameObject::GameObject(std::string name, bool ui) : m_transform(*this) {
    set_name(std::move(name));
    if (ui) m_transform.make_rect();
}

// Left to themselves, members die in reverse order of declaration, components before children; the
// explicit clears free the children first.
GameObject::~GameObject() {
    // Children and components go with their owner; their tokens die in their destructors.
    m_children.clear();
    m_components.clear();
}

GameObject* GameObject::create(std::string name, GameObject* parent) {
    Runtime& rt = Runtime::get();
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), false));
    GameObject* raw = object.get();
    if (parent) {
        raw->m_parent = parent;
        raw->m_scene = parent->m_scene;
        parent->m_children.push_back(std::move(object));
    } else {
        raw->m_scene = &rt.scenes().active_scene();
        raw->m_scene->m_roots.push_back(std::move(object));
    }
    // The object starts out inactive in the hierarchy; with parent and scene set, this makes it
    // active unless its parent is inactive.
    raw->update_active_in_hierarchy();
    return raw;
}

GameObject* GameObject::create_ui(std::string name, GameObject* parent) {
    GameObject* object = create(std::move(name), parent);
    object->m_transform.make_rect();
    return object;
}

void GameObject::set_active(bool active) {
    if (m_active_self == active) return;
    m_active_self = active;
    update_active_in_hierarchy();
}

void GameObject::update_active_in_hierarchy() {
    // A root counts as active only once it has a scene, which keeps a detached clone asleep. An
    // unchanged result ends the walk, since the children depend on this flag: switching on a child
    // of an inactive parent only records m_active_self.
    bool now = m_active_self && (m_parent ? m_parent->m_active_in_hierarchy : m_scene != nullptr);
    if (now == m_active_in_hierarchy) return;
    m_active_in_hierarchy = now;
    Ref<GameObject> self(this);
    if (now)
        LifeCycle::activated(*this);
    else
        LifeCycle::deactivated(*this);
    // A hook may have freed this object, and m_children is read next.
    if (!self) return;
    // Parent first, then children in order; a hook may reshape the tree, so walk a snapshot.
    std::vector<Ref<GameObject>> children;
    children.reserve(m_children.size());
    for (auto& child : m_children) children.emplace_back(child.get());
    // Children that a hook freed or moved away are skipped. The others read this object's flag as
    // it is now, so a hook that switched it back is respected.
    for (auto& child : children)
        if (GameObject* c = child.get(); c && c->m_parent == this) c->update_active_in_hierarchy();
}

void GameObject::attach_component(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner and the list entry are set before LifeCycle::added, so code it runs can already
    // reach the object and find the component on it.
    raw->m_game_object = this;
    m_components.push_back(std::move(component));
    LifeCycle::added(*raw);
}

GameObject* GameObject::child(int index) const {
    if (index < 0 || index >= child_count()) return nullptr;
    return m_children[static_cast<std::size_t>(index)].get();
}

int GameObject::sibling_index() const {
    // An object with neither parent nor scene searches its own children, where it cannot be, and
    // so gets 0.
    const auto& list = m_parent ? m_parent->m_children : (m_scene ? m_scene->m_roots : m_children);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::set_sibling_index(int index) {
    auto* list = m_parent ? &m_parent->m_children : (m_scene ? &m_scene->m_roots : nullptr);
    if (!list) return;
    int current = sibling_index();
    // The clamp turns any number into a slot of the list. The index counts positions after the
    // removal below: moving A to 2 in [A, B, C] first leaves [B, C], then gives [B, C, A].
    index = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (index == current) return;
    auto owned = std::move((*list)[static_cast<std::size_t>(current)]);
    list->erase(list->begin() + current);
    list->insert(list->begin() + index, std::move(owned));
    if (Runtime* rt = Runtime::current()) rt->scene_order().order_changed();
}

// Relies on the clamp in set_sibling_index to bring the huge index down to the last slot.
void GameObject::set_as_last_sibling() { set_sibling_index(1 << 30); }

// An object counts as a child of itself, which is how set_parent also refuses to put an object
// under itself.
bool GameObject::is_child_of(const GameObject* ancestor) const {
    for (const GameObject* o = this; o; o = o->m_parent)
        if (o == ancestor) return true;
    return false;
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->m_parent) o = o->m_parent;
    return o;
}

// Changes the owning list only; m_parent and m_scene keep their old values for the caller to
// update. Ownership passes to out, so dropping it frees the tree; it stays empty when the object
// is in no list.
void GameObject::detach_from_parent_or_scene(std::unique_ptr<GameObject>& out) {
    auto* list = m_parent ? &m_parent->m_children : (m_scene ? &m_scene->m_roots : nullptr);
    if (!list) return;
    for (auto it = list->begin(); it != list->end(); ++it)
        if (it->get() == this) {
            out = std::move(*it);
            list->erase(it);
            return;
        }
}

void GameObject::set_parent(GameObject* parent, bool world_position_stays) {
    if (parent == m_parent) return;
    if (parent && parent->is_child_of(this)) {
        LogSink::write(LogKind::Error, "Cannot parent " + name() + " under its own descendant " + parent->name());
        return;
    }
    // Read before the detach, while the old parent chain still defines the world values.
    Vec3 world_position = m_transform.position();
    float world_rotation = m_transform.rotation();
    Vec3 world_scale = m_transform.lossy_scale();

    std::unique_ptr<GameObject> owned;
    detach_from_parent_or_scene(owned);
    if (!owned) return;
    if (parent) {
        m_parent = parent;
        parent->m_children.push_back(std::move(owned));
        set_scene_recursive(parent->m_scene);
    } else {
        m_parent = nullptr;
        // An object that becomes a root stays in the scene it was in.
        Scene* scene = m_scene ? m_scene : &Runtime::get().scenes().active_scene();
        scene->m_roots.push_back(std::move(owned));
        set_scene_recursive(scene);
    }
    if (Runtime* rt = Runtime::current()) rt->scene_order().order_changed();
    if (world_position_stays) {
        m_transform.set_position(world_position);
        m_transform.set_rotation(world_rotation);
        // Per axis, the local scale is the world scale over the parent's: 2 under a parent at 4
        // becomes 0.5. A parent scale of 0 cannot be divided out, so the world value is used as it
        // is.
        Vec3 parent_scale = parent ? parent->m_transform.lossy_scale() : Vec3::one();
        auto safe_div = [](float a, float b) { return b == 0 ? a : a / b; };
        m_transform.set_local_scale({safe_div(world_scale.x, parent_scale.x), safe_div(world_scale.y, parent_scale.y),
                                     safe_div(world_scale.z, parent_scale.z)});
    }
    // Comes last, so that hooks see the final parent, scene and transform.
    update_active_in_hierarchy();
}

void GameObject::set_scene_recursive(Scene* scene) {
    m_scene = scene;
    for (auto& child : m_children) child->set_scene_recursive(scene);
}

GameObject* GameObject::find_child(std::string_view path) const {
    const GameObject* current = this;
    for (std::string_view part : split_path(path)) {
        // Skipping empty parts makes "a//b" equal to "a/b", and an empty path returns this object
        // itself.
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        // Only the first match not marked for destruction is followed; a later sibling of the same
        // name is not tried if the rest of the path fails.
        for (const auto& c : current->m_children)
            if (!c->destroy_requested() && c->name() == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<GameObject*>(current);
}

std::string GameObject::path() const {
    std::string out = name();
    for (const GameObject* p = m_parent; p; p = p->m_parent) out = p->name() + "/" + out;
    return out;
}

void GameObject::destroy(GameObject* object) {
    if (!object || object->destroy_requested()) return;
    Runtime* rt = Runtime::current();
    if (!rt) return;
    // The mark keeps a second call from queueing the object again and hides it from find and
    // find_child while it waits in the tree.
    object->mark_destroy_requested();
    // The token dies with the object, so an entry whose object was freed sooner can be recognised.
    rt->m_destroy_queue.push_back({object, object->liveness()});
}

void GameObject::destroy(Component* component) {
    if (!component || component->destroy_requested()) return;
    Runtime* rt = Runtime::current();
    if (!rt) return;
    component->mark_destroy_requested();
    rt->m_destroy_queue.push_back({component, component->liveness()});
}

void GameObject::tear_down_tree() {
    // Children first, then this object's components, last added first.
    for (std::size_t i = m_children.size(); i-- > 0;) m_children[i]->tear_down_tree();
    if (Runtime* rt = Runtime::current()) rt->routines().stop_for_object(*this);
    for (std::size_t i = m_components.size(); i-- > 0;) LifeCycle::tear_down(*m_components[i]);
    // Cleared after the components are torn down, and directly, so LifeCycle::deactivated is not
    // called for the object here.
    m_active_in_hierarchy = false;
}

void GameObject::destroy_immediate(GameObject* object) {
    if (!object) return;
    Ref<GameObject> guard(object);
    // Marked before the hooks run, so a destroy call from one of them does not queue the object as
    // well.
    object->mark_destroy_requested();
    object->tear_down_tree();
    if (!guard) return;
    std::unique_ptr<GameObject> owned;
    object->detach_from_parent_or_scene(owned);
    // owned goes out of scope here and frees the tree
}

void GameObject::remove_component_now(Component* component) {
    LifeCycle::tear_down(*component);
    for (auto it = m_components.begin(); it != m_components.end(); ++it)
        if (it->get() == component) {
            // Held in a local so that the component is freed after the erase, when the list is
            // whole again.
            std::unique_ptr<Component> owned = std::move(*it);
            m_components.erase(it);
            return;
        }
}

// Copies depth first and records each original with its copy in map. With a null parent the result
// belongs to nobody, and the caller must take ownership at once.
GameObject* GameObject::clone_tree(const GameObject& original, GameObject* parent, CloneMap& map) {
    std::unique_ptr<GameObject> copy(new GameObject(original.name(), original.m_transform.is_rect()));
    GameObject* raw = copy.get();
    map.add(&original, raw);
    raw->m_tag = original.m_tag;
    raw->m_layer = original.m_layer;
    raw->m_active_self = original.m_active_self;
    raw->m_transform.copy_layout_from(original.m_transform);
    // Built detached (no scene), so nothing wakes up until the whole tree is in place.
    for (const auto& c : original.m_components)
        if (!c->destroy_requested())
            if (Component* cloned = c->clone_into(*raw)) map.add(c.get(), cloned);
    for (const auto& child : original.m_children)
        if (!child->destroy_requested()) clone_tree(*child, raw, map);
    if (parent) {
        raw->m_parent = parent;
        parent->m_children.push_back(std::move(copy));
    } else {
        copy.release();
    }
    return raw;
}

static void remap_tree(GameObject& object, const CloneMap& map) {
    for (const auto& c : object.components()) {
        // typeid of the dereferenced component gives its most derived type. A type that is not
        // registered has no field table, so its references are left as they were copied.
        const ComponentRegistry::Entry* entry = ComponentRegistry::find(std::type_index(typeid(*c)));
        if (!entry) continue;
        for (const Field& f : entry->fields)
            if (f.remap) f.remap(*c, map);
    }
    for (int i = 0; i < object.child_count(); ++i) remap_tree(*object.child(i), map);
}

void GameObject::attach_detached(std::unique_ptr<GameObject> tree, GameObject* parent) {
    GameObject* raw = tree.get();
    if (parent) {
        raw->m_parent = parent;
        parent->m_children.push_back(std::move(tree));
        raw->set_scene_recursive(parent->m_scene);
    } else {
        Scene* scene = &Runtime::get().scenes().active_scene();
        scene->m_roots.push_back(std::move(tree));
        // The whole tree gets its scene before any of it wakes, so hooks can rely on scene() at
        // every level.
        raw->set_scene_recursive(scene);
    }
    raw->update_active_in_hierarchy();
}

GameObject* GameObject::instantiate(const GameObject& original, GameObject* parent) {
    CloneMap map;
    std::unique_ptr<GameObject> clone(clone_tree(original, nullptr, map));
    GameObject* raw = clone.get();
    // Waits for the whole tree, since a reference may point to an object cloned later, and comes
    // before the attach, so that Awake already sees references into the clone.
    remap_tree(*raw, map);
    attach_detached(std::move(clone), parent);
    return raw;
}

void GameObject::dont_destroy_on_load(GameObject* object) {
    if (!object) return;
    // Scenes own only roots, so passing a child moves the whole tree it belongs to.
    GameObject* top = object->root();
    Runtime& rt = Runtime::get();
    Scene* persistent = &rt.scenes().persistent_scene();
    if (top->m_scene == persistent) return;
    std::unique_ptr<GameObject> owned;
    top->detach_from_parent_or_scene(owned);
    if (!owned) return;
    persistent->m_roots.push_back(std::move(owned));
    top->set_scene_recursive(persistent);
    rt.scene_order().order_changed();
}

GameObject* GameObject::find(std::string_view name_or_path) {
    if (name_or_path.empty()) return nullptr;
    if (name_or_path.find('/') != std::string_view::npos) {
        std::string_view path = name_or_path;
        if (path.front() == '/') path.remove_prefix(1);
        std::size_t slash = path.find('/');
        std::string_view root_name = path.substr(0, slash);
        // "/A/B" splits into root "A" and rest "B". With "/A" the rest is empty and the root
        // itself is the candidate, so a leading slash limits the search to roots, whereas plain
        // "A" matches at any depth.
        std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        GameObject* found = nullptr;
        Runtime& rt = Runtime::get();
        for (Scene* scene : {&rt.scenes().active_scene(), &rt.scenes().persistent_scene()}) {
            for (auto& root : scene->m_roots) {
                if (root->destroy_requested() || root->name() != root_name) continue;
                GameObject* candidate = rest.empty() ? root.get() : root->find_child(rest);
                // An inactive match does not end the search; another root of the same name may
                // still lead to an active one.
                if (candidate && candidate->active_in_hierarchy()) {
                    found = candidate;
                    break;
                }
            }
            if (found) break;
        }
        return found;
    }
    GameObject* found = nullptr;
    SceneManager::for_each_loaded_object([&](GameObject& o) {
        // The callback has no result to stop the walk with, so the test of found keeps later
        // matches from replacing the first.
        if (!found && o.active_in_hierarchy() && !o.destroy_requested() && o.name() == name_or_path) found = &o;
    });
    return found;
}

}  // namespace engine

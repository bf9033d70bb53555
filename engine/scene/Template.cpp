/*
 * Builds an object tree from JSON in two passes. The first, build_node, recursively makes detached
 * nodes with their components and queues a Pending entry for each component. The second, in
 * instantiate, walks that queue, sets the fields, and only then hands the root to attach_detached.
 * A failure in the first pass drops the whole tree, which the unique_ptrs free; a bad field in the
 * second costs only that field. The queue points into the JSON, so the description must stay alive
 * and unchanged until instantiate returns.
 */
#include "engine/scene/Template.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/LogSink.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Links a built component to the JSON its fields still have to be read from. component is owned by
// its node and description by the caller, so an entry is valid only during one instantiate call.
// where is the node's path with a trailing slash, used as a message prefix.
struct Template::Pending {
    Component* component;
    const ComponentRegistry::Entry* entry;
    const nlohmann::json* description;
    std::string where;
};

namespace {

// Looks up paths from the root of the tree being built, so references resolve while that tree is
// still detached. An empty path or "." means the root itself.
class TreeResolver final : public ReferenceResolver {
public:
    explicit TreeResolver(GameObject& root) : m_root(root) {}
    GameObject* object_at(std::string_view path) const override {
        if (path.empty() || path == ".") return &m_root;
        return m_root.find_child(path);
    }

private:
    GameObject& m_root;
};

void warn(std::string_view source, const std::string& text) {
    LogSink::write(LogKind::Warning, std::string(source) + ": " + text);
}

constexpr int kMaxLayer = 31;  // layer masks have 32 bits

// The member, or fallback with a warning when it holds another JSON type:
// templates come from downloaded bundles, so nothing here may throw.
template <typename T>
T member(const nlohmann::json& d, const char* key, T fallback, std::string_view source, const std::string& where) {
    auto it = d.find(key);
    // A missing key is normal and gives the fallback silently; only a present but unusable value
    // is warned about.
    if (it == d.end()) return fallback;
    const char* expected = nullptr;
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) expected = "true or false";
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!it->is_string()) expected = "a text";
    } else {
        static_assert(std::is_same_v<T, int>);
        // The type test must come first, because get on a non-number throws. The range is checked
        // in 64 bits: 4294967296 is refused here, whereas a narrowing to int first could turn it
        // into layer 0.
        if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > kMaxLayer)
            expected = "an integer from 0 to 31";
    }
    if (expected) {
        warn(source, where + key + " is not " + expected + "; ignored");
        return fallback;
    }
    return it->get<T>();
}

}  // namespace

nlohmann::json parse_json_capped(std::string_view text, int max_depth, bool* too_deep) {
    // The parser itself keeps its own stack, but copying, comparing and
    // printing a tree recurse: refuse what could overflow ours.
    bool deep = false;
    // The outermost container starts at depth 0, so max_depth 2 accepts [[]] and refuses [[[]]].
    // Once deep is set the callback rejects everything after it, so the rest of the text is read
    // but not kept.
    nlohmann::json::parser_callback_t guard = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        if (depth >= max_depth && (event == nlohmann::json::parse_event_t::object_start ||
                                   event == nlohmann::json::parse_event_t::array_start))
            deep = true;
        return !deep;
    };
    // The last argument turns exceptions off: a syntax error comes back as a discarded value.
    nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), guard, false);
    if (too_deep) *too_deep = deep;
    // Depth decides before syntax: text that is both too deep and broken further on is reported as
    // too deep.
    if (deep) return nlohmann::json(nlohmann::json::value_t::discarded);
    return parsed;
}

// The returned pointer does not own the tree; ownership goes to attach_detached.
GameObject* Template::instantiate(const nlohmann::json& description, GameObject* parent, std::string_view source) {
    std::unique_ptr<GameObject> root;
    std::vector<Pending> pending;
    if (!build_node(description, nullptr, root, pending, source, "", 1)) return nullptr;

    TreeResolver resolver(*root);
    for (const auto& p : pending) {
        for (auto it = p.description->begin(); it != p.description->end(); ++it) {
            // build_node has already used these two keys, so they must not be looked up as fields.
            if (it.key() == "type" || it.key() == "enabled") continue;
            const Field* f = p.entry->field(it.key());
            if (!f) {
                warn(source, p.where + p.entry->name + " has no field " + it.key());
                continue;
            }
            std::string error;
            // A refused value only warns, and the component's remaining fields are still set.
            if (!f->set(*p.component, it.value(), resolver, error))
                warn(source, p.where + p.entry->name + "." + it.key() + ": " + error);
        }
    }
    // Taken before the move, which leaves root empty.
    GameObject* raw = root.get();
    GameObject::attach_detached(std::move(root), parent);
    return raw;
}

// A missing key counts as success and leaves out as the caller filled it, so callers preload the
// default. False means the key is there but malformed.
static bool read_vec2(const nlohmann::json& object, const char* key, Vec2& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_array() || it->size() != 2) return false;
    return fields::number_fits((*it)[0], out.x) && fields::number_fits((*it)[1], out.y);
}

static bool read_vec3(const nlohmann::json& object, const char* key, Vec3& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_array() || it->size() < 2 || it->size() > 3) return false;
    // Two numbers are enough: [3, 4] reads as (3, 4, 0).
    out.z = 0;
    return fields::number_fits((*it)[0], out.x) && fields::number_fits((*it)[1], out.y) &&
           (it->size() < 3 || fields::number_fits((*it)[2], out.z));
}

// Builds one node and its subtree, detached; false when the description is malformed.
bool Template::build_node(const nlohmann::json& d, GameObject* parent, std::unique_ptr<GameObject>& out,
                          std::vector<Pending>& pending, std::string_view source, const std::string& where, int depth) {
    if (!d.is_object()) {
        LogSink::write(LogKind::Error,
                       std::string(source) + ": " + (where.empty() ? "root" : where) + " is not an object");
        return false;
    }
    // The root is depth 1, so 64 levels are built and the 65th is refused. This also bounds the
    // recursion of this function.
    if (depth > kMaxDepth) {
        LogSink::write(LogKind::Error, std::string(source) + ": " + where + " nests deeper than " +
                                           std::to_string(kMaxDepth) + " objects");
        return false;
    }
    // The name is read first because the node's own path depends on it. Later messages use here,
    // such as "Panel/Title/".
    std::string name = member(d, "name", std::string("GameObject"), source, where);
    std::string here = where + name + "/";
    bool ui = member(d, "ui", false, source, here);
    std::unique_ptr<GameObject> node(new GameObject(name, ui));
    // Set before the transform is filled in, since a UI rectangle's position is computed from its
    // parent's rectangle.
    node->m_parent = parent;
    node->m_active_self = member(d, "active", true, source, here);
    // The node's own initial values serve as fallbacks for tag and layer, so those defaults are
    // not repeated here.
    node->m_tag = member(d, "tag", node->m_tag, source, here);
    node->m_layer = member(d, "layer", node->m_layer, source, here);

    Transform& t = node->m_transform;
    Vec3 position, scale = Vec3::one();
    bool ok = read_vec3(d, "position", position) && read_vec3(d, "scale", scale);
    if (auto r = d.find("rotation"); r != d.end()) {
        float rotation = 0;
        if (fields::number_fits(*r, rotation))
            t.set_local_rotation(rotation);
        else
            ok = false;
    }
    if (auto rect = d.find("rect"); rect != d.end()) {
        if (!rect->is_object()) {
            ok = false;
        } else {
            t.make_rect();
            // Starting from the current settings lets a description leave out some of the
            // rectangle's keys and keep their defaults.
            Vec2 amin = t.anchor_min(), amax = t.anchor_max(), pivot = t.pivot(), anchored = t.anchored_position(),
                 size = t.size_delta();
            // Reading stops at the first malformed entry. The setters below still run, but the
            // node is then thrown away by the check on ok.
            ok = ok && read_vec2(*rect, "anchorMin", amin) && read_vec2(*rect, "anchorMax", amax) &&
                 read_vec2(*rect, "pivot", pivot) && read_vec2(*rect, "anchoredPosition", anchored) &&
                 read_vec2(*rect, "sizeDelta", size);
            t.set_anchor_min(amin);
            t.set_anchor_max(amax);
            t.set_pivot(pivot);
            t.set_anchored_position(anchored);
            t.set_size_delta(size);
        }
    }
    if (!ok) {
        LogSink::write(LogKind::Error, std::string(source) + ": " + here + " has a malformed transform");
        return false;
    }
    // Must follow the rectangle settings: on a UI rectangle this recomputes anchored_position from
    // the anchors and pivot. With no parent, anchoredPosition [10,20] and position [5,5] end at
    // (5,5). Without a position key the call is skipped, or it would overwrite the (10,20).
    if (d.contains("position")) t.set_local_position(position);
    t.set_local_scale(scale);

    if (auto comps = d.find("components"); comps != d.end()) {
        if (!comps->is_array()) {
            LogSink::write(LogKind::Error, std::string(source) + ": " + here + " components is not a list");
            return false;
        }
        for (const auto& c : *comps) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                LogSink::write(LogKind::Error,
                               std::string(source) + ": " + here + " has a component without a type name");
                // A component that cannot be made is skipped and the node kept, unlike a wrong
                // list type or a bad child, which fails the build.
                continue;
            }
            const std::string& type = c["type"].get_ref<const std::string&>();
            const ComponentRegistry::Entry* entry = ComponentRegistry::find(type);
            // A registered entry that has no create function is treated like an unknown type.
            if (!entry || !entry->create) {
                LogSink::write(LogKind::Error,
                               std::string(source) + ": " + here + " unknown component type \"" + type + "\"");
                continue;
            }
            std::unique_ptr<Component> component = entry->create();
            // Kept because the pending entry still needs the component after ownership has moved
            // to the node.
            Component* raw = component.get();
            raw->m_enabled = member(c, "enabled", raw->m_enabled, source, here + type + ".");
            node->add_existing_component(std::move(component));  // detached: nothing wakes yet
            // Entries are queued before the children are visited, so a parent's fields are set
            // before those of its descendants. &c points into the caller's JSON, not at a copy.
            pending.push_back({raw, entry, &c, here});
        }
    }
    if (auto children = d.find("children"); children != d.end()) {
        if (!children->is_array()) {
            LogSink::write(LogKind::Error, std::string(source) + ": " + here + " children is not a list");
            return false;
        }
        for (const auto& child : *children) {
            std::unique_ptr<GameObject> built;
            // The child stores node.get() as its parent. That address stays valid when node is
            // moved into out, because only the ownership moves. One failing child fails every
            // level above it.
            if (!build_node(child, node.get(), built, pending, source, here, depth + 1)) return false;
            node->m_children.push_back(std::move(built));
        }
    }
    // out is assigned only on success, so a failed call leaves it as it was.
    out = std::move(node);
    return true;
}

std::optional<nlohmann::json> Template::load_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LogSink::write(LogKind::Error, "Template not found: " + path.string());
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    bool too_deep = false;
    nlohmann::json parsed = parse_json_capped(buffer.str(), kMaxJsonDepth, &too_deep);
    // An empty file ends up here as invalid JSON. A file holding just null parses, and is refused
    // later by build_node as not being an object.
    if (parsed.is_discarded()) {
        LogSink::write(
            LogKind::Error,
            std::string(too_deep ? "Template nests too deep: " : "Template is not valid JSON: ") + path.string());
        return std::nullopt;
    }
    return parsed;
}

GameObject* Template::instantiate_file(const std::filesystem::path& path, GameObject* parent) {
    auto description = load_file(path);
    if (!description) return nullptr;
    // The path becomes the prefix of the messages logged while building.
    return instantiate(*description, parent, path.string());
}

}  // namespace engine

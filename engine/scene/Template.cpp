#include "engine/scene/Template.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/platform/LogSink.h"

namespace engine {

struct Template::Pending {
    Component* component;
    const ComponentRegistry::Entry* entry;
    const nlohmann::json* description;
    std::string where;
};

namespace {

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

}  // namespace

GameObject* Template::instantiate(const nlohmann::json& description, GameObject* parent, std::string_view source) {
    std::unique_ptr<GameObject> root;
    std::vector<Pending> pending;
    if (!build_node(description, nullptr, root, pending, source, "")) return nullptr;

    TreeResolver resolver(*root);
    for (const auto& p : pending) {
        for (auto it = p.description->begin(); it != p.description->end(); ++it) {
            if (it.key() == "type" || it.key() == "enabled") continue;
            const Field* f = p.entry->field(it.key());
            if (!f) {
                warn(source, p.where + p.entry->name + " has no field " + it.key());
                continue;
            }
            std::string error;
            if (!f->set(*p.component, it.value(), resolver, error))
                warn(source, p.where + p.entry->name + "." + it.key() + ": " + error);
        }
    }
    GameObject* raw = root.get();
    GameObject::attach_detached(std::move(root), parent);
    return raw;
}

static bool read_vec2(const nlohmann::json& object, const char* key, Vec2& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) return false;
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    return true;
}

static bool read_vec3(const nlohmann::json& object, const char* key, Vec3& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_array() || it->size() < 2 || it->size() > 3) return false;
    for (const auto& v : *it)
        if (!v.is_number()) return false;
    out = {(*it)[0].get<float>(), (*it)[1].get<float>(), it->size() > 2 ? (*it)[2].get<float>() : 0.0f};
    return true;
}

// Builds one node and its subtree, detached; false when the description is malformed.
bool Template::build_node(const nlohmann::json& d, GameObject* parent, std::unique_ptr<GameObject>& out,
                          std::vector<Pending>& pending, std::string_view source, const std::string& where) {
    if (!d.is_object()) {
        LogSink::write(LogKind::Error, std::string(source) + ": " + (where.empty() ? "root" : where) + " is not an object");
        return false;
    }
    std::string name = d.value("name", std::string("GameObject"));
    std::string here = where + name + "/";
    bool ui = d.value("ui", false);
    std::unique_ptr<GameObject> node(new GameObject(name, ui));
    node->m_parent = parent;
    node->m_active_self = d.value("active", true);
    if (auto tag = d.find("tag"); tag != d.end() && tag->is_string()) node->m_tag = tag->get<std::string>();
    if (auto layer = d.find("layer"); layer != d.end() && layer->is_number_integer()) node->m_layer = layer->get<int>();

    Transform& t = node->m_transform;
    Vec3 position, scale = Vec3::one();
    bool ok = read_vec3(d, "position", position) && read_vec3(d, "scale", scale);
    if (auto r = d.find("rotation"); r != d.end()) {
        if (r->is_number())
            t.set_local_rotation(r->get<float>());
        else
            ok = false;
    }
    if (auto rect = d.find("rect"); rect != d.end()) {
        if (!rect->is_object()) {
            ok = false;
        } else {
            t.make_rect();
            Vec2 amin = t.anchor_min(), amax = t.anchor_max(), pivot = t.pivot(), anchored = t.anchored_position(),
                 size = t.size_delta();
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
    if (d.contains("position")) t.set_local_position(position);
    t.set_local_scale(scale);

    if (auto comps = d.find("components"); comps != d.end()) {
        if (!comps->is_array()) {
            LogSink::write(LogKind::Error, std::string(source) + ": " + here + " components is not a list");
            return false;
        }
        for (const auto& c : *comps) {
            std::string type = c.is_object() ? c.value("type", std::string()) : std::string();
            const ComponentRegistry::Entry* entry = ComponentRegistry::find(type);
            if (!entry || !entry->create) {
                LogSink::write(LogKind::Error, std::string(source) + ": " + here + " unknown component type \"" + type + "\"");
                continue;
            }
            std::unique_ptr<Component> component = entry->create();
            Component* raw = component.get();
            if (auto en = c.find("enabled"); en != c.end() && en->is_boolean()) raw->m_enabled = en->get<bool>();
            node->add_existing_component(std::move(component));  // detached: nothing wakes yet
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
            if (!build_node(child, node.get(), built, pending, source, here)) return false;
            node->m_children.push_back(std::move(built));
        }
    }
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
    nlohmann::json parsed = nlohmann::json::parse(buffer.str(), nullptr, false);
    if (parsed.is_discarded()) {
        LogSink::write(LogKind::Error, "Template is not valid JSON: " + path.string());
        return std::nullopt;
    }
    return parsed;
}

GameObject* Template::instantiate_file(const std::filesystem::path& path, GameObject* parent) {
    auto description = load_file(path);
    if (!description) return nullptr;
    return instantiate(*description, parent, path.string());
}

}  // namespace engine

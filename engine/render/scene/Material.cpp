/*
 * Stores a material's properties by name, each holding one value of one type, and counts changes
 * in a version. The setters go through put, which raises the version only when something differs;
 * the getters go through find, which gives null for a missing name or another type, and then fall
 * back. Vectors and colours can be read as each other. from_json builds a material through the
 * same setters.
 */
#include "engine/render/scene/Material.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/platform/LogSink.h"
#include "engine/render/image/Texture.h"
#include "engine/text/HexColor.h"

namespace engine {

Material::Material(std::string shader_name, std::string name)
    : m_name(std::move(name)), m_shader_name(std::move(shader_name)) {}

// The copy shares the textures but has its own property map, and its version starts again at 0.
// Versions therefore tell changes of one material apart, not one material from another.
Material::Material(const Material& other)
    : m_name(other.m_name), m_shader_name(other.m_shader_name), m_properties(other.m_properties) {}

void Material::set_shader_name(std::string shader_name) {
    if (shader_name == m_shader_name) return;
    m_shader_name = std::move(shader_name);
    ++m_version;
}

template <typename T>
const T* Material::find(std::string_view name) const {
    auto it = m_properties.find(name);
    // get_if gives null when the stored type is not T, so a float asked for as a colour counts as
    // missing.
    return it == m_properties.end() ? nullptr : std::get_if<T>(&it->second);
}

void Material::put(std::string_view name, Value value) {
    auto it = m_properties.find(name);
    if (it == m_properties.end()) {
        m_properties.emplace(std::string(name), std::move(value));
    } else {
        // Values of different types are never equal, so setting a vector over a colour replaces it
        // and counts as a change.
        if (it->second == value) return;
        it->second = std::move(value);
    }
    ++m_version;
}

void Material::set_float(std::string_view name, float value) { put(name, value); }

float Material::get_float(std::string_view name, float fallback) const {
    const float* v = find<float>(name);
    return v ? *v : fallback;
}

int Material::get_int(std::string_view name, int fallback) const {
    const float* v = find<float>(name);
    // Rounded to the nearest, halves away from zero: 2.6 reads as 3, where a plain cast would give
    // 2.
    return v ? static_cast<int>(std::lround(*v)) : fallback;
}

void Material::set_vector(std::string_view name, Vec4 value) { put(name, value); }

Vec4 Material::get_vector(std::string_view name) const {
    if (const Vec4* v = find<Vec4>(name)) return *v;
    // The components carry over in order, r to x and a to w, so callers need not know which setter
    // was used.
    if (const Color* c = find<Color>(name)) return {c->r, c->g, c->b, c->a};
    return {};
}

void Material::set_color(std::string_view name, Color value) { put(name, value); }

Color Material::get_color(std::string_view name, Color fallback) const {
    if (const Color* c = find<Color>(name)) return *c;
    if (const Vec4* v = find<Vec4>(name)) return {v->x, v->y, v->z, v->w};
    return fallback;
}

void Material::set_texture(std::string_view name, std::shared_ptr<Texture> texture) { put(name, std::move(texture)); }

std::shared_ptr<Texture> Material::get_texture(std::string_view name) const {
    const auto* t = find<std::shared_ptr<Texture>>(name);
    return t ? *t : nullptr;
}

std::shared_ptr<Material> Material::from_json(const std::string& name, const nlohmann::json& description) {
    auto fail = [&](const std::string& why) {
        LogSink::write(LogKind::Error, "Material '" + name + "': " + why);
        return std::shared_ptr<Material>();
    };
    auto shader = description.find("shader");
    // find on JSON that is not an object gives end(), so such a description also fails here.
    if (shader == description.end() || !shader->is_string()) return fail("no shader name");
    auto material = std::make_shared<Material>(shader->get<std::string>(), name);
    auto properties = description.find("properties");
    // Properties are optional; a shader name alone makes a valid material.
    if (properties == description.end()) return material;
    if (!properties->is_object()) return fail("properties are not an object");
    for (const auto& [key, value] : properties->items()) {
        if (value.is_number()) {
            material->set_float(key, value.get<float>());
        } else if (value.is_string()) {
            std::string_view text = value.get_ref<const std::string&>();
            if (!text.empty() && text.front() == '#') text.remove_prefix(1);
            std::optional<Color> c = parse_hex_color(text);
            // One bad property rejects the whole material, so a caller never gets a half-filled
            // one.
            if (!c) return fail("property " + key + " is not a colour");
            material->set_color(key, *c);
        } else if (value.is_array() && value.size() == 4 &&
                   std::all_of(value.begin(), value.end(), [](const nlohmann::json& n) { return n.is_number(); })) {
            const Vec4 v(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>());
            // "_Color" ends in "Color" and is stored as a colour, "_Pos" as a vector; the case of
            // the letters counts.
            if (key.size() >= 5 && key.compare(key.size() - 5, 5, "Color") == 0)
                material->set_color(key, Color(v.x, v.y, v.z, v.w));
            else
                material->set_vector(key, v);
        } else {
            return fail("property " + key + " is neither a number, a colour nor four numbers");
        }
    }
    return material;
}

}  // namespace engine

#pragma once
// A material: a shader name and named properties (floats, vectors, colours,
// textures) that effects set and the drawing reads. The backends have fixed
// pipelines, so a shader is a name; the built-in UI effects (see
// engine/ui/paint/MaterialEffects.h) read the properties of the shader names they
// know, and any other name draws as the default.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/Math.h"

namespace engine {

class Texture;

class Material {
public:
    explicit Material(std::string shader_name = "UI/Default", std::string name = {});
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    const std::string& name() const { return m_name; }
    void set_name(std::string name) { m_name = std::move(name); }
    const std::string& shader_name() const { return m_shader_name; }
    void set_shader_name(std::string shader_name);

    void set_float(std::string_view name, float value);
    float get_float(std::string_view name, float fallback = 0) const;
    // Integers are kept as floats, as shaders keep them.
    void set_int(std::string_view name, int value) { set_float(name, static_cast<float>(value)); }
    int get_int(std::string_view name, int fallback = 0) const;
    void set_vector(std::string_view name, Vec4 value);
    Vec4 get_vector(std::string_view name) const;
    void set_color(std::string_view name, Color value);
    Color get_color(std::string_view name, Color fallback = Color::white()) const;
    void set_texture(std::string_view name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> get_texture(std::string_view name) const;
    bool has_property(std::string_view name) const { return m_properties.find(name) != m_properties.end(); }

    // Grows with every change, so what draws with the material sees it changed.
    std::uint64_t version() const { return m_version; }

    // {"shader": "UI/Wipe", "properties": {"_Radium": 0.5, "_Color": [1, 1, 1, 1], "_Pos": [x, y, z, w]}}:
    // a number is a float, four numbers a vector unless the name ends in
    // "Color", a "#RRGGBB(AA)" text a colour. Null (logged) for a malformed description.
    static std::shared_ptr<Material> from_json(const std::string& name, const nlohmann::json& description);

private:
    using Value = std::variant<float, Vec4, Color, std::shared_ptr<Texture>>;
    template <typename T>
    const T* find(std::string_view name) const;
    void put(std::string_view name, Value value);

    std::string m_name;
    std::string m_shader_name;
    std::map<std::string, Value, std::less<>> m_properties;
    std::uint64_t m_version = 0;
};

}  // namespace engine

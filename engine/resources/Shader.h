#pragma once
// Shaders by name. The drawing backends have fixed pipelines, so a shader is
// a named set of properties that materials and effects read; what matters is
// that a name finds one. The engine knows a few built-in names; assets
// ({"asset": "Shader", "name": "UI/Grey", "properties": {...}}) add more.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/resources/Asset.h"

namespace engine {

class Runtime;

class Shader final : public Asset {
public:
    Shader(std::string asset_name, std::string shader_name, nlohmann::json properties = nlohmann::json::object());

    // Null (logged) without a "name".
    static std::shared_ptr<Shader> from_json(const std::string& asset_name, const nlohmann::json& description);

    const char* kind_name() const override { return "Shader"; }
    const std::string& shader_name() const { return m_shader_name; }
    const nlohmann::json& properties() const { return m_properties; }
    // False when the asset says so ("supported": false in its properties):
    // the stand-in for a device that cannot run it.
    bool is_supported() const;

    // A shader added to the current runtime's registry, else a built-in one
    // ("Sprites/Default", "UI/Default", "UI/Grey", "Unlit/Texture"); null for other names.
    static std::shared_ptr<Shader> find(std::string_view name);

private:
    std::string m_shader_name;
    nlohmann::json m_properties;
};

// The shaders the running game has added, by shader name (a per-runtime service).
class ShaderRegistry {
public:
    explicit ShaderRegistry(Runtime&) {}
    // False when a shader of that name is there already (the first stays).
    bool add(std::shared_ptr<Shader> shader);
    std::shared_ptr<Shader> find(std::string_view name) const;

private:
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> m_shaders;
};

}  // namespace engine

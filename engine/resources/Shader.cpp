/*
 * Shaders are made from JSON descriptions or looked up by shader name, first in the current
 * runtime's registry and then among a fixed built-in set.
 */
#include "engine/resources/Shader.h"

#include <array>

#include "engine/platform/LogSink.h"
#include "engine/scene/Runtime.h"

namespace engine {

Shader::Shader(std::string asset_name, std::string shader_name, nlohmann::json properties)
    : Asset(std::move(asset_name)), m_shader_name(std::move(shader_name)), m_properties(std::move(properties)) {}

// Only a boolean false makes a shader unsupported; a missing field or a value such as 0 counts as
// supported.
bool Shader::is_supported() const {
    auto it = m_properties.find("supported");
    return it == m_properties.end() || !it->is_boolean() || it->get<bool>();
}

std::shared_ptr<Shader> Shader::from_json(const std::string& asset_name, const nlohmann::json& description) {
    auto name = description.find("name");
    if (name == description.end() || !name->is_string() || name->get<std::string>().empty()) {
        LogSink::write(LogKind::Error, "Shader asset '" + asset_name + "' has no name");
        return nullptr;
    }
    // A missing or non-object "properties" field is not an error and leaves an empty object.
    nlohmann::json properties = nlohmann::json::object();
    if (auto it = description.find("properties"); it != description.end() && it->is_object()) properties = *it;
    return std::make_shared<Shader>(asset_name, name->get<std::string>(), std::move(properties));
}

std::shared_ptr<Shader> Shader::find(std::string_view name) {
    // The registry is asked first, so a shader added as "UI/Grey" hides the built-in one. Without
    // a runtime the built-ins still answer.
    if (Runtime* runtime = Runtime::current())
        if (auto added = runtime->service<ShaderRegistry>().find(name)) return added;
    // Created once, so repeated lookups share the same objects.
    static const std::array<std::shared_ptr<Shader>, 4> built_in = {
        std::make_shared<Shader>("Sprites/Default", "Sprites/Default"),
        std::make_shared<Shader>("UI/Default", "UI/Default"),
        std::make_shared<Shader>("UI/Grey", "UI/Grey", nlohmann::json{{"greyscale", 1}}),
        std::make_shared<Shader>("Unlit/Texture", "Unlit/Texture")};
    for (const auto& shader : built_in)
        if (shader->shader_name() == name) return shader;
    return nullptr;
}

// The first shader under a name stays; a duplicate leaves the registry unchanged and gives false,
// as null does.
bool ShaderRegistry::add(std::shared_ptr<Shader> shader) {
    if (!shader) return false;
    return m_shaders.emplace(shader->shader_name(), std::move(shader)).second;
}

std::shared_ptr<Shader> ShaderRegistry::find(std::string_view name) const {
    auto it = m_shaders.find(name);
    return it == m_shaders.end() ? nullptr : it->second;
}

}  // namespace engine

#pragma once
// Loaded assets: what built-in resources and bundles hand out. An asset is
// shared (std::shared_ptr); unloading it drops its content, so every holder
// sees it as unloaded, and a later load makes a fresh one.
//
// Kinds by file: ".json" is a configuration asset ({"asset": "<Type>", ...}),
// a scene ({"asset": "Scene"}), a sprite atlas ({"asset": "SpriteAtlas"}), a
// shader ({"asset": "Shader"}), a material ({"asset": "Material"}), a kind a
// higher layer registered (AssetDecoder::register_json_kind) or, without an "asset" field, an object-tree
// template; images (".png", ".svg", ...) are textures usable as whole-image
// sprites; anything else is a text asset holding the bytes.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;
class Material;
class Sprite;
class Texture;

class Asset : public std::enable_shared_from_this<Asset> {
public:
    explicit Asset(std::string name) : m_name(std::move(name)) {}
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    const std::string& name() const { return m_name; }
    // A short name of the kind, for logs.
    virtual const char* kind_name() const = 0;

    bool is_loaded() const { return m_loaded; }
    // Drops the content; holders keep an empty, unloaded asset.
    void unload() {
        if (!m_loaded) return;
        m_loaded = false;
        release_content();
    }

protected:
    virtual void release_content() {}

private:
    std::string m_name;
    bool m_loaded = true;
};

// Raw bytes ("TextAsset"): text files and any file without a decoder.
class TextAsset final : public Asset {
public:
    TextAsset(std::string name, std::vector<std::uint8_t> bytes) : Asset(std::move(name)), m_bytes(std::move(bytes)) {}
    const char* kind_name() const override { return "TextAsset"; }
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }
    std::string text() const { return std::string(m_bytes.begin(), m_bytes.end()); }

private:
    void release_content() override { m_bytes = {}; }
    std::vector<std::uint8_t> m_bytes;
};

// A configuration asset: a JSON object whose "asset" field names its type.
class ConfigAsset final : public Asset {
public:
    ConfigAsset(std::string name, std::string type, nlohmann::json data)
        : Asset(std::move(name)), m_type(std::move(type)), m_data(std::move(data)) {}
    const char* kind_name() const override { return "ConfigAsset"; }
    const std::string& type() const { return m_type; }
    const nlohmann::json& data() const { return m_data; }

private:
    void release_content() override { m_data = nlohmann::json(); }
    std::string m_type;
    nlohmann::json m_data;
};

// An object tree to instantiate (a panel, an effect). Unloading a template
// leaves the objects made from it alone.
class TemplateAsset final : public Asset {
public:
    TemplateAsset(std::string name, nlohmann::json description)
        : Asset(std::move(name)), m_description(std::move(description)) {}
    const char* kind_name() const override { return "Template"; }
    const nlohmann::json& description() const { return m_description; }
    // Null (logged) once unloaded or for a malformed tree.
    GameObject* instantiate(GameObject* parent = nullptr) const;

private:
    void release_content() override { m_description = nlohmann::json(); }
    nlohmann::json m_description;
};

// An image: a texture, also usable as one sprite over the whole image.
class ImageAsset final : public Asset {
public:
    ImageAsset(std::string name, std::shared_ptr<Texture> texture, float pixels_per_unit = 100);
    const char* kind_name() const override { return "Texture"; }
    const std::shared_ptr<Texture>& texture() const { return m_texture; }
    // Made on first use; null once unloaded.
    std::shared_ptr<Sprite> sprite() const;

private:
    void release_content() override;
    std::shared_ptr<Texture> m_texture;
    mutable std::shared_ptr<Sprite> m_sprite;
    float m_pixels_per_unit;
};

// A scene described as JSON: {"asset": "Scene", "roots": [tree, ...]}.
class SceneAsset final : public Asset {
public:
    SceneAsset(std::string name, nlohmann::json description)
        : Asset(std::move(name)), m_description(std::move(description)) {}
    const char* kind_name() const override { return "Scene"; }
    const nlohmann::json& description() const { return m_description; }

private:
    void release_content() override { m_description = nlohmann::json(); }
    nlohmann::json m_description;
};

// A material: {"asset": "Material", "shader": "UI/Wipe", "properties": {...}}
// (see engine/render/scene/Material.h). Each load shares one material; effects
// that change it for one object take a copy.
class MaterialAsset final : public Asset {
public:
    MaterialAsset(std::string name, std::shared_ptr<Material> material)
        : Asset(std::move(name)), m_material(std::move(material)) {}
    const char* kind_name() const override { return "Material"; }
    const std::shared_ptr<Material>& material() const { return m_material; }

private:
    void release_content() override { m_material.reset(); }
    std::shared_ptr<Material> m_material;
};

// The asset as a T, or null when it is absent or of another kind.
template <typename T>
std::shared_ptr<T> asset_cast(const std::shared_ptr<Asset>& asset) {
    return std::dynamic_pointer_cast<T>(asset);
}

}  // namespace engine

/*
 * Builds an atlas from a JSON index and answers sprite lookups by name. Loading runs in two
 * stages: the image is read and decoded first, then each index entry is cut from it, so one
 * texture is shared by the sprites made from it. Only an unusable index stops the load; a bad
 * entry is dropped and an absent image turns the entries into placeholders. Unloading empties the
 * sprite list and the texture together.
 */
#include "engine/resources/SpriteAtlas.h"

#include <span>

#include <nlohmann/json.hpp>

#include "engine/platform/LogSink.h"
#include "engine/platform/Math.h"
#include "engine/render/image/Sprite.h"
#include "engine/render/image/Texture.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

// Demands exactly count elements, so a rect of three or five numbers fails. A failure part way can
// leave earlier elements of out already written, so callers must discard out when this returns
// false.
bool read_numbers(const nlohmann::json& value, std::size_t count, float* out) {
    if (!value.is_array() || value.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!fields::number_fits(value[i], out[i])) return false;
    }
    return true;
}

}  // namespace

SpriteAtlas::SpriteAtlas(std::string name, std::string atlas_name, std::shared_ptr<Texture> texture,
                         std::vector<std::shared_ptr<Sprite>> sprites)
    : Asset(std::move(name)),
      m_atlas_name(std::move(atlas_name)),
      m_texture(std::move(texture)),
      m_sprites(std::move(sprites)) {}

std::shared_ptr<SpriteAtlas> SpriteAtlas::from_json(const std::string& name, const nlohmann::json& index,
                                                    const SiblingReader& siblings) {
    if (!index.is_object() || !index.contains("sprites") || !index["sprites"].is_array()) {
        LogSink::write(LogKind::Error, "Sprite atlas '" + name + "' has no \"sprites\" list");
        return nullptr;
    }
    // The asset name stands in when "name" is absent or is not a string.
    std::string atlas_name = name;
    if (auto it = index.find("name"); it != index.end() && it->is_string()) atlas_name = it->get<std::string>();
    float pixels_per_unit = 100;
    if (auto it = index.find("pixelsPerUnit"); it != index.end()) (void)fields::number_fits(*it, pixels_per_unit);

    std::shared_ptr<Texture> texture;
    if (auto it = index.find("image"); it != index.end() && it->is_string()) {
        const std::string image = it->get<std::string>();
        // Stays empty both without a reader and when the reader finds nothing, so the two cases
        // share the error below.
        std::optional<std::vector<std::uint8_t>> bytes;
        if (siblings) bytes = siblings(image);
        if (bytes)
            texture = Texture::from_memory(image, std::span<const std::uint8_t>(bytes->data(), bytes->size()));
        else
            LogSink::write(LogKind::Error, "Sprite atlas '" + name + "': image '" + image + "' not found");
    } else {
        LogSink::write(LogKind::Error, "Sprite atlas '" + name + "' names no image");
    }

    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const auto& entry : index["sprites"]) {
        float rect[4];
        float pivot[2] = {0.5f, 0.5f};
        // The checks run left to right, and rect is compared only after read_numbers has filled
        // it. A rect of [0, 0, 64, 0] is dropped for its zero height. A missing pivot keeps the
        // centre default, but a pivot that is present and malformed rejects the entry.
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("rect") ||
            !read_numbers(entry["rect"], 4, rect) || rect[2] <= 0 || rect[3] <= 0 ||
            (entry.contains("pivot") && !read_numbers(entry["pivot"], 2, pivot))) {
            LogSink::write(LogKind::Warning, "Sprite atlas '" + name + "': skipped a malformed entry " + entry.dump());
            continue;
        }
        const std::string sprite_name = entry["name"].get<std::string>();
        const Rect area(rect[0], rect[1], rect[2], rect[3]);
        // A placeholder keeps the entry's name and size, so find still answers for it without an
        // image.
        if (texture)
            sprites.push_back(Sprite::create(texture, area, {pivot[0], pivot[1]}, pixels_per_unit, sprite_name));
        else
            sprites.push_back(Sprite::missing(sprite_name, area.size()));
    }
    return std::make_shared<SpriteAtlas>(name, std::move(atlas_name), std::move(texture), std::move(sprites));
}

// Linear search in index order, so the earlier of two equal names wins. The null test is needed
// because from_json stores the result of Sprite::create unchecked.
std::shared_ptr<Sprite> SpriteAtlas::find(std::string_view sprite_name) const {
    for (const auto& sprite : m_sprites)
        if (sprite && sprite->name() == sprite_name) return sprite;
    return nullptr;
}

// Afterwards find returns null for every name, while sprites held elsewhere live on through their
// own shared pointers.
void SpriteAtlas::release_content() {
    m_sprites.clear();
    m_texture.reset();
}

}  // namespace engine

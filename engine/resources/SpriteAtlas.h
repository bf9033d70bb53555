#pragma once
// A sprite atlas: one image (PNG or SVG) and a JSON index of named
// rectangles cut from it.
//
//   { "asset": "SpriteAtlas", "name": "farm", "image": "farm.png", "pixelsPerUnit": 100,
//     "sprites": [ { "name": "coin", "rect": [0, 0, 64, 64], "pivot": [0.5, 0.5] } ] }
//
// rect is in image pixels from the top-left corner; pivot is normalised from
// the sprite's bottom-left. The image path is relative to the index file.
// Entries that are malformed or reach outside the image are logged; a
// missing image leaves every sprite a named placeholder.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/resources/AssetDecoder.h"

namespace engine {

class Sprite;
class Texture;

class SpriteAtlas final : public Asset {
public:
    SpriteAtlas(std::string name, std::string atlas_name, std::shared_ptr<Texture> texture,
                std::vector<std::shared_ptr<Sprite>> sprites);

    // Null (logged) when the index is not an object with a "sprites" list.
    static std::shared_ptr<SpriteAtlas> from_json(const std::string& name, const nlohmann::json& index,
                                                  const SiblingReader& siblings);

    const char* kind_name() const override { return "SpriteAtlas"; }
    // The atlas's own name ("name" in the index; the asset name when absent).
    const std::string& atlas_name() const { return m_atlas_name; }
    const std::shared_ptr<Texture>& texture() const { return m_texture; }
    // In index order.
    const std::vector<std::shared_ptr<Sprite>>& sprites() const { return m_sprites; }
    // The first sprite of that name, or null.
    std::shared_ptr<Sprite> find(std::string_view sprite_name) const;

private:
    void release_content() override;

    std::string m_atlas_name;
    std::shared_ptr<Texture> m_texture;
    std::vector<std::shared_ptr<Sprite>> m_sprites;
};

}  // namespace engine

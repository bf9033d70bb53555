#pragma once
// Named lists of sprites (typically one atlas each) with a lookup by sprite
// name built on first use, and a handler that searches several lists, the
// one set last first.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/image/Sprite.h"
#include "engine/resources/SpriteAtlas.h"

namespace Morvik {

class SpritesData {
public:
    SpritesData() = default;
    SpritesData(std::string atlasName, std::vector<std::shared_ptr<engine::Sprite>> sprites)
        : m_AtlasName(std::move(atlasName)), m_SpriteList(std::move(sprites)) {}
    // The sprites of an atlas asset.
    static std::shared_ptr<SpritesData> FromAtlas(const engine::SpriteAtlas& atlas);

    const std::string& atlasName() const { return m_AtlasName; }
    const std::vector<std::shared_ptr<engine::Sprite>>& spritesList() const { return m_SpriteList; }

    // Before the map is built, the first add starts an empty list (the stored one is dropped).
    void AddSprite(const std::shared_ptr<engine::Sprite>& sprite);
    void ClearAllSprites();
    void BuildMap();
    std::shared_ptr<engine::Sprite> Find(const std::string& spriteName);
    bool hasMap() const { return m_HasMap; }

private:
    std::string m_AtlasName;
    std::vector<std::shared_ptr<engine::Sprite>> m_SpriteList;
    std::unordered_map<std::string, std::shared_ptr<engine::Sprite>> m_SpritesMap;
    bool m_HasMap = false;
};

class SpritesHandler {
public:
    void SetData(std::vector<std::shared_ptr<SpritesData>> data) { m_SpritesData = std::move(data); }
    // The lists are searched from the last to the first; null when none has the name.
    std::shared_ptr<engine::Sprite> FindSprite(const std::string& spriteName) const;

private:
    std::vector<std::shared_ptr<SpritesData>> m_SpritesData;
};

}  // namespace Morvik

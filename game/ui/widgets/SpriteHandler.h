#pragma once
// Sprites by atlas name and sprite name, shared by the game's panels and
// scene objects. An atlas ("Resources/Atlas/<name>") is loaded once and
// kept; one that cannot be loaded is logged and tried again on the next call.
#include <map>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/resources/SpriteAtlas.h"
#include "framework/core/singletons/TSingleton.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace Tallowin::Game {

class SpriteHandler : public Morvik::TSingleton<SpriteHandler> {
public:
    static constexpr const char* kAtlasFolder = "Atlas/";

    void OnSingletonInit() override {}

    // Null when the atlas cannot be loaded or lacks the sprite.
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& atlasName, const std::string& spriteName);
    // Give the image that sprite unless it already shows one of that name;
    // isNature then sizes the image to the sprite.
    void SetImageSprite(engine::Image* image, const std::string& atlasName, const std::string& spriteName,
                        bool isNature);
    void SetSpriteRenderer(engine::SpriteRenderer* renderer, const std::string& atlasName,
                           const std::string& spriteName);
    // Drops the cached atlases (a test's new runtime loads them again).
    void Clear() { m_AtlasMap.clear(); }

private:
    std::map<std::string, std::shared_ptr<engine::SpriteAtlas>> m_AtlasMap;
};

}  // namespace Tallowin::Game

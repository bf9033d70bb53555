#pragma once
// Sprites by atlas name and sprite name for every game panel and effect.
// An atlas is the resource "Resources/Atlas/" plus its name, loaded once by
// the handler's own loader and kept; one that cannot be loaded is logged
// each time it is asked for and tried again next time. The setters change a
// picture only when its sprite has another name.
#include <map>
#include <memory>
#include <string>

#include "engine/render/image/Sprite.h"
#include "engine/render/scene/SpriteRenderer.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/singletons/TSingleton.h"

namespace Morvik {
class ResLoader;
}

namespace Tallowin::Game {

class SpriteHandler : public Morvik::TSingleton<SpriteHandler> {
public:
    static constexpr const char* ATLAS_PREFIX = "Resources/Atlas/";
    static constexpr const char* SIGN_ATLAS = "SignAltas";

    void OnSingletonInit() override {}

    // Null when the atlas cannot be loaded or lacks the sprite.
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& atlasName, const std::string& spriteName);
    void SetImageSprite(engine::Image* image, const std::string& atlasName, const std::string& spriteName,
                        bool isNature);
    void SetSpriteRenderer(engine::SpriteRenderer* renderer, const std::string& atlasName,
                           const std::string& spriteName);
    void SetSignIcon(engine::Image* image, const std::string& name, bool isNature);

    bool HasAtlas(const std::string& atlasName) const { return m_AtlasMap.count(atlasName) > 0; }
    // Forgets the atlases (a new runtime brings new resources).
    void Clear();

private:
    std::shared_ptr<engine::SpriteAtlas> LoadAtlas(const std::string& atlasName);
    static bool SameName(const std::shared_ptr<engine::Sprite>& sprite, const std::string& spriteName);

    std::map<std::string, std::shared_ptr<engine::SpriteAtlas>> m_AtlasMap;
    std::shared_ptr<engine::SpriteAtlas> m_OnlineAtlas;
    Morvik::ResLoader* m_Loader = nullptr;
};

}  // namespace Tallowin::Game

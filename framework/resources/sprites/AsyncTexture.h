#pragma once
// Shows the texture resource named in texturePath on a raw-image widget,
// loaded asynchronously through its own loader. With m_AutoHide the widget
// is hidden from the moment a new path is set until its texture arrives; a
// result for a path no longer wanted is ignored.
#include <memory>
#include <string>

#include "engine/render/image/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/graphics/RawImage.h"
#include "framework/resources/model/IRes.h"

namespace Morvik {

class ResLoader;

class AsyncTexture : public engine::Component {
public:
    AsyncTexture() = default;
    // A copy shares the settings, never the loader.
    AsyncTexture(const AsyncTexture& other)
        : engine::Component(other),
          m_RawImage(other.m_RawImage),
          m_TexturePath(other.m_TexturePath),
          m_AutoHide(other.m_AutoHide) {}

    const std::string& texturePath() const { return m_TexturePath; }
    void set_texturePath(const std::string& path);
    // Shows the sprite's texture, or hides the widget for none.
    void set_sprite(const std::shared_ptr<engine::Sprite>& sprite);
    ResLoader* loader() const { return m_ResLoader; }

    engine::Ref<engine::RawImage> m_RawImage;
    std::string m_TexturePath;
    bool m_AutoHide = true;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LoadTexture(const std::string& path);
    void OnResLoadFinish(bool result, IRes* res);

    ResLoader* m_ResLoader = nullptr;
};

// The sprite an image asset shows; null for other kinds.
std::shared_ptr<engine::Sprite> SpriteOfAsset(const std::shared_ptr<engine::Asset>& asset);

// Registers AsyncTexture and AsyncSpriteRenderer for templates; once is enough.
void RegisterResourceComponents();

}  // namespace Morvik

#pragma once
// Shows the sprite resource named in m_SpriteName on a sprite renderer,
// loaded synchronously or asynchronously (m_IsAsync) through its own loader.
// A failed load leaves the renderer as it was.
#include <string>

#include "engine/render/scene/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "framework/resources/model/IRes.h"

namespace Morvik {

class ResLoader;

class AsyncSpriteRenderer : public engine::Component {
public:
    AsyncSpriteRenderer() = default;
    // A copy shares the settings, never the loader.
    AsyncSpriteRenderer(const AsyncSpriteRenderer& other)
        : engine::Component(other),
          m_SpriteRenderer(other.m_SpriteRenderer),
          m_SpriteName(other.m_SpriteName),
          m_IsAsync(other.m_IsAsync) {}

    void Load(const std::string& sprite);
    ResLoader* loader() const { return m_Loader; }

    engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;
    std::string m_SpriteName;
    bool m_IsAsync = true;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnResLoadFinish(bool result, IRes* res);

    ResLoader* m_Loader = nullptr;
};

}  // namespace Morvik

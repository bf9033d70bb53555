/*
 * Loads a sprite by name through its own pooled loader and puts it on the sprite renderer when the
 * load reports success.
 */
#include "framework/resources/sprites/AsyncSpriteRenderer.h"

#include "engine/scene/GameObject.h"
#include "framework/resources/model/ResLoader.h"
#include "framework/resources/sprites/AsyncTexture.h"

namespace Morvik {

void AsyncSpriteRenderer::Awake() {
    if (!m_SpriteRenderer)
        m_SpriteRenderer = engine::Ref<engine::SpriteRenderer>(game_object()->get_component<engine::SpriteRenderer>());
    if (m_SpriteRenderer) Load(m_SpriteName);
}

void AsyncSpriteRenderer::Load(const std::string& sprite) {
    if (!m_SpriteRenderer || sprite.empty()) return;
    // Releasing first drops the previous listener, so a late result for the old name cannot
    // replace the new sprite.
    if (m_Loader)
        m_Loader->ReleaseAllRes();
    else
        m_Loader = ResLoader::Allocate("AsyncSpriteRenderer");
    m_SpriteName = sprite;
    m_Loader->Add2Load(sprite, ResListener(this, &AsyncSpriteRenderer::OnResLoadFinish), true);
    if (m_IsAsync)
        m_Loader->LoadAsync();
    else
        m_Loader->LoadSync();
}

void AsyncSpriteRenderer::OnResLoadFinish(bool result, IRes* res) {
    if (!result || !res) return;
    if (engine::SpriteRenderer* renderer = m_SpriteRenderer.get()) renderer->set_sprite(SpriteOfAsset(res->asset()));
}

void AsyncSpriteRenderer::OnDestroy() {
    if (!m_Loader) return;
    // Recycling drops the listener bound to this component, so no load result reaches it after its
    // destruction.
    m_Loader->Recycle2Cache();
    m_Loader = nullptr;
}

}  // namespace Morvik

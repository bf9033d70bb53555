/*
 * Loads a texture by path onto a raw-image widget and shows it when the load finishes. Awake and
 * the path setter both go through LoadTexture, which clears the widget, releases the previous
 * resource and queues the new one; OnResLoadFinish then fills the widget. m_TexturePath ties the
 * two halves together, since a result counts only while its name equals that path.
 */
#include "framework/resources/sprites/AsyncTexture.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/resources/model/ResLoader.h"
#include "framework/resources/sprites/AsyncSpriteRenderer.h"

namespace Morvik {

std::shared_ptr<engine::Sprite> SpriteOfAsset(const std::shared_ptr<engine::Asset>& asset) {
    if (auto image = std::dynamic_pointer_cast<engine::ImageAsset>(asset)) return image->sprite();
    return nullptr;
}

void AsyncTexture::Awake() {
    if (!m_RawImage) m_RawImage = engine::Ref<engine::RawImage>(game_object()->get_component<engine::RawImage>());
    LoadTexture(m_TexturePath);
}

void AsyncTexture::set_texturePath(const std::string& path) {
    // Setting the current path again does nothing, so it does not retry a load that failed.
    if (path == m_TexturePath) return;
    LoadTexture(path);
}

void AsyncTexture::set_sprite(const std::shared_ptr<engine::Sprite>& sprite) {
    engine::RawImage* image = m_RawImage.get();
    if (!image) return;
    image->set_texture(sprite ? sprite->texture() : nullptr);
    image->set_enabled(sprite != nullptr);
}

void AsyncTexture::LoadTexture(const std::string& path) {
    engine::RawImage* image = m_RawImage.get();
    // Without a widget the path is not stored either, so texturePath() keeps its old value.
    if (!image) return;
    image->set_texture(nullptr);
    if (m_AutoHide) image->set_enabled(false);
    if (m_ResLoader) m_ResLoader->ReleaseAllRes();
    // Stored before the load starts, because OnResLoadFinish compares the result's name with it.
    m_TexturePath = path;
    // An empty path ends here, with the texture cleared and the old resources released.
    if (path.empty()) return;
    if (!m_ResLoader) m_ResLoader = ResLoader::Allocate("AyncTexture");
    m_ResLoader->Add2Load(path, ResListener(this, &AsyncTexture::OnResLoadFinish), true);
    m_ResLoader->LoadAsync();
}

void AsyncTexture::OnResLoadFinish(bool result, IRes* res) {
    // A failed load returns before the widget is enabled, so with m_AutoHide it stays hidden.
    if (!res || !result || res->name() != m_TexturePath || !res->asset()) return;
    engine::RawImage* image = m_RawImage.get();
    if (!image) return;
    auto picture = std::dynamic_pointer_cast<engine::ImageAsset>(res->asset());
    image->set_texture(picture ? picture->texture() : nullptr);
    image->set_enabled(true);
}

void AsyncTexture::OnDestroy() {
    if (MonoSingleton::isApplicationQuit() || !m_ResLoader) return;
    m_ResLoader->Recycle2Cache();
    m_ResLoader = nullptr;
}

void RegisterResourceComponents() {
    // The static's initialiser runs on the first call only, so later calls do not register the
    // types again.
    static const bool registered = [] {
        engine::ComponentRegistry::register_type<AsyncTexture>(
            "AsyncTexture", {engine::field("m_RawImage", &AsyncTexture::m_RawImage),
                             engine::field("m_TexturePath", &AsyncTexture::m_TexturePath),
                             engine::field("m_AutoHide", &AsyncTexture::m_AutoHide)});
        engine::ComponentRegistry::register_type<AsyncSpriteRenderer>(
            "AsyncSpriteRenderer", {engine::field("m_SpriteRenderer", &AsyncSpriteRenderer::m_SpriteRenderer),
                                    engine::field("m_SpriteName", &AsyncSpriteRenderer::m_SpriteName),
                                    engine::field("m_IsAsync", &AsyncSpriteRenderer::m_IsAsync)});
        return true;
    }();
    (void)registered;
}

}  // namespace Morvik

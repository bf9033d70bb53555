/*
 * Keeps the widget in step with the URL by holding up to two resources: m_Res for the wanted
 * picture and m_PreRes for the one it replaces. A new URL releases or demotes the old resource,
 * then references, listens to and loads the new one. The finish callback drops the previous
 * resource and, on success, sets the texture.
 */
#include "framework/resources/downloads/NetImageView.h"

#include "engine/scene/GameObject.h"
#include "framework/core/log/TextFormat.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/resources/model/ResMgr.h"

namespace Morvik {

void NetImageView::Awake() {
    if (!m_Image) m_Image = engine::Ref<engine::RawImage>(game_object()->get_component<engine::RawImage>());
    RequestUpdateImage();
}

void NetImageView::set_imageUrl(const std::string& url) {
    if (url == m_Url) return;
    m_Url = url;
    RequestUpdateImage();
}

void NetImageView::ReleaseRes(IRes*& res) {
    if (!res) return;
    // The registry may already be gone (a runtime ending): then the resource went with it.
    if (ResMgr::Live()) {
        res->UnRegisteResListener(Handler());
        res->SubRef();
    }
    res = nullptr;
}

void NetImageView::RequestUpdateImage() {
    ReleaseRes(m_PreRes);
    if (m_Res) {
        if (!m_HideWhenLoading) {
            m_Res->UnRegisteResListener(Handler());
            // The reference moves along with the pointer, so the count stays unchanged and only
            // the listener is removed.
            m_PreRes = m_Res;
            m_Res = nullptr;
        } else {
            ReleaseRes(m_Res);
        }
    }
    engine::RawImage* image = m_Image.get();
    if (image && !m_PreRes && m_HideWhenNullUrl) image->set_enabled(false);
    if (m_Url.empty()) return;
    ResMgr* mgr = ResMgr::S();
    IRes* res = mgr ? mgr->GetRes(Format("{0}{1}", m_PrefixKey, m_Url), true) : nullptr;
    if (!res) return;
    // Set before loading because OnResLoadFinish ignores answers for anything but m_Res, and a
    // load may finish at once.
    m_Res = res;
    res->AddRef();
    res->RegisteResListener(Handler());
    res->LoadAsync();
}

void NetImageView::OnResLoadFinish(bool result, IRes* res) {
    if (res != m_Res) return;  // an answer for a picture no longer wanted
    ReleaseRes(m_PreRes);
    engine::RawImage* image = m_Image.get();
    if (!image || !result) return;
    image->set_enabled(true);
    auto picture = std::dynamic_pointer_cast<engine::ImageAsset>(res->asset());
    image->set_texture(picture ? picture->texture() : nullptr);
    if (m_ShowCallback) m_ShowCallback();
}

void NetImageView::OnDestroy() {
    ReleaseRes(m_PreRes);
    ReleaseRes(m_Res);
}

}  // namespace Morvik

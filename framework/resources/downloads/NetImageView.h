#pragma once
// Shows the picture of a URL on a raw-image widget through a network
// picture resource, which it holds directly (one reference). With
// m_HideWhenLoading off, the previous picture stays until the next one is
// ready. Views of one URL share one resource and one request.
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/graphics/RawImage.h"
#include "framework/core/events/Run.h"
#include "framework/resources/model/IRes.h"

namespace Morvik {

class NetImageView : public engine::Component {
public:
    NetImageView() = default;
    // A copy shares the settings, never the resources.
    NetImageView(const NetImageView& other)
        : engine::Component(other),
          m_Image(other.m_Image),
          m_PrefixKey(other.m_PrefixKey),
          m_Url(other.m_Url),
          m_HideWhenLoading(other.m_HideWhenLoading),
          m_HideWhenNullUrl(other.m_HideWhenNullUrl) {}

    const std::string& imageUrl() const { return m_Url; }
    void set_imageUrl(const std::string& url);
    const std::string& prefixKey() const { return m_PrefixKey; }
    void set_prefixKey(const std::string& key) { m_PrefixKey = key; }
    void RegisterShowCallback(Run<> callBack) { m_ShowCallback = std::move(callBack); }
    IRes* res() const { return m_Res; }
    IRes* preRes() const { return m_PreRes; }

    engine::Ref<engine::RawImage> m_Image;
    std::string m_PrefixKey = "NetImage:";
    std::string m_Url;
    bool m_HideWhenLoading = true;
    bool m_HideWhenNullUrl = true;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RequestUpdateImage();
    void OnResLoadFinish(bool result, IRes* res);
    void ReleaseRes(IRes*& res);
    ResListener Handler() { return ResListener(this, &NetImageView::OnResLoadFinish); }

    IRes* m_Res = nullptr;
    IRes* m_PreRes = nullptr;
    Run<> m_ShowCallback;
};

}  // namespace Morvik

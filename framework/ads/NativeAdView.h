#pragma once
// A native advert drawn in the game's own UI (title, social line, call to
// action, icon and cover), and the panel that holds one. The mediation
// adapter gives no native handler, so the view shows its loading state until
// one exists; both are test tools, opened only outside the release mode.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/image/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ads/base/AdDefine.h"
#include "framework/ui/panels/AbstractPanel.h"

namespace Morvik {

using NativeAdListener = std::function<void()>;

class INativeAdHandler {
public:
    virtual ~INativeAdHandler() = default;
    virtual std::string adName() const = 0;
    virtual std::string adTitle() const = 0;
    virtual std::string socialContext() const = 0;
    virtual std::string callToAction() const = 0;
    virtual std::shared_ptr<engine::Sprite> iconSprite() const = 0;
    virtual std::shared_ptr<engine::Sprite> coverImage() const = 0;
    virtual AdState adState() const = 0;
    virtual void LoadAd() = 0;
    virtual void Bind(NativeAdListener onText, NativeAdListener onIcon, NativeAdListener onCover) = 0;
    virtual void UnBind() = 0;
    virtual void RegisterGameObjectForImpression(engine::GameObject* root, engine::GameObject* action) = 0;
    virtual void UnRegisterGameObjectForImpression() = 0;
};

// The base a native handler builds on: empty texts, no images, the load states.
class NativeAdHandler : public engine::Component, public INativeAdHandler {
public:
    std::string adName() const override { return m_AdName; }
    std::string adTitle() const override { return {}; }
    std::string socialContext() const override { return {}; }
    std::string callToAction() const override { return {}; }
    std::shared_ptr<engine::Sprite> iconSprite() const override { return nullptr; }
    std::shared_ptr<engine::Sprite> coverImage() const override { return nullptr; }
    AdState adState() const override { return m_AdState; }
    void LoadAd() override;
    void Bind(NativeAdListener onText, NativeAdListener onIcon, NativeAdListener onCover) override;
    void UnBind() override;
    void RegisterGameObjectForImpression(engine::GameObject*, engine::GameObject*) override {}
    void UnRegisterGameObjectForImpression() override {}
    int bindCount() const { return m_BindCount; }

    std::string m_AdName;

protected:
    virtual void CleanAd() {}
    virtual void DoLoadAd() {}
    void OnTextLoaded();

    AdState m_AdState = AdState::NONE;
    int m_BindCount = 0;
    std::vector<NativeAdListener> m_OnText, m_OnIcon, m_OnCover;
};

class NativeAdView : public engine::Component {
public:
    static constexpr float SPIN_SECONDS = 5.0f;

    // An empty name does nothing.
    void ShowAd(const std::string& name, bool load = true);
    void UpdateUI();
    bool isLoadingShown() const;
    INativeAdHandler* handler() const { return m_Handler; }

    std::string m_AdName;
    engine::Ref<engine::Text> m_TxtTitle, m_TxtSocial, m_TxtAction;
    engine::Ref<engine::Image> m_ImgIcon, m_ImgCover;
    engine::Ref<engine::Button> m_BtnAction;
    engine::Ref<engine::GameObject> m_Root, m_Loading;
    bool m_AutoShowOnEnable = true;
    float m_RefreshTime = 30;

    static engine::FieldTable Fields();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unbind();
    void SetLoading(bool loading);
    void CancelTimer();

    INativeAdHandler* m_Handler = nullptr;
    int m_Timer = -1;
    bool m_Spinning = false;
};

class NativeAdPanel : public AbstractPanel {
public:
    NativeAdView* view() const { return m_View.get(); }
    BackKeyCodeResult OnBackKeyDown() override { return BackKeyCodeResult::BLOCK; }
    static engine::FieldTable Fields();

protected:
    void OnPanelOpen(const EventParams& args) override;

private:
    engine::Ref<NativeAdView> m_View;
};

// Opens, once, the root object "NativeAdHandler" beside the panel root.
class NativeAdHandlerPanel {
public:
    static engine::GameObject* Open();
};

}  // namespace Morvik

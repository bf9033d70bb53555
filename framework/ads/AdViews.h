#pragma once
// Scene components that place an advert over a rectangle of the game's UI.
// The ad-mediation SDK positions in density-independent pixels (dp) from the
// top-left of the screen, so each view turns its UI place into dp through the
// UI camera and the screen's dpi:
//  - AdBannerView: a banner centred on the view (or on an anchor), sized back
//    into the view's rectangle, optionally following the view every frame;
//  - AdMixViewView: a mixed (native-template) view at a UI point, retried on
//    game time when the show fails;
//  - AdMixViewLazyView: the same over a lazy mix interface, without retries.
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "framework/ads/base/AdDefine.h"
#include "framework/ads/interfaces/AdInterface.h"

namespace engine {
class CanvasScaler;
}

namespace Morvik {

class AdPlacement;

namespace AdViewScreen {
// dp = pixels × 160 ÷ dpi, and back.
float PixelToDp(float pixels);
float DpToPixel(float dp);
// A world point through the UI camera (the identity without one).
engine::Vec3 WorldToScreen(engine::Vec3 world);
engine::Vec3 ScreenToWorld(engine::Vec3 screen);
// A UI y for the mix views: on a screen taller than twice its width less the
// panel root's top offset, then scaled by screen width over the root canvas's
// reference width, truncated.
int AdjustedY(float y, const engine::CanvasScaler* scaler);
// The root canvas's scaler (null when there is no UI root).
engine::CanvasScaler* RootScaler();
}  // namespace AdViewScreen

// Event listening shared by the views: they take no action on ad events.
class AdViewListener : public IAdInterfaceEventListener {
public:
    void OnAdLoadEvent() override {}
    void OnAdLoadFailedEvent() override {}
    void OnAdRewardEvent() override {}
    void OnAdCloseEvent() override {}
    void OnAdClickEvent() override {}
    std::string adPlacementID() const override { return m_Listened; }

protected:
    void Listen(const std::shared_ptr<AdInterface>& adInterface);
    void StopListening();
    std::weak_ptr<AdInterface> m_ListenedInterface;
    std::string m_Listened;
};

class AdBannerView : public engine::Component, public AdViewListener {
public:
    void BindAdInterface(const std::string& placementName);
    // An empty name: the current placement.
    void ShowAd(const std::string& placementName = {});
    void HideAd();
    // The ad's top-left corner in dp, with the ad centred on the view.
    AdGridPoint DpPosition() const;
    // Sets a transform's local z to 0.
    static void DeleteZPosition(engine::Transform& transform);

    void OnAdLoadEvent() override;

    const std::string& adPlacementName() const { return m_AdPlacementName; }
    bool isShowingAd() const { return m_IsShowingAd; }
    const std::shared_ptr<AdInterface>& adInterface() const { return m_AdInterface; }

    std::string m_AdPlacementName;
    bool m_IsDynamicPosition = false;
    AdSize m_AdSize{300, 250};  // the medium rectangle
    bool m_AutoShowOnEnable = true;
    engine::Ref<engine::GameObject> m_CenterRoot;

    static engine::FieldTable Fields();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void DoShow();
    void SizeView();
    engine::Vec3 ScreenPoint() const;

    bool m_IsShowingAd = false;
    std::shared_ptr<AdInterface> m_AdInterface;
};

class AdMixViewView : public engine::Component, public AdViewListener {
public:
    void BindAdInterface(const std::string& placementID);
    // x, y in UI pixels from the top; pos the SDK's spot (0: top).
    void ShowAd(float x, float y, int pos);
    void SetMixViewAdPosY(float x, float y, int pos);
    void HideAd();
    void SetRetryParams(float duration, int count);
    bool IsAdTimeShowable();

    bool isShowingAd() const { return m_IsShowingAd; }
    bool isRetrying() const { return m_RetryTimer > 0; }
    const std::string& adPlacementName() const { return m_AdPlacementName; }
    const std::shared_ptr<AdInterface>& adInterface() const { return m_AdInterface; }
    // The UI point last given to the interface, in dp.
    AdGridPoint lastDp() const { return m_LastDp; }

    bool m_AutoShowOnEnable = true;
    engine::Ref<engine::GameObject> m_ObjViewbg;
    std::string m_AdPlacementName;
    float m_RetryDuration = 2;
    int m_RetryCount = 2;

    static engine::FieldTable Fields();

protected:
    // The lazy view keeps lazy mix interfaces, sets no scene id and never retries.
    virtual bool lazy() const { return false; }
    void OnDestroy() override;

private:
    void SetPosition(float x, float y, int pos);
    void SetBackground(bool shown);
    void ShowStep();
    void CancelRetry();
    void PostRetry();
    void OnRetryTick();
    void RecordShow();

    bool m_IsShowingAd = false;
    std::shared_ptr<AdInterface> m_AdInterface;
    AdPlacement* m_AdPlacement = nullptr;
    engine::CanvasScaler* m_CanvasScaler = nullptr;
    int m_RetryTimer = -1;
    int m_RetryLeft = 0;
    AdGridPoint m_LastDp;
};

class AdMixViewLazyView final : public AdMixViewView {
public:
    static engine::FieldTable Fields() { return AdMixViewView::Fields(); }

protected:
    bool lazy() const override { return true; }
};

void RegisterAdViewComponents();

}  // namespace Morvik

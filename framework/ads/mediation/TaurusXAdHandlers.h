#pragma once
// The handlers over the mediation SDK's ad objects, one per ad kind. Each
// makes its SDK ad object once, from the row's unit id, and turns the ad's
// events into the handler base's entry points (which move them to the main
// thread). The kinds differ in how they load, show and hide:
//  - rewarded video: loads once and waits; shows with the ad scene id;
//    video-completed and rewarded both report the reward.
//  - interstitial: as the rewarded video, without click or reward.
//  - mix full-screen: every preload asks for a load; shows without scene id.
//  - splash: always ready; shows portrait (1) or landscape (2).
//  - banner: loads hidden; shows at its position; refreshes while showing.
//  - mix view, lazy mix view, mix only-view: native templates with a
//    layout, shown at their position, loading again when hidden.
#include <memory>
#include <string>

#include "framework/ads/handlers/AdHandlerKinds.h"
#include "framework/ads/ports/MediationSdk.h"

namespace Morvik {

class AdInterface;

namespace taurusx {

// The SDK ad object of one handler, with its events wired to the handler.
class AdObject {
public:
    // Made once; false without an SDK.
    bool Create(AdHandler& handler, MediationAdKind kind, const std::string& unitId, bool withEvents = true);
    const std::shared_ptr<IMediationAd>& get() const { return m_Ad; }
    explicit operator bool() const { return m_Ad != nullptr; }
    void Drop();

private:
    std::shared_ptr<IMediationAd> m_Ad;
};

// The interface of the handler as an AdInterface, or null.
std::shared_ptr<AdInterface> OwnerInterface(const AdHandler& handler);

}  // namespace taurusx

class TaurusXAdRewardedVideoHandler : public AdFullScreenHandler {
public:
    std::string ToString() const override {
        return "TaurusXAdRewardedVideoHandler:" + (config() ? config()->id() : std::string());
    }
    bool isAdReady() const override;
    bool ShowAd() override;
    std::string GetReadyADNetWorkName() const override;
    bool isAdHandleEnable() const override { return isAdPlatformEnable(); }

    // The SDK's close, as the listener reports it (any thread).
    void OnClosedEvent(const MediationAdEvent& event);
    const std::shared_ptr<IMediationAd>& ad() const { return m_Ad.get(); }

protected:
    bool DoPreLoadAd() override;
    bool DoShowAd() override;
    virtual MediationAdKind kind() const { return MediationAdKind::RewardedVideo; }

    taurusx::AdObject m_Ad;
};

class TaurusXAdInterstitialHandler final : public TaurusXAdRewardedVideoHandler {
public:
    std::string ToString() const override {
        return "TaurusXAdInterstitialHandler:" + (config() ? config()->id() : std::string());
    }
    bool ShowAd() override { return AdFullScreenHandler::ShowAd(); }

protected:
    bool DoPreLoadAd() override;
    MediationAdKind kind() const override { return MediationAdKind::Interstitial; }
};

class TaurusXAdMixFullScreenHandler final : public TaurusXAdRewardedVideoHandler {
public:
    std::string ToString() const override {
        return "TaurusXAdMixFullScreenHandler:" + (config() ? config()->id() : std::string());
    }

protected:
    bool DoPreLoadAd() override;
    bool DoShowAd() override;
    MediationAdKind kind() const override { return MediationAdKind::MixFullScreen; }
};

class TaurusXAdSplashAdHandler final : public AdFullScreenHandler {
public:
    std::string ToString() const override {
        return "TaurusXAdSplashAdHandler:" + (config() ? config()->id() : std::string());
    }
    bool isAdReady() const override { return true; }

protected:
    bool DoPreLoadAd() override;
    bool DoShowAd() override;

private:
    taurusx::AdObject m_Ad;
};

class TaurusXAdBannerHandler final : public AdBannerHandler {
public:
    ~TaurusXAdBannerHandler() override;
    std::string ToString() const override {
        return "TaurusXAdBannerHandler:" + (config() ? config()->id() : std::string());
    }
    bool isAdReady() const override { return static_cast<bool>(m_Ad); }
    std::string GetReadyADNetWorkName() const override;
    void SyncAdPosition() override;
    const std::shared_ptr<IMediationAd>& ad() const { return m_Ad.get(); }
    void Destroy();

protected:
    bool DoPreLoadAd() override;
    bool DoShowAd() override;
    void DoHideAd() override;
    void DoRefreshAd() override;

private:
    taurusx::AdObject m_Ad;
};

class TaurusXAdMixViewHandler final : public AdMixHandler {
public:
    std::string ToString() const override {
        return "TaurusXAdMixViewHandler:" + (config() ? config()->id() : std::string());
    }
    bool isAdReady() const override;
    std::string GetReadyADNetWorkName() const override;
    void SyncAdPosition() override;
    const std::shared_ptr<IMediationAd>& ad() const { return m_Ad.get(); }
    void OnShownEvent() { m_IsShowing = true; }

protected:
    bool DoPreLoadAd() override;
    bool DoShowAd() override;
    void DoHideAd() override;

private:
    taurusx::AdObject m_Ad;
};

class TaurusXAdMixViewLazyHandler final : public AdBannerHandler {
public:
    std::string ToString() const override {
        return "TaurusXAdMixViewLazyHandler:" + (config() ? config()->id() : std::string());
    }
    bool isAdReady() const override { return adState() != AdState::Failed; }
    std::string GetReadyADNetWorkName() const override;
    void SyncAdPosition() override;
    void DoCleanAd() override { m_Ad.Drop(); }
    const std::shared_ptr<IMediationAd>& ad() const { return m_Ad.get(); }
    // The SDK's "shown": showing, the base, then the lazy view's event on the main thread.
    void OnShownEvent();

protected:
    bool DoPreLoadAd() override;
    bool DoShowAd() override;
    void DoHideAd() override;
    void DoRefreshAd() override;

private:
    taurusx::AdObject m_Ad;
};

class TaurusxAdMixOnlyViewHandler final : public AdMixHandler {
public:
    std::string ToString() const override {
        return "TaurusxAdMixOnlyViewHandler:" + (config() ? config()->id() : std::string());
    }
    bool isAdReady() const override;
    bool ShowAd() override;
    std::string GetReadyADNetWorkName() const override;
    void SyncAdPosition() override;
    void DoCleanAd() override;
    const std::shared_ptr<IMediationAd>& ad() const { return m_Ad.get(); }
    void OnShownEvent() { m_IsShowing = true; }

protected:
    bool DoPreLoadAd() override;
    bool DoShowAd() override;
    void DoHideAd() override;

private:
    taurusx::AdObject m_Ad;
    mutable bool m_IsReady = false;
};

}  // namespace Morvik

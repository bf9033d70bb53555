#pragma once
// The one mediation platform, "zindosdk": starts the SDK with the consent
// given, listens to its global tracker (an advert shown that is no banner
// sends "af_watch_ad"), and makes one handler per ad kind the tables ask for.
// No native and no splash handler: the splash shows through the ad manager.
#include <memory>
#include <string>

#include "framework/ads/handlers/IAdAdapter.h"
#include "framework/ads/ports/MediationSdk.h"
#include "framework/core/actor/AbstractSDKAdapter.h"

namespace Morvik {

struct TaurusXAdsConfig;

class AbstractAdsAdapter : public AbstractSDKAdapter, public IAdAdapter {
public:
    int platformIndex() const override { return m_PlatformIndex; }
    void set_platformIndex(int index) override { m_PlatformIndex = index; }
    std::string adPlatform() const override { return {}; }
    int adPlatformScore() const override { return 0; }
    std::shared_ptr<AdHandler> CreateBannerHandler() override { return nullptr; }
    std::shared_ptr<AdHandler> CreateInterstitialHandler() override { return nullptr; }
    std::shared_ptr<AdHandler> CreateNativeAdHandler() override { return nullptr; }
    std::shared_ptr<AdHandler> CreateRewardVideoHandler() override { return nullptr; }
    std::shared_ptr<AdHandler> CreateSplashAdHandler() override { return nullptr; }
    std::shared_ptr<AdHandler> CreateMixViewHandler() override { return nullptr; }
    std::shared_ptr<AdHandler> CreateMixViewLazyHandler() override { return nullptr; }
    std::shared_ptr<AdHandler> CreateMixFullScreenHandler() override { return nullptr; }
    std::shared_ptr<AdHandler> CreateMixOnlyViewHandler() override { return nullptr; }
    void InitWithData() override {}

private:
    int m_PlatformIndex = 0;
};

class TaurusXAdsAdapter final : public AbstractAdsAdapter {
public:
    static constexpr const char* PLATFORM = "zindosdk";
    static constexpr const char* CLASS_NAME = "Morvik.TaurusXAdsAdapter";

    ~TaurusXAdsAdapter() override;

    std::string adPlatform() const override { return PLATFORM; }
    std::shared_ptr<AdHandler> CreateBannerHandler() override;
    std::shared_ptr<AdHandler> CreateInterstitialHandler() override;
    std::shared_ptr<AdHandler> CreateRewardVideoHandler() override;
    std::shared_ptr<AdHandler> CreateMixViewHandler() override;
    std::shared_ptr<AdHandler> CreateMixViewLazyHandler() override;
    std::shared_ptr<AdHandler> CreateMixOnlyViewHandler() override;
    std::shared_ptr<AdHandler> CreateMixFullScreenHandler() override;

    // The configuration the adapter was started with, or null.
    static const TaurusXAdsConfig* config() { return m_Config; }

protected:
    bool DoAdapterInit(const SDKConfig* config, const SDKAdapterConfig* adapterConfig) override;

private:
    static inline const TaurusXAdsConfig* m_Config = nullptr;
    std::shared_ptr<IMediationTrackListener> m_Tracker;
    std::weak_ptr<IMediationSdk> m_Sdk;
};

}  // namespace Morvik

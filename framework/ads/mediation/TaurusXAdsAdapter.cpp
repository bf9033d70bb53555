/*
 * Brings up the mediation SDK found in MediationSdkSlot and makes a new handler for each ad kind
 * requested. DoAdapterInit registers a track listener on the SDK, which passes qualifying shows to
 * analytics through the main-thread queue. The adapter holds the SDK only weakly, and its
 * destructor uses that link to take the listener out again. The factory methods read no adapter
 * state, so they return a handler even when no SDK was found.
 */
#include "framework/ads/mediation/TaurusXAdsAdapter.h"

#include "framework/ads/mediation/TaurusXAdHandlers.h"
#include "framework/core/log/Log.h"
#include "framework/core/threads/MainThreadHandler.h"
#include "framework/services/analytics/DataAnalysisMgr.h"
#include "framework/services/config/SDKConfig.h"

namespace Morvik {
namespace {

class WatchTracker final : public IMediationTrackListener {
public:
    void OnTrack(MediationTrackEvent event, const MediationAdEvent& ad) override {
        // adType defaults to 0, the Banner value, so an event whose line item was never filled in
        // is dropped too; a rewarded video (2) passes.
        if (event != MediationTrackEvent::AdShown || ad.lineItem.adType == MediationLineItemType::Banner) return;
        // The analytics hub lives on the main thread.
        MainThreadHandler::Queue().PostAction([] {
            // The action captures nothing, so it can run after the tracker is gone; the hub is
            // looked up only then.
            if (DataAnalysisMgr* hub = DataAnalysisMgr::S()) hub->CustomEvent("af_watch_ad");
        });
    }
};

}  // namespace

TaurusXAdsAdapter::~TaurusXAdsAdapter() {
    // Nothing to remove when the SDK is already destroyed or init never got as far as making the
    // tracker.
    if (auto sdk = m_Sdk.lock(); sdk && m_Tracker) sdk->RemoveTrackListener(m_Tracker.get());
}

bool TaurusXAdsAdapter::DoAdapterInit(const SDKConfig* /*config*/, const SDKAdapterConfig* adapterConfig) {
    // Null when the configuration is of another type. The field is static, so the latest init sets
    // it for every reader of config().
    m_Config = dynamic_cast<const TaurusXAdsConfig*>(adapterConfig);
    auto sdk = MediationSdkSlot::Get();
    if (!sdk) {
        Log::w("TaurusXAdsAdapter: no mediation SDK");
        return true;
    }
    const std::string appId = sdk->GetAppId();
    m_Tracker = std::make_shared<WatchTracker>();
    // Registered before Init so that no event raised during start-up is missed; consent is
    // likewise set first.
    sdk->AddTrackListener(m_Tracker);
    m_Sdk = sdk;
    sdk->SetGdprConsent(true);
    sdk->Init(appId);
    return true;
}

std::shared_ptr<AdHandler> TaurusXAdsAdapter::CreateBannerHandler() {
    return std::make_shared<TaurusXAdBannerHandler>();
}

std::shared_ptr<AdHandler> TaurusXAdsAdapter::CreateInterstitialHandler() {
    return std::make_shared<TaurusXAdInterstitialHandler>();
}

std::shared_ptr<AdHandler> TaurusXAdsAdapter::CreateRewardVideoHandler() {
    return std::make_shared<TaurusXAdRewardedVideoHandler>();
}

std::shared_ptr<AdHandler> TaurusXAdsAdapter::CreateMixViewHandler() {
    return std::make_shared<TaurusXAdMixViewHandler>();
}

std::shared_ptr<AdHandler> TaurusXAdsAdapter::CreateMixViewLazyHandler() {
    return std::make_shared<TaurusXAdMixViewLazyHandler>();
}

std::shared_ptr<AdHandler> TaurusXAdsAdapter::CreateMixOnlyViewHandler() {
    return std::make_shared<TaurusxAdMixOnlyViewHandler>();
}

std::shared_ptr<AdHandler> TaurusXAdsAdapter::CreateMixFullScreenHandler() {
    return std::make_shared<TaurusXAdMixFullScreenHandler>();
}

}  // namespace Morvik

#pragma once
// The entry to the ad layer: the mediation adapter named in the SDK
// configuration, one ad interface per interface name of "ad_config" (the
// first row of a name decides its kind), one placement per "ad_placement"
// row, the handlers the adapters make, preloading, the no-ads mode
// ("key_noads"), the splash from the second launch on ("game_show_splash"),
// and the eCPM of the last rewarded video shown.
//
// Start: Init (adapters), InitAllAdData (data; both once), PreloadAllAd.
// ReInitAllAdData after a reload of the remote tables adds the handlers of
// new rows only. Main thread only; the SDK's tracker reports are moved to it.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/ads/interfaces/AdInterface.h"
#include "framework/ads/interfaces/AdPlacement.h"
#include "framework/ads/ports/MediationSdk.h"
#include "framework/core/singletons/TSingleton.h"

namespace Morvik {

class AdsMgr final : public TSingleton<AdsMgr>, public IAdHandlerSource {
public:
    static constexpr const char* KEY_NO_ADS = "key_noads";
    static constexpr const char* KEY_SHOW_SPLASH = "game_show_splash";

    // Adapter kinds by configured class name.
    using AdapterFactory = std::function<std::shared_ptr<IAdAdapter>()>;
    static void RegisterAdapterKind(const std::string& className, AdapterFactory factory);

    void OnSingletonInit() override {}
    ~AdsMgr() override;

    void Init();
    void InitAllAdData();
    void ReInitAllAdData();
    void PreloadAllAd();
    void PreloadAdByType(int type);

    std::shared_ptr<AdInterface> GetAdInterface(const std::string& name) const;
    std::shared_ptr<AdInterface> GetInterfaceByName(const std::string& name) const { return GetAdInterface(name); }
    AdPlacement* GetAdPlacement(const std::string& id);
    std::shared_ptr<AdInterface> GetAdInterfaceByPlacementID(const std::string& id, int index = 0);
    std::shared_ptr<IAdAdapter> GetAdAdapter(const std::string& platform) const;
    std::shared_ptr<AdHandler> CreateAdHandler(const TDAdConfigPtr& row) override;
    int platformCount() const override { return m_PlatformCount; }

    void ShowBannerAd(const std::string& placementId, AdSize size, AdPosition position, int x, int y,
                      bool force = false);
    void SetBannerPosition(const std::string& placementId, AdPosition position, int x, int y);
    void ShowMixFullscreenAd(const std::string& placementId, bool force = false);
    void HideAdById(const std::string& placementId);
    void HideAllAd();

    bool isNoAdsMode() const { return m_IsNoAds; }
    bool IsNoAds() const { return m_IsNoAds; }
    void set_isNoAdsMode(bool noAds);
    float GetRewardEcpm() const { return m_RewardEcpm; }
    void RequestSplashAD();
    std::shared_ptr<AdHandler> GetNativeAdHandler(const std::string& /*id*/) const { return nullptr; }
    std::string GetAfPlatformName(const std::string& platform) const;
    std::string GetReadyADNetWorkByPlacement(const std::string& placementId);
    void ShowTestView();

    bool isInit() const { return m_IsInit; }
    bool isDataInit() const { return m_IsDataInit; }
    const std::map<std::string, std::shared_ptr<AdInterface>>& interfaces() const { return m_AdInterfaceMap; }

    // Back to before Init: adapters, interfaces, placements and handlers
    // dropped, the tracker left (a new run of the game, or a test).
    void Reset();

private:
    class Tracker;
    void RegisterAdapters();
    void BuildInterfaces();
    void BuildPlacements();
    void OnTrackMain(MediationTrackEvent event, const MediationAdEvent& ad);

    bool m_IsNoAds = false;
    bool m_IsInit = false;
    bool m_IsDataInit = false;
    std::map<std::string, std::shared_ptr<IAdAdapter>> m_AdAdapterMap;
    std::map<std::string, std::shared_ptr<AdInterface>> m_AdInterfaceMap;
    std::map<std::string, std::unique_ptr<AdPlacement>> m_AdPlacementMap;
    std::map<std::string, std::shared_ptr<AdHandler>> m_AdHandlerMap;
    std::map<std::string, std::shared_ptr<AdHandler>> m_AdHandlerIDMap;
    std::map<std::string, std::string> m_AfPlatformName;
    int m_PlatformCount = 0;
    float m_RewardEcpm = 0;
    std::shared_ptr<Tracker> m_Tracker;
    std::weak_ptr<IMediationSdk> m_TrackedSdk;
};

}  // namespace Morvik

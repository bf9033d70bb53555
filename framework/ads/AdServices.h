#pragma once
// What the ad layer offers the layers below it, installed by the composition
// root: the remote configuration's "ad_config" reader and ad re-setup, the
// reward counter behind the rewarded-video shortcut, the ad display (every
// rewarded video and interstitial through the display panel) and the ad
// manager's start for the SDK start-up.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/ads/interfaces/AdInterface.h"
#include "framework/core/ports/AdDisplayService.h"
#include "framework/core/ports/AdRewardRecorder.h"
#include "framework/services/ports/RemoteAdData.h"
#include "framework/services/ports/StartupServices.h"

namespace Morvik {

class AdRemoteData final : public IRemoteAdData {
public:
    TDTableMetaData AdConfigTable() override;
    // The remote ad limits, then every added interface that still lives rebuilds its handler list.
    void ReInitAllAdData() override;
    // An interface built over "ad_config" (by the ad manager).
    void AddInterface(const std::shared_ptr<AdInterface>& adInterface);

private:
    std::vector<std::weak_ptr<AdInterface>> m_Interfaces;
};

// The ad manager and the display panel behind the core's ad display.
class AdsDisplayService final : public IAdDisplayService {
public:
    bool IsAdReady(const std::string& adInterface) override;
    bool HasPlacement(const std::string& placementId) override;
    bool IsTimeShowAble(const std::string& placementId) override;
    bool IsPlacementAdReady(const std::string& placementId, int index) override;
    void Show(AdDisplayRequest request, const std::string& tag) override;
    void PlayInter(const std::string& tag, const std::string& inter, const std::string& placementId) override;
    std::string GetChannel() override;
    void BindMixView(std::uint64_t viewId, const std::string& placementId) override;
    void ShowMixView(std::uint64_t viewId, int x, int y) override;
    void HideMixView(std::uint64_t viewId) override;

private:
    std::map<std::uint64_t, std::string> m_MixViews;
};

// The SDK start-up's calls into the ad manager.
class AdsMgrStartup final : public IAdService {
public:
    void SetUserSegmentChannel(const std::string& channelId) override;
    void Init() override;
    void InitAllAdData() override;
    void PreloadAllAd() override;
    void RequestSplashAD() override;
};

class AdRewardCounter final : public IAdRewardRecorder {
public:
    void RecordAdReward(const std::string& adInterface) override;
};

}  // namespace Morvik

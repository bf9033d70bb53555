#pragma once
// Interstitials and rewarded videos (and the mix interfaces built on them).
// Each platform's handlers form a waterfall; a show takes the first ready
// handler in eCPM order over all platforms.
#include <memory>
#include <vector>

#include "framework/ads/interfaces/AdInterface.h"
#include "framework/ads/interfaces/AdWaterfall.h"

namespace Morvik {

class AdFullScreenInterface : public AdInterface {
public:
    void BeforeAdHandlerInit() override;
    void ProcessNewAdHandler(const std::shared_ptr<AdHandler>& handler) override;
    void AfterAdHandlerInit() override;
    void PreLoadAd() override;
    bool ShowAd(const std::string& rewardID) override;
    void OnAdLoad(const TDAdConfigPtr& config) override;

    // The waterfall of that adapter's platform, made on first use; null (logged) for an index out of range.
    AdWaterfall* GetAdWaterfall(const std::shared_ptr<IAdAdapter>& adapter);
    // Handlers of every platform in state Loaded.
    int GetAlreadyLoadCount() const;
    // Loaded handlers from the top until the first whose eCPM is below ecpm.
    int CalcualteHandlerSortInLoadedAd(int ecpm) const;

private:
    std::vector<std::unique_ptr<AdWaterfall>> m_AdWaterfalls;
    bool m_HasWaterfalls = false;
};

}  // namespace Morvik

#pragma once
// A banner slot: one handler shows at a time, the first ready one in eCPM
// order. When a handler fails while the banner is shown, the next ready one
// takes over.
#include <memory>

#include "framework/ads/interfaces/AdInterface.h"

namespace Morvik {

class AdBannerInterface : public AdInterface {
public:
    bool isLogEnable() const override { return false; }
    bool ShowAd(const std::string& rewardID) override;
    void HideAd() override;
    void SyncAdPosition() override;
    void PreLoadAd() override;
    void OnAdLoadFailed() override;

    bool isBannerShow() const { return m_IsBannerShow; }
    const std::shared_ptr<AdHandler>& currentHandler() const { return m_CurrentHandler; }
    // Real time of the last show.
    double refreshTime() const { return m_RefreshTime; }

private:
    bool Select();

    std::shared_ptr<AdHandler> m_CurrentHandler;
    double m_RefreshTime = 0;
    bool m_IsBannerShow = false;
};

}  // namespace Morvik

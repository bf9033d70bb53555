/*
 * Picks the banner to show by walking the handlers, which the base class keeps sorted by falling
 * eCPM, and remembers the chosen one. Hiding and position changes then go to that handler alone,
 * while preloading goes to all of them.
 */
#include "framework/ads/interfaces/AdBannerInterface.h"

#include "framework/ads/base/AdTime.h"

namespace Morvik {

bool AdBannerInterface::ShowAd(const std::string& /*rewardID*/) {
    if (m_IsBannerShow) return false;
    return Select();
}

bool AdBannerInterface::Select() {
    for (const auto& handler : m_AdHandler) {
        if (!handler->isAdReady()) continue;
        m_CurrentHandler = handler;
        // The position is brought up to date before the handler shows.
        handler->SyncAdPosition();
        m_RefreshTime = AdRealTimeSinceStart();
        m_IsBannerShow = handler->ShowAd();
        // The search ends at the first ready handler, whatever its ShowAd returns.
        return m_IsBannerShow;
    }
    return false;
}

void AdBannerInterface::HideAd() {
    if (!m_IsBannerShow) return;
    m_IsBannerShow = false;
    if (m_CurrentHandler) m_CurrentHandler->HideAd();
    m_CurrentHandler.reset();
}

void AdBannerInterface::SyncAdPosition() {
    if (m_CurrentHandler) m_CurrentHandler->SyncAdPosition();
}

void AdBannerInterface::PreLoadAd() {
    for (const auto& handler : m_AdHandler) handler->PreLoadAd();
}

void AdBannerInterface::OnAdLoadFailed() {
    AdInterface::OnAdLoadFailed();
    if (m_IsBannerShow) Select();
}

}  // namespace Morvik

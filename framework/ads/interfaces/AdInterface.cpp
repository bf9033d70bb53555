/*
 * Builds the handlers of one ad slot from its config rows, keeps them sorted by falling eCPM and
 * relays their events to a listener. InitAdInterface must run first; derived classes hook into the
 * set-up and decide how to show and preload. Failures and closes end in PreLoadAd, which keeps the
 * slot filled without a call from outside.
 */
#include "framework/ads/interfaces/AdInterface.h"

#include <algorithm>

#include "framework/ads/analysis/AdsAnalysisMgr.h"
#include "framework/ads/tables/TDAdSceneConfig.h"
#include "framework/core/helpers/TextCase.h"
#include "framework/core/log/Log.h"

namespace Morvik {

void AdInterface::InitAdInterface(const std::string& name, int type, IAdHandlerSource* source) {
    m_AdInterfaceName = name;
    m_AdType = type;
    m_Source = source;
    InitInterfaceView();
    m_AdHandler.clear();
    InitAdHandlerList();
}

void AdInterface::InitAdHandlerList() {
    BeforeAdHandlerInit();
    std::vector<TDAdConfigPtr> rows = TDAdConfigTable::GetAdDataByInterface(m_AdInterfaceName);
    if (rows.empty()) {
        Log::w("Not Find AdConfig For Interface:" + m_AdInterfaceName);
        // Without rows AfterAdHandlerInit is not called and the handler list stays empty.
        return;
    }
    for (const TDAdConfigPtr& row : rows) {
        std::shared_ptr<AdHandler> handler = m_Source ? m_Source->CreateAdHandler(row) : nullptr;
        // A row for which the source makes no handler is skipped, and the rest still load.
        if (!handler) continue;
        m_AdHandler.push_back(handler);
        ProcessNewAdHandler(handler);
    }
    AfterAdHandlerInit();
    // Stable, so handlers with equal eCPM keep the order of their rows. This runs after the hooks,
    // which see the handlers in row order.
    std::stable_sort(m_AdHandler.begin(), m_AdHandler.end(),
                     [](const auto& a, const auto& b) { return a->ecpm() > b->ecpm(); });
    // Weak, since the interface already owns the handlers and a shared pointer back would keep
    // both alive. The interface must itself be held by a shared_ptr, or the handlers find no owner
    // and their events are dropped.
    std::weak_ptr<AdInterface> self = weak_from_this();
    for (const auto& handler : m_AdHandler) handler->SetAdInterface(self);
}

void AdInterface::ShowSplashAD() {
    for (const auto& handler : m_AdHandler)
        if (handler->isAdReady() && handler->ShowAd()) m_IsShowing = true;
}

bool AdInterface::isAdReady() const {
    // Interstitials have an extra gate: while it is closed the slot reports not ready even with a
    // loaded ad.
    if (m_AdType == AdType::Interstitial && !AdsAnalysisMgr::S()->InterIsReady()) return false;
    return std::any_of(m_AdHandler.begin(), m_AdHandler.end(), [](const auto& h) { return h->isAdReady(); });
}

bool AdInterface::CheckIsAdReady(const std::string& platform) const {
    const std::string wanted = LowerAscii(platform);
    return std::any_of(m_AdHandler.begin(), m_AdHandler.end(), [&](const auto& h) {
        // Only the argument is lowered, so the row's platform has to be lower case to match.
        return h->isAdReady() && h->config() && h->config()->adPlatform() == wanted;
    });
}

std::shared_ptr<AdHandler> AdInterface::GetAdHandlerByPlatform(const std::string& platform) const {
    // Walks from the end, so with several handlers on one platform the one with the lowest eCPM is
    // returned. The name must match exactly, case included.
    for (auto it = m_AdHandler.rbegin(); it != m_AdHandler.rend(); ++it)
        if ((*it)->adapter() && (*it)->adapter()->adPlatform() == platform) return *it;
    return nullptr;
}

void AdInterface::CheckAdState() {
    const bool ready = isAdReady();
    // Only a change is reported: ready, ready, not ready gives two events when the slot began as
    // not ready.
    if (ready == m_PreAdState) return;
    m_PreAdState = ready;
    if (On_AdStateUpdateEvent) On_AdStateUpdateEvent(ready);
}

void AdInterface::set_adSceneId(const std::string& placementName) {
    auto row = TDAdSceneConfigTable::FindData(placementName);
    // A placement without a row serves as its own scene id.
    m_AdSceneId = row ? row->sceneId() : placementName;
}

void AdInterface::OnAdLoad(const TDAdConfigPtr& /*config*/) {
    if (m_EventListener) m_EventListener->OnAdLoadEvent();
}

void AdInterface::OnAdLoadFailed() {
    if (m_EventListener) m_EventListener->OnAdLoadFailedEvent();
    PreLoadAd();
}

void AdInterface::OnAdReward() {
    // Set before the listener runs, so it already sees the reward as given.
    m_HasReward = true;
    if (m_EventListener) m_EventListener->OnAdRewardEvent();
}

void AdInterface::OnAdClose(const TDAdConfigPtr& /*config*/) {
    // Cleared first, so the listener does not find the slot still marked as showing, which would
    // make a full-screen ShowAd refuse.
    m_IsShowing = false;
    if (m_EventListener) m_EventListener->OnAdCloseEvent();
    PreLoadAd();
}

void AdInterface::OnAdClick() {
    if (m_EventListener) m_EventListener->OnAdClickEvent();
}

}  // namespace Morvik

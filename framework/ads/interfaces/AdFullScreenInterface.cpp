/*
 * Spreads the handlers over one waterfall per platform for loading, but shows from the single list
 * sorted over all platforms. The base class's set-up calls the three init hooks in turn: size the
 * slots, file each handler, rebuild. Shows and loads then recheck readiness, so listeners hear
 * when it changes.
 */
#include "framework/ads/interfaces/AdFullScreenInterface.h"

#include <algorithm>

#include "framework/core/log/Log.h"

namespace Morvik {

void AdFullScreenInterface::BeforeAdHandlerInit() {
    if (m_HasWaterfalls) return;
    const int platforms = handlerSource() ? handlerSource()->platformCount() : 0;
    // Three platforms give slots 0 to 2, each null until a handler of that platform arrives; loops
    // over the slots therefore test for null.
    m_AdWaterfalls.resize(static_cast<std::size_t>(std::max(platforms, 0)));
    m_HasWaterfalls = true;
}

AdWaterfall* AdFullScreenInterface::GetAdWaterfall(const std::shared_ptr<IAdAdapter>& adapter) {
    // Before the slots are sized there is no valid index, so the answer is null without a log
    // line.
    if (!adapter || !m_HasWaterfalls) return nullptr;
    const int index = adapter->platformIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= m_AdWaterfalls.size()) {
        Log::e("AD-Invalid AdWaterfall Index");
        return nullptr;
    }
    auto& slot = m_AdWaterfalls[static_cast<std::size_t>(index)];
    if (!slot) slot = std::make_unique<AdWaterfall>(this, adapter);
    return slot.get();
}

void AdFullScreenInterface::ProcessNewAdHandler(const std::shared_ptr<AdHandler>& handler) {
    if (AdWaterfall* waterfall = GetAdWaterfall(handler->adapter()))
        waterfall->AddAdHandler(handler);
    else
        Log::e("AD-Not Find Waterfall For handler");
}

void AdFullScreenInterface::AfterAdHandlerInit() {
    for (auto& waterfall : m_AdWaterfalls)
        if (waterfall) waterfall->Rebuild();
}

void AdFullScreenInterface::PreLoadAd() {
    for (auto& waterfall : m_AdWaterfalls)
        if (waterfall) waterfall->PreLoadAd();
}

bool AdFullScreenInterface::ShowAd(const std::string& rewardID) {
    if (m_IsShowing) return false;
    // Cleared before any handler shows, because a reward reported on the main thread may arrive
    // while ShowAd is still running.
    m_HasReward = false;
    m_RewardID = rewardID;
    for (const auto& handler : m_AdHandler) {
        // A ready handler that fails to show is passed over and the next one gets its turn.
        if (!handler->isAdReady() || !handler->ShowAd()) continue;
        m_IsShowing = true;
        CheckAdState();
        return true;
    }
    return false;
}

void AdFullScreenInterface::OnAdLoad(const TDAdConfigPtr& config) {
    AdInterface::OnAdLoad(config);
    CheckAdState();
}

int AdFullScreenInterface::GetAlreadyLoadCount() const {
    return static_cast<int>(std::count_if(m_AdHandler.begin(), m_AdHandler.end(),
                                          [](const auto& h) { return h->adState() == AdState::Loaded; }));
}

int AdFullScreenInterface::CalcualteHandlerSortInLoadedAd(int ecpm) const {
    int loaded = 0;
    for (const auto& handler : m_AdHandler) {
        // Stopping here relies on the falling eCPM order. With loaded handlers at 90, 70 and 40,
        // asking for 70 counts two: equal values count, and 40 ends the loop.
        if (handler->ecpm() < ecpm) break;
        if (handler->adState() == AdState::Loaded) ++loaded;
    }
    return loaded;
}

}  // namespace Morvik

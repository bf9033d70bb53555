/*
 * Plays ad shows from tables and queues in memory. Show logs the request, pairs it with the next
 * scripted outcome or a default one, and parks it in m_Open. CloseNext, called directly or by an
 * action posted to the main-thread queue, takes the oldest parked show and reports its outcome
 * through the request's callback. Readiness, intervals and native views are plain state that the
 * setters fill and the queries read.
 */
#include "bridges/ads/DesktopAdDisplay.h"

#include "engine/scene/Runtime.h"
#include "framework/core/log/Log.h"
#include "framework/core/threads/MainThreadHandler.h"

namespace bridges {

bool DesktopAdDisplay::IsAdReady(const std::string& adInterface) {
    auto it = m_Interfaces.find(adInterface);
    return it != m_Interfaces.end() && it->second;
}

bool DesktopAdDisplay::HasPlacement(const std::string& placementId) { return m_Placements.contains(placementId); }

bool DesktopAdDisplay::IsTimeShowAble(const std::string& placementId) {
    auto it = m_Placements.find(placementId);
    if (it == m_Placements.end()) return false;
    const Placement& placement = it->second;
    // An interval under 1 counts as none, and a placement not yet shown passes. With an interval
    // of 30 and a show at 100, a query at 120 gives false and one at 130 gives true.
    if (placement.minInterval < 1 || !placement.lastShow) return true;
    return Now() - *placement.lastShow >= placement.minInterval;
}

bool DesktopAdDisplay::IsPlacementAdReady(const std::string& placementId, int index) {
    auto it = m_Placements.find(placementId);
    if (it == m_Placements.end()) {
        Morvik::Log::e("Not Find Placement:" + placementId);
        return false;
    }
    if (it->second.first.empty()) {
        Morvik::Log::e("Invalid AdInterface For Ad:" + placementId);
        return false;
    }
    // Any index other than 0 means the second interface. When no second one was given, its name is
    // empty and the lookup below normally ends in the warning.
    const std::string& name = index == 0 ? it->second.first : it->second.second;
    if (!m_Interfaces.contains(name)) {
        Morvik::Log::w("Not Find AdInterface For Ad:" + placementId);
        return false;
    }
    return IsAdReady(name);
}

// Checks neither readiness nor the interval; forceShow is just recorded. A refused request gets a
// log line and no callback.
void DesktopAdDisplay::Show(Morvik::AdDisplayRequest request, const std::string& tag) {
    auto it = m_Placements.find(request.placementId);
    if (it == m_Placements.end() || it->second.first.empty()) {
        Morvik::Log::e("Invalid First AD PlacementID.");
        return;
    }
    m_Shows.push_back({request.placementId, tag, request.forceShow});
    m_SceneIds[it->second.first] = tag;
    it->second.lastShow = Now();

    AdOutcome outcome;
    // Each accepted show uses up one scripted outcome; once the script is empty, the defaults of
    // AdOutcome apply.
    if (!m_Script.empty()) {
        outcome = std::move(m_Script.front());
        m_Script.pop_front();
    }
    // A scripted id is kept as given, so two outcomes can share one and exercise the duplicate
    // check in Close.
    if (outcome.transactionId.empty()) outcome.transactionId = "desktop-" + std::to_string(m_NextTransaction++);
    // The request is moved away here, so whatever reads it has to come earlier.
    m_Open.push_back({std::move(request), std::move(outcome)});
    if (m_AutoClose) {
        // The panel closes in a later frame, on the main thread.
        Morvik::MainThreadHandler::Queue().PostAction([weak = weak_from_this()] {
            if (auto self = weak.lock()) self->CloseNext();
        });
    }
}

void DesktopAdDisplay::PlayInter(const std::string& tag, const std::string& inter, const std::string& placementId) {
    if (!IsAdReady(inter)) return;
    m_Inters.push_back({placementId, tag, false});
    m_SceneIds[inter] = tag;
}

bool DesktopAdDisplay::CloseNext() {
    if (m_Open.empty()) return false;
    OpenShow show = std::move(m_Open.front());
    // Removed before the callback runs, so a callback that opens or closes another show finds the
    // queue already up to date.
    m_Open.pop_front();
    Close(std::move(show));
    return true;
}

void DesktopAdDisplay::Close(OpenShow show) {
    const AdOutcome& o = show.outcome;
    // An id delivered before comes back empty.
    std::string transaction = m_DeliveredTransactions.insert(o.transactionId).second ? o.transactionId : std::string();
    if (show.request.onAdShowResult)
        show.request.onAdShowResult(o.shown, o.rewarded, o.clicked, o.rewardId, transaction);
}

void DesktopAdDisplay::SetInterfaceReady(const std::string& adInterface, bool ready) {
    m_Interfaces[adInterface] = ready;
}

void DesktopAdDisplay::AddPlacement(const std::string& placementId, const std::string& firstInterface,
                                    const std::string& secondInterface, float minIntervalSeconds) {
    // Replaces an existing entry whole, which also forgets its last show time.
    m_Placements[placementId] = Placement{firstInterface, secondInterface, minIntervalSeconds, std::nullopt};
}

void DesktopAdDisplay::LoadRewardedVideo() {
    SetInterfaceReady("Reward0", true);
    AddPlacement("MainReward", "Reward0");
}

void DesktopAdDisplay::ScriptOutcome(AdOutcome outcome) { m_Script.push_back(std::move(outcome)); }

std::string DesktopAdDisplay::SceneId(const std::string& adInterface) const {
    auto it = m_SceneIds.find(adInterface);
    return it == m_SceneIds.end() ? std::string() : it->second;
}

void DesktopAdDisplay::BindMixView(std::uint64_t viewId, const std::string& placementId) {
    m_MixViews[viewId].placementId = placementId;
}

void DesktopAdDisplay::ShowMixView(std::uint64_t viewId, int x, int y) {
    MixViewState& view = m_MixViews[viewId];
    view.shown = true;
    view.x = x;
    view.y = y;
}

void DesktopAdDisplay::HideMixView(std::uint64_t viewId) {
    auto it = m_MixViews.find(viewId);
    if (it != m_MixViews.end()) it->second.shown = false;
}

int DesktopAdDisplay::ShownMixViewCount() const {
    int n = 0;
    for (const auto& [id, view] : m_MixViews) n += view.shown ? 1 : 0;
    return n;
}

// Without a runtime the time stands at 0, so a placement with an interval of 1 or more is not
// showable again after its first show.
double DesktopAdDisplay::Now() const {
    engine::Runtime* runtime = engine::Runtime::current();
    return runtime ? runtime->clock().realtime_since_startup() : 0;
}

}  // namespace bridges

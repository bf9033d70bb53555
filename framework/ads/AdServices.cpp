/*
 * Connects the ad service ports to the ad manager, the display panel and the mediation SDK. Most
 * calls look up an interface or placement by name and pass the request on; little state is kept
 * here, namely weak references to interfaces that need rebuilding and the placement bound to each
 * mixed view. A view has to be bound before it can be shown or hidden, and startup registers the
 * panels before the manager is initialised.
 */
#include "framework/ads/AdServices.h"

#include <algorithm>

#include "framework/ads/ADVideoPanel.h"
#include "framework/ads/AdDisplayer.h"
#include "framework/ads/AdsMgr.h"
#include "framework/ads/analysis/AdAnalysisMgr.h"
#include "framework/ads/base/AdLoadSettings.h"
#include "framework/ads/interfaces/AdMixAdInterface.h"
#include "framework/ads/ports/MediationSdk.h"
#include "framework/ads/tables/TDAdConfig.h"

namespace Morvik {

TDTableMetaData AdRemoteData::AdConfigTable() { return TDAdConfigTable::metaData(); }

void AdRemoteData::ReInitAllAdData() {
    // Once the manager has its data, it does the whole rebuild. Before that, the new limits are
    // applied first and then the interfaces registered here rebuild their handler lists.
    if (AdsMgr::S()->isDataInit()) {
        AdsMgr::S()->ReInitAllAdData();
        return;
    }
    AdLoadSettings::ApplyRemoteAdLimits();
    // The references are weak, so registering does not keep an interface alive; those already gone
    // are dropped here.
    std::erase_if(m_Interfaces, [](const auto& weak) { return weak.expired(); });
    for (const auto& weak : m_Interfaces)
        if (auto adInterface = weak.lock()) adInterface->RebuildAdHandlerList();
}

void AdRemoteData::AddInterface(const std::shared_ptr<AdInterface>& adInterface) {
    if (adInterface) m_Interfaces.push_back(adInterface);
}

bool AdsDisplayService::IsAdReady(const std::string& adInterface) {
    auto ad = AdsMgr::S()->GetAdInterface(adInterface);
    return ad && ad->isAdReady();
}

bool AdsDisplayService::HasPlacement(const std::string& placementId) {
    return AdsMgr::S()->GetAdPlacement(placementId) != nullptr;
}

bool AdsDisplayService::IsTimeShowAble(const std::string& placementId) {
    AdPlacement* placement = AdsMgr::S()->GetAdPlacement(placementId);
    // An unknown placement has no pacing and may show, whereas IsPlacementAdReady answers false
    // for it.
    return !placement || placement->IsTimeShowAble();
}

bool AdsDisplayService::IsPlacementAdReady(const std::string& placementId, int index) {
    AdsMgr* ads = AdsMgr::S();
    AdPlacement* placement = ads->GetAdPlacement(placementId);
    if (!placement || !placement->data()) return false;
    // Index 0 picks the first interface, and any other index the second.
    const std::string& name = index == 0 ? placement->data()->adInterface0() : placement->data()->adInterface1();
    auto ad = ads->GetAdInterface(name);
    return ad && ad->isAdReady();
}

void AdsDisplayService::Show(AdDisplayRequest request, const std::string& tag) {
    auto builder = AdDisplayer::Builder();
    builder->SetPlacementID(request.placementId)
        .SetForceShow(request.forceShow)
        .SetOnAdShowResultCallback(std::move(request.onAdShowResult));
    // The local builder may go out of scope after this, as the opened panel holds its own share.
    // No reward id is set, so the callback receives an empty one.
    builder->Show(tag);
}

void AdsDisplayService::PlayInter(const std::string& tag, const std::string& inter, const std::string& placementId) {
    // inter only decides whether to go on; what plays is chosen from the placement's row. No
    // callback is set, so the result is not reported.
    if (!IsAdReady(inter)) return;
    auto builder = AdDisplayer::Builder();
    builder->SetPlacementID(placementId);
    builder->Show(tag);
}

std::string AdsDisplayService::GetChannel() {
    auto sdk = MediationSdkSlot::Get();
    return sdk ? sdk->GetChannel() : std::string();
}

void AdsDisplayService::BindMixView(std::uint64_t viewId, const std::string& placementId) {
    // Binding a view again replaces its placement.
    m_MixViews[viewId] = placementId;
}

void AdsDisplayService::ShowMixView(std::uint64_t viewId, int x, int y) {
    auto it = m_MixViews.find(viewId);
    if (it == m_MixViews.end()) return;
    auto ad = AdsMgr::S()->GetAdInterfaceByPlacementID(it->second, 0);
    // The position is set before ShowAd, for the plain and the lazy mixed interface alike. Any
    // other kind is shown without a position.
    if (auto mix = std::dynamic_pointer_cast<AdMixAdInterface>(ad)) mix->set_adMixPos({x, y});
    if (auto lazy = std::dynamic_pointer_cast<AdLazyMixAdInterface>(ad)) lazy->set_adMixPos({x, y});
    if (ad) ad->ShowAd("");
}

void AdsDisplayService::HideMixView(std::uint64_t viewId) {
    auto it = m_MixViews.find(viewId);
    if (it == m_MixViews.end()) return;
    if (auto ad = AdsMgr::S()->GetAdInterfaceByPlacementID(it->second, 0)) ad->HideAd();
}

void AdsMgrStartup::SetUserSegmentChannel(const std::string& channelId) {
    if (auto sdk = MediationSdkSlot::Get()) sdk->SetUserSegmentChannel(channelId);
}

void AdsMgrStartup::Init() {
    // The display panel's record must exist before a request can open it, so registration precedes
    // the manager's start.
    AdDisplayer::RegisterPanel();
    RegisterAdTestPanels();
    AdsMgr::S()->Init();
}

void AdsMgrStartup::InitAllAdData() { AdsMgr::S()->InitAllAdData(); }

void AdsMgrStartup::PreloadAllAd() { AdsMgr::S()->PreloadAllAd(); }

void AdsMgrStartup::RequestSplashAD() { AdsMgr::S()->RequestSplashAD(); }

void AdRewardCounter::RecordAdReward(const std::string& adInterface) {
    AdAnalysisMgr::S()->RecordAdReward(adInterface);
}

}  // namespace Morvik

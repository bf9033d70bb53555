/*
 * Builds the ad layer from configuration and tables, and serves shows, hides and lookups by
 * placement id. Init registers the adapter and hooks the SDK's tracker; InitAllAdData then builds
 * the interfaces and placements from the table rows, so it has to follow Init. A show goes from
 * placement id to placement row, to interface name, to the shared interface that does the work.
 * The maps own these objects, and Reset empties them so that the sequence can run again. Tracker
 * reports arrive on any thread but change state only on the main one.
 */
#include "framework/ads/AdsMgr.h"

#include "engine/scene/Preferences.h"
#include "engine/scene/Runtime.h"
#include "framework/ads/base/AdLoadSettings.h"
#include "framework/ads/interfaces/AdBannerInterface.h"
#include "framework/ads/interfaces/AdFullScreenInterface.h"
#include "framework/ads/interfaces/AdMixAdInterface.h"
#include "framework/ads/mediation/TaurusXAdsAdapter.h"
#include "framework/ads/tables/TDAdConfig.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/helpers/TextCase.h"
#include "framework/core/log/Log.h"
#include "framework/core/threads/MainThreadHandler.h"
#include "framework/services/analytics/AdTrackerInfo.h"
#include "framework/services/analytics/DataAnalysisMgr.h"
#include "framework/services/config/SDKConfig.h"
#include "framework/services/events/SDKEventID.h"
#include "framework/services/ports/AndroidMobrainHelper.h"
#include "framework/ui/panels/UIMgr.h"

namespace Morvik {
namespace {

// The mediation network whose eCPM is the pre-bid value in the server extras.
constexpr int kPreEcpmNetwork = 48;

// Built on first use, so registration works at any point of static start-up, and never freed, so
// it stays valid during shutdown.
std::map<std::string, AdsMgr::AdapterFactory>& AdapterKinds() {
    static auto* kinds = new std::map<std::string, AdsMgr::AdapterFactory>{
        {TaurusXAdsAdapter::CLASS_NAME, [] { return std::make_shared<TaurusXAdsAdapter>(); }},
    };
    return *kinds;
}

// The line item's pre-bid eCPM through the SDK's Android helper.
float PreEcpm(const std::map<std::string, std::string>& extras) {
    // Without a helper the value is 0, which OnTrackMain then stores as the reward eCPM.
    auto helper = AndroidMobrainHelperSlot::Get();
    if (!helper) {
        Log::e(">>>>>>>>>>mobrain helper not found.");
        return 0;
    }
    return helper->getPreEcpm(extras);
}

// Interstitial and rewarded video share one class, and the interface learns its type later in
// InitAdInterface. An unknown type gives null, which BuildInterfaces reports and skips.
std::shared_ptr<AdInterface> MakeInterface(int type) {
    switch (type) {
        case AdType::Banner: return std::make_shared<AdBannerInterface>();
        case AdType::Interstitial:
        case AdType::RewardedVideo: return std::make_shared<AdFullScreenInterface>();
        case AdType::SplashAD: return std::make_shared<AdInterface>();
        case AdType::MixView:
        case AdType::MixFullScreen:
        case AdType::MixOnlyView: return std::make_shared<AdMixAdInterface>();
        case AdType::MixViewLazy: return std::make_shared<AdLazyMixAdInterface>();
        default: return nullptr;
    }
}

TrackerInfo ToTrackerInfo(const MediationAdEvent& ad) {
    TrackerInfo info;
    info.lineItem.adType = ad.lineItem.adType;
    info.lineItem.networkId = ad.lineItem.networkId;
    info.lineItem.ecpm = ad.lineItem.ecpm;
    // The tracker's name field carries the ad unit id.
    info.lineItem.name = ad.lineItem.unitId;
    info.lineItem.serverExtras = ad.lineItem.serverExtras;
    return info;
}

}  // namespace

// The SDK's tracker, heard on any thread and handed to the main thread.
class AdsMgr::Tracker final : public IMediationTrackListener {
public:
    void OnTrack(MediationTrackEvent event, const MediationAdEvent& ad) override {
        // Event and ad are captured by value because the action can run after this call's
        // reference has ended. The manager is looked up when the action runs, not when it is
        // queued.
        MainThreadHandler::Queue().PostAction([event, ad] {
            if (AdsMgr* mgr = AdsMgr::S()) mgr->OnTrackMain(event, ad);
        });
    }
};

// A repeated class name replaces the earlier factory. RegisterAdapters reads the map during Init,
// so a kind must be added before that.
void AdsMgr::RegisterAdapterKind(const std::string& className, AdapterFactory factory) {
    AdapterKinds()[className] = std::move(factory);
}

AdsMgr::~AdsMgr() = default;

// Later calls return at once until Reset, so the adapter kinds, the SDK configuration and the
// mediation SDK's slot must be in place by the first one.
void AdsMgr::Init() {
    if (m_IsInit) return;
    m_IsInit = true;
    m_IsNoAds = engine::Preferences::get_int(KEY_NO_ADS, 0) > 0;
    RegisterAdapters();
    if (auto sdk = MediationSdkSlot::Get()) {
        m_Tracker = std::make_shared<Tracker>();
        sdk->AddTrackListener(m_Tracker);
        // Kept weakly so that Reset removes the tracker from the very SDK it was added to, even if
        // the slot has changed.
        m_TrackedSdk = sdk;
    }
    Log::i("Init[AdsMgr]");
}

// Starts from empty maps and leaves them empty on each early return. With no adapter,
// CreateAdHandler can make no handlers.
void AdsMgr::RegisterAdapters() {
    m_PlatformCount = 0;
    m_AdAdapterMap.clear();
    m_AfPlatformName.clear();
    SDKConfig* sdkConfig = SDKConfig::S();
    const AdsConfig& ads = sdkConfig->adsConfig;
    if (!ads.isEnable) {
        Log::w("Ads System Is Not Enable.");
        return;
    }
    const TaurusXAdsConfig& config = ads.taurusXAdsConfig;
    if (!config.isEnable) return;
    const std::string className = config.adapterClassName();
    auto kind = AdapterKinds().find(className);
    if (kind == AdapterKinds().end()) {
        Log::w("Not Support Ads:" + className);
        return;
    }
    // A kind may be registered with an empty factory, which calling would throw; it is treated
    // like a factory that returned null.
    std::shared_ptr<IAdAdapter> adapter = kind->second ? kind->second() : nullptr;
    if (!adapter) {
        Log::e("AdAdapter Create Failed:" + className);
        return;
    }
    // The adapter enters the map only once it has accepted its configuration, so registered
    // adapters are initialised ones.
    if (!adapter->InitWithConfig(sdkConfig, &config)) {
        Log::w("Failed Register AdAdapter:" + adapter->adPlatform());
        return;
    }
    m_AdAdapterMap[adapter->adPlatform()] = adapter;
    // Indexes start at 0, and an adapter that failed above uses none up.
    adapter->set_platformIndex(m_PlatformCount++);
    Log::i("Success Register AdAdapter:" + adapter->adPlatform());
    for (const auto& [platform, registered] : m_AdAdapterMap) {
        std::string name = LowerAscii(platform);
        // For example "Facebook" becomes "fb", while other platforms keep their lower-cased name.
        m_AfPlatformName[platform] = name == "facebook" ? "fb" : name;
    }
}

void AdsMgr::OnTrackMain(MediationTrackEvent event, const MediationAdEvent& ad) {
    // Only a shown rewarded video changes m_RewardEcpm; it holds the latest one's value until the
    // next. Network 48 takes its figure from the server extras, others from the line item.
    if (event == MediationTrackEvent::AdShown && ad.lineItem.adType == MediationLineItemType::RewardedVideo)
        m_RewardEcpm = ad.lineItem.networkId == kPreEcpmNetwork ? PreEcpm(ad.lineItem.serverExtras)
                                                                : static_cast<float>(ad.lineItem.ecpm);
    // The game's own listeners (the first videos' eCPM) hear every report.
    auto info = std::make_shared<const TrackerInfo>(ToTrackerInfo(ad));
    if (EventSystem* bus = EventSystem::S()) bus->Send(SDKEventID::OnAdTrackerInfo, static_cast<int>(event), info);
}

// The order matters: adapters get their data before any interface exists, and placements come last
// because they check their interface names against the finished map.
void AdsMgr::InitAllAdData() {
    if (m_IsDataInit) return;
    m_IsDataInit = true;
    AdLoadSettings::ApplyRemoteAdLimits();
    for (const auto& [platform, adapter] : m_AdAdapterMap) adapter->InitWithData();
    BuildInterfaces();
    BuildPlacements();
}

// Keeps the interface objects, so views holding them stay bound, and renews only their handler
// lists.
void AdsMgr::ReInitAllAdData() {
    AdLoadSettings::ApplyRemoteAdLimits();
    for (const auto& [name, adInterface] : m_AdInterfaceMap) adInterface->RebuildAdHandlerList();
}

void AdsMgr::BuildInterfaces() {
    m_AdInterfaceMap.clear();
    m_AdHandlerMap.clear();
    m_AdHandlerIDMap.clear();
    for (const auto& row : TDAdConfigTable::dataList()) {
        // Several rows can name the same interface. The first row creates it and sets its type;
        // later ones add nothing here.
        if (m_AdInterfaceMap.contains(row->adInterface())) continue;
        std::shared_ptr<AdInterface> made = MakeInterface(row->adType());
        if (!made) {
            if (DataAnalysisMgr* hub = DataAnalysisMgr::S())
                hub->CustomEvent("InterfaceInitFailed", std::to_string(row->adType()));
            continue;
        }
        // Goes into the map before InitAdInterface receives the manager, because GetAdAdapter
        // answers null while the interface map is empty.
        m_AdInterfaceMap[row->adInterface()] = made;
        made->InitAdInterface(row->adInterface(), row->adType(), this);
    }
}

void AdsMgr::BuildPlacements() {
    m_AdPlacementMap.clear();
    for (const auto& row : TDAdPlacementTable::dataList()) {
        auto placement = std::make_unique<AdPlacement>(row);
        placement->CheckAdInterfaceValid([this](const std::string& name) { return m_AdInterfaceMap.contains(name); });
        // A repeated placement id replaces the earlier placement, unlike interfaces, where the
        // first row wins.
        m_AdPlacementMap[row->id()] = std::move(placement);
    }
}

void AdsMgr::PreloadAllAd() {
    // Splash and lazy mix types are left out; a lazy mix interface loads when it is asked to show.
    for (int type : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo, AdType::MixView,
                     AdType::MixFullScreen, AdType::MixOnlyView})
        PreloadAdByType(type);
}

void AdsMgr::PreloadAdByType(int type) {
    for (const auto& [name, adInterface] : m_AdInterfaceMap)
        if (adInterface->adType() == type) adInterface->PreLoadAd();
}

std::shared_ptr<AdInterface> AdsMgr::GetAdInterface(const std::string& name) const {
    auto it = m_AdInterfaceMap.find(name);
    return it == m_AdInterfaceMap.end() ? nullptr : it->second;
}

// The pointer belongs to the map and ends with BuildPlacements or Reset.
AdPlacement* AdsMgr::GetAdPlacement(const std::string& id) {
    auto it = m_AdPlacementMap.find(id);
    return it == m_AdPlacementMap.end() ? nullptr : it->second.get();
}

std::shared_ptr<AdInterface> AdsMgr::GetAdInterfaceByPlacementID(const std::string& id, int index) {
    AdPlacement* placement = GetAdPlacement(id);
    if (!placement || !placement->data()) {
        Log::e("Not Find Placement:" + id);
        return nullptr;
    }
    // The first interface is required whatever the index, so a placement with only a second one is
    // refused.
    if (placement->data()->adInterface0().empty()) {
        Log::e("Invalid AdInterface For Ad:" + id);
        return nullptr;
    }
    // Index 0 picks the first interface and any other index the second.
    const std::string& name = index == 0 ? placement->data()->adInterface0() : placement->data()->adInterface1();
    std::shared_ptr<AdInterface> found = GetAdInterface(name);
    if (!found) Log::w("Not Find AdInterface For Ad:" + id);
    return found;
}

std::shared_ptr<IAdAdapter> AdsMgr::GetAdAdapter(const std::string& platform) const {
    // Even a registered adapter is withheld until the first interface has been added.
    if (m_AdInterfaceMap.empty()) return nullptr;
    auto it = m_AdAdapterMap.find(platform);
    return it == m_AdAdapterMap.end() ? nullptr : it->second;
}

std::shared_ptr<AdHandler> AdsMgr::CreateAdHandler(const TDAdConfigPtr& row) {
    // A row with an eCPM of exactly MIN_ECPM still passes.
    if (!row || row->unitID().empty() || row->ecpm() < TDAdConfig::MIN_ECPM) return nullptr;
    // Platform P, type 3 and unit u1 give the key P_3_u1. A second row with that key gets null,
    // not the existing handler, so one ad unit never has two handlers.
    const std::string key = Format("{0}_{1}_{2}", row->adPlatform(), row->adType(), row->unitID());
    if (m_AdHandlerMap.contains(key)) return nullptr;
    auto adapter = m_AdAdapterMap.find(row->adPlatform());
    if (adapter == m_AdAdapterMap.end()) {
        Log::e("Not Find AdAdapter For Ad:" + row->id());
        return nullptr;
    }
    std::shared_ptr<AdHandler> handler = adapter->second->CreateHandlerOfType(row->adType());
    if (handler) {
        handler->SetAdConfig(row);
        handler->BindAdapter(adapter->second);
    }
    // A null handler is stored as well, so a type the adapter can't serve is not tried again for
    // this key.
    m_AdHandlerMap[key] = handler;
    m_AdHandlerIDMap[key] = handler;
    Log::i("AD-Init Handle:" + row->id());
    return handler;
}

void AdsMgr::ShowBannerAd(const std::string& placementId, AdSize size, AdPosition position, int x, int y, bool force) {
    // force shows the banner even in no-ads mode.
    if (m_IsNoAds && !force) return;
    std::shared_ptr<AdInterface> banner = GetAdInterfaceByPlacementID(placementId, 0);
    if (!banner) return;
    // Size and place are set before ShowAd, so the show starts with this call's values rather than
    // the last caller's.
    banner->set_adSize(size);
    banner->set_adPosition(position);
    banner->set_adCustomGrid({x, y});
    banner->ShowAd("");
}

void AdsMgr::SetBannerPosition(const std::string& placementId, AdPosition position, int x, int y) {
    std::shared_ptr<AdInterface> banner = GetAdInterfaceByPlacementID(placementId, 0);
    if (!banner) return;
    banner->set_adPosition(position);
    banner->set_adCustomGrid({x, y});
    banner->SyncAdPosition();
}

// force lifts only the no-ads mode; the placement's own time limit still applies.
void AdsMgr::ShowMixFullscreenAd(const std::string& placementId, bool force) {
    if (m_IsNoAds && !force) return;
    if (AdPlacement* placement = GetAdPlacement(placementId)) {
        if (!placement->IsTimeShowAble()) return;
        placement->RecordShowTime();
    }
    auto mix = std::dynamic_pointer_cast<AdMixAdInterface>(GetAdInterfaceByPlacementID(placementId, 0));
    if (mix) mix->ShowAd("");
}

void AdsMgr::HideAdById(const std::string& placementId) {
    if (auto adInterface = GetAdInterfaceByPlacementID(placementId, 0)) adInterface->HideAd();
}

void AdsMgr::HideAllAd() {
    for (const auto& [name, adInterface] : m_AdInterfaceMap) adInterface->HideAd();
}

void AdsMgr::set_isNoAdsMode(bool noAds) {
    // Setting the mode it already has writes nothing and sends no event.
    if (noAds == m_IsNoAds) return;
    m_IsNoAds = noAds;
    engine::Preferences::set_int(KEY_NO_ADS, noAds ? 1 : 0);
    // Adverts are hidden and the choice is stored before the event goes out, so listeners see the
    // new state.
    if (noAds) HideAllAd();
    if (EventSystem* bus = EventSystem::S()) bus->Send(SDKEventID::OnNoAdModeChange);
}

void AdsMgr::RequestSplashAD() {
    // The first call only leaves a mark in the preferences and returns; the splash is requested
    // from the second call on, across restarts too.
    if (engine::Preferences::get_int(KEY_SHOW_SPLASH, 0) == 0) {
        engine::Preferences::set_int(KEY_SHOW_SPLASH, 1);
        return;
    }
    auto sdk = MediationSdkSlot::Get();
    if (!sdk) {
        Log::w("RequestSplashAD: no mediation SDK");
        return;
    }
    const TaurusXAdsConfig& config = SDKConfig::S()->adsConfig.taurusXAdsConfig;
    // The SDK is initialised even when no splash unit is configured, since the unit is checked
    // afterwards.
    sdk->Init(config.appIDAndroid);
    const std::string unit = config.GetUnitID("splash");
    if (unit.empty()) return;
    bool landscape = false;
    if (engine::Runtime* runtime = engine::Runtime::current())
        landscape = runtime->application().screen_width() > runtime->application().screen_height();
    // 2 stands for landscape and 1 for portrait: 2400 x 1080 gives 2, while a square screen or a
    // missing runtime gives 1.
    sdk->ShowSplash(unit, landscape ? 2 : 1);
    if (DataAnalysisMgr* hub = DataAnalysisMgr::S()) hub->CustomEvent("ShowSplashAD");
}

std::string AdsMgr::GetAfPlatformName(const std::string& platform) const {
    auto it = m_AfPlatformName.find(platform);
    return it == m_AfPlatformName.end() ? std::string() : it->second;
}

// The first ready handler in the interface's list order decides; with none ready the name is
// empty.
std::string AdsMgr::GetReadyADNetWorkByPlacement(const std::string& placementId) {
    std::shared_ptr<AdInterface> first = GetAdInterfaceByPlacementID(placementId, 0);
    if (!first) return {};
    for (const auto& handler : first->GetHandlerList())
        if (handler->isAdReady()) return handler->GetReadyADNetWorkName();
    return {};
}

void AdsMgr::ShowTestView() {
    if (UIMgr* ui = UIMgr::S()) ui->OpenPanel(SDKUI::AdTestPanel);
}

// Returns the manager to its state before Init. The stored no-ads choice remains in the
// preferences, where the next Init reads it, and registered adapter kinds stay.
void AdsMgr::Reset() {
    if (auto sdk = m_TrackedSdk.lock(); sdk && m_Tracker) sdk->RemoveTrackListener(m_Tracker.get());
    m_Tracker.reset();
    m_TrackedSdk.reset();
    // Views hold shared references, so an interface can outlive the map; clearing its listener
    // stops events to whoever was listening.
    for (const auto& [name, adInterface] : m_AdInterfaceMap) adInterface->set_adEventListener(nullptr);
    m_AdInterfaceMap.clear();
    m_AdPlacementMap.clear();
    m_AdHandlerMap.clear();
    m_AdHandlerIDMap.clear();
    m_AdAdapterMap.clear();
    m_AfPlatformName.clear();
    m_PlatformCount = 0;
    m_RewardEcpm = 0;
    m_IsInit = m_IsDataInit = m_IsNoAds = false;
}

}  // namespace Morvik

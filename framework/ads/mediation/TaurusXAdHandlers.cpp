/*
 * Connects the game's ad handlers to the ads of the mediation SDK. A handler's DoPreLoadAd creates
 * its ad through AdObject::Create, which also registers a HandlerListener, then sets layout and
 * size and loads; DoShowAd places the ad and shows it. SDK callbacks come back through the
 * listener, which filters them by handler type and passes them to the handler's HandleOn methods.
 * The mix handlers take template, size and position from their owning interface, and differ mainly
 * in what hiding does to the loaded ad.
 */
#include "framework/ads/mediation/TaurusXAdHandlers.h"

#include <algorithm>

#include "engine/scene/Runtime.h"
#include "framework/ads/interfaces/AdInterface.h"
#include "framework/ads/interfaces/AdMixAdInterface.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/helpers/DisplayMetricsUtil.h"
#include "framework/core/log/Log.h"
#include "framework/core/threads/MainThreadHandler.h"
#include "framework/services/analytics/DataAnalysisMgr.h"
#include "framework/services/events/SDKEventID.h"

namespace Morvik {
namespace {

// Which of the ad's events the handler hears beyond loaded, shown, closed and failed.
struct Heard {
    bool click = true;
    bool reward = true;      // rewarded
    bool completed = false;  // video completed, reported as a reward too
    bool mixClick = false;   // the click also sends OnMixViewViewClicked
};

// The interstitial and mix full-screen handlers are built on the rewarded video one, so they must
// be tested before it. Tested later, they would match the rewarded video case, and an interstitial
// would start to report rewards.
Heard HeardBy(const AdHandler& handler) {
    if (dynamic_cast<const TaurusXAdInterstitialHandler*>(&handler)) return {false, false, false, false};
    if (dynamic_cast<const TaurusXAdMixFullScreenHandler*>(&handler)) return {true, true, false, true};
    if (dynamic_cast<const TaurusXAdRewardedVideoHandler*>(&handler)) return {true, true, true, false};
    if (dynamic_cast<const TaurusXAdBannerHandler*>(&handler)) return {false, false, false, false};
    return {true, false, false, true};  // the mix views
}

// Posting to the main queue means the event is sent on the main thread, whichever thread the click
// arrives on.
void PostMixViewClicked() {
    MainThreadHandler::Queue().PostAction([] {
        if (EventSystem* bus = EventSystem::S()) bus->Send(SDKEventID::OnMixViewViewClicked);
    });
}

class HandlerListener final : public IMediationAdListener {
public:
    // The listener is registered on an ad that the handler itself holds, so it refers back only
    // weakly. Once the handler is gone, each callback finds nothing to lock and returns.
    HandlerListener(std::weak_ptr<AdHandler> handler, Heard heard) : m_Handler(std::move(handler)), m_Heard(heard) {}

    void OnAdLoaded() override {
        if (auto h = m_Handler.lock()) h->HandleOnAdLoaded();
    }
    void OnAdShown() override {
        auto h = m_Handler.lock();
        if (!h) return;
        // The lazy handler raises the opened event itself in OnShownEvent, so going on to the call
        // at the end would report it twice.
        if (auto* lazy = dynamic_cast<TaurusXAdMixViewLazyHandler*>(h.get())) {
            lazy->OnShownEvent();
            return;
        }
        // The showing flag is queued before HandleOnAdOpened is called, so that the flag is
        // already set when work the opened event queues behind it runs.
        if (auto* mix = dynamic_cast<TaurusXAdMixViewHandler*>(h.get())) ShownOnMain(h, [mix] { mix->OnShownEvent(); });
        if (auto* only = dynamic_cast<TaurusxAdMixOnlyViewHandler*>(h.get()))
            ShownOnMain(h, [only] { only->OnShownEvent(); });
        h->HandleOnAdOpened();
    }
    void OnAdClicked() override {
        if (!m_Heard.click) return;
        auto h = m_Handler.lock();
        if (!h) return;
        h->HandleOnAdClick();
        if (m_Heard.mixClick) PostMixViewClicked();
    }
    void OnAdClosed(const MediationAdEvent& event) override {
        auto h = m_Handler.lock();
        if (!h) return;
        // The event's ids are kept before the close is reported, so they are in place when the
        // close is handled. The cast also matches the handlers built on the rewarded video one.
        if (auto* video = dynamic_cast<TaurusXAdRewardedVideoHandler*>(h.get())) video->OnClosedEvent(event);
        h->HandleOnAdClosed();
    }
    void OnAdFailedToLoad(const std::string& error) override {
        if (auto h = m_Handler.lock()) h->HandleOnAdFailedToLoad(error);
    }
    void OnVideoCompleted() override {
        if (!m_Heard.completed) return;
        if (auto h = m_Handler.lock()) h->HandleOnAdRewarded();
    }
    void OnRewarded() override {
        if (!m_Heard.reward) return;
        if (auto h = m_Handler.lock()) h->HandleOnAdRewarded();
    }

private:
    // The flag belongs to the main thread, as does the base's opened event that follows.
    static void ShownOnMain(const std::shared_ptr<AdHandler>& handler, std::function<void()> set) {
        std::weak_ptr<AdHandler> weak = handler;
        MainThreadHandler::Queue().PostAction([weak, set = std::move(set)] {
            // The queued function captured a raw handler pointer, so it runs only if the handler
            // still exists.
            if (weak.lock()) set();
        });
    }

    std::weak_ptr<AdHandler> m_Handler;
    Heard m_Heard;
};

int PixelToDp(int px) { return DisplayMetricsUtil::PixelToDp(px); }

// A square screen, or no runtime, counts as portrait.
bool ScreenLandscape() {
    engine::Runtime* runtime = engine::Runtime::current();
    if (!runtime) return false;
    const auto& app = runtime->application();
    return app.screen_width() > app.screen_height();
}

std::shared_ptr<AdMixAdInterface> MixOwner(const AdHandler& handler) {
    return std::dynamic_pointer_cast<AdMixAdInterface>(taurusx::OwnerInterface(handler));
}

// The view fields of either mix interface, or none.
const AdMixView* MixViewOf(const std::shared_ptr<AdInterface>& owner) {
    // The result points into the interface and does not keep it alive, so use it at once and do
    // not store it. The lazy interface needs its own cast because it does not derive from
    // AdMixAdInterface.
    if (auto* mix = dynamic_cast<AdMixAdInterface*>(owner.get())) return &mix->view();
    if (auto* lazy = dynamic_cast<AdLazyMixAdInterface*>(owner.get())) return &lazy->view();
    return nullptr;
}

// Area names outside kParts are dropped and the rest keep their order: "title|foo|icon" leaves
// title and icon. Full-screen ads pass withSize as false because they take the screen's size
// instead. A width or height of 0 is left at the layout's default.
MediationNativeLayout LayoutOf(const AdMixView& view, bool withSize) {
    static const std::vector<std::string> kParts{"root",  "title",  "subtitle", "body",     "adv",   "action", "icon",
                                                 "media", "choice", "ratebar",  "ratetext", "price", "store"};
    MediationNativeLayout layout;
    layout.layoutName = view.m_AdStyle;
    for (const std::string& part : view.m_AdInteractAreas)
        if (std::find(kParts.begin(), kParts.end(), part) != kParts.end()) layout.interactiveParts.push_back(part);
    if (withSize) {
        if (view.m_Width > 0) layout.widthDp = PixelToDp(view.m_Width);
        if (view.m_Height > 0) layout.heightDp = PixelToDp(view.m_Height);
    }
    return layout;
}

// A mix view stands at its interface's point (dp from the top left).
void PlaceMixView(const AdHandler& handler, IMediationAd& ad) {
    // The -1 stands where a banner passes its anchor position, and marks the two numbers after it
    // as a custom point.
    if (const AdMixView* view = MixViewOf(taurusx::OwnerInterface(handler)))
        ad.SetPosition({-1, view->m_AdMixPos.x, view->m_AdMixPos.y});
}

// The name is empty when there is no ad yet or the ad has no ready line item.
std::string NetworkName(const taurusx::AdObject& ad) {
    if (!ad) return {};
    std::optional<MediationLineItem> item = ad.get()->GetReadyLineItem();
    return item ? item->networkName : std::string();
}

std::string SceneIdOf(const AdHandler& handler) {
    auto owner = taurusx::OwnerInterface(handler);
    return owner ? owner->adSceneId() : std::string();
}

}  // namespace

namespace taurusx {

// An existing ad is kept and counts as success, so layout and listener are set up once per ad. The
// handler must already be owned by a shared_ptr; otherwise weak_from_this is empty and the
// listener hears nothing. If the SDK returns no ad, the slot stays empty and a later call tries
// again.
bool AdObject::Create(AdHandler& handler, MediationAdKind kind, const std::string& unitId, bool withEvents) {
    if (m_Ad) return true;
    auto sdk = MediationSdkSlot::Get();
    if (!sdk) {
        Log::e("AD-Mediation SDK missing for " + handler.ToString());
        return false;
    }
    m_Ad = sdk->CreateAd(kind, unitId);
    if (m_Ad && withEvents)
        m_Ad->SetListener(std::make_shared<HandlerListener>(handler.weak_from_this(), HeardBy(handler)));
    return m_Ad != nullptr;
}

void AdObject::Drop() {
    // The listener is cleared first, so an ad that something else still holds no longer reports to
    // this handler.
    if (m_Ad) m_Ad->SetListener(nullptr);
    m_Ad.reset();
}

std::shared_ptr<AdInterface> OwnerInterface(const AdHandler& handler) {
    return std::dynamic_pointer_cast<AdInterface>(handler.adInterface());
}

}  // namespace taurusx

// Rewarded video (and the interstitial and mix full-screen built on it)

bool TaurusXAdRewardedVideoHandler::isAdReady() const { return m_Ad && m_Ad.get()->IsReady(); }

// An ad that already exists is not loaded again here; the result is then true while it is not
// ready and false once it is.
bool TaurusXAdRewardedVideoHandler::DoPreLoadAd() {
    if (m_Ad) return !m_Ad.get()->IsReady();
    if (!m_Ad.Create(*this, kind(), unitID())) return false;
    m_Ad.get()->LoadAd();
    return true;
}

// Readiness is asked of the ad itself rather than read from adState. The state moves to Showing
// only after the SDK accepts the show; after a refusal the result is true only if the handler was
// already in that state.
bool TaurusXAdRewardedVideoHandler::ShowAd() {
    if (!isAdReady()) return false;
    if (DoShowAd()) {
        set_adState(AdState::Showing);
        return true;
    }
    return adState() == AdState::Showing;
}

bool TaurusXAdRewardedVideoHandler::DoShowAd() {
    if (!m_Ad) return false;
    // A refused show call is no show: the caller must not wait for its close.
    return m_Ad.get()->Show(SceneIdOf(*this));
}

std::string TaurusXAdRewardedVideoHandler::GetReadyADNetWorkName() const { return NetworkName(m_Ad); }

void TaurusXAdRewardedVideoHandler::OnClosedEvent(const MediationAdEvent& event) {
    KeepAdEventArgs({event.unitId, event.lineItem.networkName, event.lineItem.transactionId});
}

// Unlike the rewarded video handler, this returns true for an existing ad even when it is ready.
// An empty unit id is refused before an ad is created.
bool TaurusXAdInterstitialHandler::DoPreLoadAd() {
    if (unitID().empty()) return false;
    if (m_Ad) return true;
    if (!m_Ad.Create(*this, kind(), unitID())) return false;
    m_Ad.get()->LoadAd();
    return true;
}

// Layout and screen size are set once, between creation and the first load, so the first request
// already carries them. Later calls go straight to LoadAd on the same ad.
bool TaurusXAdMixFullScreenHandler::DoPreLoadAd() {
    if (!m_Ad) {
        if (!m_Ad.Create(*this, kind(), unitID())) return false;
        if (auto owner = MixOwner(*this)) m_Ad.get()->SetNativeLayout(LayoutOf(owner->view(), false));
        if (engine::Runtime* runtime = engine::Runtime::current())
            m_Ad.get()->SetExpressSize(PixelToDp(runtime->application().screen_width()),
                                       PixelToDp(runtime->application().screen_height()));
    }
    m_Ad.get()->LoadAd();
    return true;
}

bool TaurusXAdMixFullScreenHandler::DoShowAd() { return m_Ad && m_Ad.get()->Show(""); }

// Splash only creates the ad object, with no listener and no load call. DoShowAd does not use that
// object but asks the SDK to show the unit id directly.
bool TaurusXAdSplashAdHandler::DoPreLoadAd() { return m_Ad.Create(*this, MediationAdKind::Splash, unitID(), false); }

bool TaurusXAdSplashAdHandler::DoShowAd() {
    auto sdk = MediationSdkSlot::Get();
    if (!sdk) return false;
    sdk->ShowSplash(unitID(), ScreenLandscape() ? 2 : 1);
    // ShowSplash's outcome is not checked, so true only means that the SDK was there to be asked.
    return true;
}

TaurusXAdBannerHandler::~TaurusXAdBannerHandler() {
    if (m_Ad) m_Ad.get()->Destroy();
}

bool TaurusXAdBannerHandler::DoPreLoadAd() {
    if (unitID().empty()) return false;
    if (m_Ad) return true;
    if (!m_Ad.Create(*this, MediationAdKind::Banner, unitID())) return false;
    m_Ad.get()->LoadAd();
    // Hiding right after the load request keeps the banner off the screen until DoShowAd calls
    // Show.
    m_Ad.get()->Hide();
    return true;
}

bool TaurusXAdBannerHandler::DoShowAd() {
    if (!m_Ad) return false;
    // The flag is set before Show and stays set even if Show refuses; DoRefreshAd depends on it.
    // Placing comes first so that the banner appears at the right spot.
    m_IsShowing = true;
    SyncAdPosition();
    return m_Ad.get()->Show("");
}

void TaurusXAdBannerHandler::DoHideAd() {
    m_IsShowing = false;
    if (m_Ad) m_Ad.get()->Hide();
}

// A hidden banner is not refreshed. The state becomes Loading before LoadAd, so a result that
// arrives during the call is not overwritten.
void TaurusXAdBannerHandler::DoRefreshAd() {
    if (!m_IsShowing || !m_Ad) return;
    set_adState(AdState::Loading);
    m_Ad.get()->LoadAd();
}

// A fixed position is sent as its enum value with a zero offset, while CustomDefine sends -1 with
// the grid point.
void TaurusXAdBannerHandler::SyncAdPosition() {
    AdBannerHandler::SyncAdPosition();
    auto owner = taurusx::OwnerInterface(*this);
    if (!m_Ad || !owner) return;
    if (owner->adPosition() == AdPosition::CustomDefine)
        m_Ad.get()->SetPosition({-1, owner->adCustomGrid().x, owner->adCustomGrid().y});
    else
        m_Ad.get()->SetPosition({static_cast<int>(owner->adPosition()), 0, 0});
}

void TaurusXAdBannerHandler::Destroy() {
    m_IsShowing = false;
    if (m_Ad) m_Ad.get()->Destroy();
    // With the slot emptied, the next DoPreLoadAd creates a new ad instead of finding the
    // destroyed one.
    m_Ad.Drop();
}

std::string TaurusXAdBannerHandler::GetReadyADNetWorkName() const { return NetworkName(m_Ad); }

// Mix view

bool TaurusXAdMixViewHandler::isAdReady() const { return m_Ad && m_Ad.get()->IsReady(); }

// A ready ad is left alone and gives false; an existing ad that is not ready is asked to load
// again. Layout and size come only from an AdMixAdInterface owner, and under another owner the ad
// loads without them.
bool TaurusXAdMixViewHandler::DoPreLoadAd() {
    if (m_Ad) {
        if (m_Ad.get()->IsReady()) return false;
        m_Ad.get()->LoadAd();
        return true;
    }
    if (!m_Ad.Create(*this, MediationAdKind::MixView, unitID())) return false;
    auto owner = MixOwner(*this);
    if (owner) {
        m_Ad.get()->SetNativeLayout(LayoutOf(owner->view(), true));
        m_Ad.get()->SetExpressSize(PixelToDp(owner->view().m_Width), PixelToDp(owner->view().m_Height));
    }
    m_Ad.get()->LoadAd();
    return true;
}

bool TaurusXAdMixViewHandler::DoShowAd() {
    if (!m_Ad) return false;
    m_IsShowing = true;
    SyncAdPosition();
    return m_Ad.get()->Show(SceneIdOf(*this));
}

// Hiding uses up the shown ad: the next load starts at once, and the state leaves its old value
// first so that the handler does not pass for loaded in the meantime.
void TaurusXAdMixViewHandler::DoHideAd() {
    m_IsShowing = false;
    if (!m_Ad) return;
    m_Ad.get()->Hide();
    set_adState(AdState::Loading);
    m_Ad.get()->LoadAd();
}

void TaurusXAdMixViewHandler::SyncAdPosition() {
    if (m_Ad) PlaceMixView(*this, *m_Ad.get());
}

std::string TaurusXAdMixViewHandler::GetReadyADNetWorkName() const { return NetworkName(m_Ad); }

// Lazy mix view

bool TaurusXAdMixViewLazyHandler::DoPreLoadAd() {
    // A first call creates and loads the ad, and a later one loads it again unless the state is
    // Loaded. Since DoHideAd sets the state back to NONE, a preload after hiding fetches a new ad.
    if (unitID().empty()) return false;
    if (!m_Ad) {
        if (!m_Ad.Create(*this, MediationAdKind::MixView, unitID())) return false;
        if (const AdMixView* view = MixViewOf(taurusx::OwnerInterface(*this)))
            m_Ad.get()->SetNativeLayout(LayoutOf(*view, true));
        m_Ad.get()->LoadAd();
    } else if (adState() != AdState::Loaded) {
        set_adState(AdState::Loading);
        m_Ad.get()->LoadAd();
    }
    return true;
}

bool TaurusXAdMixViewLazyHandler::DoShowAd() {
    if (!m_Ad) return false;
    SyncAdPosition();
    m_Ad.get()->Show("");
    // The flag is set in OnShownEvent, so the result tells whether the shown event has already
    // been handled, not whether Show was accepted.
    return m_IsShowing;
}

// Unlike TaurusXAdMixViewHandler, this starts no new load; the next one waits until the lazy
// interface asks for an ad again.
void TaurusXAdMixViewLazyHandler::DoHideAd() {
    m_IsShowing = false;
    if (m_Ad) m_Ad.get()->Hide();
    set_adState(AdState::NONE);
}

void TaurusXAdMixViewLazyHandler::DoRefreshAd() {
    if (!m_IsShowing || !m_Ad) return;
    set_adState(AdState::Loading);
    m_Ad.get()->LoadAd();
}

void TaurusXAdMixViewLazyHandler::SyncAdPosition() {
    if (m_Ad) PlaceMixView(*this, *m_Ad.get());
}

// All three steps run together on the main thread, with the flag set first so that whoever handles
// the opened event or the bus event already sees the handler as showing.
void TaurusXAdMixViewLazyHandler::OnShownEvent() {
    OnMainThread([](AdHandler& self) {
        static_cast<TaurusXAdMixViewLazyHandler&>(self).m_IsShowing = true;
        self.HandleOnAdOpened();
        if (EventSystem* bus = EventSystem::S()) bus->Send(SDKEventID::OnMixViewLazyViewShowed);
    });
}

std::string TaurusXAdMixViewLazyHandler::GetReadyADNetWorkName() const { return NetworkName(m_Ad); }

// Mix only-view

bool TaurusxAdMixOnlyViewHandler::isAdReady() const {
    // Once the ad has been seen ready, the answer is kept and the SDK is not asked again. It holds
    // across shows and hides until DoCleanAd.
    if (!m_Ad) return false;
    if (m_IsReady) return true;
    m_IsReady = m_Ad.get()->IsReady();
    return m_IsReady;
}

bool TaurusxAdMixOnlyViewHandler::DoPreLoadAd() {
    if (m_Ad) return !m_Ad.get()->IsReady();
    if (!m_Ad.Create(*this, MediationAdKind::MixView, unitID())) return false;
    if (const AdMixView* view = MixViewOf(taurusx::OwnerInterface(*this)))
        m_Ad.get()->SetNativeLayout(LayoutOf(*view, true));
    m_Ad.get()->LoadAd();
    return true;
}

bool TaurusxAdMixOnlyViewHandler::ShowAd() {
    // The log line and the event come before the base class decides, so they count show requests,
    // including ones that fail.
    Log::i("tuia_show");
    if (DataAnalysisMgr* hub = DataAnalysisMgr::S()) hub->CustomEvent("w_read");
    return AdMixHandler::ShowAd();
}

bool TaurusxAdMixOnlyViewHandler::DoShowAd() {
    if (!m_Ad) return false;
    m_IsShowing = true;
    SyncAdPosition();
    const bool shown = m_Ad.get()->Show("");
    // Sent whatever Show returned, so it counts attempts that had an ad.
    if (DataAnalysisMgr* hub = DataAnalysisMgr::S()) hub->CustomEvent("w_view_pic");
    return shown;
}

void TaurusxAdMixOnlyViewHandler::DoHideAd() {
    m_IsShowing = false;
    if (!m_Ad) return;
    m_Ad.get()->Hide();
    // An ad already seen as ready goes back to Loaded and can be shown again without a new
    // request. Otherwise a new load starts. The test reads the kept flag and does not ask the ad.
    if (!m_IsReady) {
        m_Ad.get()->LoadAd();
        set_adState(AdState::Loading);
    } else {
        set_adState(AdState::Loaded);
    }
}

void TaurusxAdMixOnlyViewHandler::SyncAdPosition() {
    if (m_Ad) PlaceMixView(*this, *m_Ad.get());
}

// Both must be reset together: with m_IsReady left true, the next ad would count as ready as soon
// as it was created, before it had loaded.
void TaurusxAdMixOnlyViewHandler::DoCleanAd() {
    m_Ad.Drop();
    m_IsReady = false;
}

std::string TaurusxAdMixOnlyViewHandler::GetReadyADNetWorkName() const { return NetworkName(m_Ad); }

}  // namespace Morvik

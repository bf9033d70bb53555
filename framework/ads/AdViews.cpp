/*
 * Shows banner and mixed adverts at UI places, converting world points and UI pixels into the dp
 * the interfaces take. Each view first binds a placement, which yields a shared interface from
 * AdsMgr, and then positions it before showing it; a bind that finds no interface leaves the show
 * and hide calls without effect. Listening goes through one listener pointer on the interface,
 * which the views give back when destroyed. A banner goes through AdsMgr's banner calls, while a
 * mixed view talks to its interface directly and keeps its own retry timer.
 */
#include "framework/ads/AdViews.h"

#include <cmath>
#include <mutex>

#include "engine/scene/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "framework/ads/AdsMgr.h"
#include "framework/ads/interfaces/AdMixAdInterface.h"
#include "framework/ads/tables/TDAdPlacement.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/log/Log.h"
#include "framework/core/time/Timer.h"
#include "framework/services/events/SDKEventID.h"
#include "framework/ui/panels/UIMgr.h"
#include "framework/ui/panels/UIRoot.h"

namespace Morvik {
namespace {

const engine::Application* App() {
    engine::Runtime* runtime = engine::Runtime::current();
    return runtime ? &runtime->application() : nullptr;
}

// A missing application or an unreported dpi counts as 160, where one dp is one pixel, so no
// caller divides by zero.
float Dpi() {
    const engine::Application* app = App();
    return app && app->screen_dpi() > 0 ? app->screen_dpi() : 160.0f;
}

UIRoot* Root() {
    UIMgr* ui = UIMgr::Live();
    return ui ? ui->uiRoot() : nullptr;
}

// The UI camera where the root canvas draws in the world; a screen-space
// canvas lays out in screen pixels already, as the UI's own hit test takes it.
engine::Camera* UICamera() {
    UIRoot* root = Root();
    if (!root || !root->rootCanvas() || root->rootCanvas()->render_mode() != engine::Canvas::RenderMode::WorldSpace)
        return nullptr;
    return root->uiCamera();
}

}  // namespace

// At 320 dpi, 100 pixels make 100 * 160 / 320 = 50 dp.
float AdViewScreen::PixelToDp(float pixels) { return pixels * 160.0f / Dpi(); }
float AdViewScreen::DpToPixel(float dp) { return dp * Dpi() / 160.0f; }

engine::Vec3 AdViewScreen::WorldToScreen(engine::Vec3 world) {
    engine::Camera* camera = UICamera();
    return camera ? camera->world_to_screen_point(world) : world;
}

engine::Vec3 AdViewScreen::ScreenToWorld(engine::Vec3 screen) {
    engine::Camera* camera = UICamera();
    return camera ? camera->screen_to_world_point(screen) : screen;
}

// Also null when the canvas object carries no scaler; AdjustedY then skips the scaling step.
engine::CanvasScaler* AdViewScreen::RootScaler() {
    UIRoot* root = Root();
    if (!root || !root->rootCanvas()) return nullptr;
    return root->rootCanvas()->game_object()->get_component<engine::CanvasScaler>();
}

// On a 1080 x 2400 screen the ratio is 2.22, so the offset applies. With y 200, an offset of -80
// and a reference width of 720: 200 + 80 = 280, then 280 * 1080 / 720 = 420. A 1080 x 2160 screen
// is exactly 2.0 and takes no offset.
int AdViewScreen::AdjustedY(float y, const engine::CanvasScaler* scaler) {
    const engine::Application* app = App();
    if (!app || app->screen_width() <= 0) return static_cast<int>(y);
    const float width = static_cast<float>(app->screen_width());
    if (static_cast<float>(app->screen_height()) / width > 2.0f) {
        if (UIRoot* root = Root(); root && root->panelRoot()) {
            // The panel root's upper-right offset: how far its top sits below the screen's.
            const engine::Transform& t = root->panelRoot()->transform();
            // The top edge relative to its anchor: an anchored y of -40, a size delta of -80 and a
            // pivot of 0.5 give -40 - 40 = -80. An inset panel has a negative offset, so the
            // subtraction below increases y.
            const float offsetMaxY = t.anchored_position().y + t.size_delta().y * (1.0f - t.pivot().y);
            y -= static_cast<float>(static_cast<int>(offsetMaxY));
        }
    }
    const float reference = scaler ? scaler->reference_resolution().x : 0.0f;
    if (reference > 0) y = y * (width / reference);
    return static_cast<int>(y);
}

// Leaves the former interface first, so a view listens to one interface at a time. The interface
// is handed the bare this pointer, which is why StopListening must run before the view goes away.
// The view's own reference is weak and doesn't keep the interface alive.
void AdViewListener::Listen(const std::shared_ptr<AdInterface>& adInterface) {
    StopListening();
    if (!adInterface) return;
    adInterface->set_adEventListener(this);
    m_ListenedInterface = adInterface;
}

void AdViewListener::StopListening() {
    // Another view may have taken over the same interface's listener since; the slot is cleared
    // only while it still points here, or that view would lose its events.
    if (auto current = m_ListenedInterface.lock(); current && current->adEventListener() == this)
        current->set_adEventListener(nullptr);
    m_ListenedInterface.reset();
}

void AdBannerView::BindAdInterface(const std::string& placementName) {
    // A repeated name is skipped only when an interface was found, so a bind that failed earlier
    // is tried again.
    if (placementName == m_AdPlacementName && m_AdInterface) return;
    StopListening();
    m_AdInterface.reset();
    // The name stays even if the lookups below fail, which lets a later ShowAd without a name
    // retry the same placement.
    m_AdPlacementName = placementName;
    m_Listened = placementName;
    AdsMgr* ads = AdsMgr::S();
    AdPlacement* placement = ads ? ads->GetAdPlacement(placementName) : nullptr;
    if (!placement || !placement->data() || placement->data()->adInterface0().empty()) return;
    m_AdInterface = ads->GetAdInterface(placement->data()->adInterface0());
    Listen(m_AdInterface);
}

void AdBannerView::ShowAd(const std::string& placementName) {
    const std::string name = placementName.empty() ? m_AdPlacementName : placementName;
    // The first show usually lands here too: the name comes from the component's fields, but
    // nothing is bound yet.
    if (name != m_AdPlacementName || !m_AdInterface) {
        // The old advert must be hidden before BindAdInterface drops the interface, and the flag
        // cleared, or DoShow would return without showing the new one.
        if (m_AdInterface) m_AdInterface->HideAd();
        m_IsShowingAd = false;
        BindAdInterface(name);
        if (!m_AdInterface) return;
    }
    DoShow();
}

void AdBannerView::DoShow() {
    if (m_IsShowingAd || !m_AdInterface) return;
    // Set ahead of the show call, so a load event arriving from then on already resizes the view
    // in OnAdLoadEvent.
    m_IsShowingAd = true;
    const AdGridPoint at = DpPosition();
    if (AdsMgr* ads = AdsMgr::S()) ads->ShowBannerAd(m_AdPlacementName, m_AdSize, AdPosition::CustomDefine, at.x, at.y);
    SizeView();
}

void AdBannerView::HideAd() {
    if (m_AdInterface && m_IsShowingAd) m_AdInterface->HideAd();
    m_IsShowingAd = false;
}

engine::Vec3 AdBannerView::ScreenPoint() const {
    // The anchor only moves the centre point; SizeView still resizes this view's own rectangle.
    const engine::GameObject* anchor = m_CenterRoot ? m_CenterRoot.get() : game_object();
    return AdViewScreen::WorldToScreen(anchor->transform().position());
}

// Screen y grows upwards while the SDK counts from the top, hence height - y. At 320 dpi on a 1080
// x 1920 screen, a view at (540, 960) with a 300 x 250 ad gives x = 270 - 150 = 120 and y = 480 -
// 125 = 355.
AdGridPoint AdBannerView::DpPosition() const {
    const engine::Vec3 screen = ScreenPoint();
    const engine::Application* app = App();
    const float height = app ? static_cast<float>(app->screen_height()) : 0.0f;
    const float x = screen.x * 160.0f / Dpi() - static_cast<float>(m_AdSize.width) / 2.0f;
    const float y = (height - screen.y) * 160.0f / Dpi() - static_cast<float>(m_AdSize.height) / 2.0f;
    return {static_cast<int>(x), static_cast<int>(y)};
}

// Gives the view the ad's size in its local units. At 320 dpi a 300 x 250 ad covers 600 x 500
// pixels; if one local unit spans 2 pixels, the size becomes 300 x 250 units. The halves are
// integer divisions, so an odd dp size loses one dp.
void AdBannerView::SizeView() {
    const float halfWidth = Dpi() / 160.0f * static_cast<float>(m_AdSize.width / 2);
    const float halfHeight = Dpi() / 160.0f * static_cast<float>(m_AdSize.height / 2);
    // Screen pixels per unit of the view's local space, through the UI camera.
    engine::Transform& t = game_object()->transform();
    const engine::Vec3 origin = AdViewScreen::WorldToScreen(t.transform_point({0, 0, 0}));
    const engine::Vec3 unitX = AdViewScreen::WorldToScreen(t.transform_point({1, 0, 0}));
    const engine::Vec3 unitY = AdViewScreen::WorldToScreen(t.transform_point({0, 1, 0}));
    // The distance between projected points includes the transform's scale and also holds for a
    // rotated view.
    const float perX = std::hypot(unitX.x - origin.x, unitX.y - origin.y);
    const float perY = std::hypot(unitY.x - origin.x, unitY.y - origin.y);
    // A view scaled to nothing has no pixels per unit; its size is left alone rather than divided
    // by zero.
    if (perX <= 0 || perY <= 0) return;
    t.set_size_delta({2 * halfWidth / perX, 2 * halfHeight / perY});
}

void AdBannerView::DeleteZPosition(engine::Transform& transform) {
    engine::Vec3 p = transform.local_position();
    p.z = 0;
    transform.set_local_position(p);
}

void AdBannerView::OnAdLoadEvent() {
    if (m_IsShowingAd) SizeView();
}

void AdBannerView::OnEnable() {
    if (m_AutoShowOnEnable) ShowAd();
}

void AdBannerView::OnDisable() { HideAd(); }

// The interface is shared and can outlive this view, so both the advert and the listener pointer
// are withdrawn here.
void AdBannerView::OnDestroy() {
    HideAd();
    StopListening();
}

// Moves the shown banner through SetBannerPosition, without a new show and without recomputing the
// view's size.
void AdBannerView::Update() {
    if (!m_IsDynamicPosition || !m_IsShowingAd || !m_AdInterface) return;
    const AdGridPoint at = DpPosition();
    if (AdsMgr* ads = AdsMgr::S()) ads->SetBannerPosition(m_AdPlacementName, AdPosition::CustomDefine, at.x, at.y);
}

engine::FieldTable AdBannerView::Fields() {
    // m_AdSize is not in the table, so it keeps its 300 x 250 default unless code sets it.
    return {engine::field("m_AdPlacementName", &AdBannerView::m_AdPlacementName),
            engine::field("m_IsDynamicPosition", &AdBannerView::m_IsDynamicPosition),
            engine::field("m_AutoShowOnEnable", &AdBannerView::m_AutoShowOnEnable),
            engine::field("m_CenterRoot", &AdBannerView::m_CenterRoot)};
}

// Mixed view

void AdMixViewView::BindAdInterface(const std::string& placementID) {
    StopListening();
    m_AdPlacementName = placementID;
    m_Listened = placementID;
    AdsMgr* ads = AdsMgr::S();
    // Borrowed from the manager's placement map, which owns it: bind again after the manager
    // rebuilds or resets that map.
    m_AdPlacement = ads ? ads->GetAdPlacement(placementID) : nullptr;
    m_AdInterface.reset();
    if (!placementID.empty() && ads) {
        std::shared_ptr<AdInterface> first = ads->GetAdInterfaceByPlacementID(placementID, 0);
        // An interface of the wrong kind for this view is dropped, leaving m_AdInterface null.
        const bool kept = lazy() ? std::dynamic_pointer_cast<AdLazyMixAdInterface>(first) != nullptr
                                 : std::dynamic_pointer_cast<AdMixAdInterface>(first) != nullptr;
        if (kept) {
            m_AdInterface = first;
            if (!lazy()) m_AdInterface->set_adSceneId(placementID);
            Listen(m_AdInterface);
        }
    }
    SetBackground(false);
}

// Callers check m_AdInterface first, since it is used here unguarded. The scaler is looked up
// until found, then kept.
void AdMixViewView::SetPosition(float x, float y, int pos) {
    if (!m_CanvasScaler) m_CanvasScaler = AdViewScreen::RootScaler();
    m_AdInterface->set_adPosition(static_cast<AdPosition>(pos));
    const int adjusted = AdViewScreen::AdjustedY(y, m_CanvasScaler);
    m_LastDp = {static_cast<int>(AdViewScreen::PixelToDp(x)),
                static_cast<int>(AdViewScreen::PixelToDp(static_cast<float>(adjusted)))};
    if (auto mix = std::dynamic_pointer_cast<AdMixAdInterface>(m_AdInterface)) mix->set_adMixPos(m_LastDp);
    if (auto lazyMix = std::dynamic_pointer_cast<AdLazyMixAdInterface>(m_AdInterface)) lazyMix->set_adMixPos(m_LastDp);
}

void AdMixViewView::ShowAd(float x, float y, int pos) {
    if (!m_AdInterface) return;
    SetPosition(x, y, pos);
    ShowStep();
}

void AdMixViewView::RecordShow() {
    if (m_AdPlacement) m_AdPlacement->RecordShowTime();
}

void AdMixViewView::ShowStep() {
    if (lazy()) {
        // A lazy interface loads when asked and shows once loaded: no retry here.
        SetBackground(true);
        m_AdInterface->ShowAd("");
        m_IsShowingAd = true;
        RecordShow();
        return;
    }
    // Ends any chain still pending from an earlier show, so two chains never run side by side.
    CancelRetry();
    if (m_AdInterface->ShowAd("")) {
        m_IsShowingAd = true;
        SetBackground(true);
        EventSystem::S()->Send(SDKEventID::OnMixViewViewShowed);
        RecordShow();
        return;
    }
    // With the defaults of 2 and 2, ticks come 2 and 4 after the failed show, then stop. A
    // duration or count of zero turns retrying off.
    if (m_RetryDuration > 0 && m_RetryCount > 0) {
        m_RetryLeft = m_RetryCount;
        PostRetry();
    }
    SetBackground(false);
}

// One tick at a time, each counted from the one before.
void AdMixViewView::PostRetry() {
    Timer* timer = Timer::S();
    // The callback holds the bare this pointer, so OnDestroy has to cancel it. Without a timer the
    // id stays -1 and no retry follows.
    m_RetryTimer = timer ? timer->Post2Scale(Run<int>([this](int) { OnRetryTick(); }), m_RetryDuration, 1) : -1;
}

void AdMixViewView::OnRetryTick() {
    // This timer has fired, so its id is dropped before PostRetry may store the next one.
    m_RetryTimer = -1;
    --m_RetryLeft;
    // A rebind during the wait can have cleared the interface; that counts as a failed try.
    if (!m_AdInterface || !m_AdInterface->ShowAd("")) {
        if (m_RetryLeft > 0) PostRetry();
        return;
    }
    m_IsShowingAd = true;
    EventSystem::S()->Send(SDKEventID::OnMixViewViewShowed);
    RecordShow();
    CancelRetry();
}

// Moves the advert without showing it: no show time is recorded and no retry starts.
void AdMixViewView::SetMixViewAdPosY(float x, float y, int pos) {
    if (!m_AdInterface) return;
    SetPosition(x, y, pos);
    m_AdInterface->SyncAdPosition();
}

void AdMixViewView::HideAd() {
    if (!m_AdInterface) return;
    // A pending tick would otherwise bring the advert back after it was hidden.
    if (!lazy()) CancelRetry();
    m_AdInterface->HideAd();
    m_IsShowingAd = false;
    SetBackground(false);
}

void AdMixViewView::SetRetryParams(float duration, int count) {
    m_RetryDuration = duration;
    m_RetryCount = count;
}

bool AdMixViewView::IsAdTimeShowable() { return m_AdPlacement && m_AdPlacement->IsTimeShowAble(); }

void AdMixViewView::SetBackground(bool shown) {
    if (m_ObjViewbg) m_ObjViewbg->set_active(shown);
}

void AdMixViewView::CancelRetry() {
    // Only positive ids count as a pending timer, the same test isRetrying uses; -1 means none.
    if (m_RetryTimer > 0)
        if (Timer* timer = Timer::S()) timer->Cancel(m_RetryTimer);
    m_RetryTimer = -1;
}

void AdMixViewView::OnDestroy() {
    CancelRetry();
    StopListening();
}

engine::FieldTable AdMixViewView::Fields() {
    return {engine::field("m_AutoShowOnEnable", &AdMixViewView::m_AutoShowOnEnable),
            engine::field("m_ObjViewbg", &AdMixViewView::m_ObjViewbg),
            engine::field("m_AdPlacementName", &AdMixViewView::m_AdPlacementName),
            engine::field("m_RetryDuration", &AdMixViewView::m_RetryDuration),
            engine::field("m_RetryCount", &AdMixViewView::m_RetryCount)};
}

void RegisterAdViewComponents() {
    // Later calls do nothing, so callers needn't track whether registration has happened.
    static std::once_flag once;
    std::call_once(once, [] {
        using engine::ComponentRegistry;
        ComponentRegistry::register_type<AdBannerView>("AdBannerView", AdBannerView::Fields());
        ComponentRegistry::register_type<AdMixViewView>("AdMixViewView", AdMixViewView::Fields());
        ComponentRegistry::register_type<AdMixViewLazyView>("AdMixViewLazyView", AdMixViewLazyView::Fields());
    });
}

}  // namespace Morvik

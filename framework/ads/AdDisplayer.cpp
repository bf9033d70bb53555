/*
 * Runs one advert request from the builder's Show to the result callback. The builder travels to
 * the panel as its open argument; OnPanelOpen either settles the result at once or starts ShowAD,
 * which plays an interface or waits for it to load. From then on the interface's events drive the
 * flow: a load, a failure or the timer ends the wait, and a close either moves on to the second
 * interface or finishes. Finish only raises a flag; Update then closes the panel, and OnClose
 * reports the collected result flags.
 */
#include "framework/ads/AdDisplayer.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include "engine/anim/TweenShortcuts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Preferences.h"
#include "framework/ads/AdsMgr.h"
#include "framework/ads/analysis/AdsAnalysisMgr.h"
#include "framework/ads/base/AdTime.h"
#include "framework/ads/tables/TDAdPlacement.h"
#include "framework/core/helpers/Helper.h"
#include "framework/core/helpers/TextCase.h"
#include "framework/core/log/Log.h"
#include "framework/services/analytics/DataAnalysisMgr.h"
#include "framework/services/events/SDKEventID.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"

namespace Morvik {
namespace {

// Splits on ';' and skips empty pieces, so the trailing separator that ReportedTid writes yields
// no extra id: "a;;b;" gives a and b.
std::deque<std::string> SplitTids(const std::string& text) {
    std::deque<std::string> ids;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) ids.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return ids;
}

}  // namespace

TDAdPlacementPtr AdDisplayer::AdDisplayerBuilder::placementData() const {
    if (m_PlacementID.empty()) return nullptr;
    return TDAdPlacementTable::FindData(m_PlacementID);
}

std::string AdDisplayer::AdDisplayerBuilder::GetAdInterfaceName(int index) const {
    TDAdPlacementPtr data = placementData();
    if (!data) return {};
    if (index == 0) return data->adInterface0();
    if (index == 1) return data->adInterface1();
    return {};
}

void AdDisplayer::AdDisplayerBuilder::Show(const std::string& tag) {
    TDAdPlacementPtr data = placementData();
    if (!data || data->adInterface0().empty()) {
        Log::e("Invalid First AD PlacementID.");
        return;
    }
    // The tag is kept before the panel opens, because the panel reads it back from the builder for
    // scene ids and analytics.
    m_AdTag = tag;
    if (auto first = AdsMgr::S()->GetAdInterface(data->adInterface0())) first->set_adSceneId(tag);
    // shared_from_this needs a builder owned by a shared_ptr, which Builder() provides. The copy
    // in the arguments keeps the builder alive after the caller lets go of its own.
    if (UIMgr* ui = UIMgr::S()) ui->OpenTopPanel(SDKUI::AdDisplayer, {}, EventParams{shared_from_this()});
}

void AdDisplayer::RegisterPanel() {
    static std::once_flag once;
    std::call_once(once, [] { engine::ComponentRegistry::register_type<AdDisplayer>("AdDisplayer", Fields()); });
    if (!UIDataTable::Get(SDKUI::AdDisplayer))
        UIDataTable::AddPanelData(SDKUI::AdDisplayer, typeid(AdDisplayer), "Ads/AdDisplayer", true, 0);
}

engine::FieldTable AdDisplayer::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_LoadingRoot", &AdDisplayer::m_LoadingRoot));
    fields.push_back(engine::field("m_MaskImg", &AdDisplayer::m_MaskImg));
    return fields;
}

AdDisplayer::~AdDisplayer() {
    // The interface holds a plain pointer to its listener, so it must be cleared before this panel
    // is gone. The comparison leaves a listener that has since taken the slot in place.
    if (m_AdInterface && m_AdInterface->adEventListener() == this) m_AdInterface->set_adEventListener(nullptr);
    CancelAdTimer(m_WaitTimer);
}

void AdDisplayer::BindAdInterface(const std::shared_ptr<AdInterface>& ad) {
    // Leaves the previous interface before taking the new one, which keeps the panel on one
    // interface at a time. Passing null only detaches.
    if (m_AdInterface && m_AdInterface->adEventListener() == this) m_AdInterface->set_adEventListener(nullptr);
    m_AdInterface = ad;
    if (!ad) return;
    ad->set_adEventListener(this);
    if (m_Builder) ad->set_adSceneId(m_Builder->adTag());
}

void AdDisplayer::Finish() {
    if (m_IsFinish) return;
    // Repeated calls do nothing while the flag is up. The panel is not closed here, since this can
    // run inside OnPanelOpen or an ad event; Update does it.
    m_IsFinish = true;
    BindAdInterface(nullptr);
}

void AdDisplayer::OnOpen() {
    if (engine::GameObject* spinner = m_LoadingRoot.get()) spinner->set_active(false);
    if (engine::Image* mask = m_MaskImg.get()) mask->set_enabled(false);
}

void AdDisplayer::OnPanelOpen(const EventParams& args) {
    // The pointer form of any_cast gives null for an argument of another type instead of throwing.
    // Without a builder the panel closes and reports nothing.
    const auto* builder = args.empty() ? nullptr : std::any_cast<std::shared_ptr<AdDisplayerBuilder>>(&args[0]);
    if (!builder || !*builder) {
        m_Builder.reset();
        Finish();
        return;
    }
    m_Builder = *builder;
    m_AdArgs.reset();
    m_ShownHandler.reset();
    m_IsFinish = false;
    AdsMgr* ads = AdsMgr::S();
    // In no-ads mode the request succeeds with its reward and no advert plays. A forced request
    // skips this shortcut, but still has to pass the two checks below.
    if (!m_Builder->forceShow() && ads->IsNoAds()) {
        m_IsShowSuccess = m_IsRewardSuccess = true;
        m_IsClickAd = false;
        Finish();
        return;
    }
    m_Placement = ads->GetAdPlacement(m_Builder->placementID());
    TDAdPlacementPtr row = m_Builder->placementData();
    if (row && !row->isEnable()) {
        // A disabled placement reports shown and rewarded with the same value, taken from its row.
        m_IsShowSuccess = m_IsRewardSuccess = row->rewardWhenDisable();
        m_IsClickAd = false;
        Finish();
        return;
    }
    // Too early for this placement: everything is reported as false. A placement that was not
    // found is not paced.
    if (m_Placement && !m_Placement->IsTimeShowAble()) {
        m_IsShowSuccess = m_IsRewardSuccess = m_IsClickAd = false;
        Finish();
        return;
    }
    if (DataAnalysisMgr* hub = DataAnalysisMgr::S()) hub->CorvaneEvt_ADRewardRequest(m_Builder->adTag());
    m_AdIndex = 0;
    m_IsShowSuccess = m_IsRewardSuccess = m_IsClickAd = m_IsFinish = false;
    ShowAD(true);
}

void AdDisplayer::ShowAD(bool wait) {
    // Blocks a repeated start of the first interface once the flow has ended or the ad was shown.
    // The second one (index 1) has to pass, because m_IsShowSuccess is still true from the first.
    if ((m_IsFinish || m_IsShowSuccess) && m_AdIndex < 1) return;
    BindAdInterface(nullptr);
    const std::string name = currentAdName();
    // True means that an ad is showing or a wait has begun, and events carry on from there. No
    // name, an index past 1 or a failed start ends the flow.
    if (m_AdIndex < 2 && !name.empty() && ShowFullAd(name, wait)) return;
    Finish();
}

bool AdDisplayer::ShowFullAd(const std::string& name, bool wait) {
    std::shared_ptr<AdInterface> ad = AdsMgr::S()->GetAdInterface(name);
    if (!ad) {
        Log::e("Not Find ADInterface:" + name);
        return false;
    }
    if (ad->isAdReady()) {
        if (ad->adType() == AdType::Interstitial) {
            // An interstitial in first place earns the reward without a reward event; one in
            // second place leaves the reward flag as it stands.
            if (m_AdIndex < 1) m_IsRewardSuccess = true;
            AdsAnalysisMgr::S()->AddInterShowCount();
        }
        // The caller's tag is the SDK's scene id of this show, the second interface's too.
        if (m_Builder) ad->set_adSceneId(m_Builder->adTag());
        if (!ad->ShowAd(m_Builder ? m_Builder->rewardID() : std::string())) return false;
        m_IsShowSuccess = true;
        m_RewardCounted = false;
        m_ShownHandler.reset();
        // Remembers which full-screen handler of PLATFORM is showing, so that the close event can
        // read the event arguments of this very show. The reference is weak, so the panel does not
        // keep the handler alive.
        for (const auto& handler : ad->GetHandlerList())
            if (handler->adState() == AdState::Showing && handler->adapter() &&
                handler->adapter()->adPlatform() == PLATFORM)
                if (auto fullScreen = std::dynamic_pointer_cast<AdFullScreenHandler>(handler))
                    m_ShownHandler = fullScreen;
        BindAdInterface(ad);
        if (m_Placement) m_Placement->RecordShowTime();
        if (DataAnalysisMgr* hub = DataAnalysisMgr::S())
            hub->CorvaneEvt_ADRewardSceneShow(m_Builder ? m_Builder->adTag() : std::string());
        return true;
    }
    TDAdPlacementPtr row = m_Builder ? m_Builder->placementData() : nullptr;
    // Waits only if the caller allows it and the row gives at least 1 second. The retries after a
    // wait pass false, so an interface is waited for at most once.
    if (wait && row && row->maxWaitTime() >= 1) {
        // The timer and the listener are in place before the load is requested, so a load event
        // raised inside PreLoadAd already finds a wait to end.
        StartWait();
        BindAdInterface(ad);
        ad->PreLoadAd();
        return true;
    }
    return false;
}

void AdDisplayer::StartWait() {
    if (m_WaitTimer <= 0) {
        TDAdPlacementPtr row = m_Builder ? m_Builder->placementData() : nullptr;
        const float seconds = row ? static_cast<float>(row->maxWaitTime()) : 0.0f;
        // The callback goes through a Ref, so it can tell that the panel is gone by the time the
        // timer fires.
        engine::Ref<AdDisplayer> self(this);
        m_WaitTimer = PostAdTimer(Run<int>([self](int) {
                                      AdDisplayer* panel = self.get();
                                      if (!panel) return;
                                      // Cleared first, so the panel no longer counts as waiting
                                      // when the last attempt runs.
                                      panel->m_WaitTimer = -1;
                                      panel->ShowAD(false);
                                  }),
                                  seconds);
    }
    if (engine::GameObject* spinner = m_LoadingRoot.get()) {
        spinner->set_active(true);
        // The turn loops without end, so an earlier one is stopped before the new one starts from
        // angle 0.
        engine::tween::kill(spinner);
        spinner->transform().set_local_rotation(0);
        engine::tween::rotate_by(spinner->transform(), -360.0f, SPINNER_TURN_SECONDS)
            ->set_ease(engine::Ease::Linear)
            .set_loops(-1, engine::LoopType::Restart)
            .set_real_time(true)
            .set_target(spinner);
    }
}

void AdDisplayer::CancelWait() {
    if (m_WaitTimer <= 0) return;
    CancelAdTimer(m_WaitTimer);
    if (engine::GameObject* spinner = m_LoadingRoot.get()) {
        engine::tween::kill(spinner);
        spinner->set_active(false);
    }
}

void AdDisplayer::OnAdLoadEvent() {
    // Only a wait is ended by a load; one during the show changes nothing.
    if (!isWaiting()) return;
    CancelWait();
    ShowAD(false);
}

void AdDisplayer::OnAdLoadFailedEvent() {
    if (!isWaiting()) return;
    // A failed load gets one more attempt without waiting; if the interface is still not ready,
    // ShowAD finishes the flow.
    CancelWait();
    ShowAD(false);
}

void AdDisplayer::OnAdRewardEvent() {
    m_IsRewardSuccess = true;
    CancelWait();
    // The flag above may be set again by a repeated event, but the pacing count rises once per
    // show.
    if (m_RewardCounted) return;
    m_RewardCounted = true;
    AdsAnalysisMgr::S()->AddRewardShowCount();
}

void AdDisplayer::OnAdClickEvent() { m_IsClickAd = true; }

void AdDisplayer::OnAdCloseEvent() {
    if (engine::Image* mask = m_MaskImg.get()) mask->set_enabled(true);
    std::shared_ptr<AdInterface> closed = m_AdInterface;
    // Raised before CheckSecInterShow, which looks up the next interface by this index. The first
    // close makes it 1 and may lead to the second ad; the second close makes it 2 and ends the
    // flow.
    m_AdIndex += 1;
    std::shared_ptr<AdFullScreenHandler> shown = m_ShownHandler.lock();
    // With no remembered handler, the closed interface's handler for PLATFORM supplies the
    // arguments.
    if (!shown && closed)
        shown = std::dynamic_pointer_cast<AdFullScreenHandler>(closed->GetAdHandlerByPlatform(PLATFORM));
    if (shown) m_AdArgs = shown->adEventArgs();
    m_ShownHandler.reset();
    if (CheckSecInterShow()) {
        CancelWait();
        m_WaitTimer = -1;
        m_IsFinish = false;
        ShowAD(true);
        return;
    }
    CancelWait();
    Finish();
}

bool AdDisplayer::CheckSecInterShow() const {
    if (m_AdIndex > 1) return false;
    const std::string name = currentAdName();
    if (name.empty() || !AdsMgr::S()->GetAdInterface(name)) return false;
    // Compared after trimming and lowercasing, so " Non-Organic " matches. A user with no stored
    // value gets no second ad.
    if (TrimLower(engine::Preferences::get_string("AppsFlyerAttr", "")) != "non-organic") return false;
    return AdsAnalysisMgr::S()->IsSecInterAvaliable();
}

std::string AdDisplayer::adPlacementID() const {
    return m_Placement && m_Placement->data() ? m_Placement->data()->id() : std::string();
}

std::string AdDisplayer::currentAdName() const { return m_Builder ? m_Builder->GetAdInterfaceName(m_AdIndex) : ""; }

void AdDisplayer::Update() {
    if (!m_IsFinish) return;
    // Lowered before closing, so the close is requested once per finished flow.
    m_IsFinish = false;
    CloseSelfPanel();
}

std::string AdDisplayer::ReportedTid(const std::string& tid) const {
    if (tid.empty()) return tid;
    std::deque<std::string> ids = SplitTids(engine::Preferences::get_string(TID_KEY, ""));
    // An id already stored comes back as empty, and the repeat is logged if the reward was earned.
    // With "a;b;" stored, c is returned and "a;b;c;" saved, while a gives an empty string.
    if (std::find(ids.begin(), ids.end(), tid) != ids.end()) {
        if (m_IsRewardSuccess)
            if (DataAnalysisMgr* hub = DataAnalysisMgr::S()) hub->CustomEventLifeCircleSingle("RepeatTid", tid);
        return {};
    }
    ids.push_back(tid);
    while (ids.size() > MAX_KEPT_TIDS) ids.pop_front();
    std::string stored;
    for (const std::string& id : ids) stored += id + ";";
    engine::Preferences::set_string(TID_KEY, stored);
    return tid;
}

void AdDisplayer::OnClose() {
    CancelWait();
    if (m_Builder && m_Builder->onAdShowResultCallback()) {
        Log::i("AD: onAdShowResultCallback {0} + {1} +{2}", m_IsShowSuccess, m_IsRewardSuccess, m_IsClickAd);
        const std::string tid = ReportedTid(m_AdArgs ? m_AdArgs->transactionId : std::string());
        // The builder may be the callback's only owner: keep it while the callback runs.
        std::shared_ptr<AdDisplayerBuilder> builder = m_Builder;
        m_AdArgs.reset();
        builder->onAdShowResultCallback()(m_IsShowSuccess, m_IsRewardSuccess, m_IsClickAd, builder->rewardID(), tid);
    }
    BindAdInterface(nullptr);
    m_Builder.reset();
    m_Placement = nullptr;
}

}  // namespace Morvik

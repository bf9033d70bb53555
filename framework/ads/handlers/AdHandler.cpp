/*
 * Turns SDK callbacks into state changes of one ad handler and passes them on to its owner. Load
 * results and closes go through a queue per handler that one main-thread action drains; opened,
 * clicked and rewarded skip it when already on the main thread. A failure starts a timer that ends
 * in a new preload by the owner. Handlers with the same platform and ad type share one state
 * object, which a serious failure switches off for a while. Timers and queued actions hold weak
 * pointers, so none of them keeps a handler alive.
 */
#include "framework/ads/handlers/AdHandler.h"

#include <exception>

#include "framework/ads/base/AdLoadSettings.h"
#include "framework/ads/base/AdTime.h"
#include "framework/ads/handlers/IAdAdapter.h"
#include "framework/core/helpers/TextCase.h"
#include "framework/core/log/Log.h"
#include "framework/core/threads/MainThreadHandler.h"
#include "framework/services/analytics/DataAnalysisMgr.h"

namespace Morvik {
namespace {

std::map<std::string, std::shared_ptr<AdHandler::PlatformAdHandlerState>, std::less<>>& PlatformStates() {
    // Allocated once and not deleted, so the map is still valid for code that runs while other
    // statics are being destroyed.
    static auto* states = new std::map<std::string, std::shared_ptr<AdHandler::PlatformAdHandlerState>, std::less<>>();
    return *states;
}

// unitID and configId return references; without a row they need a string that outlives the call.
const std::string kNoText;

}  // namespace

std::shared_ptr<AdHandler> IAdAdapter::CreateHandlerOfType(int adType) {
    switch (adType) {
        case AdType::Banner: return CreateBannerHandler();
        case AdType::Interstitial: return CreateInterstitialHandler();
        case AdType::RewardedVideo: return CreateRewardVideoHandler();
        case AdType::NativeAD: return CreateNativeAdHandler();
        case AdType::SplashAD: return CreateSplashAdHandler();
        case AdType::MixView: return CreateMixViewHandler();
        case AdType::MixFullScreen: return CreateMixFullScreenHandler();
        case AdType::MixViewLazy: return CreateMixViewLazyHandler();
        case AdType::MixOnlyView: return CreateMixOnlyViewHandler();
        default: return nullptr;
    }
}

// Platform state

std::shared_ptr<AdHandler::PlatformAdHandlerState> AdHandler::PlatformAdHandlerState::Get(const std::string& key) {
    auto& states = PlatformStates();
    auto it = states.find(key);
    if (it == states.end()) it = states.emplace(key, std::make_shared<PlatformAdHandlerState>(key)).first;
    return it->second;
}

void AdHandler::PlatformAdHandlerState::ClearAll() {
    // The timers go first, because the ids needed to cancel them are lost from the map once it is
    // cleared.
    for (auto& [key, state] : PlatformStates()) CancelAdTimer(state->m_ResumeTimer);
    PlatformStates().clear();
}

void AdHandler::PlatformAdHandlerState::Pause() {
    if (!m_IsEnable) return;
    m_IsEnable = false;
    // The timer may fire after ClearAll has dropped the state; the weak pointer then fails to lock
    // and nothing happens.
    std::weak_ptr<PlatformAdHandlerState> weak = weak_from_this();
    m_ResumeTimer = PostAdTimer(Run<int>([weak](int) {
                                    if (auto state = weak.lock()) {
                                        state->m_ResumeTimer = -1;
                                        state->m_IsEnable = true;
                                    }
                                }),
                                PLATFORM_PAUSE_SECONDS);
}

AdHandler::AdHandler() : m_MainThread(std::this_thread::get_id()) {}

AdHandler::~AdHandler() {
    // Elsewhere (the last owner was an SDK thread) the timer finds the handler gone and does nothing.
    if (std::this_thread::get_id() == m_MainThread) CancelAdTimer(m_ResetTimer);
}

std::string AdHandler::ToString() const {
    return "AdHandler[" + configId() + ", " + std::string(EnumName(m_AdState)) + ", ecpm " + std::to_string(ecpm()) +
           "]";
}

void AdHandler::SetAdConfig(TDAdConfigPtr config) {
    m_Config = std::move(config);
    // Handlers with equal platform and type build the same key and so get the same object: a pause
    // by one is seen by all of them. A null row leaves the earlier platform state in place.
    if (m_Config)
        m_PlatformAdHandlerState =
            PlatformAdHandlerState::Get(m_Config->adPlatform() + "-" + std::to_string(m_Config->adType()));
    m_FailedWaitDuration = AdLoadSettings::AD_FAILED_WAIT_DURATION;
}

// The adapter's score shifts all its handlers alike: a row of 120 on a platform scoring 30 ranks
// as 150, ahead of a row of 140 on a platform scoring 0. Without a row or an adapter that part
// counts 0.
int AdHandler::ecpm() const {
    int value = m_Config ? m_Config->ecpm() : 0;
    if (m_Adapter) value += m_Adapter->adPlatformScore();
    return value;
}

bool AdHandler::isAdPlatformEnable() const { return !m_PlatformAdHandlerState || m_PlatformAdHandlerState->isEnable(); }

const std::string& AdHandler::unitID() const { return m_Config ? m_Config->unitID() : kNoText; }

const std::string& AdHandler::configId() const { return m_Config ? m_Config->id() : kNoText; }

bool AdHandler::IsSeriousFailure(const std::optional<std::string>& message) {
    if (!message) return false;
    const std::string lower = LowerAscii(*message);
    // Plain substring tests on the lowered text: "No Fill" and "Internet unreachable" are not
    // serious, "Invalid ad unit" is. An empty message contains neither word and so counts as
    // serious.
    return lower.find("fill") == std::string::npos && lower.find("net") == std::string::npos;
}

void AdHandler::PostToMain(std::function<void(AdHandler&)> work) {
    {
        std::lock_guard lock(m_PostedLock);
        m_Posted.push_back(std::move(work));
        // A run that is already queued will also take this work. With a reward and then a close,
        // the first post queues the run and the second only appends, so both run in that order
        // whatever order the main queue uses.
        if (m_RunPosted) return;
        m_RunPosted = true;
    }
    std::weak_ptr<AdHandler> weak = weak_from_this();
    MainThreadHandler::Queue().PostAction([weak] {
        if (auto self = weak.lock()) self->RunPosted();
    });
}

void AdHandler::RunPosted() {
    for (;;) {
        std::function<void(AdHandler&)> work;
        {
            std::lock_guard lock(m_PostedLock);
            if (m_Posted.empty()) {
                // Cleared under the same lock that saw the queue empty; otherwise work added in
                // between would find the flag set and never be run.
                m_RunPosted = false;
                return;
            }
            work = std::move(m_Posted.front());
            m_Posted.pop_front();
        }
        // Runs with the lock released, so the work may itself post more; this loop then picks that
        // up in the same run.
        work(*this);
    }
}

void AdHandler::OnMainThread(std::function<void(AdHandler&)> work) {
    if (std::this_thread::get_id() == m_MainThread)
        work(*this);
    else
        PostToMain(std::move(work));
}

void AdHandler::HandleOnAdLoaded() {
    // Posted even from the main thread. An SDK that reports from inside DoPreLoadAd would
    // otherwise set Loaded first, and PreLoadAd would then overwrite it with Loading.
    PostToMain([](AdHandler& self) { self.OnLoadedMain(); });
}

void AdHandler::OnLoadedMain() {
    // From the first load on, the handler's own wait replaces the shared one: a banner goes from
    // 50 s with the built-in limits to 30 s.
    m_FailedWaitDuration = failedWaitDuration();
    m_AdState = AdState::Loaded;
    if (auto owner = adInterface()) owner->OnAdLoad(m_Config);
}

void AdHandler::HandleOnAdFailedToLoad(std::optional<std::string> message) {
    PostToMain([message = std::move(message)](AdHandler& self) { self.OnLoadFailedMain(message); });
}

void AdHandler::OnLoadFailedMain(const std::optional<std::string>& message) {
    // Guards only the pause and the log, so an exception there cannot stop the handler from
    // reaching Failed and starting its timer.
    try {
        if (IsSeriousFailure(message) && m_PlatformAdHandlerState) m_PlatformAdHandlerState->Pause();
        Log::w(Format("AD-AdLoadFailed:{0}-", configId()) + message.value_or(""));
    } catch (...) {
        Log::e("AD-LoadFailed");
        Log::e(std::current_exception());
    }
    StartResetTimer();
    // Must be set before the owner hears of the failure: the owner preloads at once, and a
    // full-screen or mix handler refuses only because it is no longer in NONE.
    m_AdState = AdState::Failed;
    DoCleanAd();
    if (auto owner = adInterface()) owner->OnAdLoadFailed();
}

void AdHandler::StartResetTimer() {
    // One timer at most is pending per handler; a second failure restarts the wait from the
    // beginning.
    CancelAdTimer(m_ResetTimer);
    std::weak_ptr<AdHandler> weak = weak_from_this();
    m_ResetTimer = PostAdTimer(Run<int>([weak](int tick) {
                                   if (auto self = weak.lock()) self->ResetAdState(tick);
                               }),
                               static_cast<float>(m_FailedWaitDuration));
}

void AdHandler::SetAdStateFailed() {
    StartResetTimer();
    m_AdState = AdState::Failed;
}

void AdHandler::ResetAdState(int /*count*/) {
    // The timer has fired, so its id is forgotten before PreLoadAd can lead to a new one. A state
    // other than Failed is left alone, but the owner is asked to preload in either case.
    m_ResetTimer = -1;
    if (m_AdState == AdState::Failed) m_AdState = AdState::NONE;
    if (auto owner = adInterface()) owner->PreLoadAd();
}

void AdHandler::HandleOnAdClosed() {
    PostToMain([](AdHandler& self) { self.OnClosedMain(); });
}

void AdHandler::OnClosedMain() {
    // Under frequency control a close is treated like a failure, and the next load has to wait for
    // the timer. Otherwise NONE is set before OnAdClose, so that the owner's preload can start a
    // load at once.
    if (isFrquencyControl()) {
        StartResetTimer();
        m_AdState = AdState::Failed;
    } else {
        m_AdState = AdState::NONE;
    }
    if (auto owner = adInterface()) owner->OnAdClose(m_Config);
    DoCleanAd();
}

void AdHandler::HandleOnAdOpened() {
    OnMainThread([](AdHandler& self) {
        if (auto owner = self.adInterface()) owner->OnAdOpen();
    });
}

void AdHandler::HandleOnAdRewarded() {
    OnMainThread([](AdHandler& self) {
        if (auto owner = self.adInterface()) owner->OnAdReward();
    });
}

void AdHandler::HandleOnAdClick() {
    OnMainThread([](AdHandler& self) {
        auto owner = self.adInterface();
        if (!owner) return;
        owner->OnAdClick();
        if (DataAnalysisMgr* hub = DataAnalysisMgr::S())
            hub->CustomEvent("InterfaceClickCount", owner->adInterfaceName());
    });
}

}  // namespace Morvik

/*
 * Plays the part of an ad SDK without any network: ad objects load, show and close by script, and
 * one SDK object holds the scripts, the fill setting, the call log and the track listeners. A load
 * or show starts in the ad object, asks the SDK object how it should end, and reports the result
 * to listeners from the SDK's own thread. Delays and automatic reloads go through the main
 * thread's timer first. Ad objects and the SDK object hold each other weakly, so whoever asked for
 * an ad owns it, and an ad whose SDK object is gone ignores loads and shows.
 */
#include "bridges/ad_mediation/DesktopMediationSdk.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "engine/scene/Runtime.h"
#include "framework/core/app/Settings.h"
#include "framework/core/helpers/Helper.h"
#include "framework/core/log/Log.h"
#include "framework/core/threads/MainThreadHandler.h"
#include "framework/core/time/Timer.h"

namespace bridges {
namespace {

using Morvik::MediationAdKind;

int LineItemType(MediationAdKind kind) {
    switch (kind) {
        case MediationAdKind::RewardedVideo: return Morvik::MediationLineItemType::RewardedVideo;
        case MediationAdKind::Interstitial: return Morvik::MediationLineItemType::Interstitial;
        case MediationAdKind::Banner: return Morvik::MediationLineItemType::Banner;
        case MediationAdKind::MixView: return Morvik::MediationLineItemType::MixView;
        case MediationAdKind::MixFullScreen: return Morvik::MediationLineItemType::MixFullScreen;
        case MediationAdKind::Splash: return Morvik::MediationLineItemType::Splash;
    }
    // Reached only by a value outside the enum; leaving out a default case lets the compiler warn
    // when a new kind isn't handled.
    return 0;
}

// Splash is not counted, so showing a splash ad object skips the presenter and closes at once.
bool IsFullScreen(MediationAdKind kind) {
    return kind == MediationAdKind::RewardedVideo || kind == MediationAdKind::Interstitial ||
           kind == MediationAdKind::MixFullScreen;
}

// Sets this run's transaction ids apart from those of every other run.
std::string RunToken() {
    std::random_device random;
    // Two 32-bit numbers of 8 hex digits each, plus the terminating zero.
    char text[17];
    std::snprintf(text, sizeof(text), "%08x%08x", static_cast<unsigned>(random()), static_cast<unsigned>(random()));
    return text;
}

// One ad of one unit. Callbacks that wait on a thread or timer capture it weakly, so a pending
// load or close doesn't keep it alive and is dropped once its owner lets go.
class DesktopMediationAd final : public Morvik::IMediationAd, public std::enable_shared_from_this<DesktopMediationAd> {
public:
    DesktopMediationAd(std::weak_ptr<DesktopMediationSdk> sdk, MediationAdKind kind, std::string unitId)
        : m_Sdk(std::move(sdk)), m_Kind(kind), m_UnitId(std::move(unitId)) {}

    MediationAdKind kind() const override { return m_Kind; }
    const std::string& unitId() const override { return m_UnitId; }

    void SetListener(std::shared_ptr<Morvik::IMediationAdListener> listener) override {
        std::lock_guard lock(m_Lock);
        m_Listener = std::move(listener);
    }

    // The call is recorded even when StartLoad then ignores it. An ad that is already loaded may
    // load again: it stays ready meanwhile, but a failed answer takes that readiness away.
    void LoadAd() override {
        auto sdk = m_Sdk.lock();
        if (!sdk) return;
        sdk->Record("load:" + m_UnitId);
        StartLoad(*sdk);
    }

    bool IsReady() const override {
        std::lock_guard lock(m_Lock);
        return m_Loaded;
    }

    // Banners and mix views show at once, loaded or not, and use no show script. The other kinds
    // need a finished load and return false without one.
    bool Show(const std::string& sceneId) override {
        auto sdk = m_Sdk.lock();
        if (!sdk) return false;
        sdk->Record("show:" + m_UnitId + ":" + sceneId);
        if (m_Kind == MediationAdKind::Banner || m_Kind == MediationAdKind::MixView) {
            m_ViewShown = true;
            if (sdk->viewPresenter()) sdk->viewPresenter()(m_UnitId, true, m_Position);
            PostShown(*sdk);
            return true;
        }
        // Taken before the ready check, so a show on an ad that isn't loaded still uses up one
        // queued script. With none queued the default applies: watched to the reward.
        MediationShowScript show = sdk->NextShow(m_UnitId).value_or(MediationShowScript{});
        Morvik::MediationAdEvent event;
        {
            std::lock_guard lock(m_Lock);
            // A scripted refusal leaves the ad loaded, so the next show can still succeed.
            if (!m_Loaded || show.refused) {
                if (show.refused) sdk->Record("refused:" + m_UnitId);
                return false;
            }
            m_Loaded = false;  // a full-screen advert plays once
            event = EventLocked();
        }
        // Set on this copy only. PostShown builds its own event, so the id reaches the click,
        // reward and close events but not the shown one.
        event.lineItem.transactionId = show.transactionId.empty() ? sdk->FreshTransactionId() : show.transactionId;
        PostShown(*sdk);
        std::weak_ptr<DesktopMediationAd> weak = weak_from_this();
        // The presenter may call this much later. It posts to the SDK thread, so listeners hear
        // the close there and after the shown event posted above.
        auto done = [weak, show, event] {
            auto ad = weak.lock();
            if (!ad) return;
            if (auto owner = ad->m_Sdk.lock())
                owner->thread().Post([weak, show, event] {
                    if (auto self = weak.lock()) self->Played(show, event);
                });
        };
        if (IsFullScreen(m_Kind) && sdk->presenter())
            sdk->presenter()(m_UnitId, done);
        else
            done();
        return true;
    }

    void Hide() override {
        auto sdk = m_Sdk.lock();
        if (!sdk) return;
        sdk->Record("hide:" + m_UnitId);
        HideView(*sdk);
    }
    // The destroyed mark is never cleared: from here on StartLoad and Reload return without
    // starting a load.
    void Destroy() override {
        auto sdk = m_Sdk.lock();
        if (!sdk) return;
        sdk->Record("destroy:" + m_UnitId);
        HideView(*sdk);
        std::lock_guard lock(m_Lock);
        m_Loaded = false;
        m_Destroyed = true;
    }
    void SetPosition(const Morvik::MediationAdPosition& position) override {
        auto sdk = m_Sdk.lock();
        if (!sdk) return;
        // Kept even while nothing is on show, so the next Show places the view here; a visible
        // view is moved at once.
        m_Position = position;
        if (m_ViewShown && sdk->viewPresenter()) sdk->viewPresenter()(m_UnitId, true, m_Position);
        if (position.spot < 0)
            sdk->Record("position:" + m_UnitId + ":" + std::to_string(position.x) + "," + std::to_string(position.y));
        else
            sdk->Record("position:" + m_UnitId + ":spot" + std::to_string(position.spot));
    }
    void SetNativeLayout(const Morvik::MediationNativeLayout& layout) override {
        if (auto sdk = m_Sdk.lock()) sdk->Record("layout:" + m_UnitId + ":" + layout.layoutName);
    }
    void SetExpressSize(int widthDp, int heightDp) override {
        if (auto sdk = m_Sdk.lock())
            sdk->Record("size:" + m_UnitId + ":" + std::to_string(widthDp) + "x" + std::to_string(heightDp));
    }
    // The transaction id in this line item is still empty, as it is only assigned by Show.
    std::optional<Morvik::MediationLineItem> GetReadyLineItem() const override {
        std::lock_guard lock(m_Lock);
        if (!m_Loaded) return std::nullopt;
        return EventLocked().lineItem;
    }

private:
    // A load answered after the unit's delay (at once without a clock).
    void StartLoad(DesktopMediationSdk& sdk) {
        MediationUnitScript script = sdk.UnitScript(m_UnitId);
        {
            std::lock_guard lock(m_Lock);
            // One load at a time: a second request during a load is dropped, not queued.
            if (m_Loading || m_Destroyed) return;
            m_Loading = true;
        }
        // Leaves m_Loading set, so later loads of this ad object are ignored as well.
        if (script.neverReady) return;  // the answer never comes
        // A queued answer comes first, then the unit's own error, then the fill draw. Queued
        // answers "no fill" and "" make one load fail and the next succeed, whatever the script or
        // fill says. The random draw is made only when neither of the others decides, so scripted
        // failures don't shift a seeded sequence.
        if (std::optional<std::string> scripted = sdk.NextLoadAnswer(m_UnitId))
            script.loadError = *scripted;
        else if (script.loadError.empty() && !sdk.DrawFill())
            script.loadError = "no fill";
        std::weak_ptr<DesktopMediationAd> weak = weak_from_this();
        auto answer = [weak, script] {
            if (auto ad = weak.lock()) ad->Answer(script);
        };
        auto post = [weak, answer] {
            if (auto ad = weak.lock())
                if (auto owner = ad->m_Sdk.lock()) owner->thread().Post(answer);
        };
        // Without a runtime or timer the delay is skipped and the answer is posted straight away.
        if (script.loadDelay > 0 && engine::Runtime::current())
            if (Morvik::Timer* timer = Morvik::Timer::S()) {
                timer->Post2Really(Morvik::Run<int>([post](int) { post(); }), script.loadDelay);
                return;
            }
        post();
    }

    // Main thread: the ad object's own load after a failure, unless it was
    // loaded, asked to load or destroyed meanwhile.
    void Reload() {
        auto sdk = m_Sdk.lock();
        if (!sdk) return;
        {
            // The lock must be released before StartLoad, which takes the same non-recursive
            // mutex.
            std::lock_guard lock(m_Lock);
            if (m_Loaded || m_Loading || m_Destroyed) return;
        }
        sdk->Record("reload:" + m_UnitId);
        StartLoad(*sdk);
    }

    // SDK thread: the reload after a failure waits on the main thread's
    // clock; without one (no runtime) it is left out.
    void ReloadLater() {
        // Each failed answer comes back here, which makes the retry repeat until a load succeeds.
        // With the default 1 s delay, a failure at 1 s reloads at 21 s and is answered at 22 s.
        std::weak_ptr<DesktopMediationAd> weak = weak_from_this();
        Morvik::MainThreadHandler::Queue().PostAction([weak] {
            if (!weak.lock() || !engine::Runtime::current()) return;
            if (Morvik::Timer* timer = Morvik::Timer::S())
                timer->Post2Really(Morvik::Run<int>([weak](int) {
                                       if (auto self = weak.lock()) self->Reload();
                                   }),
                                   DesktopMediationSdk::RETRY_AFTER_FAILED_LOAD_SECONDS);
        });
    }

    // Clearing the flag first means a Destroy after a Hide doesn't reach the view presenter again.
    void HideView(DesktopMediationSdk& sdk) {
        if (!m_ViewShown) return;
        m_ViewShown = false;
        if (sdk.viewPresenter()) sdk.viewPresenter()(m_UnitId, false, m_Position);
    }

    // The caller must hold m_Lock, since m_Script is replaced by Answer on another thread. Before
    // the first answer the script's defaults are reported.
    Morvik::MediationAdEvent EventLocked() const {
        Morvik::MediationAdEvent event;
        event.unitId = m_UnitId;
        event.lineItem.adType = LineItemType(m_Kind);
        event.lineItem.networkId = m_Script.networkId;
        event.lineItem.networkName = m_Script.networkName;
        event.lineItem.ecpm = m_Script.ecpm;
        event.lineItem.unitId = m_UnitId;
        event.lineItem.serverExtras = m_Script.serverExtras;
        return event;
    }

    // Hands out a counted copy so that callbacks run without the lock: a listener may call LoadAd
    // or SetListener from inside one and stays alive until it returns.
    std::shared_ptr<Morvik::IMediationAdListener> Listener() const {
        std::lock_guard lock(m_Lock);
        return m_Listener;
    }

    // SDK thread.
    void Answer(const MediationUnitScript& script) {
        auto sdk = m_Sdk.lock();
        Morvik::MediationAdEvent event;
        {
            // State changes before anyone is told, so IsReady is already true inside OnAdLoaded,
            // and a listener told of a failure can start a new load at once.
            std::lock_guard lock(m_Lock);
            m_Loading = false;
            m_Script = script;
            m_Loaded = script.loadError.empty();
            event = EventLocked();
        }
        auto listener = Listener();
        if (sdk) sdk->CountAnswer(m_UnitId, script.loadError.empty());
        if (script.loadError.empty()) {
            if (sdk) sdk->Track(Morvik::MediationTrackEvent::AdLoaded, event);
            if (listener) listener->OnAdLoaded();
        } else {
            if (sdk) sdk->Track(Morvik::MediationTrackEvent::AdFailedToLoad, event);
            if (listener) listener->OnAdFailedToLoad(script.loadError);
            // If the listener has already asked for a new load, the delayed Reload finds it
            // running or done and returns.
            ReloadLater();
        }
    }

    void PostShown(DesktopMediationSdk& sdk) {
        Morvik::MediationAdEvent event;
        {
            std::lock_guard lock(m_Lock);
            event = EventLocked();
        }
        std::weak_ptr<DesktopMediationAd> weak = weak_from_this();
        sdk.thread().Post([weak, event] {
            auto self = weak.lock();
            if (!self) return;
            if (auto owner = self->m_Sdk.lock()) owner->Track(Morvik::MediationTrackEvent::AdShown, event);
            if (auto listener = self->Listener()) listener->OnAdShown();
        });
    }

    // SDK thread: the advert has closed.
    void Played(const MediationShowScript& show, const Morvik::MediationAdEvent& event) {
        // Without a listener nothing is tracked and no next advert is loaded. Otherwise the order
        // is click, video completed, reward, close; an advert closed early gives no reward events,
        // and completedAndRewarded counts only together with rewarded.
        auto sdk = m_Sdk.lock();
        auto listener = Listener();
        if (!listener) return;
        if (show.clicked) {
            if (sdk) sdk->Track(Morvik::MediationTrackEvent::AdClicked, event);
            listener->OnAdClicked();
        }
        if (show.rewarded) {
            if (show.completedAndRewarded) listener->OnVideoCompleted();
            listener->OnRewarded();
            if (sdk) sdk->Track(Morvik::MediationTrackEvent::Rewarded, event);
        }
        if (sdk) sdk->Track(Morvik::MediationTrackEvent::AdClosed, event);
        listener->OnAdClosed(event);
        // As the SDK does, a full-screen ad object loads its next advert once one has closed.
        std::weak_ptr<DesktopMediationAd> weak = weak_from_this();
        // Goes to the main thread because a load may use the timer there. This is a plain LoadAd,
        // so it is recorded as "load:", not "reload:".
        Morvik::MainThreadHandler::Queue().PostAction([weak] {
            if (auto self = weak.lock()) self->LoadAd();
        });
    }

    std::weak_ptr<DesktopMediationSdk> m_Sdk;
    MediationAdKind m_Kind;
    std::string m_UnitId;
    // Guards the listener, the script and the three load flags. The SDK object's lock may be taken
    // while this one is held, as Show does when it records a refusal, but never the other way
    // round, or the two threads could deadlock.
    mutable std::mutex m_Lock;
    std::shared_ptr<Morvik::IMediationAdListener> m_Listener;
    // The script of the last answered load, so a new eCPM or network set by ScriptUnit shows only
    // after the next load.
    MediationUnitScript m_Script;
    bool m_Loading = false;
    bool m_Loaded = false;
    bool m_Destroyed = false;
    // Main thread: a banner or mix view on show, and where.
    bool m_ViewShown = false;
    Morvik::MediationAdPosition m_Position;
};

}  // namespace

DesktopMediationSdk::DesktopMediationSdk() : m_RunToken(RunToken()) {}

DesktopMediationSdk::~DesktopMediationSdk() = default;

void DesktopMediationSdk::SetGdprConsent(bool consent) {
    Record(std::string("consent:") + (consent ? "true" : "false"));
}

void DesktopMediationSdk::Init(const std::string& appId) {
    // Record takes the same mutex, so it has to run before the lock below. Loads and shows don't
    // look at the initialized flag, and the app id given here doesn't change what GetAppId
    // returns.
    Record("init:" + appId);
    std::lock_guard lock(m_Lock);
    m_Initialized = true;
}

bool DesktopMediationSdk::IsInitialized() const {
    std::lock_guard lock(m_Lock);
    return m_Initialized;
}

void DesktopMediationSdk::AddTrackListener(std::shared_ptr<Morvik::IMediationTrackListener> listener) {
    std::lock_guard lock(m_Lock);
    // Null is ignored. A listener added twice hears each event twice, and one removal takes out
    // both entries.
    if (listener) m_Trackers.push_back(std::move(listener));
}

void DesktopMediationSdk::RemoveTrackListener(const Morvik::IMediationTrackListener* listener) {
    std::lock_guard lock(m_Lock);
    std::erase_if(m_Trackers, [listener](const auto& held) { return held.get() == listener; });
}

std::shared_ptr<Morvik::IMediationAd> DesktopMediationSdk::CreateAd(Morvik::MediationAdKind kind,
                                                                    const std::string& unitId) {
    // weak_from_this works only when a shared_ptr owns this object; otherwise the ad would get an
    // empty reference and ignore its calls. Each request makes a new ad object, even for a unit
    // that has one.
    auto ad = std::make_shared<DesktopMediationAd>(weak_from_this(), kind, unitId);
    Record("create:" + unitId);
    std::lock_guard lock(m_Lock);
    std::erase_if(m_Ads, [](const auto& weak) { return weak.expired(); });
    m_Ads.push_back(ad);
    return ad;
}

// Only recorded: nothing is drawn and no listener is called.
void DesktopMediationSdk::ShowSplash(const std::string& unitId, int orientation) {
    Record("splash:" + unitId + ":" + std::to_string(orientation));
}

void DesktopMediationSdk::SetUserSegmentChannel(const std::string& channel) { Record("segment:" + channel); }

void DesktopMediationSdk::ScriptUnit(const std::string& unitId, MediationUnitScript script) {
    std::lock_guard lock(m_Lock);
    // Replaces the earlier script. A load already under way keeps the copy it started with.
    m_Units[unitId] = std::move(script);
}

void DesktopMediationSdk::ScriptShow(const std::string& unitId, MediationShowScript script) {
    std::lock_guard lock(m_Lock);
    m_Shows[unitId].push_back(std::move(script));
}

std::vector<std::string> DesktopMediationSdk::Calls() const {
    std::lock_guard lock(m_Lock);
    return m_Calls;
}

int DesktopMediationSdk::Count(const std::string& call) const {
    std::lock_guard lock(m_Lock);
    // Matches the whole text, so "load:a" doesn't count "reload:a", and a show must be asked for
    // with its scene id.
    return static_cast<int>(std::count(m_Calls.begin(), m_Calls.end(), call));
}

void DesktopMediationSdk::ClearCalls() {
    std::lock_guard lock(m_Lock);
    m_Calls.clear();
}

std::vector<std::shared_ptr<Morvik::IMediationAd>> DesktopMediationSdk::Ads(const std::string& unitId) const {
    std::lock_guard lock(m_Lock);
    std::vector<std::shared_ptr<Morvik::IMediationAd>> found;
    // Calls into the ads with the SDK lock held, which works because unitId takes no lock; a
    // method that locks the ad would break the lock order. Ads their owners have released are
    // skipped.
    for (const auto& weak : m_Ads)
        if (auto ad = weak.lock(); ad && ad->unitId() == unitId) found.push_back(ad);
    return found;
}

void DesktopMediationSdk::Record(std::string call) {
    std::lock_guard lock(m_Lock);
    // At 10000 entries the oldest 5000 go and the new one makes 5001, so Count can be lower than
    // the number of calls made in a long session.
    if (m_Calls.size() >= MAX_CALLS)
        m_Calls.erase(m_Calls.begin(), m_Calls.begin() + static_cast<std::ptrdiff_t>(MAX_CALLS / 2));
    m_Calls.push_back(std::move(call));
}

MediationUnitScript DesktopMediationSdk::UnitScript(const std::string& unitId) const {
    std::lock_guard lock(m_Lock);
    auto it = m_Units.find(unitId);
    // An unscripted unit gets the defaults: loaded after 1 s with an eCPM of 100.
    return it == m_Units.end() ? MediationUnitScript{} : it->second;
}

std::optional<MediationShowScript> DesktopMediationSdk::NextShow(const std::string& unitId) {
    std::lock_guard lock(m_Lock);
    auto it = m_Shows.find(unitId);
    if (it == m_Shows.end() || it->second.empty()) return std::nullopt;
    MediationShowScript next = it->second.front();
    it->second.pop_front();
    return next;
}

void DesktopMediationSdk::ScriptLoads(const std::string& unitId, std::vector<std::string> answers) {
    std::lock_guard lock(m_Lock);
    auto& queue = m_LoadAnswers[unitId];
    // Added behind answers still waiting, not in place of them.
    queue.insert(queue.end(), std::make_move_iterator(answers.begin()), std::make_move_iterator(answers.end()));
}

std::optional<std::string> DesktopMediationSdk::NextLoadAnswer(const std::string& unitId) {
    std::lock_guard lock(m_Lock);
    auto it = m_LoadAnswers.find(unitId);
    if (it == m_LoadAnswers.end() || it->second.empty()) return std::nullopt;
    std::string next = std::move(it->second.front());
    it->second.pop_front();
    return next;
}

void DesktopMediationSdk::SetFill(std::string fill) {
    std::lock_guard lock(m_Lock);
    m_Fill = std::move(fill);
}

void DesktopMediationSdk::SetFillSeed(std::uint32_t seed) {
    std::lock_guard lock(m_Lock);
    m_FillRandom.seed(seed);
}

// "always" (or nothing), "never", or a rate from 0 to 1.
bool DesktopMediationSdk::DrawFill() {
    std::string setting;
    {
        std::lock_guard lock(m_Lock);
        setting = m_Fill;
    }
    // Read again for each draw, so a changed setting applies from the next load. SetFill's value
    // wins over it.
    if (setting.empty()) setting = Morvik::Settings::Get("ads_fill", "always");
    if (setting.empty() || setting == "always") return true;
    if (setting == "never") return false;
    double rate = 1;
    // Text such as "often" or "1.5" is logged and counts as a fill.
    if (!Morvik::Helper::TryParseDouble(setting, rate) || rate < 0 || rate > 1) {
        Morvik::Log::w("ads_fill is neither always, never nor a rate from 0 to 1: " + setting);
        return true;
    }
    std::lock_guard lock(m_Lock);
    // The draw is at least 0 and below 1, so a rate of 0 never fills, 1 always does, and 0.7 fills
    // about seven loads in ten. The lock is needed because drawing changes the generator's state.
    return std::uniform_real_distribution<double>(0, 1)(m_FillRandom) < rate;
}

void DesktopMediationSdk::CountAnswer(const std::string& unitId, bool filled) {
    std::lock_guard lock(m_Lock);
    MediationLoadCounts& counts = m_LoadCounts[unitId];
    // Counts answers, not requests, so a unit that is never ready adds nothing here.
    ++(filled ? counts.filled : counts.refused);
}

MediationLoadCounts DesktopMediationSdk::LoadCounts(const std::string& unitId) const {
    std::lock_guard lock(m_Lock);
    auto it = m_LoadCounts.find(unitId);
    return it == m_LoadCounts.end() ? MediationLoadCounts{} : it->second;
}

std::string DesktopMediationSdk::FreshTransactionId() {
    std::lock_guard lock(m_Lock);
    // The token separates runs and the number separates shows within one, ending in -1, then -2. A
    // scripted id uses up no number.
    return "desktop-tid-" + m_RunToken + "-" + std::to_string(m_NextTransaction++);
}

void DesktopMediationSdk::Track(Morvik::MediationTrackEvent event, const Morvik::MediationAdEvent& ad) {
    std::vector<std::shared_ptr<Morvik::IMediationTrackListener>> trackers;
    {
        std::lock_guard lock(m_Lock);
        // Trackers are called from a copy with the lock released, so one may add or remove
        // listeners while being told. One removed during the loop can still hear the current
        // event.
        trackers = m_Trackers;
    }
    for (const auto& tracker : trackers) tracker->OnTrack(event, ad);
}

}  // namespace bridges

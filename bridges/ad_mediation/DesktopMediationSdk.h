#pragma once
// Desktop stand-in for the ad-mediation SDK. It offers the SDK's ad objects
// per unit id and answers on a thread of its own, as the SDK does. Every
// call is recorded ("load:<unit>", "show:<unit>:<scene id>", "hide:<unit>",
// "position:<unit>:<x>,<y>", ...).
//
// Unscripted, a unit loads 1 s (real time) after it was asked to and every
// advert plays to its reward; a full-screen ad object loads its next advert
// by itself once one has closed, and any ad object whose load failed tries
// again by itself (recorded "reload:<unit>") until one succeeds, as the SDK
// does: the ad handlers ask an ad object that exists for no new load. The
// setting "ads_fill" ("always", "never", or a fill rate such as 0.7) lets
// loads answer "no fill" instead. Tests script a unit (delay, error text,
// never ready, eCPM, network), the answers of its next loads, and its shows
// (watched, closed early, clicked, refused, both reward events, the
// transaction id), one show script per show in order.
//
// A full-screen advert is played by the presenter: at once when there is
// none (headless), or by the overlay in the window, which closes when the
// player taps "关闭". Banners and mix views show through the view presenter
// (in the window, labelled rectangles at their place).
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bridges/thread/BridgeThread.h"
#include "framework/ads/ports/MediationSdk.h"

namespace bridges {

struct MediationUnitScript {
    // Real seconds from the load call to its answer.
    float loadDelay = 1.0f;
    // Empty: the load succeeds; otherwise the failure's text ("no fill", "network error", ...).
    std::string loadError{};
    // Loads, but the SDK never calls it ready.
    bool neverReady = false;
    double ecpm = 100;
    std::string networkName = "desktop";
    int networkId = 1;
    std::map<std::string, std::string> serverExtras{};
};

struct MediationShowScript {
    bool rewarded = true;  // watched to the reward; false: closed early
    bool clicked = false;
    bool refused = false;               // the show call is refused
    bool completedAndRewarded = false;  // both video-completed and rewarded fire
    // Empty: a fresh id for this close.
    std::string transactionId{};
};

// How a unit's loads have been answered so far.
struct MediationLoadCounts {
    int filled = 0;
    int refused = 0;  // failed, by the fill or the unit's script
};

class DesktopMediationSdk final : public Morvik::IMediationSdk,
                                  public std::enable_shared_from_this<DesktopMediationSdk> {
public:
    // Plays one full-screen advert; calls done once it closes (main thread).
    using Presenter = std::function<void(const std::string& unitId, std::function<void()> done)>;
    // Shows (or hides) a banner or mix view of that unit at its place (main thread).
    using ViewPresenter =
        std::function<void(const std::string& unitId, bool shown, const Morvik::MediationAdPosition& at)>;

    // Real seconds after a failed load until the ad object loads again by
    // itself. Shorter than the ad handlers' back-off after a failure (50 s),
    // so a handler back from its wait finds the load it counts on running.
    static constexpr float RETRY_AFTER_FAILED_LOAD_SECONDS = 20.0f;

    DesktopMediationSdk();
    ~DesktopMediationSdk() override;

    std::string GetAppId() const override { return m_AppId; }
    void SetGdprConsent(bool consent) override;
    void Init(const std::string& appId) override;
    bool IsInitialized() const override;
    void AddTrackListener(std::shared_ptr<Morvik::IMediationTrackListener> listener) override;
    void RemoveTrackListener(const Morvik::IMediationTrackListener* listener) override;
    std::shared_ptr<Morvik::IMediationAd> CreateAd(Morvik::MediationAdKind kind, const std::string& unitId) override;
    void ShowSplash(const std::string& unitId, int orientation) override;
    std::string GetChannel() const override { return m_Channel; }
    void SetUserSegmentChannel(const std::string& channel) override;

    void SetAppId(std::string appId) { m_AppId = std::move(appId); }
    void SetChannel(std::string channel) { m_Channel = std::move(channel); }
    void ScriptUnit(const std::string& unitId, MediationUnitScript script);
    void ScriptShow(const std::string& unitId, MediationShowScript script);
    // The answers of the unit's next loads, in order: empty text fills, any
    // other is the failure's text. Once used up, the unit's script and the
    // fill answer again.
    void ScriptLoads(const std::string& unitId, std::vector<std::string> answers);
    // In place of the setting "ads_fill" for this stand-in ("always", "never"
    // or a rate); empty follows the setting again.
    void SetFill(std::string fill);
    // Fill rates draw from this seed from now on (by default a random one).
    void SetFillSeed(std::uint32_t seed);
    // Null: every full-screen advert closes at once.
    void SetPresenter(Presenter presenter) { m_Presenter = std::move(presenter); }
    // Null: banners and mix views show nowhere.
    void SetViewPresenter(ViewPresenter presenter) { m_ViewPresenter = std::move(presenter); }

    // Past this many calls the older half is dropped: a session of hours keeps the recent ones.
    static constexpr std::size_t MAX_CALLS = 10000;
    std::vector<std::string> Calls() const;
    int Count(const std::string& call) const;
    void ClearCalls();
    // Waits until the SDK thread has answered everything asked so far.
    void Flush() { m_Thread.Flush(); }
    // The ad objects made for a unit.
    std::vector<std::shared_ptr<Morvik::IMediationAd>> Ads(const std::string& unitId) const;
    MediationLoadCounts LoadCounts(const std::string& unitId) const;

    // For the ad objects.
    void Record(std::string call);
    MediationUnitScript UnitScript(const std::string& unitId) const;
    std::optional<MediationShowScript> NextShow(const std::string& unitId);
    std::optional<std::string> NextLoadAnswer(const std::string& unitId);
    // Whether this load fills, by the fill setting.
    bool DrawFill();
    void CountAnswer(const std::string& unitId, bool filled);
    // Never one of an earlier run: the ids reported are kept across launches.
    std::string FreshTransactionId();
    void Track(Morvik::MediationTrackEvent event, const Morvik::MediationAdEvent& ad);
    BridgeThread& thread() { return m_Thread; }
    const Presenter& presenter() const { return m_Presenter; }
    const ViewPresenter& viewPresenter() const { return m_ViewPresenter; }

private:
    mutable std::mutex m_Lock;
    std::string m_AppId = "desktop-mediation-app";
    std::string m_Channel = "desktop";
    bool m_Initialized = false;
    std::vector<std::string> m_Calls;
    std::map<std::string, MediationUnitScript> m_Units;
    std::map<std::string, std::deque<MediationShowScript>> m_Shows;
    std::map<std::string, std::deque<std::string>> m_LoadAnswers;
    std::map<std::string, MediationLoadCounts> m_LoadCounts;
    std::string m_Fill;
    std::mt19937 m_FillRandom{std::random_device{}()};
    std::vector<std::shared_ptr<Morvik::IMediationTrackListener>> m_Trackers;
    std::vector<std::weak_ptr<Morvik::IMediationAd>> m_Ads;
    int m_NextTransaction = 1;
    const std::string m_RunToken;
    Presenter m_Presenter;
    ViewPresenter m_ViewPresenter;
    BridgeThread m_Thread{"ad-mediation"};
};

}  // namespace bridges

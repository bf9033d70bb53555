#pragma once
// One ad unit of one mediation network: its load state, the wait after a
// failed load, and the SDK's callbacks turned into events of the interface
// that owns it.
//
//   NONE --PreLoadAd--> Loading --loaded--> Loaded --ShowAd--> Showing --closed--> NONE
//                          \--failed--> Failed --(wait)--> NONE, and the owner preloads again
//
// The wait is fixed per handler: AD_FAILED_WAIT_DURATION until its first
// load, then its kind's failedWaitDuration. A failure whose message does not
// speak of fill or the network also pauses the handler's platform (all
// handlers of that platform and ad type) for 35 s.
//
// The SDK callbacks may come on any thread; each is posted to the main-thread
// queue before it touches any state (opened, clicked and rewarded run at once
// when already on the main thread). A handler's posted callbacks run in the
// order the SDK sent them (the queue itself runs a pass newest first), so a
// reward always reaches the interface before the close that follows it.
// Everything else runs on the main thread.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "framework/ads/base/AdDefine.h"
#include "framework/ads/tables/TDAdConfig.h"

namespace Morvik {

class IAdAdapter;

// What a handler reports to the ad interface that owns it.
class IAdHandlerOwner {
public:
    virtual ~IAdHandlerOwner() = default;
    virtual const std::string& adInterfaceName() const = 0;
    virtual void OnAdLoad(const TDAdConfigPtr& config) = 0;
    virtual void OnAdLoadFailed() = 0;
    virtual void OnAdOpen() = 0;
    virtual void OnAdClose(const TDAdConfigPtr& config) = 0;
    virtual void OnAdClick() = 0;
    virtual void OnAdReward() = 0;
    virtual void PreLoadAd() = 0;
};

class AdHandler : public std::enable_shared_from_this<AdHandler> {
public:
    static constexpr float PLATFORM_PAUSE_SECONDS = 35.0f;

    // Shared by every handler of one platform and ad type ("{platform}-{type}").
    class PlatformAdHandlerState : public std::enable_shared_from_this<PlatformAdHandlerState> {
    public:
        static std::shared_ptr<PlatformAdHandlerState> Get(const std::string& key);
        // Forgets every state (a new ad set-up, or a test).
        static void ClearAll();

        explicit PlatformAdHandlerState(std::string key) : m_Key(std::move(key)) {}
        const std::string& key() const { return m_Key; }
        bool isEnable() const { return m_IsEnable; }
        // Off for PLATFORM_PAUSE_SECONDS; a pause while paused does nothing.
        void Pause();

    private:
        std::string m_Key;
        bool m_IsEnable = true;
        int m_ResumeTimer = -1;
    };

    AdHandler();
    virtual ~AdHandler();
    AdHandler(const AdHandler&) = delete;
    AdHandler& operator=(const AdHandler&) = delete;

    virtual std::string ToString() const;
    virtual bool isAdHandleEnable() const { return true; }
    virtual bool isAdReady() const { return false; }
    virtual bool isInstanceAd() const { return false; }
    virtual int failedWaitDuration() const { return 10; }
    virtual int failedWaitAddOffset() const { return 3; }
    // Stores the row, takes the shared platform state and starts the wait at AD_FAILED_WAIT_DURATION.
    virtual void SetAdConfig(TDAdConfigPtr config);
    virtual bool ShowAd() { return false; }
    virtual std::string GetReadyADNetWorkName() const { return {}; }
    virtual bool PreLoadAd() { return false; }
    virtual void RefreshAd() {}
    virtual void HideAd() {}
    virtual void SyncAdPosition() {}
    virtual void DoCleanAd() {}
    virtual bool isFrquencyControl() const { return false; }
    virtual void HandleOnAdClick();

    // The SDK's callbacks; any thread. A null message is no serious failure.
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(std::optional<std::string> message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdRewarded();
    void HandleOnAdLeftApplication() {}

    void BindAdapter(std::shared_ptr<IAdAdapter> adapter) { m_Adapter = std::move(adapter); }
    void SetAdInterface(std::weak_ptr<IAdHandlerOwner> owner) { m_AdInterface = std::move(owner); }
    // Failed, and NONE again after the wait.
    void SetAdStateFailed();
    // After the wait: Failed becomes NONE and the owner preloads.
    void ResetAdState(int count);

    // Not about fill and not about the network.
    static bool IsSeriousFailure(const std::optional<std::string>& message);

    AdState adState() const { return m_AdState; }
    const TDAdConfigPtr& config() const { return m_Config; }
    const std::shared_ptr<IAdAdapter>& adapter() const { return m_Adapter; }
    std::shared_ptr<IAdHandlerOwner> adInterface() const { return m_AdInterface.lock(); }
    // The row's eCPM plus the platform's score.
    int ecpm() const;
    bool isAdPlatformEnable() const;
    const std::shared_ptr<PlatformAdHandlerState>& platformState() const { return m_PlatformAdHandlerState; }
    // The wait the next failure starts.
    int currentFailedWaitDuration() const { return m_FailedWaitDuration; }
    bool hasResetTimer() const { return m_ResetTimer > 0; }

protected:
    void set_adState(AdState state) { m_AdState = state; }
    const std::string& unitID() const;
    const std::string& configId() const;
    // Posted to the main-thread queue, after this handler's earlier posts; runs while the handler lives.
    void PostToMain(std::function<void(AdHandler&)> work);
    // At once on the main thread, posted from any other.
    void OnMainThread(std::function<void(AdHandler&)> work);

private:
    void OnLoadedMain();
    void OnLoadFailedMain(const std::optional<std::string>& message);
    void OnClosedMain();
    void StartResetTimer();
    void RunPosted();

    AdState m_AdState = AdState::NONE;
    std::shared_ptr<IAdAdapter> m_Adapter;
    TDAdConfigPtr m_Config;
    int m_ResetTimer = -1;
    std::weak_ptr<IAdHandlerOwner> m_AdInterface;
    int m_FailedWaitDuration = 10;
    std::shared_ptr<PlatformAdHandlerState> m_PlatformAdHandlerState;
    std::thread::id m_MainThread;

    std::mutex m_PostedLock;
    std::deque<std::function<void(AdHandler&)>> m_Posted;  // under m_PostedLock
    bool m_RunPosted = false;                              // under m_PostedLock: a run is queued
};

}  // namespace Morvik

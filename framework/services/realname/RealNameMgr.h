#pragma once
// The real-name system: the age class kept on the phone, guests limited to
// 1 hour a day, minors to 1.5 hours (3 on holidays) and to 8:00-22:00, and
// the panels it opens when a limit is reached or a choice is needed. Play
// time is counted in 30-second ticks of the real-time timer, kept in the
// stored preferences, and reset only by the new-day check when an
// accounting run starts. Main thread only.
#include <functional>
#include <string>

#include "framework/core/events/EventSystem.h"
#include "framework/core/singletons/TSingleton.h"
#include "framework/services/realname/RealNameHelper.h"

namespace Morvik {

class RealNameMgr : public TSingleton<RealNameMgr> {
public:
    using AgeType = RealNameHelper::RealNameAgeType;

    static constexpr int LIMIT_CHECK_COUNT = 180;
    static constexpr int GUEST_CHECK_COUNT = 120;
    static constexpr int LIMIT_CHECK_DURATION = 30;
    static constexpr int TIME_LIMITE_MIN = 8;
    static constexpr int TIME_LIMITE_MAX = 22;

    void OnSingletonInit() override {}

    void Init();
    void InitLocal() { DoInitLogic(); }
    void OnRealNameRemoteConfFetched(int key, const EventParams& args);
    void DoInitLogic();
    void HandleInit();
    // The seven panels, single instance, no cache, outside the bundles.
    static void RegisterPanels();

    AgeType GetRealNameState() const { return m_RealNameAgeType; }
    bool hasInit() const { return m_HasInit; }
    int limitTimer() const { return m_LimitTimer; }
    void SetPopConfirmCallback(std::function<void()> callback) { m_PopConfirmCallback = std::move(callback); }
    bool InvokePopConfirmCallback();

    void DoConfirmSuccess();
    void DoConfirmCancle();
    void CheckGuestPlayTime();
    void CheckPlayTime(const std::string& desc);
    bool CheckGuestTimeOut();
    bool CheckLimitTimeOut();
    void OnGuestTimerTick(int count);
    void OnLimitTimerTick(int count);
    void PopQuitWarning();
    void PopGuestTimeOutWarning();
    void PopNormalWarning(const std::string& desc);
    // Runs the quit handling (records saved), then ends the process.
    void Quit();

    // The message shown after a verification, by age class.
    static std::string ConfirmMessage(AgeType type);
    // Stops the timer and forgets the state (a runtime ends).
    void Reset();

private:
    static AgeType StoredAgeType();
    static bool IsNewDay();
    static bool InAllowedHours();
    void CancelTimer();
    void StartTimer(void (RealNameMgr::*tick)(int));
    void StartAccounting(const char* counterKey, bool (RealNameMgr::*timedOut)(), void (RealNameMgr::*pop)(),
                         void (RealNameMgr::*tick)(int));
    static void AddTick(const char* counterKey);
    void StopAndPop(void (RealNameMgr::*pop)());

    std::function<void()> m_PopConfirmCallback;
    int m_LimitTimer = -1;
    int m_LimitCheckCount = LIMIT_CHECK_COUNT;
    int m_GuestCheckCount = GUEST_CHECK_COUNT;
    int m_LimitCheckDuration = LIMIT_CHECK_DURATION;
    int m_TimeLimiteMin = TIME_LIMITE_MIN;
    int m_TimeLimiteMax = TIME_LIMITE_MAX;
    bool m_HasInit = false;
    bool m_Registered = false;
    AgeType m_RealNameAgeType = AgeType::None;
};

}  // namespace Morvik

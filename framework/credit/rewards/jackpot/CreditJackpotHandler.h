#pragma once
// Counts the credit task triggers for one jackpot task, and runs the video
// task's five-minute cool-down on game time.
#include <string>

#include "framework/core/events/EventSystem.h"

namespace Morvik {

class CreditJPTaskData;

class CreditJackpotHandler {
public:
    static constexpr int COOL_DOWN_SECONDS = 300;

    CreditJackpotHandler() = default;
    virtual ~CreditJackpotHandler();
    CreditJackpotHandler(const CreditJackpotHandler&) = delete;
    CreditJackpotHandler& operator=(const CreditJackpotHandler&) = delete;

    void RegisterHandler(CreditJPTaskData* r);
    void UnRegisterHandler() { UnRegisterEvent(); }
    // Triggers stop counting until the cool-down is over.
    void DORunTime();
    // The cool-down left as "mm:ss".
    std::string GetRemainTimeStr() const;

    virtual void RegisterEvent();
    virtual void UnRegisterEvent();
    virtual void LoadCurrentNum() {}
    virtual void OnEventTrigger(int key, const EventParams& args);

    bool canContinue() const { return m_CanContiune; }
    int count() const { return m_Count; }

private:
    void CancelTimer();

    CreditJPTaskData* m_Recorder = nullptr;
    int m_Count = 1;
    bool m_CanContiune = false;
    int m_CancelCount = -1;
    bool m_Registered = false;
};

}  // namespace Morvik

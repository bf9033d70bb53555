#pragma once
// Counts the task triggers (OnCreditTaskTrigger) that name its recorder's
// task type into that recorder, and tells the panels after each one.
#include <optional>
#include <string>

#include "framework/core/events/EventSystem.h"

namespace Morvik {

class CreditTaskRecorder;

class CreditTaskHandler {
public:
    CreditTaskHandler() = default;
    CreditTaskHandler(const CreditTaskHandler&) = delete;
    CreditTaskHandler& operator=(const CreditTaskHandler&) = delete;
    virtual ~CreditTaskHandler();

    void RegisterHandler(CreditTaskRecorder* recorder);
    void UnRegisterHandler();
    bool IsRegistered() const { return m_Registered; }

    virtual void RegisterEvent();
    virtual void UnRegisterEvent();
    virtual void LoadCurrentNum() {}
    virtual void OnEventTrigger(int key, const EventParams& args);

    // The task type a trigger names: a member name, a CreditTaskType or its number.
    static std::optional<std::string> TriggerTypeName(const EventParams& args);

protected:
    CreditTaskRecorder* m_Recorder = nullptr;

private:
    bool m_Registered = false;
};

// Play-time tasks: a real-time minute timer raises the play-time trigger
// while the task is not completed.
class CreditTaskHandler_CheckPlayTime : public CreditTaskHandler {
public:
    ~CreditTaskHandler_CheckPlayTime() override;
    void RegisterEvent() override;
    void UnRegisterEvent() override;
    void OnEventTrigger(int key, const EventParams& args) override;

private:
    void OnTimerOneMinute(int count);
    void CleanTimer();

    int m_PlayTimer = -1;
};

}  // namespace Morvik

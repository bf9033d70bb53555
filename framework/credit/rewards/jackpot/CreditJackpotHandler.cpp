/*
 * Feeds task-trigger events into the one jackpot task it is registered for. An event whose type
 * matches the task's own adds its amount through AddCurrent, and a countdown can hold back
 * "CheckActAdShow" events for COOL_DOWN_SECONDS. RegisterHandler must run first, since events are
 * ignored while no task is set.
 */
#include "framework/credit/rewards/jackpot/CreditJackpotHandler.h"

#include <cstdio>

#include "engine/scene/Runtime.h"
#include "engine/text/Numbers.h"
#include "framework/core/time/Timer.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/rewards/jackpot/CreditJackpotData.h"
#include "framework/credit/rewards/jackpot/JackpotParams.h"

namespace Morvik {

// The event callback and the timer lambda both hold this object's raw pointer, so both are
// withdrawn before it goes.
CreditJackpotHandler::~CreditJackpotHandler() {
    UnRegisterEvent();
    CancelTimer();
}

void CreditJackpotHandler::RegisterHandler(CreditJPTaskData* r) {
    m_Recorder = r;
    m_CanContiune = true;
    RegisterEvent();
}

void CreditJackpotHandler::RegisterEvent() {
    // Keeps a repeated RegisterHandler from subscribing twice, which would count each event twice.
    if (m_Registered) return;
    m_Registered = EventSystem::S()->Register(CreditEventID::OnCreditTaskTrigger,
                                              OnEvent(this, &CreditJackpotHandler::OnEventTrigger));
}

void CreditJackpotHandler::UnRegisterEvent() {
    if (!m_Registered) return;
    if (EventSystem* bus = EventSystem::S())
        bus->UnRegister(CreditEventID::OnCreditTaskTrigger, OnEvent(this, &CreditJackpotHandler::OnEventTrigger));
    m_Registered = false;
}

void CreditJackpotHandler::OnEventTrigger(int, const EventParams& args) {
    if (!m_Recorder || args.empty()) return;
    const auto type = jackpot::ParamText(args, 0);
    if (!type || *type != m_Recorder->GetTaskType()) return;
    // A trigger without a second argument counts as one; an amount that doesn't parse drops the
    // whole event.
    int amount = 1;
    if (args.size() > 1) {
        const auto text = jackpot::ParamText(args, 1);
        if (!text || !engine::parse_number(engine::trim_blanks(*text), amount)) return;
    }
    // Only this type waits for the countdown.
    if (*type == "CheckActAdShow" && !m_CanContiune) return;
    m_Recorder->AddCurrent(amount);
}

void CreditJackpotHandler::DORunTime() {
    m_CanContiune = false;
    CancelTimer();
    Timer* timer = Timer::S();
    if (!timer) return;
    m_Count = COOL_DOWN_SECONDS;
    m_CancelCount = timer->Post2Scale(Run<int>([this](int tick) {
                                          m_Count = COOL_DOWN_SECONDS - tick;
                                          if (tick >= COOL_DOWN_SECONDS) {
                                              m_CanContiune = true;
                                              m_Count = 1;
                                              // The countdown has ended, so a later CancelTimer
                                              // must not cancel by its old id.
                                              m_CancelCount = -1;
                                          }
                                      }),
                                      1, COOL_DOWN_SECONDS);
}

std::string CreditJackpotHandler::GetRemainTimeStr() const {
    // Negative counts show as 00:00; 125 gives 02:05.
    const int seconds = m_Count < 0 ? 0 : m_Count;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

void CreditJackpotHandler::CancelTimer() {
    if (m_CancelCount > 0 && engine::Runtime::current())
        if (Timer* timer = Timer::S()) timer->Cancel(m_CancelCount);
    m_CancelCount = -1;
}

}  // namespace Morvik

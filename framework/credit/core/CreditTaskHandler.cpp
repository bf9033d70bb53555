#include "framework/credit/core/CreditTaskHandler.h"

#include <any>
#include <cstdint>

#include "engine/text/Numbers.h"
#include "framework/core/events/EnumNames.h"
#include "framework/core/log/Log.h"
#include "framework/core/time/Timer.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditRewardRecords.h"
#include "framework/credit/core/CreditUI.h"

namespace Morvik {
namespace {

std::optional<std::string> NumberText(std::int64_t number) {
    if (number >= INT32_MIN && number <= INT32_MAX) {
        const auto type = static_cast<CreditTaskType>(static_cast<int>(number));
        if (const std::string_view name = EnumName(type); !name.empty()) return std::string(name);
    }
    return std::to_string(number);
}

std::optional<std::string> TextOf(const std::any& value) {
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* chars = std::any_cast<const char*>(&value)) return std::string(*chars ? *chars : "");
    if (const auto* type = std::any_cast<CreditTaskType>(&value)) return NumberText(static_cast<int>(*type));
    if (const auto* number = std::any_cast<int>(&value)) return NumberText(*number);
    if (const auto* number = std::any_cast<std::int64_t>(&value)) return std::to_string(*number);
    return std::nullopt;
}

// The amount of a trigger: 1 without one; none when the text is no integer.
std::optional<int> AmountOf(const EventParams& args) {
    if (args.size() < 2) return 1;
    if (const auto* number = std::any_cast<int>(&args[1])) return *number;
    const std::optional<std::string> text = TextOf(args[1]);
    int amount = 0;
    if (!text || !engine::parse_number(engine::trim_blanks(*text), amount)) return std::nullopt;
    return amount;
}

}  // namespace

CreditTaskHandler::~CreditTaskHandler() { CreditTaskHandler::UnRegisterEvent(); }

void CreditTaskHandler::RegisterHandler(CreditTaskRecorder* recorder) {
    m_Recorder = recorder;
    RegisterEvent();
}

void CreditTaskHandler::UnRegisterHandler() { UnRegisterEvent(); }

void CreditTaskHandler::RegisterEvent() {
    if (m_Registered) return;
    m_Registered = EventSystem::S()->Register(CreditEventID::OnCreditTaskTrigger,
                                              OnEvent(this, &CreditTaskHandler::OnEventTrigger));
}

void CreditTaskHandler::UnRegisterEvent() {
    if (!m_Registered) return;
    if (EventSystem* bus = EventSystem::S())
        bus->UnRegister(CreditEventID::OnCreditTaskTrigger, OnEvent(this, &CreditTaskHandler::OnEventTrigger));
    m_Registered = false;
}

std::optional<std::string> CreditTaskHandler::TriggerTypeName(const EventParams& args) {
    if (args.empty()) return std::nullopt;
    return TextOf(args[0]);
}

void CreditTaskHandler::OnEventTrigger(int /*key*/, const EventParams& args) {
    if (!m_Recorder || args.empty()) return;
    const std::optional<std::string> type = TriggerTypeName(args);
    if (!type || *type != EnumName(m_Recorder->GetTaskType())) return;
    const std::optional<int> amount = AmountOf(args);
    if (!amount) {
        Log::w("CreditTaskHandler: a trigger of " + *type + " without an integer amount is not counted");
        return;
    }
    // The advert trigger carries the lifetime count, not the step.
    if (m_Recorder->GetTaskType() == CreditTaskType::CheckTotalAd)
        m_Recorder->SetCurrent(*amount);
    else
        m_Recorder->AddCurrent(*amount);
    EventSystem::S()->Send(CreditEventID::OnCreditTaskChecked, m_Recorder);
}

CreditTaskHandler_CheckPlayTime::~CreditTaskHandler_CheckPlayTime() { CleanTimer(); }

void CreditTaskHandler_CheckPlayTime::RegisterEvent() {
    CreditTaskHandler::RegisterEvent();
    CleanTimer();
    if (Timer* timer = Timer::S())
        m_PlayTimer = timer->Post2Really(Run<int>([this](int count) { OnTimerOneMinute(count); }), 60.f, -1);
}

void CreditTaskHandler_CheckPlayTime::UnRegisterEvent() {
    CreditTaskHandler::UnRegisterEvent();
    CleanTimer();
}

void CreditTaskHandler_CheckPlayTime::OnEventTrigger(int key, const EventParams& args) {
    if (m_Recorder) m_Recorder->AddCurrent(1);
    CreditTaskHandler::OnEventTrigger(key, args);
}

void CreditTaskHandler_CheckPlayTime::OnTimerOneMinute(int /*count*/) {
    if (m_Recorder && m_Recorder->completed) {
        CleanTimer();
        return;
    }
    EventSystem::S()->Send(static_cast<int>(CreditTaskType::CheckPlayTime));
}

void CreditTaskHandler_CheckPlayTime::CleanTimer() {
    if (m_PlayTimer < 1) return;
    if (Timer* timer = Timer::S()) timer->Cancel(m_PlayTimer);
    m_PlayTimer = -1;
}

}  // namespace Morvik

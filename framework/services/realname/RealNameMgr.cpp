#include "framework/services/realname/RealNameMgr.h"

#include "engine/scene/Preferences.h"
#include "engine/scene/Runtime.h"
#include "framework/core/events/EngineEventID.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "framework/core/time/DateTime.h"
#include "framework/core/time/Timer.h"
#include "framework/services/exit/AppExit.h"
#include "framework/services/realname/RealNameRemoteConfMgr.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"

namespace Morvik {

namespace {

void OpenTop(EngineUI id, EventParams args = {}) {
    if (UIMgr* mgr = UIMgr::S()) mgr->OpenTopPanel(id, PanelOpenCallback(), std::move(args));
}

}  // namespace

void RealNameMgr::Init() {
    if (m_Registered) return;
    m_Registered = EventSystem::S()->Register(EngineEventID::OnRealNameRemoteConfFetched,
                                              OnEvent(this, &RealNameMgr::OnRealNameRemoteConfFetched));
}

void RealNameMgr::Reset() {
    CancelTimer();
    if (m_Registered)
        EventSystem::S()->UnRegister(EngineEventID::OnRealNameRemoteConfFetched,
                                     OnEvent(this, &RealNameMgr::OnRealNameRemoteConfFetched));
    m_Registered = false;
    m_HasInit = false;
    m_PopConfirmCallback = nullptr;
    m_RealNameAgeType = AgeType::None;
}

void RealNameMgr::OnRealNameRemoteConfFetched(int, const EventParams&) {
    const auto& data = RealNameRemoteConfMgr::S()->data();
    if (data && data->open_enter) DoInitLogic();
}

RealNameMgr::AgeType RealNameMgr::StoredAgeType() {
    return static_cast<AgeType>(engine::Preferences::get_int(RealNameHelper::REALNAME_STATE_KEY, -1));
}

bool RealNameMgr::IsNewDay() { return CustomExtensions::CheckIsNewDay(RealNameHelper::REALNAME_DAILY_KEY) > 0; }

bool RealNameMgr::InAllowedHours() {
    const int hour = DateTime::LocalNow().Hour();
    return hour >= TIME_LIMITE_MIN && hour < TIME_LIMITE_MAX;
}

void RealNameMgr::DoInitLogic() {
    m_HasInit = true;
    m_RealNameAgeType = StoredAgeType();
    EventSystem::S()->Send(EngineEventID::OnRealNameInit);
    if (RealNameHelper::IsMinor(m_RealNameAgeType)) {
        if (InAllowedHours())
            CheckPlayTime("");
        else
            PopQuitWarning();
    } else if (m_RealNameAgeType == AgeType::None) {
        HandleInit();
    }
}

void RealNameMgr::HandleInit() {
    if (IsNewDay()) {
        engine::Preferences::set_int(RealNameHelper::REALNAME_GUEST_PLAY_TIME, 0);
        OpenTop(EngineUI::RealNameSkipPanel);
    } else if (engine::Preferences::get_int(RealNameHelper::REALNAME_GUEST_PLAY_TIME, 0) > 0) {
        CheckGuestPlayTime();
    } else {
        OpenTop(EngineUI::RealNameSkipPanel);
    }
}

void RealNameMgr::RegisterPanels() {
    UIDataTable::SetABMode(false);
    const std::pair<EngineUI, const char*> panels[] = {
        {EngineUI::RealNameCommitPanel, "RealNamePanel/RealNameCommitPanel"},
        {EngineUI::RealNamePopPanel, "RealNamePanel/RealNamePopPanel"},
        {EngineUI::RealNameSkipPanel, "RealNamePanel/RealNameSkipPanel"},
        {EngineUI::RealNameTipPopPanel, "RealNamePanel/RealNameTipPopPanel"},
        {EngineUI::RealNameGuestFinishPanel, "RealNamePanel/RealNameGuestFinishPanel"},
        {EngineUI::RealNameChildWarningPopPanel, "RealNamePanel/RealNameChildWarningPopPanel"},
        {EngineUI::RealNameChildProtectedPanel, "RealNamePanel/RealNameChildProtectedPanel"},
    };
    for (const auto& [id, path] : panels)
        if (!UIDataTable::Get(id)) UIDataTable::AddPanelData(id, std::nullopt, path, true, 0);
}

bool RealNameMgr::InvokePopConfirmCallback() {
    if (!m_PopConfirmCallback) return false;
    std::function<void()> callback = std::move(m_PopConfirmCallback);
    m_PopConfirmCallback = nullptr;
    callback();
    return true;
}

void RealNameMgr::CancelTimer() {
    if (m_LimitTimer != -1 && engine::Runtime::current())
        if (Timer* timer = Timer::S()) timer->Cancel(m_LimitTimer);
    m_LimitTimer = -1;
}

void RealNameMgr::StartTimer(void (RealNameMgr::*tick)(int)) {
    CancelTimer();
    if (Timer* timer = Timer::S())
        m_LimitTimer = timer->Post2Really(Run<int>(this, tick), static_cast<float>(m_LimitCheckDuration), -1);
}

// One accounting run: a new day resets the counter; an allowance already used up only shows its panel.
void RealNameMgr::StartAccounting(const char* counterKey, bool (RealNameMgr::*timedOut)(), void (RealNameMgr::*pop)(),
                                  void (RealNameMgr::*tick)(int)) {
    if (IsNewDay()) {
        engine::Preferences::set_int(counterKey, 0);
    } else if ((this->*timedOut)()) {
        (this->*pop)();
        return;
    }
    StartTimer(tick);
}

void RealNameMgr::AddTick(const char* counterKey) {
    engine::Preferences::set_int(counterKey, engine::Preferences::get_int(counterKey, 0) + 1);
}

// The allowance is used up: a running clock stops and the panel opens.
void RealNameMgr::StopAndPop(void (RealNameMgr::*pop)()) {
    if (m_LimitTimer == -1) return;
    CancelTimer();
    (this->*pop)();
}

void RealNameMgr::CheckGuestPlayTime() {
    StartAccounting(RealNameHelper::REALNAME_GUEST_PLAY_TIME, &RealNameMgr::CheckGuestTimeOut,
                    &RealNameMgr::PopGuestTimeOutWarning, &RealNameMgr::OnGuestTimerTick);
}

void RealNameMgr::OnGuestTimerTick(int) {
    AddTick(RealNameHelper::REALNAME_GUEST_PLAY_TIME);
    CheckGuestTimeOut();
}

bool RealNameMgr::CheckGuestTimeOut() {
    if (engine::Preferences::get_int(RealNameHelper::REALNAME_GUEST_PLAY_TIME, 0) < m_GuestCheckCount) return false;
    StopAndPop(&RealNameMgr::PopGuestTimeOutWarning);
    return true;
}

void RealNameMgr::CheckPlayTime(const std::string&) {
    StartAccounting(RealNameHelper::REALNAME_LIMIT_PLAY_TIME, &RealNameMgr::CheckLimitTimeOut,
                    &RealNameMgr::PopQuitWarning, &RealNameMgr::OnLimitTimerTick);
}

void RealNameMgr::OnLimitTimerTick(int) {
    AddTick(RealNameHelper::REALNAME_LIMIT_PLAY_TIME);
    CheckLimitTimeOut();
}

bool RealNameMgr::CheckLimitTimeOut() {
    const DateTime now = DateTime::LocalNow();
    const int allowance = RealNameHelper::IsHoliday(now) ? m_LimitCheckCount << 1 : m_LimitCheckCount;
    if (now.Hour() < m_TimeLimiteMax &&
        engine::Preferences::get_int(RealNameHelper::REALNAME_LIMIT_PLAY_TIME, 0) < allowance)
        return false;
    StopAndPop(&RealNameMgr::PopQuitWarning);
    return true;
}

std::string RealNameMgr::ConfirmMessage(AgeType type) {
    switch (type) {
        case AgeType::Over18: return "您是成年人，将不受到防沉迷限制";
        case AgeType::Age8to16: return "您的年龄在（8-16岁），属于未成年人，将受到防沉迷限制";
        case AgeType::Age0to8: return "您的年龄小于8岁，属于未成年人，将受到防沉迷限制";
        case AgeType::Age16to18: return "您的年龄在（16-18岁），属于未成年人，将受到防沉迷限制";
        default: return "";
    }
}

void RealNameMgr::DoConfirmSuccess() {
    const AgeType type = StoredAgeType();
    m_RealNameAgeType = type;
    EventSystem::S()->Send(EngineEventID::OnRealNameValid, type);
    if (RealNameHelper::IsMinor(type)) {
        if (InAllowedHours())
            CheckPlayTime("");
        else
            PopQuitWarning();
    } else if (type == AgeType::Over18) {
        CancelTimer();
    }
    OpenTop(EngineUI::RealNameTipPopPanel, {std::string("实名认证成功"), ConfirmMessage(type)});
}

void RealNameMgr::DoConfirmCancle() {
    EventSystem::S()->Send(EngineEventID::OnRealNameCancle);
    CheckGuestPlayTime();
    // One decimal, "." as the point whatever the locale: 120 ticks of 30 s is "1.0".
    const int tenths = (m_GuestCheckCount * m_LimitCheckDuration + 180) / 360;
    const std::string hours = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    std::string text = "仅可体验{0}小时，超时后无法游戏";
    text.replace(text.find("{0}"), 3, hours);
    OpenTop(EngineUI::RealNameTipPopPanel, {std::string("您当前是游客模式"), text});
}

void RealNameMgr::PopQuitWarning() { OpenTop(EngineUI::RealNameChildWarningPopPanel); }

void RealNameMgr::PopGuestTimeOutWarning() { OpenTop(EngineUI::RealNameGuestFinishPanel); }

void RealNameMgr::PopNormalWarning(const std::string& desc) {
    OpenTop(EngineUI::RealNamePopPanel, {std::string("提示"), desc, false});
}

void RealNameMgr::Quit() { AppExit::QuitAndEnd(); }

}  // namespace Morvik

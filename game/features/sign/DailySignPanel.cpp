#include "game/features/sign/DailySignPanel.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/cash_reward/OXEventID.h"
#include "framework/cash_reward/RichOXMgr.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/helpers/Helper.h"
#include "framework/core/log/Log.h"
#include "framework/core/log/TextFormat.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/EventID.h"
#include "game/core/base/UIID.h"
#include "game/features/sign/SignWidgets.h"

namespace Tallowin::Game {
namespace {

constexpr int LAST_DAY = 7;

std::set<int>& ClaimsInFlight() {
    static std::set<int> claims;
    return claims;
}

double TaskCash() {
    Morvik::RichOXMgr* ox = Morvik::RichOXMgr::S();
    return ox ? ox->GetAssetCount(DailySignPanel::TASK_CASH) : 0;
}

// The day a pass day shows: the first to the seventh.
int ShownDay(int passDay) { return std::clamp(passDay + 1, 1, LAST_DAY); }

}  // namespace

engine::FieldTable DayToggleItem::Fields() {
    return {
        engine::field("m_SelectRoot", &DayToggleItem::m_SelectRoot),
        engine::field("m_UnselectRoot", &DayToggleItem::m_UnselectRoot),
        engine::field("m_SelectDayLabel", &DayToggleItem::m_SelectDayLabel),
        engine::field("m_UnSelectDayLabel", &DayToggleItem::m_UnSelectDayLabel),
        engine::field("m_SelectCashLabel", &DayToggleItem::m_SelectCashLabel),
        engine::field("m_UnSelectCashLabel", &DayToggleItem::m_UnSelectCashLabel),
        engine::field("m_Button", &DayToggleItem::m_Button),
    };
}

void DayToggleItem::Awake() {
    sign_ui::Bind(m_Button, this, [this] { OnClickSelect(); });
}

const TabControlEntry& DayToggleItem::GetTabEntry() {
    if (!m_TabEntry)
        m_TabEntry =
            std::make_unique<TabControlEntry>(m_Index, m_SelectRoot.get(), m_UnselectRoot.get(), m_Button.get());
    return *m_TabEntry;
}

void DayToggleItem::InitItem(const TDTaskDayLimit& dayLimit) {
    m_Index = dayLimit.id();
    InitLimitHandler(dayLimit);
    sign_ui::SetText(m_SelectDayLabel, dayLimit.openDayTitle());
    sign_ui::SetText(m_UnSelectDayLabel, dayLimit.openDayTitle());
    sign_ui::SetText(m_SelectCashLabel, dayLimit.totalAmount());
    sign_ui::SetText(m_UnSelectCashLabel, dayLimit.totalAmount());
}

void DayToggleItem::InitLimitHandler(const TDTaskDayLimit& dayLimit) {
    m_LimitHandler.clear();
    m_LimitHandler.push_back(LimitHandler::GetLimitHandlerByLimitType(LimitType::DayLimit, dayLimit.openDay()));
    if (dayLimit.additionLimit().empty()) return;
    const std::vector<int> numbers = Morvik::Helper::String2IntArray(dayLimit.additionLimit(), "|");
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
        m_LimitHandler.push_back(
            LimitHandler::GetLimitHandlerByLimitType(static_cast<LimitType>(numbers[i]), numbers[i + 1]));
}

bool DayToggleItem::CheckCanOpen(bool ishowlog) {
    for (auto& handler : m_LimitHandler)
        if (handler && !handler->CheckComplete(ishowlog)) return false;
    return true;
}

void DayToggleItem::OnClickSelect() {
    if (CheckCanOpen(false)) Morvik::EventSystem::S()->Send(EventID::OnTabSelectChange, m_Index);
}

engine::FieldTable TaskItem::Fields() {
    return {
        engine::field("m_TitleLabel", &TaskItem::m_TitleLabel),
        engine::field("m_Prizelabel", &TaskItem::m_Prizelabel),
        engine::field("m_GotoBtn", &TaskItem::m_GotoBtn),
        engine::field("m_WatchAdBtn", &TaskItem::m_WatchAdBtn),
        engine::field("m_CompleteBtn", &TaskItem::m_CompleteBtn),
        engine::field("m_ProgressFillImg", &TaskItem::m_ProgressFillImg),
        engine::field("m_TaskProgressLabel", &TaskItem::m_TaskProgressLabel),
    };
}

void TaskItem::Awake() {
    sign_ui::Bind(m_GotoBtn, this, [this] { OnClickGoto(); });
    sign_ui::Bind(m_WatchAdBtn, this, [this] { OnclickWatchAd(); });
}

TaskProgressHandler* TaskItem::Handler() {
    if (!m_DailyTaskData) return nullptr;
    DaliySignData* data = SignRecords::Data();
    DailyTaskData* entry = data ? data->GetTaskData(m_DailyTaskData->id()) : nullptr;
    m_Handler = TaskProgressHandler::GetProgressHandlerByType(entry, m_DailyTaskData->taskType());
    return m_Handler;
}

void TaskItem::Init(std::shared_ptr<TDDailyTask> dailyTask) {
    m_DailyTaskData = std::move(dailyTask);
    if (!m_DailyTaskData) return;
    sign_ui::SetText(m_TitleLabel, m_DailyTaskData->taskTitle());
    sign_ui::SetText(m_Prizelabel, Morvik::Format("{0}元", sign_ui::Yuan(m_DailyTaskData->taskAward())));
    Handler();
    RefreshUI();
}

void TaskItem::RefreshUI() {
    TaskProgressHandler* handler = Handler();
    if (!handler) return;
    sign_ui::SetFill(m_ProgressFillImg, handler->GetProgressVal());
    sign_ui::SetText(m_TaskProgressLabel, handler->GetProgressLabel());
    switch (handler->GetTaskState()) {
        case TaskState::UnComplete: SetButtonState(true, false, false); break;
        case TaskState::CompleteNoReward: SetButtonState(false, true, false); break;
        case TaskState::Finished: SetButtonState(false, false, true); break;
    }
    if (engine::Button* claim = m_WatchAdBtn.get()) claim->set_interactable(!IsClaimInFlight(m_DailyTaskData->id()));
}

void TaskItem::SetButtonState(bool gotoState, bool rewardState, bool completeState) {
    sign_ui::SetShown(m_GotoBtn, gotoState);
    sign_ui::SetShown(m_WatchAdBtn, rewardState);
    sign_ui::SetShown(m_CompleteBtn, completeState);
}

void TaskItem::OnClickGoto() {
    TaskProgressHandler* handler = Handler();
    if (!handler) return;
    engine::Ref<TaskItem> self(this);
    handler->DoGotoThings([self] {
        if (TaskItem* item = self.get()) item->RefreshUI();
    });
}

void TaskItem::OnclickWatchAd() {
    if (!m_DailyTaskData) return;
    if (m_DailyTaskData->taskDay() > SignRecords::PassDay() + 1) {
        sign_ui::Toast("只能完成当日的任务哦");
        return;
    }
    const int id = m_DailyTaskData->id();
    if (IsClaimInFlight(id)) return;
    const std::string mission = m_DailyTaskData->missionID();
    Morvik::CustomExtensions::PlayAd("completeDailyTask",
                                     Morvik::Run<bool>([id, mission](bool) { Claim(id, mission); }), Morvik::Run<>(),
                                     "Reward0", "MainReward");
}

bool TaskItem::IsClaimInFlight(int taskId) { return ClaimsInFlight().contains(taskId); }
void TaskItem::ResetClaims() { ClaimsInFlight().clear(); }

void TaskItem::Claim(int taskId, const std::string& missionID) {
    DaliySignData* data = SignRecords::Data();
    DailyTaskData* entry = data ? data->GetTaskData(taskId) : nullptr;
    // A second video for the same task (two presses) claims nothing more.
    if (!entry || entry->rewarded || IsClaimInFlight(taskId)) return;
    Morvik::RichOXMgr* ox = Morvik::RichOXMgr::S();
    if (!ox || !ox->hasStrategy()) {
        Morvik::Log::w("DailySignPanel: the cash-reward SDK is not ready, task {0} not claimed", taskId);
        return;
    }
    ClaimsInFlight().insert(taskId);
    Morvik::EventSystem::S()->Send(EventID::OnTaskItemStateChange, taskId);  // the claim button waits
    ox->DoMission(missionID, [taskId](const Morvik::OXRespond<Morvik::OXMissionResult>& r) {
        ClaimsInFlight().erase(taskId);
        DaliySignData* record = SignRecords::Data();
        DailyTaskData* task = record ? record->GetTaskData(taskId) : nullptr;
        if (!r.success || !task) {
            Morvik::EventSystem::S()->Send(EventID::OnTaskItemStateChange, taskId);
            return;
        }
        sign_ui::Toast("领取成功");
        task->SetTaskState(true);
    });
}

engine::FieldTable DailySignPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_CloseBtn", &DailySignPanel::m_CloseBtn));
    fields.push_back(engine::field("m_WithDrawBtn", &DailySignPanel::m_WithDrawBtn));
    fields.push_back(engine::field("m_CashProgressFillImg", &DailySignPanel::m_CashProgressFillImg));
    fields.push_back(engine::field("m_TaskListview", &DailySignPanel::m_TaskListview));
    fields.push_back(engine::field("m_TabControl", &DailySignPanel::m_TabControl));
    fields.push_back(engine::field("m_DayToggleItemList", &DailySignPanel::m_DayToggleItemList));
    return fields;
}

void DailySignPanel::OnUIInit() {
    sign_ui::Bind(m_CloseBtn, this, [this] { CloseSelfPanel(); });
    sign_ui::Bind(m_WithDrawBtn, this, [this] { OnClickWithdrawBtn(); });
    if (Morvik::USimpleListView* list = m_TaskListview.get())
        list->SetCellRenderer([this](engine::Transform& root, int index) { OnTaskCellRenderer(root, index); });
    InitTabController();
}

void DailySignPanel::InitTabController() {
    TabControl* tabs = m_TabControl.get();
    const auto& days = TDTaskDayLimitTable::dataList();
    for (std::size_t i = 0; i < m_DayToggleItemList.size(); ++i) {
        DayToggleItem* item = m_DayToggleItemList[i].get();
        if (!item) continue;
        const TabControlEntry& entry = item->GetTabEntry();
        if (tabs) tabs->AddEntry(entry);
        if (i < days.size()) item->InitItem(*days[i]);
        engine::Ref<DayToggleItem> tab(item);
        if (tabs)
            tabs->AddButtonListener(entry, [tab](bool show) {
                DayToggleItem* t = tab.get();
                return t && t->CheckCanOpen(show);
            });
    }
    if (tabs) tabs->Init(SignRecords::PassDay());
}

void DailySignPanel::OnPanelOpen(const Morvik::EventParams& /*args*/) {
    OpenDependPanel(Morvik::EngineUI::MaskPanel, -1, {});
    const Morvik::OnEvent money(this, &DailySignPanel::OnSignMoneyUpdate);
    RegisterEvent(EventID::OnSignMoneyUpdate, money);
    RegisterEvent(Morvik::OXEventID::OnMissionComplete, money);
    RegisterEvent(Morvik::OXEventID::OnUserAssetInfoUpdate, money);
    RegisterEvent(EventID::OnTabSelectChange, Morvik::OnEvent(this, &DailySignPanel::OnTabSelectChange));
    RegisterEvent(EventID::OnTaskItemStateChange, Morvik::OnEvent(this, &DailySignPanel::OnTaskItemStateChange));
    OnTabSelectChange(static_cast<int>(EventID::OnTabSelectChange), {SignRecords::PassDay() + 1});
    OnSignMoneyUpdate(0, {});
    if (Morvik::USimpleListView* list = m_TaskListview.get())
        list->SetDataCount(static_cast<int>(m_ListDayTask.size()));
}

void DailySignPanel::OnTabSelectChange(int /*key*/, const Morvik::EventParams& param) {
    const auto* day = param.empty() ? nullptr : std::any_cast<int>(&param[0]);
    if (!day) return;
    m_ListDayTask = TDDailyTaskTable::GetDailyTasksByDay(ShownDay(*day - 1));
    if (Morvik::USimpleListView* list = m_TaskListview.get())
        list->SetDataCount(static_cast<int>(m_ListDayTask.size()));
}

void DailySignPanel::OnTaskCellRenderer(engine::Transform& root, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_ListDayTask.size()) return;
    if (TaskItem* item = root.game_object().get_component<TaskItem>())
        item->Init(m_ListDayTask[static_cast<std::size_t>(index)]);
}

void DailySignPanel::OnSignMoneyUpdate(int /*key*/, const Morvik::EventParams& /*param*/) {
    sign_ui::SetFill(m_CashProgressFillImg, static_cast<float>(TaskCash() / WITHDRAW_YUAN));
}

void DailySignPanel::OnTaskItemStateChange(int /*key*/, const Morvik::EventParams& /*param*/) {
    if (Morvik::USimpleListView* list = m_TaskListview.get()) {
        list->SetDataCount(static_cast<int>(m_ListDayTask.size()));
        list->ForceUpdateList();
    }
}

void DailySignPanel::OnClickWithdrawBtn() {
    if (TaskCash() >= WITHDRAW_YUAN) {
        sign_ui::Toast("监测到异常用户，无法提现");
        return;
    }
    sign_ui::Toast("提现金额未达到12,请继续完成新手任务~");
    Morvik::Log::i("Click Withdraw btn");
}

namespace {
constexpr EventID kBadgeEvents[] = {EventID::OnTaskItemStateChange, EventID::OnUseWheel, EventID::OnAddRedpackCount,
                                    EventID::OnPlayerWatchAD, EventID::OnGameLevelUpdate};
}

void DailySignEnterRedpoint::RegisterEvent() {
    for (EventID id : kBadgeEvents)
        Morvik::EventSystem::S()->Register(id, Morvik::OnEvent(this, &DailySignEnterRedpoint::OnDailyTaskUdpate));
}

DailySignEnterRedpoint::~DailySignEnterRedpoint() {
    if (Morvik::EventSystem* events = Morvik::EventSystem::S())
        for (EventID id : kBadgeEvents)
            events->UnRegister(id, Morvik::OnEvent(this, &DailySignEnterRedpoint::OnDailyTaskUdpate));
}

void DailySignEnterRedpoint::OnDailyTaskUdpate(int /*key*/, const Morvik::EventParams& /*param*/) {
    DaliySignData* data = SignRecords::Data();
    bool waiting = false;
    if (data)
        for (DailyTaskData& entry : data->DailyTaskDatas) {
            if (entry.rewarded) continue;
            auto row = TDDailyTaskTable::FindData(entry.index);
            if (!row) continue;
            if (TaskProgressHandler::GetProgressHandlerByType(&entry, row->taskType())->GetTaskState() ==
                TaskState::CompleteNoReward) {
                waiting = true;
                break;
            }
        }
    NotifyFollower(waiting);
}

engine::FieldTable DailySignEnter::Fields() {
    return {
        engine::field("m_Redpoint", &DailySignEnter::m_Redpoint),
        engine::field("m_DailySignButton", &DailySignEnter::m_DailySignButton),
    };
}

void DailySignEnter::Init() {
    m_RedChecker = RedPointChecker::Create<DailySignEnterRedpoint>();
    m_RedChecker->RegisterFollower(Morvik::Run<bool>(this, &DailySignEnter::ShowRedPoint));
    sign_ui::Bind(m_DailySignButton, this, [] {
        if (SignRecords::GetPassDay() > LAST_DAY) {
            sign_ui::Toast("活动已结束");
            return;
        }
        if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->OpenPanel(UIID::DailySignPanel);
    });
    m_RedChecker->ForceUpdateOnce();
}

void DailySignEnter::ShowRedPoint(bool state) { sign_ui::SetShown(m_Redpoint, state); }

}  // namespace Tallowin::Game

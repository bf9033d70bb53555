/*
 * Turns the player record and the task table into answers: which task entries exist, whether a day
 * tab is unlocked, and how far a task has come. SignRecords is the way in to the record and fills
 * the task list on first use. Two factories map a LimitType or TaskType to a handler; limit
 * handlers belong to the caller, while progress handlers are cached in two static maps and pointed
 * at an entry at each lookup. Counting handlers keep no totals and read them from the player each
 * time.
 */
#include "game/features/sign/SignRules.h"

#include <any>

#include "framework/cash_reward/RichOXMgr.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/helpers/Helper.h"
#include "framework/core/log/TextFormat.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/TaskUIID.h"
#include "game/core/base/UIID.h"
#include "game/core/data/PlayerInfoData.h"

namespace Tallowin::Game {

std::string SignTipsText(int kind) {
    switch (kind) {
        case static_cast<int>(SignTipsType::NextDay): return "请明日再来!";
        // This text names day five, just as CompleteTaskLimitHandler checks ids 17 to 20; change
        // them together.
        case static_cast<int>(SignTipsType::CompleteMission): return "请先完成第五天的任务!";
        case static_cast<int>(SignTipsType::WithdrawSuccess): return "请先提现12元!";
        case static_cast<int>(SignTipsType::PhoneFeeNotEnough): return "当前话费券不足，去每日签到领取吧！";
        default: return "";
    }
}

// Leaves a filled list alone, so a target copied earlier is not refreshed from the table here. An
// empty table adds nothing, and the next Data() call tries again.
void SignRecords::EnsureTaskEntries(DaliySignData& data) {
    if (!data.DailyTaskDatas.empty() || TDDailyTaskTable::dataList().empty()) return;
    for (const auto& row : TDDailyTaskTable::dataList()) {
        DailyTaskData entry;
        entry.index = row->id();
        entry.target = row->taskLimit();
        entry.rewarded = false;
        data.DailyTaskDatas.push_back(entry);
    }
    // The list moved: the recorder and the lookup follow the new entries.
    data.SetRecorder(&PlayerInfoMgr::dataDirtyRecorder);
    data.InitDataDic();
    data.SetDataDirty();
}

DaliySignData* SignRecords::Data() {
    PlayerInfoData* player = PlayerInfoMgr::data();
    if (!player || !player->dailySignData) return nullptr;
    EnsureTaskEntries(*player->dailySignData);
    return player->dailySignData.get();
}

PhoneFeeSignData* SignRecords::Phone() {
    DaliySignData* data = Data();
    return data ? data->phoneFeeSignData.get() : nullptr;
}

int SignRecords::PassDay() {
    PlayerInfoData* player = PlayerInfoMgr::data();
    // Without a player, -1 keeps even a day limit of 0 unmet, where GetPassDay falls back to 0.
    return player ? player->passDay : -1;
}

int SignRecords::GetPassDay() {
    PlayerInfoData* player = PlayerInfoMgr::data();
    return player ? player->GetPassDay().value_or(0) : 0;
}

void SignRecords::OnMissionComplete(int /*key*/, const Morvik::EventParams& param) {
    if (param.empty()) return;
    // The pointer form of any_cast gives null for another payload type instead of throwing, so
    // such events are ignored.
    const auto* respond = std::any_cast<Morvik::OXRespond<Morvik::OXMissionResult>>(&param[0]);
    if (!respond || respond->result.assetName != "红包币") return;
    if (DaliySignData* data = Data()) data->AddTotalRedpackCount(respond->result.prizeDelta);
}

bool LimitHandler::CheckComplete(bool /*showlog*/) { return false; }

void LimitHandler::ShowTips(SignTipsType kind) {
    // The kind is passed as a SignTipsType, so a reader must cast to that exact type, not to int.
    if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->OpenPanel(UIID::SignTipsPanel, Morvik::EventParams{kind});
}

std::unique_ptr<LimitHandler> LimitHandler::GetLimitHandlerByLimitType(LimitType limitType, int val) {
    switch (limitType) {
        case LimitType::WithDraw: return std::make_unique<CompleteWithdrawLimitHandler>(val);
        case LimitType::CompleteAllTask: return std::make_unique<CompleteTaskLimitHandler>(val);
        case LimitType::DayLimit: return std::make_unique<DayLimitHandler>(val);
        // The base handler's CheckComplete returns false, so an unknown limit stays locked.
        default: return std::make_unique<LimitHandler>(val);
    }
}

bool DayLimitHandler::CheckComplete(bool showlog) {
    // The limit day itself counts: with limitVal 3, pass day 3 is met and 2 is not.
    if (SignRecords::PassDay() >= limitVal) return true;
    if (showlog) ShowTips(SignTipsType::NextDay);
    return false;
}

// Keeps raw pointers to the entries, looked up once here, so the handler must not outlive them.
CompleteTaskLimitHandler::CompleteTaskLimitHandler(int val) : LimitHandler(val) {
    DaliySignData* data = SignRecords::Data();
    for (int id = FIRST_TASK; id <= LAST_TASK; ++id) m_ListTask.push_back(data ? data->GetTaskData(id) : nullptr);
}

bool CompleteTaskLimitHandler::CheckComplete(bool showlog) {
    bool all = true;
    // A missing entry is a task that cannot have been claimed.
    for (DailyTaskData* task : m_ListTask) all = all && task && task->rewarded;
    if (!all && showlog) ShowTips(SignTipsType::CompleteMission);
    return all;
}

bool CompleteWithdrawLimitHandler::CheckComplete(bool showlog) {
    if (showlog) ShowTips(SignTipsType::WithdrawSuccess);
    return false;
}

std::map<TaskType, std::unique_ptr<TaskProgressHandler>>& TaskProgressHandler::TypeHandlers() {
    static std::map<TaskType, std::unique_ptr<TaskProgressHandler>> handlers;
    return handlers;
}

std::map<int, std::unique_ptr<TaskProgressHandler>>& TaskProgressHandler::TaskHandlers() {
    static std::map<int, std::unique_ptr<TaskProgressHandler>> handlers;
    return handlers;
}

// Destroys the handlers, so pointers returned by either getter must not be used afterwards.
void TaskProgressHandler::ResetHandlers() {
    TypeHandlers().clear();
    TaskHandlers().clear();
}

void TaskProgressHandler::DoGotoThings(Action callback) {
    m_GoCallBack = std::move(callback);
    Morvik::UIMgr* ui = Morvik::UIMgr::S();
    if (ui && ui->FindPanel(UIID::DailySignPanel)) ui->ClosePanelAsUIID(UIID::DailySignPanel);
}

std::unique_ptr<TaskProgressHandler> TaskProgressHandler::GetHandlerByType(TaskType type) {
    switch (type) {
        case TaskType::CompleteLevel: return std::make_unique<CompleteLevelTaskHandler>();
        case TaskType::WatchAdCount: return std::make_unique<WatchAdTaskHandler>();
        case TaskType::UseWheel: return std::make_unique<UseWheelTaskHandler>();
        case TaskType::GetRedpackCount: return std::make_unique<GetRedpackTaskHandler>();
        // An unknown type gets the base handler, which stays UnComplete and so never counts as
        // waiting to be claimed.
        default: return std::make_unique<TaskProgressHandler>();
    }
}

// Two tasks of one type get the same object: asking for the second repoints the handler returned
// for the first.
TaskProgressHandler* TaskProgressHandler::GetProgressHandlerByType(DailyTaskData* taskData, TaskType type) {
    auto& handler = TypeHandlers()[type];
    if (!handler) handler = GetHandlerByType(type);
    handler->m_TaskData = taskData;
    return handler.get();
}

TaskProgressHandler* TaskProgressHandler::GetProgressHandler(int taskID, TaskType type) {
    // Keyed by task id, so each task keeps its own handler; type matters only when the handler is
    // made. The entry is looked up again each time, so a list that has moved is followed.
    auto& handler = TaskHandlers()[taskID];
    if (!handler) handler = GetHandlerByType(type);
    DaliySignData* data = SignRecords::Data();
    handler->m_TaskData = data ? data->GetTaskData(taskID) : nullptr;
    return handler.get();
}

float CountTaskHandler::GetProgressVal() {
    const int target = m_TaskData ? m_TaskData->target : 0;
    // A target of 0 is reached at once.
    if (target <= 0) return 1;
    // Not capped at 1: a count of 1 against 4 gives 0.25, and 6 against 4 gives 1.5.
    return static_cast<float>(Count()) / static_cast<float>(target);
}

std::string CountTaskHandler::GetProgressLabel() {
    return Morvik::Format("{0}/{1}", Count(), m_TaskData ? m_TaskData->target : 0);
}

// With target 3, a count of 2 is UnComplete; at 3 it is CompleteNoReward until rewarded is set,
// then Finished.
TaskState CountTaskHandler::GetTaskState() {
    if (!m_TaskData || Count() < m_TaskData->target) return TaskState::UnComplete;
    return m_TaskData->rewarded ? TaskState::Finished : TaskState::CompleteNoReward;
}

namespace {

PlayerInfoData* Player() { return PlayerInfoMgr::data(); }

// Takes any id type because the ids come from both UIID and TaskUIID.
void Open(auto id) {
    if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->OpenPanel(id);
}

}  // namespace

int CompleteLevelTaskHandler::Count() const { return Player() ? Player()->GetCurrentLinkLvl() : 0; }

void CompleteLevelTaskHandler::DoGotoThings(Action callback) {
    // The base call comes first, so the task panel is closed before the next one opens.
    TaskProgressHandler::DoGotoThings(std::move(callback));
    Open(UIID::CropsPanel);
}

int WatchAdTaskHandler::Count() const { return Player() ? Player()->seeAdsCount : 0; }

// Does not call the base method, so the task panel is not closed here; the callback goes to PlayAd
// and runs whichever bool it is handed.
void WatchAdTaskHandler::DoGotoThings(Action callback) {
    Morvik::CustomExtensions::PlayAd("DailyTask", Morvik::Run<bool>([callback](bool) {
                                         if (callback) callback();
                                     }),
                                     Morvik::Run<>(), "Reward0", "MainReward");
}

int UseWheelTaskHandler::Count() const { return Player() ? Player()->totalTuruTableCount : 0; }

void UseWheelTaskHandler::DoGotoThings(Action callback) {
    TaskProgressHandler::DoGotoThings(std::move(callback));
    Open(UIID::WheelPanel);
}

int GetRedpackTaskHandler::Count() const {
    PlayerInfoData* player = Player();
    return player && player->diamondData ? player->diamondData->diamondTotal : 0;
}

void GetRedpackTaskHandler::DoGotoThings(Action callback) {
    TaskProgressHandler::DoGotoThings(std::move(callback));
    Open(TaskUIID::MainPanel);
}

}  // namespace Tallowin::Game

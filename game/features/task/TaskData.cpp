#include "game/features/task/TaskData.h"

#include <any>

#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "framework/core/time/TimeHelper.h"
#include "framework/ui/panels/UIDataTable.h"
#include "game/core/base/EventID.h"
#include "game/core/base/TaskUIID.h"
#include "game/core/data/GameDataMgr.h"
#include "game/features/task/TaskTables.h"

namespace Tallowin::Game {

using Morvik::FieldTable;

namespace {

Morvik::DataDirtyRecorder* Recorder() { return &TaskDataMgr::dataDirtyRecorder; }

std::int64_t Stamp(const std::string& text) { return Morvik::time_text::ParseInt64(text).value_or(0); }

}  // namespace

std::int64_t TaskNow() { return Stamp(Morvik::CustomExtensions::GetTimeStampUniSec()); }

TaskItemData::TaskItemData() { SetDirtyRecorder(Recorder()); }

TaskItemData::TaskItemData(int id) : taskId(id) {
    SetDirtyRecorder(Recorder());
    NewDay();
}

void TaskItemData::SetDailyComplete() {
    TDTaskDailyTable::RowPtr row = TDTaskDailyTable::GetData(taskId);
    if (!row) return;
    if (completeTimes < row->times())
        completeTimes += 1;
    else
        isGetRewardToday = true;
    cdEndTimeStamp = std::to_string(TaskNow() + static_cast<std::int64_t>(row->addCDTime()));
    SetDataDirty();
}

void TaskItemData::NewDay() {
    isGetRewardToday = false;
    completeTimes = 0;
    cdEndTimeStamp = std::to_string(TaskNow());
    SetDataDirty();
}

void TaskItemData::AddDailyTaskTimes() {
    completeTimes += 1;
    SetDataDirty();
}

void TaskItemData::AddAchievementTimes() {
    curAchievementTimes += 1;
    SetDataDirty();
}

void TaskItemData::AddTargetIndex(bool canAdd) {
    if (canAdd) return;
    curTargetIndex += 1;
    SetDataDirty();
}

const FieldTable<TaskItemData>& TaskItemData::Fields() {
    static const FieldTable<TaskItemData> table{
        {"taskId", &TaskItemData::taskId},
        {"completeTimes", &TaskItemData::completeTimes},
        {"isGetRewardToday", &TaskItemData::isGetRewardToday},
        {"curTargetIndex", &TaskItemData::curTargetIndex},
        {"curAchievementTimes", &TaskItemData::curAchievementTimes},
        {"cdEndTimeStamp", &TaskItemData::cdEndTimeStamp},
    };
    return table;
}

const std::map<int, TaskItemData*>& TaskListData::GetDicItemData() {
    if (m_DicTaskItemData) return *m_DicTaskItemData;
    m_DicTaskItemData = std::make_unique<std::map<int, TaskItemData*>>();
    for (auto& item : m_LstTaskItemData) {
        if (!item) item = std::make_unique<TaskItemData>();
        item->SetDirtyRecorder(Recorder());
        // A file with one id twice keeps the first: later lookups and the save agree on it.
        if (!m_DicTaskItemData->emplace(item->taskId, item.get()).second)
            Morvik::Log::w("TaskData: a second item of task {0} is ignored", item->taskId);
    }
    return *m_DicTaskItemData;
}

TaskItemData* TaskListData::GetTaskItemData(int taskId) {
    const auto& dic = GetDicItemData();
    if (auto it = dic.find(taskId); it != dic.end()) return it->second;
    auto& item = m_LstTaskItemData.emplace_back(std::make_unique<TaskItemData>(taskId));
    m_DicTaskItemData->emplace(taskId, item.get());
    SetDataDirty();
    return item.get();
}

TaskListData::TaskListData(TaskEventId countKey, TaskEventId refreshKey, void (TaskItemData::*add)())
    : m_CountKey(countKey), m_RefreshKey(refreshKey), m_Add(add) {
    SetDirtyRecorder(Recorder());
}

TaskListData::TaskListData(TaskListData&& other) noexcept
    : DataDirtyHandler(other),
      m_LstTaskItemData(std::move(other.m_LstTaskItemData)),
      m_CountKey(other.m_CountKey),
      m_RefreshKey(other.m_RefreshKey),
      m_Add(other.m_Add),
      m_DicTaskItemData(std::move(other.m_DicTaskItemData)) {}

TaskListData::~TaskListData() {
    if (m_Listening) Morvik::EventSystem::S()->UnRegister(m_CountKey, Morvik::OnEvent(this, &TaskListData::AddTimes));
}

void TaskListData::StartListening() {
    if (m_Listening) return;
    m_Listening = Morvik::EventSystem::S()->Register(m_CountKey, Morvik::OnEvent(this, &TaskListData::AddTimes));
}

void TaskListData::AddTimes(int, const Morvik::EventParams& args) {
    const int* id = args.empty() ? nullptr : std::any_cast<int>(&args[0]);
    if (!id) {
        Morvik::Log::e("TaskData: a task event without a task id is not counted");
        return;
    }
    (GetTaskItemData(*id)->*m_Add)();
    SetDataDirty();
    Morvik::EventSystem::S()->Send(m_RefreshKey, *id);
}

TaskDailyData::TaskDailyData()
    : TaskListData(TaskEventId::AddDailyTimes, TaskEventId::TaskRefreshDaily, &TaskItemData::AddDailyTaskTimes) {}

void TaskDailyData::SetDailyTaskComplete(int taskId) {
    GetTaskItemData(taskId)->SetDailyComplete();
    Morvik::EventSystem::S()->Send(TaskEventId::TaskRefreshDaily, taskId);
}

bool TaskDailyData::IsShowTips() {
    const std::int64_t now = TaskNow();
    for (const auto& row : TDTaskDailyTable::dataList()) {
        TaskItemData* item = GetTaskItemData(row->id());
        if (item->isGetRewardToday) continue;
        if (item->completeTimes >= row->times() || row->id() == static_cast<int>(ETaskDailyType::PlayAd)) return true;
        // The free diamonds decide alone: the rows after them are not looked at.
        if (row->id() == static_cast<int>(ETaskDailyType::FreeDiamond)) return now >= Stamp(item->cdEndTimeStamp);
    }
    return false;
}

void TaskDailyData::NewDay() {
    for (const auto& row : TDTaskDailyTable::dataList()) GetTaskItemData(row->id())->NewDay();
}

const FieldTable<TaskDailyData>& TaskDailyData::Fields() {
    static const FieldTable<TaskDailyData> table{{"m_LstTaskItemData", &TaskDailyData::m_LstTaskItemData}};
    return table;
}

TaskOnceData::TaskOnceData()
    : TaskListData(TaskEventId::AddOnceTimes, TaskEventId::TaskRefreshOnce, &TaskItemData::AddAchievementTimes) {}

void TaskOnceData::SetTaskComplete(int key) {
    TaskItemData* item = GetTaskItemData(key);
    if (TDTaskAchievementTable::RowPtr row = TDTaskAchievementTable::GetData(key)) {
        const int goals = static_cast<int>(row->GetTargets().size());
        if (item->curTargetIndex < goals) {
            item->curTargetIndex += 1;
            SetDataDirty();
        }
    }
    Morvik::EventSystem::S()->Send(TaskEventId::TaskRefreshOnce, key);
}

const FieldTable<TaskOnceData>& TaskOnceData::Fields() {
    static const FieldTable<TaskOnceData> table{{"m_LstTaskItemData", &TaskOnceData::m_LstTaskItemData}};
    return table;
}

void TaskData::InitWithEmptyData() {
    m_TaskDailyData = std::make_unique<TaskDailyData>();
    m_TaskOnceData = std::make_unique<TaskOnceData>();
    SetDirtyRecorder(Recorder());
    SetDataDirty();
}

void TaskData::OnDataLoadFinish() {
    SetDirtyRecorder(Recorder());
    if (!m_TaskDailyData) m_TaskDailyData = std::make_unique<TaskDailyData>();
    if (!m_TaskOnceData) m_TaskOnceData = std::make_unique<TaskOnceData>();
    m_TaskDailyData->SetDirtyRecorder(Recorder());
    m_TaskDailyData->StartListening();
    m_TaskOnceData->SetDirtyRecorder(Recorder());
    m_TaskOnceData->StartListening();
}

void TaskData::NewDay() {
    if (m_TaskDailyData) m_TaskDailyData->NewDay();
}

const FieldTable<TaskData>& TaskData::Fields() {
    static const FieldTable<TaskData> table{
        {"m_TaskDailyData", &TaskData::m_TaskDailyData},
        {"m_TaskOnceData", &TaskData::m_TaskOnceData},
    };
    return table;
}

TaskDataMgr::TaskDataMgr() {
    Load();
    EnableAutoSave();
}

TaskDailyData* TaskDataMgr::GetTaskDailyData() {
    TaskData* task = data();
    return task ? task->m_TaskDailyData.get() : nullptr;
}

TaskOnceData* TaskDataMgr::GetTaskOnceData() {
    TaskData* task = data();
    return task ? task->m_TaskOnceData.get() : nullptr;
}

bool TaskDataMgr::RegisterRecord() {
    return GameDataModule::S()->RegisterRecord("task", GameRecordSlot{
                                                           [] {
                                                               TaskDataMgr::Load();
                                                               TaskDataMgr::EnableAutoSave();
                                                           },
                                                           [] { TaskDataMgr::Save(false); },
                                                           [] {
                                                               if (TaskData* task = TaskDataMgr::data()) task->NewDay();
                                                           },
                                                           [] { TaskDataMgr::ResetAsNew(); },
                                                       });
}

std::shared_ptr<ITaskTips> MakeTaskTips() {
    class DailyTips final : public ITaskTips {
    public:
        bool IsShowTips() override {
            TaskDailyData* daily = TaskDataMgr::GetTaskDailyData();
            return daily && daily->IsShowTips();
        }
    };
    return std::make_shared<DailyTips>();
}

void TaskUIDataModule::RegisterAllPanel() {
    Morvik::UIDataTable::SetABMode(false);
    if (!Morvik::UIDataTable::Get(TaskUIID::MainPanel))
        Morvik::UIDataTable::AddPanelData(TaskUIID::MainPanel, std::nullopt, PANEL_PATH, true, 0);
}

}  // namespace Tallowin::Game

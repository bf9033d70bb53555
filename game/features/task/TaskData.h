#pragma once
// The saved daily tasks and achievements ("TaskData", its own save file): one
// item per task id, counted by TaskEventId::AddDailyTimes / AddOnceTimes from
// any module, claimed from the task panel, and reset each new day (the daily
// ones only). Every record of the file shares TaskDataMgr's one recorder.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/events/EventSystem.h"
#include "framework/core/persistence/DataClassHandler.h"
#include "framework/core/persistence/FieldTable.h"
#include "framework/core/singletons/TSingleton.h"
#include "game/core/base/EventID.h"
#include "game/core/ports/TaskTips.h"

namespace Tallowin::Game {

class TaskItemData : public Morvik::DataDirtyHandler {
public:
    int taskId = 0;
    int completeTimes = 0;             // daily: counted today, no upper bound
    bool isGetRewardToday = false;     // daily: ended for today
    int curTargetIndex = 0;            // achievement: stages claimed
    int curAchievementTimes = 0;       // achievement: counted actions
    std::string cdEndTimeStamp = "0";  // end of the claim cool-down, UTC seconds

    // The save-file reader's item.
    TaskItemData();
    // A new item of a task: reset as at a new day.
    explicit TaskItemData(int id);

    // The daily claim: one more count below the goal, else the end for today;
    // either way a new cool-down.
    void SetDailyComplete();
    void NewDay();
    void AddDailyTaskTimes();
    void AddAchievementTimes();
    void AddTargetIndex(bool canAdd);

    static const Morvik::FieldTable<TaskItemData>& Fields();
};

// The items of one kind, in order of creation, with a lookup by id, counted
// by one task event: each send adds one to its item and announces the change.
class TaskListData : public Morvik::DataDirtyHandler {
public:
    std::vector<std::unique_ptr<TaskItemData>> m_LstTaskItemData;

    // The save-file reader moves records into place before any listens; the
    // new one does not take over the other's registration.
    TaskListData(TaskListData&& other) noexcept;
    ~TaskListData() override;

    // Never null: an id without an item gets a new one.
    TaskItemData* GetTaskItemData(int taskId);
    const std::map<int, TaskItemData*>& GetDicItemData();
    // Listens for the counting event from now on.
    void StartListening();

protected:
    TaskListData(TaskEventId countKey, TaskEventId refreshKey, void (TaskItemData::*add)());
    // The listener of the counting event.
    void AddTimes(int key, const Morvik::EventParams& args);

    TaskEventId m_CountKey;
    TaskEventId m_RefreshKey;

private:
    void (TaskItemData::*m_Add)();
    std::unique_ptr<std::map<int, TaskItemData*>> m_DicTaskItemData;
    bool m_Listening = false;
};

class TaskDailyData : public TaskListData {
public:
    TaskDailyData();
    TaskDailyData(TaskDailyData&&) noexcept = default;

    // The listener of AddDailyTimes: one more completion, no cap.
    void AddDailyTaskTimes(int key, const Morvik::EventParams& args) { AddTimes(key, args); }
    void SetDailyTaskComplete(int taskId);
    // The badge of the main-screen task button.
    bool IsShowTips();
    void NewDay();

    static const Morvik::FieldTable<TaskDailyData>& Fields();
};

class TaskOnceData : public TaskListData {
public:
    TaskOnceData();
    TaskOnceData(TaskOnceData&&) noexcept = default;

    // The listener of AddOnceTimes: one more counted action.
    void AddTaskTimes(int key, const Morvik::EventParams& args) { AddTimes(key, args); }
    // Claims the current stage; the index never passes the number of goals.
    void SetTaskComplete(int key);

    static const Morvik::FieldTable<TaskOnceData>& Fields();
};

class TaskData : public Morvik::IDataClass {
public:
    static constexpr std::string_view TYPE_NAME = "Tallowin.Game.TaskData";

    std::unique_ptr<TaskDailyData> m_TaskDailyData;
    std::unique_ptr<TaskOnceData> m_TaskOnceData;

    void InitWithEmptyData() override;
    void OnDataLoadFinish() override;
    // The daily reset; achievements keep their stages.
    void NewDay();

    static const Morvik::FieldTable<TaskData>& Fields();
};

class TaskDataMgr : public Morvik::DataClassHandler<TaskData> {
public:
    static inline Morvik::DataDirtyRecorder dataDirtyRecorder;

    // Loads the record and switches auto-save on.
    TaskDataMgr();

    // Null before the record is loaded.
    static TaskDailyData* GetTaskDailyData();
    static TaskOnceData* GetTaskOnceData();

    // Fills the task slot of the game's data module.
    static bool RegisterRecord();
};

// The main screen's badge, from the daily tasks.
std::shared_ptr<ITaskTips> MakeTaskTips();

// "now" of the task records: the device clock's UTC seconds.
std::int64_t TaskNow();

// Registers the task panel (TaskUIID::MainPanel).
class TaskUIDataModule {
public:
    static constexpr const char* PANEL_PATH = "TaskPanel/TaskPanel";
    static void RegisterAllPanel();
};

class TaskModuleMgr : public Morvik::TSingleton<TaskModuleMgr> {
public:
    void OnSingletonInit() override {}
    void Init() { TaskUIDataModule::RegisterAllPanel(); }
};

}  // namespace Tallowin::Game

#pragma once
// The seven-day tasks' rules over the player record: the task entries made
// from the table, the day tabs' unlock conditions, and what each task type
// measures (the player's totals since the first start, not per day).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/events/EventSystem.h"
#include "game/core/data/PlayerFeatureRecords.h"
#include "game/features/sign/SignTables.h"

namespace Tallowin::Game {

// The notices of the sign tips pop-up.
enum class SignTipsType { NextDay = 0, CompleteMission = 1, WithdrawSuccess = 2, PhoneFeeNotEnough = 3 };
// The text of a notice; "" for any other value.
std::string SignTipsText(int kind);

// The player's seven-day record, its task entries made from the table the
// first time it is asked for (a new player, or a record saved without them).
struct SignRecords {
    static DaliySignData* Data();
    static PhoneFeeSignData* Phone();
    // The player record's pass day (-1 before the first check).
    static int PassDay();
    // Whole days since the first start (0 when that day does not read).
    static int GetPassDay();
    // Appends one entry per table row when the record has none.
    static void EnsureTaskEntries(DaliySignData& data);
    // Counts the red-packet coins a cash-reward mission paid.
    static void OnMissionComplete(int key, const Morvik::EventParams& param);
};

enum class LimitType { DayLimit = 0, CompleteAllTask = 1, WithDraw = 2 };

class LimitHandler {
public:
    explicit LimitHandler(int val) : limitVal(val) {}
    virtual ~LimitHandler() = default;
    // Met or not; with showlog a condition not met opens its notice.
    virtual bool CheckComplete(bool showlog);

    static std::unique_ptr<LimitHandler> GetLimitHandlerByLimitType(LimitType limitType, int val);

    int limitVal;

protected:
    static void ShowTips(SignTipsType kind);
};

class DayLimitHandler final : public LimitHandler {
public:
    using LimitHandler::LimitHandler;
    bool CheckComplete(bool showlog) override;
};

// Day five's four tasks, all claimed.
class CompleteTaskLimitHandler final : public LimitHandler {
public:
    static constexpr int FIRST_TASK = 17;
    static constexpr int LAST_TASK = 20;
    explicit CompleteTaskLimitHandler(int val);
    bool CheckComplete(bool showlog) override;

    std::vector<DailyTaskData*> m_ListTask;
};

// Never met: no withdrawal unlocks the tab.
class CompleteWithdrawLimitHandler final : public LimitHandler {
public:
    using LimitHandler::LimitHandler;
    bool CheckComplete(bool showlog) override;
};

enum class TaskState { UnComplete = 0, CompleteNoReward = 1, Finished = 2 };

class TaskProgressHandler {
public:
    using Action = std::function<void()>;
    virtual ~TaskProgressHandler() = default;

    virtual float GetProgressVal() { return 1; }
    virtual std::string GetProgressLabel() { return ""; }
    virtual TaskState GetTaskState() { return TaskState::UnComplete; }
    // Takes the player to where the task is done.
    virtual void DoGotoThings(Action callback);

    void SetData(DailyTaskData* data) { m_TaskData = data; }
    DailyTaskData* taskData() const { return m_TaskData; }

    static std::unique_ptr<TaskProgressHandler> GetHandlerByType(TaskType type);
    // The one handler of a type, pointed at taskData: use it at once.
    static TaskProgressHandler* GetProgressHandlerByType(DailyTaskData* taskData, TaskType type);
    static TaskProgressHandler* GetProgressHandler(int taskID, TaskType type);
    static void ResetHandlers();

protected:
    DailyTaskData* m_TaskData = nullptr;
    Action m_GoCallBack;

private:
    static std::map<TaskType, std::unique_ptr<TaskProgressHandler>>& TypeHandlers();
    static std::map<int, std::unique_ptr<TaskProgressHandler>>& TaskHandlers();
};

// The shared pattern: a counter against the entry's target.
class CountTaskHandler : public TaskProgressHandler {
public:
    float GetProgressVal() override;
    std::string GetProgressLabel() override;
    TaskState GetTaskState() override;

protected:
    virtual int Count() const = 0;
};

class CompleteLevelTaskHandler final : public CountTaskHandler {
public:
    void DoGotoThings(Action callback) override;

protected:
    int Count() const override;
};

class WatchAdTaskHandler final : public CountTaskHandler {
public:
    void DoGotoThings(Action callback) override;

protected:
    int Count() const override;
};

class UseWheelTaskHandler final : public CountTaskHandler {
public:
    void DoGotoThings(Action callback) override;

protected:
    int Count() const override;
};

class GetRedpackTaskHandler final : public CountTaskHandler {
public:
    void DoGotoThings(Action callback) override;

protected:
    int Count() const override;
};

}  // namespace Tallowin::Game

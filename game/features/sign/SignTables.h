/*
 * Maps two tables to typed rows, whose columns are bound by name to private members and read
 * through accessors. Each table class ties its row type to the id used as its key and names its
 * file. TDDailyTaskTable adds a grouping by day, filled in OnRowsInstalled and read by
 * GetDailyTasksByDay, and RegisterSignTables hands both tables' metadata to TableModule.
 */
#pragma once
// The seven-day tasks ("DailyTask": four a day, in day order; the ids 17 to
// 20 are day five's) and their day tabs ("TaskDayLimit": the pass day a tab
// opens on and its further conditions as "type|value" pairs).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/resources/tables/TDTable.h"

namespace Tallowin::Game {

// The numbers are those of the TaskType column, so renumbering one would change what existing rows
// mean.
enum class TaskType { CompleteLevel = 1, WatchAdCount = 2, UseWheel = 3, GetRedpackCount = 4 };

class TDDailyTask : public Morvik::TableRow<TDDailyTask> {
public:
    static constexpr std::string_view NAME = "TDDailyTask";

    int id() const { return m_Id; }
    int taskDay() const { return m_TaskDay; }
    const std::string& taskTitle() const { return m_TaskTitle; }
    int taskLimit() const { return m_TaskLimit; }
    float taskAward() const { return m_TaskAward; }
    // The cast is unchecked: a number with no enumerator passes through, and
    // TaskProgressHandler::GetHandlerByType answers it with the base handler.
    TaskType taskType() const { return static_cast<TaskType>(m_TaskType); }
    const std::string& missionID() const { return m_MissionID; }

    static const Morvik::TableColumns<TDDailyTask>& Columns() {
        // Built once, on the first call; each string names the table column that belongs to the
        // member beside it.
        static const Morvik::TableColumns<TDDailyTask> columns{
            {"Id", &TDDailyTask::m_Id},
            {"TaskDay", &TDDailyTask::m_TaskDay},
            {"TaskTitle", &TDDailyTask::m_TaskTitle},
            {"TaskLimit", &TDDailyTask::m_TaskLimit},
            {"TaskAward", &TDDailyTask::m_TaskAward},
            {"TaskType", &TDDailyTask::m_TaskType},
            {"MissionID", &TDDailyTask::m_MissionID},
        };
        return columns;
    }

private:
    int m_Id = 0;
    int m_TaskDay = 0;
    std::string m_TaskTitle;
    int m_TaskLimit = 0;
    float m_TaskAward = 0;
    int m_TaskType = 0;
    std::string m_MissionID;
};

class TDDailyTaskTable : public Morvik::TDTable<TDDailyTaskTable, TDDailyTask, &TDDailyTask::id> {
public:
    static constexpr std::string_view FILE_NAME = "DailyTask";
    using Rows = std::vector<std::shared_ptr<TDDailyTask>>;

    // The day groups are kept apart from dataList(), so they must be rebuilt when the rows change.
    static void OnRowsInstalled();
    // That day's rows, in file order; empty for a day the table lacks.
    static const Rows& GetDailyTasksByDay(int days);

private:
    // Rows are shared pointers, so the groups and dataList() refer to the same objects.
    static std::map<int, Rows>& ByDay();
};

class TDTaskDayLimit : public Morvik::TableRow<TDTaskDayLimit> {
public:
    static constexpr std::string_view NAME = "TDTaskDayLimit";

    int id() const { return m_Id; }
    int openDay() const { return m_OpenDay; }
    const std::string& totalAmount() const { return m_TotalAmount; }
    const std::string& openDayTitle() const { return m_OpenDayTitle; }
    // Returned as the raw column text; splitting it into conditions is left to the caller.
    const std::string& additionLimit() const { return m_AdditionLimit; }

    static const Morvik::TableColumns<TDTaskDayLimit>& Columns() {
        static const Morvik::TableColumns<TDTaskDayLimit> columns{
            {"Id", &TDTaskDayLimit::m_Id},
            {"OpenDay", &TDTaskDayLimit::m_OpenDay},
            {"TotalAmount", &TDTaskDayLimit::m_TotalAmount},
            {"OpenDayTitle", &TDTaskDayLimit::m_OpenDayTitle},
            {"AdditionLimit", &TDTaskDayLimit::m_AdditionLimit},
        };
        return columns;
    }

private:
    int m_Id = 0;
    int m_OpenDay = 0;
    std::string m_TotalAmount;
    std::string m_OpenDayTitle;
    std::string m_AdditionLimit;
};

class TDTaskDayLimitTable : public Morvik::TDTable<TDTaskDayLimitTable, TDTaskDayLimit, &TDTaskDayLimit::id> {
public:
    static constexpr std::string_view FILE_NAME = "TaskDayLimit";
};

bool RegisterSignTables();

}  // namespace Tallowin::Game

/*
 * Groups the daily task rows by day each time OnRowsInstalled runs, and registers both sign
 * tables' readers.
 */
#include "game/features/sign/SignTables.h"

#include "game/core/tables/TableModule.h"

namespace Tallowin::Game {

std::map<int, TDDailyTaskTable::Rows>& TDDailyTaskTable::ByDay() {
    static std::map<int, Rows> byDay;
    return byDay;
}

void TDDailyTaskTable::OnRowsInstalled() {
    // Starts from empty, so a second install does not list rows twice.
    ByDay().clear();
    for (const auto& row : dataList()) ByDay()[row->taskDay()].push_back(row);
}

const TDDailyTaskTable::Rows& TDDailyTaskTable::GetDailyTasksByDay(int days) {
    static const Rows none;
    auto it = ByDay().find(days);
    return it == ByDay().end() ? none : it->second;
}

bool RegisterSignTables() {
    // Both registrations run even when the first fails.
    const bool tasks = TableModule::RegisterReader(TDDailyTaskTable::metaData());
    const bool days = TableModule::RegisterReader(TDTaskDayLimitTable::metaData());
    return tasks && days;
}

}  // namespace Tallowin::Game

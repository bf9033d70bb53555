/*
 * Splits the "|" lists of the task rows and registers both task tables.
 */
#include "game/features/task/TaskTables.h"

#include "framework/core/helpers/Helper.h"
#include "game/core/tables/TableModule.h"

namespace Tallowin::Game {

std::vector<std::string> TDTaskDaily::GetDesc() const { return Morvik::Helper::String2ListString(m_Des, "|"); }

std::vector<int> TDTaskAchievement::GetTargets() const { return Morvik::Helper::String2IntArray(m_Num, "|"); }

bool RegisterTaskTables() {
    // Both calls run before the results are combined; a direct && would skip the achievement table
    // if the daily one failed.
    const bool daily = TableModule::RegisterReader(TDTaskDailyTable::metaData());
    const bool once = TableModule::RegisterReader(TDTaskAchievementTable::metaData());
    return daily && once;
}

}  // namespace Tallowin::Game

/*
 * Picks a random row of the notification table, or null with a warning when it has none.
 */
#include "game/core/tables/GameTables.h"

#include "framework/core/helpers/RandomHelper.h"
#include "framework/core/log/Log.h"

namespace Tallowin::Game {

TDNotificatorTable::RowPtr TDNotificatorTable::GetRandomData() {
    const auto& list = dataList();
    if (list.empty()) {
        Morvik::Log::w("TDNotificatorTable is empty");
        return nullptr;
    }
    // Range excludes its upper bound, so size() never indexes past the end.
    return list[static_cast<std::size_t>(Morvik::RandomHelper::Range(0, static_cast<int>(list.size())))];
}

}  // namespace Tallowin::Game

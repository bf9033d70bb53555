/*
 * Cuts the prefix off a mission id, parses the rest as a level and looks up that row; a failure at
 * any step gives nullopt, not a payout of zero.
 */
#include "game/orders/OrderMissionPayouts.h"

#include <charconv>
#include <string_view>

#include "engine/text/Numbers.h"
#include "game/orders/OrdersData.h"

namespace Tallowin::Game {

std::optional<int> OrderMissionPayouts::Payout(const std::string& missionId) const {
    constexpr std::string_view kPrefix = "order";
    if (!missionId.starts_with(kPrefix)) return std::nullopt;
    int level = 0;
    if (!engine::parse_number(std::string_view(missionId).substr(kPrefix.size()), level)) return std::nullopt;
    const TDOrderTable::RowPtr row = TDOrderTable::GetData(level);
    if (!row) return std::nullopt;
    // A row reward of 3 comes back as 300.
    return row->reward() * 100;  // the table shows whole yuan
}

}  // namespace Tallowin::Game

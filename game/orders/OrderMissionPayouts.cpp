#include "game/orders/OrderMissionPayouts.h"

#include <charconv>
#include <string_view>

#include "game/orders/OrdersData.h"

namespace Tallowin::Game {

std::optional<int> OrderMissionPayouts::Payout(const std::string& missionId) const {
    constexpr std::string_view kPrefix = "order";
    if (!missionId.starts_with(kPrefix)) return std::nullopt;
    const char* first = missionId.data() + kPrefix.size();
    const char* last = missionId.data() + missionId.size();
    int level = 0;
    const auto [end, error] = std::from_chars(first, last, level);
    if (error != std::errc() || end != last || first == last) return std::nullopt;
    const TDOrderTable::RowPtr row = TDOrderTable::GetData(level);
    if (!row) return std::nullopt;
    return row->reward() * 100;  // the table shows whole yuan
}

}  // namespace Tallowin::Game

#include "game/features/wheel/WheelTable.h"

#include "framework/core/helpers/RandomHelper.h"
#include "game/core/data/PlayerInfoData.h"
#include "game/core/tables/TableModule.h"

namespace Tallowin::Game {

// The sums follow the rows in place, so a reload does not add a second time
// and a repeated id that was dropped weighs nothing.
void TDWheelTable::OnRowsInstalled() {
    redPacketAddCount = 0;
    randomAddCount = 0;
    for (const auto& row : dataList())
        (row->type() == TDWheel::TYPE_RED_PACKET ? redPacketAddCount : randomAddCount) += row->rate();
}

int TDWheelTable::PoolTotal(int spins) { return IsRedPacketSpin(spins) ? redPacketAddCount : randomAddCount; }

int TDWheelTable::DrawReward(int spins, int roll) {
    const bool redPacket = IsRedPacketSpin(spins);
    const auto& rows = dataList();
    int sum = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if ((rows[i]->type() == TDWheel::TYPE_RED_PACKET) != redPacket) continue;
        sum += rows[i]->rate();
        if (sum >= roll) return static_cast<int>(i);
    }
    return 0;
}

int TDWheelTable::GetRandomReward() {
    PlayerInfoData* player = PlayerInfoMgr::data();
    const int spins = player && player->wheelData ? player->wheelData->rotAllCount : 0;
    return DrawReward(spins, Morvik::RandomHelper::Range(0, PoolTotal(spins)));
}

bool RegisterWheelTable() { return TableModule::RegisterReader(TDWheelTable::metaData()); }

}  // namespace Tallowin::Game

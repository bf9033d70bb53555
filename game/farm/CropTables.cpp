/*
 * Picks a crop's growth time from the tier that its lifetime harvest count has reached, and
 * registers both crop tables with the table module.
 */
#include "game/farm/CropTables.h"

#include "framework/core/log/Log.h"
#include "framework/core/ports/ToastService.h"
#include "game/core/tables/TableModule.h"
#include "game/farm/FarmData.h"

namespace Tallowin::Game {

int TDCropsTimeTable::GetGrowime(int cropId) {
    const auto& rows = dataList();
    if (rows.empty()) {
        Morvik::Log::e("TDCropsTimeTable: no growth time rows, crop {0} cannot be planted", cropId);
        Morvik::ToastService::ShowToast(std::string(NO_GROW_TIME_TOAST));
        return -1;
    }
    const CropData* crop = FarmDataMgr::GetCropByKey(cropId);
    const int reaps = crop ? crop->reapSum : 0;
    // The last tier serves counts beyond all bounds. The loop takes the first match, so rows need
    // ascending bounds: with 10 and 50, 10 harvests use the second tier.
    const TDCropsTime* tier = rows.back().get();
    for (const auto& row : rows)
        if (row->targetSum() > reaps) {
            tier = row.get();
            break;
        }
    return tier->GetCropTime(cropId);
}

bool RegisterCropTables() {
    const bool crops = TableModule::RegisterReader(TDCropsTable::metaData());
    const bool times = TableModule::RegisterReader(TDCropsTimeTable::metaData());
    return crops && times;
}

}  // namespace Tallowin::Game

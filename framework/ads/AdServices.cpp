#include "framework/ads/AdServices.h"

#include <algorithm>

#include "framework/ads/analysis/AdAnalysisMgr.h"
#include "framework/ads/base/AdLoadSettings.h"
#include "framework/ads/tables/TDAdConfig.h"

namespace Morvik {

TDTableMetaData AdRemoteData::AdConfigTable() { return TDAdConfigTable::metaData(); }

void AdRemoteData::ReInitAllAdData() {
    AdLoadSettings::ApplyRemoteAdLimits();
    std::erase_if(m_Interfaces, [](const auto& weak) { return weak.expired(); });
    for (const auto& weak : m_Interfaces)
        if (auto adInterface = weak.lock()) adInterface->RebuildAdHandlerList();
}

void AdRemoteData::AddInterface(const std::shared_ptr<AdInterface>& adInterface) {
    if (adInterface) m_Interfaces.push_back(adInterface);
}

void AdRewardCounter::RecordAdReward(const std::string& adInterface) {
    AdAnalysisMgr::S()->RecordAdReward(adInterface);
}

}  // namespace Morvik

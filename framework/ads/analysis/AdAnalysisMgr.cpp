/*
 * Counts rewards per interface in a map filled from Preferences on first use and written back on
 * each reward.
 */
#include "framework/ads/analysis/AdAnalysisMgr.h"

#include "engine/scene/Preferences.h"
#include "framework/core/log/TextFormat.h"
#include "framework/services/analytics/DataAnalysisMgr.h"

namespace Morvik {

AdAnalysisMgr::AdRecord& AdAnalysisMgr::Record(const std::string& interfaceName) {
    auto it = m_Records.find(interfaceName);
    if (it == m_Records.end())
        it = m_Records.emplace(interfaceName, AdRecord{interfaceName, engine::Preferences::get_int(interfaceName, 0)})
                 .first;
    return it->second;
}

void AdAnalysisMgr::RecordAdReward(const std::string& interfaceName) {
    AdRecord& record = Record(interfaceName);
    ++record.m_RewardCount;
    // Saved before the hub is looked up, so the count is kept even when there is no hub.
    engine::Preferences::set_int(record.m_Key, record.m_RewardCount);
    DataAnalysisMgr* hub = DataAnalysisMgr::S();
    if (!hub) return;
    // A count of 20 sends the name followed by "-20" here; 21 sends only the event below.
    if (record.m_RewardCount % 10 == 0)
        hub->CustomEvent("RewardCount", Format("{0}-{1}", interfaceName, record.m_RewardCount));
    hub->CustomEvent("InterfaceCount", interfaceName);
}

// Adds no record for an unknown name, so asking changes nothing.
int AdAnalysisMgr::RewardCount(const std::string& interfaceName) const {
    auto it = m_Records.find(interfaceName);
    return it != m_Records.end() ? it->second.m_RewardCount : engine::Preferences::get_int(interfaceName, 0);
}

}  // namespace Morvik

#pragma once
// The "ad_placement" table: the places in the game that show an ad, the ad
// interfaces that serve each, and their show intervals.
#include <memory>
#include <string>
#include <string_view>

#include "framework/resources/tables/TDTable.h"

namespace Morvik {

class TDAdPlacement : public TableRow<TDAdPlacement> {
public:
    static constexpr std::string_view NAME = "TDAdPlacement";

    const std::string& id() const { return m_Id; }
    // The main interface; a placement without one is invalid.
    const std::string& adInterface0() const { return m_AdInterface0; }
    const std::string& adInterface1() const { return m_AdInterface1; }
    bool isEnable() const { return m_IsEnable; }
    bool rewardWhenDisable() const { return m_RewardWhenDisable; }
    int displayPrecent() const { return m_DisplayPrecent; }
    // Seconds between two shows; below 1 no limit.
    int timeInterval() const { return m_TimeInterval; }
    // 0 or more: one last-show time shared by the group; below 0 the placement's own.
    int timeIntervalGroup() const { return m_TimeIntervalGroup; }
    int maxWaitTime() const { return m_MaxWaitTime; }

    static const TableColumns<TDAdPlacement>& Columns() {
        static const TableColumns<TDAdPlacement> columns{
            {"Id", &TDAdPlacement::m_Id},
            {"AdInterface0", &TDAdPlacement::m_AdInterface0},
            {"AdInterface1", &TDAdPlacement::m_AdInterface1},
            {"IsEnable", &TDAdPlacement::m_IsEnable},
            {"RewardWhenDisable", &TDAdPlacement::m_RewardWhenDisable},
            {"DisplayPrecent", &TDAdPlacement::m_DisplayPrecent},
            {"TimeInterval", &TDAdPlacement::m_TimeInterval},
            {"TimeIntervalGroup", &TDAdPlacement::m_TimeIntervalGroup},
            {"MaxWaitTime", &TDAdPlacement::m_MaxWaitTime},
        };
        return columns;
    }

private:
    std::string m_Id;
    std::string m_AdInterface0;
    std::string m_AdInterface1;
    bool m_IsEnable = false;
    bool m_RewardWhenDisable = false;
    int m_DisplayPrecent = 0;
    int m_TimeInterval = 0;
    int m_TimeIntervalGroup = 0;
    int m_MaxWaitTime = 0;
};

using TDAdPlacementPtr = std::shared_ptr<const TDAdPlacement>;

class TDAdPlacementTable : public TDTable<TDAdPlacementTable, TDAdPlacement, &TDAdPlacement::id> {
public:
    static constexpr std::string_view FILE_NAME = "ad_placement";
};

}  // namespace Morvik

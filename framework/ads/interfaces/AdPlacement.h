#pragma once
// A named place in the game over one "ad_placement" row: whether a show is
// allowed by time, and the show times. Placements of one group (0 or more)
// share one last-show time, set by whichever showed last; each still checks
// its own interval. Times are real seconds since the start of the process,
// held in memory only, so a placement whose interval is longer than the time
// since start cannot show yet. Main thread only.
#include <functional>
#include <map>
#include <string>

#include "framework/ads/tables/TDAdPlacement.h"

namespace Morvik {

class AdPlacement {
public:
    explicit AdPlacement(TDAdPlacementPtr data) : m_Data(std::move(data)) {}

    const TDAdPlacementPtr& data() const { return m_Data; }
    const std::string& id() const;
    double lastShowTime() const;
    bool IsTimeShowAble() const;
    void RecordShowTime();
    // Logs each named interface that hasInterface does not know; false when one is missing.
    bool CheckAdInterfaceValid(const std::function<bool(const std::string&)>& hasInterface) const;

    // Forgets the group times (a new run of the clock, or a test).
    static void ClearTimeRecords() { m_TimeRecordMap.clear(); }

private:
    TDAdPlacementPtr m_Data;
    double m_RecordShowTime = 0;

    static inline std::map<int, double> m_TimeRecordMap;
};

}  // namespace Morvik

#pragma once
// Rewards counted per ad interface, across launches (stored under the
// interface's own name); every tenth reward of an interface is reported.
#include <map>
#include <string>

#include "framework/core/singletons/TSingleton.h"

namespace Morvik {

class AdAnalysisMgr : public TSingleton<AdAnalysisMgr> {
public:
    struct AdRecord {
        std::string m_Key;
        int m_RewardCount = 0;
    };

    AdAnalysisMgr() = default;

    void RecordAdReward(const std::string& interfaceName);
    // The count so far (the stored one when this run has none yet).
    int RewardCount(const std::string& interfaceName) const;

private:
    AdRecord& Record(const std::string& interfaceName);

    std::map<std::string, AdRecord, std::less<>> m_Records;
};

}  // namespace Morvik

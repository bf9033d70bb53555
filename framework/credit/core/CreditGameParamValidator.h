#pragma once
// The game's own say in mission handling: the game level, level targets,
// missions paid in game items, and missions over their limits. The base
// answers that the game handles none of them; a game derives to take over.
#include <string>

#include "framework/credit/protocol/CreditHttpPortData.h"

namespace Morvik {

class CreditGameParamValidator {
public:
    virtual ~CreditGameParamValidator() = default;
    virtual int GetGameLvl() { return -1; }
    virtual bool IsLevelReachTarget(int /*target*/) { return false; }
    // true: the game handled it.
    virtual bool HandleGameItemMission(const CreditHttpPortData::Mission_Submit::SubData& /*data*/) { return false; }
    virtual bool HandleDailyMissionOverLimit(const std::string& /*missionId*/) { return false; }
    virtual bool HandleGlobalMissionOverLimit(const std::string& /*missionId*/) { return false; }
};

}  // namespace Morvik

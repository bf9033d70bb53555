#pragma once
// The credit missions: starts the daily tasks, keeps the server's mission
// list, spreads each mission's reward over the daily tasks, achievements,
// jackpot tasks and jobs, and turns the answer of a claim into local state.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/events/EventSystem.h"
#include "framework/core/singletons/TSingleton.h"
#include "framework/credit/core/CreditGameParamValidator.h"
#include "framework/credit/protocol/CreditHttpPortData.h"

namespace Morvik {

class CreditTaskMgr : public TSingleton<CreditTaskMgr> {
public:
    using MissionRecord = CreditHttpPortData::Get_Mission_Info::SubDataItem;

    // Once per start, after the credit account's new-day reset.
    void Init();
    // Leaves the bus; the next Init listens again.
    void UnRegisterEvents();

    void OnCreditMissionInfoFetched(int key, const EventParams& args);
    void OnCreditRemoteConfFetched_CoinDamp(int key, const EventParams& args);
    void CacheAllMissionInfo();
    void UpdateMissionInfo();
    // The first record the server gave for the mission id, or null.
    const MissionRecord* GetServerMissionInfo(const std::string& key) const;

    void OnCreditTimeout(int key, const EventParams& args);
    void OnCreditTaskTrigger(int key, const EventParams& args);

    // Under the validator's class name; a second one of a name is refused.
    bool RegisterValidator(const std::string& typeName, std::shared_ptr<CreditGameParamValidator> validator);
    CreditGameParamValidator* GetValidatorByType(const std::string& typeName) const;
    void CheckConfTaskCompletion(const CreditHttpPortData::Mission_Submit::SubData& data);

    void HandleMissionFailed(int code, const std::string& missionId);
    void HandleDailyMissionFailed(const std::string& missionId);
    void HandleGlobalMissionFailed(const std::string& missionId);

    // The answer to a claim the credit module submitted: code 0 pays the
    // claiming task or job; -7, -8 and -21 go to HandleMissionFailed; none
    // (no answer) leaves it claimable.
    void OnClaimAnswered(const std::string& missionId, std::optional<int> code);

    int FetchCount() const { return m_FetchCount; }

private:
    bool m_Inited = false;
    std::optional<std::map<std::string, std::shared_ptr<CreditGameParamValidator>>> m_DictValidators;
    std::optional<EventParams> m_ArgsMissionInfo;
    int m_FetchCount = 0;
    std::map<std::string, MissionRecord> m_DictServerMissions;
};

}  // namespace Morvik

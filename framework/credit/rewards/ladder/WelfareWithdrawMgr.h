#pragma once
// The daily-welfare ladder "Meirifuli_Red_Reward": its packets fetched into
// the welfare record, the current packet, a claimed stage's mission
// "video_jieti" submitted for it, and the change check. Nothing is fetched
// before Init (which needs the credit user).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/singletons/TSingleton.h"
#include "framework/credit/core/CreditRewardRecords.h"
#include "framework/credit/protocol/CreditHttpPortData.h"

namespace Morvik {

class WelfareWithdrawMgr : public TSingleton<WelfareWithdrawMgr> {
public:
    using MissionItem = CreditHttpPortData::Get_Ladder_Mission_Info::SubDataItem;

    WelfareWithdrawMgr();
    void OnSingletonInit() override {}

    // After the credit login: starts, then fetches.
    void Init();
    bool isInit() const { return m_IsInit; }
    // Fetches the packets into the welfare record (nothing before Init).
    void GetLadderCache();
    // The mission of that id, or null.
    const MissionItem* GetLadderMissionInfo(const std::string& missionId) const;
    // Submits "video_jieti" for the current packet; success refetches, and
    // then done(true); a failure or no packet: done(false).
    void AddWelfareRewardProgress(std::function<void(bool)> done = nullptr);
    // Without a checksum: the toast "网络异常,请稍后重试". A changed ladder is
    // fetched again (which raises the refreshed event); else the event alone.
    void CheckProgressVersion();
    // The first stored packet of status 0, 1 or 3, or null; "stage_redeem"
    // with its index goes once a day.
    CreditLadderProgressRecord* GetLastUnWithdrawsSuccessPack();

    const std::string& ladderId() const { return m_LadderId; }
    const std::string& checksum() const { return m_Checksum; }

private:
    void CacheLadderMissionInfo(const std::optional<std::vector<MissionItem>>& lstData);

    std::optional<std::map<std::string, MissionItem>> m_DictFriendsMissions;
    std::string m_LadderId;
    bool m_IsInit = false;
    std::string m_Checksum;
};

}  // namespace Morvik

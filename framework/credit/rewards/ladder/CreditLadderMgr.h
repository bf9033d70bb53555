#pragma once
// The level ladder "Level_Red_Reward": its packets fetched into the credit
// account's ladder record (sorted by seq) with the answer's checksum, the
// change check against that checksum, and the current packet (the first not
// yet withdrawn). A full packet's failed open brings up the ladder info panel.
#include <map>
#include <optional>
#include <string>

#include "framework/core/events/EventSystem.h"
#include "framework/core/singletons/TSingleton.h"
#include "framework/credit/core/CreditLadderCache.h"

namespace Morvik {

class CreditLadderMgr : public TSingleton<CreditLadderMgr> {
public:
    CreditLadderMgr();
    ~CreditLadderMgr() override;
    void OnSingletonInit() override {}

    // Once, at the credit start: the listener of OnLadderPackFailed_ProgressFull.
    void Init();
    // Fetches the ladder's packets and checksum (after the login, and when the info panel opens).
    void GenLadderCache();
    // Without a checksum: the toast "网络异常,请稍后重试". Otherwise asks the
    // server; a changed ladder is fetched again first, then
    // OnLadderProgressChecked is raised either way.
    void CheckProgressVersion();
    // True when nothing is stored or a packet has status 100.
    bool IsSeeBattleSuccessAds();
    // The first stored packet of status 0, 1 or 3; null when none.
    CreditLadderProgressRecord* GetLastUnWithdrawsSuccessPack();

    const std::string& ladderId() const { return m_LadderId; }
    const std::string& checksum() const { return m_Checksum; }

private:
    void CacheLadderProgressInfo(const std::optional<CreditLadderItems>& lstData);
    void OnLadderPackFailed_ProgressFull(int key, const EventParams& args);
    // Fetches the packets; then runs done when given.
    void Fetch(std::function<void()> done);

    std::optional<std::map<std::string, CreditHttpPortData::Get_Ladder_Packet_Progress::DataItem>>
        m_DictLadderProgresses;
    std::string m_LadderId;
    std::string m_Checksum;
    bool m_Registered = false;
};

// Whether a packet of this withdraw_status still waits to be withdrawn.
inline bool LadderPacketOpen(int withdrawStatus) {
    return withdrawStatus == 0 || withdrawStatus == 1 || withdrawStatus == 3;
}

}  // namespace Morvik

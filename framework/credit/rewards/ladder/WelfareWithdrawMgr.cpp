/*
 * Runs the welfare ladder against the server while the packets themselves live behind
 * WelfareLadderStoreSlot. Init opens the gate for GetLadderCache, which remembers the answer's
 * checksum and hands the packets to the store. Submitting a mission picks the current packet from
 * the store, reports it to the server and then fetches again, so progress changes come back
 * through the server's answer and are not computed here. The slot is asked again on every use,
 * since it may be empty.
 */
#include "framework/credit/rewards/ladder/WelfareWithdrawMgr.h"

#include "framework/core/log/Log.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/rewards/ladder/CreditLadderMgr.h"
#include "framework/credit/rewards/ladder/ports/WelfareLadderStore.h"

namespace Morvik {
namespace {

constexpr const char* kWelfareMission = "video_jieti";

}  // namespace

WelfareWithdrawMgr::WelfareWithdrawMgr() : m_LadderId("Meirifuli_Red_Reward") {}

void WelfareWithdrawMgr::Init() {
    // Must be set before the fetch, because GetLadderCache returns at once while it is false.
    m_IsInit = true;
    GetLadderCache();
}

void WelfareWithdrawMgr::GetLadderCache() {
    if (!m_IsInit) return;
    CreditServerMgr::S()->LadderPrgoressGet(
        m_LadderId, Run<const CreditHttpPortData::Get_Ladder_Packet_Progress::DataReceive&>(
                        [this](const CreditHttpPortData::Get_Ladder_Packet_Progress::DataReceive& answer) {
                            // The old checksum stays when the answer carries no ladder block.
                            if (answer.ladder) m_Checksum = answer.ladder->checksum;
                            auto store = WelfareLadderStoreSlot::Get();
                            if (!store) {
                                Log::w("welfare ladder: no welfare record to store the packets in");
                                return;
                            }
                            // A missing packet list is passed on as an empty one, so the store has
                            // a single case to handle: it replaces its packets only for a
                            // non-empty list.
                            store->RefreshRecord(answer.data.value_or(CreditLadderItems{}));
                        }));
}

void WelfareWithdrawMgr::CacheLadderMissionInfo(const std::optional<std::vector<MissionItem>>& lstData) {
    if (!m_DictFriendsMissions) m_DictFriendsMissions.emplace();
    if (!lstData || lstData->empty()) return;
    for (const auto& item : *lstData) m_DictFriendsMissions->emplace(item.id, item);
}

const WelfareWithdrawMgr::MissionItem* WelfareWithdrawMgr::GetLadderMissionInfo(const std::string& missionId) const {
    if (!m_DictFriendsMissions) return nullptr;
    const auto it = m_DictFriendsMissions->find(missionId);
    return it == m_DictFriendsMissions->end() ? nullptr : &it->second;
}

void WelfareWithdrawMgr::AddWelfareRewardProgress(std::function<void(bool)> done) {
    // This lookup also sends the daily "stage_redeem" event, so a submission counts as a look at
    // the current packet.
    CreditLadderProgressRecord* record = GetLastUnWithdrawsSuccessPack();
    if (!record) {
        if (done) done(false);
        return;
    }
    CreditServerMgr::S()->LadderMissionSubmit(
        m_LadderId, record->id, kWelfareMission,
        Run<const CreditHttpPortData::Ladder_Mission_Submit::SubData&>(
            [this, done](const CreditHttpPortData::Ladder_Mission_Submit::SubData&) {
                // Starts the refetch without waiting for it: done(true) means the server took the
                // submission, not that the store already holds the new packets.
                GetLadderCache();
                if (done) done(true);
            }),
        Run<int>([done](int) {
            if (done) done(false);
        }),
        0);
}

void WelfareWithdrawMgr::CheckProgressVersion() {
    // No checksum means that no ladder answer has supplied one yet, so there is nothing to
    // compare; neither the request nor the refreshed event follows.
    if (m_Checksum.empty()) {
        ToastService::ShowToast("网络异常,请稍后重试");
        return;
    }
    CreditServerMgr::S()->LadderUpdateCheck(m_LadderId, m_Checksum, Run<bool>([this](bool changed) {
                                                if (changed) {
                                                    // The refetch raises the refreshed event once the packets are
                                                    // stored.
                                                    GetLadderCache();
                                                    return;
                                                }
                                                // Nothing changed, so the stored packets stand and
                                                // listeners are only told to go on. With an empty
                                                // slot there is nobody to raise the event.
                                                if (auto store = WelfareLadderStoreSlot::Get())
                                                    store->RaiseServerRefresh();
                                            }));
}

CreditLadderProgressRecord* WelfareWithdrawMgr::GetLastUnWithdrawsSuccessPack() {
    auto store = WelfareLadderStoreSlot::Get();
    if (!store) return nullptr;
    const auto& records = store->progressRecords();
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Null entries are skipped but still count towards the index. Statuses 100, 100, 1 return
        // the third record and report "2".
        if (!records[i] || !LadderPacketOpen(records[i]->withdraw_status)) continue;
        // Once a day per index: the hub's daily event keeps the day's marker.
        AnalyticsHub::CustomEventDaily("stage_redeem", std::to_string(i));
        return records[i].get();
    }
    return nullptr;
}

}  // namespace Morvik

/*
 * Keeps a local copy of one server ladder and answers questions about its packets. GenLadderCache
 * and a version check that reports a change both go through Fetch, whose answer updates the
 * checksum first, then the id map, then the account's ladder record. The two query methods read
 * only that account record, so their results depend on what an earlier fetch or the account itself
 * has put there. CheckProgressVersion sends the stored checksum and therefore needs a fetch to
 * have been answered before it.
 */
#include "framework/credit/rewards/ladder/CreditLadderMgr.h"

#include "framework/core/log/Log.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/rewards/ladder/CreditLadderUI.h"
#include "framework/ui/panels/UIMgr.h"

namespace Morvik {
namespace {

// Null while there is no info manager or the account has no ladder record, so the callers look it
// up and test it on each use instead of keeping the pointer.
CreditLadderData* Ladder() {
    CreditLocalInfoMgr* info = CreditLocalInfoMgr::S();
    return info ? info->localData().ladderData.get() : nullptr;
}

}  // namespace

CreditLadderMgr::CreditLadderMgr() : m_LadderId("Level_Red_Reward") {}

CreditLadderMgr::~CreditLadderMgr() {
    if (m_Registered)
        EventSystem::S()->UnRegister(CreditEventID::OnLadderPackFailed_ProgressFull,
                                     OnEvent(this, &CreditLadderMgr::OnLadderPackFailed_ProgressFull));
}

void CreditLadderMgr::Init() {
    if (m_Registered) return;
    // The flag takes Register's own result: a refused registration leaves Init free to try again
    // and gives the destructor nothing to remove.
    m_Registered = EventSystem::S()->Register(CreditEventID::OnLadderPackFailed_ProgressFull,
                                              OnEvent(this, &CreditLadderMgr::OnLadderPackFailed_ProgressFull));
}

void CreditLadderMgr::Fetch(std::function<void()> done) {
    CreditServerMgr::S()->LadderPrgoressGet(
        m_LadderId, Run<const CreditHttpPortData::Get_Ladder_Packet_Progress::DataReceive&>(
                        [this, done](const CreditHttpPortData::Get_Ladder_Packet_Progress::DataReceive& answer) {
                            // An answer without a ladder block leaves the previous checksum in
                            // place.
                            if (answer.ladder) m_Checksum = answer.ladder->checksum;
                            CacheLadderProgressInfo(answer.data);
                            // Runs last, so whoever done wakes up reads the state this answer left
                            // behind.
                            if (done) done();
                        }));
}

void CreditLadderMgr::GenLadderCache() { Fetch(nullptr); }

void CreditLadderMgr::CacheLadderProgressInfo(const std::optional<CreditLadderItems>& lstData) {
    if (!m_DictLadderProgresses) m_DictLadderProgresses.emplace();
    m_DictLadderProgresses->clear();
    // By now the id map is already emptied, but a missing or empty answer stops here and the
    // account's ladder record keeps its earlier packets.
    if (!lstData || lstData->empty()) return;
    // When an id occurs twice, emplace keeps the first item.
    for (const auto& item : *lstData) m_DictLadderProgresses->emplace(item.id, item);
    if (CreditLadderData* ladder = Ladder()) {
        CacheLadderProgress(*ladder, lstData);
        ladder->SetDataDirty();
    }
}

void CreditLadderMgr::CheckProgressVersion() {
    if (m_Checksum.empty()) {
        ToastService::ShowToast("网络异常,请稍后重试");
        return;
    }
    CreditServerMgr::S()->LadderUpdateCheck(m_LadderId, m_Checksum, Run<bool>([this](bool changed) {
                                                auto raise = [] {
                                                    EventSystem::S()->Send(CreditEventID::OnLadderProgressChecked);
                                                };
                                                // A changed ladder is useless to the panels until its packets are here.
                                                if (changed)
                                                    Fetch(raise);
                                                else
                                                    raise();
                                            }));
}

bool CreditLadderMgr::IsSeeBattleSuccessAds() {
    CreditLadderData* ladder = Ladder();
    // Having no packets counts as yes. With packets stored, statuses 0 and 3 give false, while 0
    // and 100 give true.
    if (!ladder || ladder->GetProgressMap().empty()) return true;
    for (const auto& [id, record] : ladder->GetProgressMap())
        if (record && record->withdraw_status == 100) return true;
    return false;
}

CreditLadderProgressRecord* CreditLadderMgr::GetLastUnWithdrawsSuccessPack() {
    CreditLadderData* ladder = Ladder();
    if (!ladder || ladder->GetProgressMap().empty() || !ladder->progressRecords) return nullptr;
    // Walks the list and not the map, because the result depends on the list's order: statuses
    // 100, 2, 1 give the third record. The list's smart pointer keeps ownership, so the caller
    // only borrows the result.
    for (const auto& record : *ladder->progressRecords)
        if (record && LadderPacketOpen(record->withdraw_status)) return record.get();
    return nullptr;
}

void CreditLadderMgr::OnLadderPackFailed_ProgressFull(int, const EventParams&) {
    if (UIMgr* ui = UIMgr::Live())
        ui->OpenPanel(CreditLadderUI::CreditLadderInfoPanel);
    else
        Log::w("credit ladder: no panel manager for the ladder info");
}

}  // namespace Morvik

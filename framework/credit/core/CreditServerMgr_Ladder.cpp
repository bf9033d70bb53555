// The facade's ladder operations: missions that fill a packet, its progress
// and change check, and a full packet's withdrawal within the day's limit.
#include "framework/credit/core/CreditServerMgr.h"

#include "framework/core/log/Log.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/http/CreditHttpHandler.h"
#include "framework/credit/core/ports/CreditPlayerPort.h"

namespace Morvik {
namespace {

constexpr int kBuiltInWithdrawLimit = 10;

int WithdrawCount() {
    auto player = CreditPlayerSlot::Get();
    return player ? player->WithdrawCount() : 0;
}
int WithdrawLimit() {
    auto player = CreditPlayerSlot::Get();
    return player ? player->WithdrawLimit() : kBuiltInWithdrawLimit;
}
void AddWithdrawCount() {
    if (auto player = CreditPlayerSlot::Get())
        player->AddWithdrawCount();
    else
        Log::w("credit ladder withdrawal: no withdrawal count to raise");
}

}  // namespace

void CreditServerMgr::LadderMissionGet(Run<const P::Get_Ladder_Mission_Info::DataReceive&> callback) {
    if (userId().empty()) return;
    Init();
    m_HttpHandler->GetLadderMissionInfo(userId(),
                                        [this, callback](const P::Get_Ladder_Mission_Info::DataReceive& answer) {
                                            if (!IsResponeseCodeOk(answer.code, answer.msg)) {
                                                Log::e("ladder mission fail " + std::to_string(answer.code));
                                                return;
                                            }
                                            if (callback) callback(answer);
                                        });
}

void CreditServerMgr::LadderMissionSubmit(const std::string& ladderId, const std::string& packetId,
                                          const std::string& missionId,
                                          Run<const P::Ladder_Mission_Submit::SubData&> callback, Run<int> fail,
                                          float bonus) {
    if (userId().empty()) return;
    Init();
    m_HttpHandler->LadderMissionSubmit(
        userId(), missionId, ladderId, packetId,
        [this, callback, fail](const P::Ladder_Mission_Submit::DataReceive& answer) {
            if (answer.code != 0) HandleCommonError(answer.code, answer.msg);
            if (answer.code == 0 && answer.data) {
                if (callback) callback(*answer.data);
                return;
            }
            if (fail) fail(answer.code);
        },
        bonus);
}

void CreditServerMgr::LadderUpdateCheck(const std::string& ladderId, const std::string& checksum, Run<bool> callback) {
    if (userId().empty()) return;
    Init();
    m_HttpHandler->CheckLadderUpdate(ladderId, checksum,
                                     [this, callback](const P::Check_Ladder_Update::DataReceive& answer) {
                                         if (!IsResponeseCodeOk(answer.code, answer.msg)) {
                                             Log::e("ladder check fail " + std::to_string(answer.code));
                                             return;
                                         }
                                         if (callback) callback(answer.changed);
                                     });
}

void CreditServerMgr::LadderPrgoressGet(const std::string& ladderId,
                                        Run<const P::Get_Ladder_Packet_Progress::DataReceive&> callback) {
    if (userId().empty()) return;
    Init();
    m_HttpHandler->GetLadderPacketProgress(userId(), ladderId,
                                           [this, callback](const P::Get_Ladder_Packet_Progress::DataReceive& answer) {
                                               if (!IsResponeseCodeOk(answer.code, answer.msg)) {
                                                   Log::e("ladder update progress fail " + std::to_string(answer.code));
                                                   return;
                                               }
                                               if (callback) callback(answer);
                                           });
}

void CreditServerMgr::LadderWithdrawRequest(const std::string& packetId, const std::string& ladderId, int level,
                                            const std::string& payRemark, Run<> callback, const std::string& name,
                                            const std::string& idCard, const std::string& phone,
                                            const std::string& channel, const std::string& comment) {
    const int count = WithdrawCount();
    const int limit = WithdrawLimit();
    Log::i("提现次数" + std::to_string(count) + "_" + std::to_string(limit));
    // At or above the limit: a count that went past it must not reopen the day's withdrawals.
    if (count >= limit) {
        ShowCommonPop("非常抱歉，由于服务器压力，今日您的提现次数已达最大，请明日再来！");
        return;
    }
    if (userId().empty() || packetId.empty() || ladderId.empty()) return;
    // One at a time: a second tap while the first waits would be paid or refused twice.
    if (m_LadderWithdrawInFlight) {
        Log::w("credit ladder withdrawal: one is already waiting for its answer");
        return;
    }
    Init();
    m_LadderWithdrawInFlight = true;
    m_UntoldWithdrawal.reset();
    m_HttpHandler->RequestLadderWithdraw(
        userId(), packetId, ladderId, level, payRemark,
        [this, packetId, ladderId, callback](const P::Request_Ladder_Withdraw::DataReceive& answer) {
            m_LadderWithdrawInFlight = false;
            if (answer.code != 0) {
                HandleCommonError(answer.code, answer.msg);
                m_UntoldWithdrawal = WithdrawalAnswer{true, answer.msg};
                EventSystem::S()->Send(CreditEventID::OnCreditWithdrawError, answer.msg);
                AnalyticsHub::CustomEvent("LadderWithdrawFailed", AnalyticsValue(std::to_string(answer.code)));
                return;
            }
            m_UntoldWithdrawal = WithdrawalAnswer{};
            EventSystem::S()->Send(CreditEventID::OnAddWithdrawProgressed);
            AnalyticsHub::CustomEvent(ladderId, AnalyticsValue(packetId));
            AnalyticsHub::CustomEvent("s_withdraw", AnalyticsValue(ladderId));
            AddWithdrawCount();
            if (callback) callback();
        },
        name, idCard, phone, channel, comment,
        [this] {
            m_LadderWithdrawInFlight = false;
            m_UntoldWithdrawal = WithdrawalAnswer{true, {}};
        });
}

}  // namespace Morvik

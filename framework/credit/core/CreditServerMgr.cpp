#include "framework/credit/core/CreditServerMgr.h"

#include <algorithm>
#include <charconv>

#include "framework/core/app/Settings.h"
#include "framework/core/log/Log.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/ports/MissionPayouts.h"

namespace Morvik {

int CreditServerMgr::serverCoin() const { return CreditLocalInfoMgr::S()->ServerCoin(); }

CreditServerMgr::MissionAnswer CreditServerMgr::NextAnswer() {
    if (m_Script.empty()) return {};
    MissionAnswer answer = m_Script.front();
    m_Script.erase(m_Script.begin());
    return answer;
}

void CreditServerMgr::MissionSingleSubmit(const std::string& missionId, bool /*isSingle*/) {
    const bool sent = !userId().empty();
    m_Calls.push_back({missionId, 5, 0, 1, sent});
    if (!sent) return;
    const MissionAnswer answer = NextAnswer();
    // A non-zero code is dropped without a word, as for every plain submission.
    if (answer.code != 0 || !answer.currentCoin) return;
    CreditLocalInfoMgr::S()->SetPtCount(*answer.currentCoin);
    Log::i("credit mission " + missionId + " balance " + std::to_string(serverCoin()));
}

void CreditServerMgr::MissionSingleSubmit(const std::string& missionId) {
    const bool sent = !userId().empty();
    m_Calls.push_back({missionId, 0, 0, 0, sent});
    if (sent) NextAnswer();
}

// ---- Mission submission with a reply ----

void CreditServerMgr::MissionSubmit(const std::string& missionId, int bonus, MissionSubmitCallback callback,
                                    bool isHandleEnd) {
    const bool sent = !userId().empty();
    m_Calls.push_back({missionId, bonus, 0, 1, sent});
    if (!sent) {
        Log::w("credit mission " + missionId + " not sent: no credit user");
        return;
    }
    HeldSubmit submit{std::move(callback), NextSubmitReply(missionId)};
    if (submit.reply && submit.reply->code == 0 && submit.reply->data) {
        CreditLocalInfoMgr::S()->SetPtCount(submit.reply->data->current_coin);
        if (isHandleEnd) Log::i("credit balance " + std::to_string(serverCoin()));
    }
    if (m_HoldSubmits) {
        m_HeldSubmits.push_back(std::move(submit));
        return;
    }
    Answer(std::move(submit));
}

bool CreditServerMgr::ReleaseSubmit() {
    if (m_HeldSubmits.empty()) return false;
    HeldSubmit submit = std::move(m_HeldSubmits.front());
    m_HeldSubmits.pop_front();
    Answer(std::move(submit));
    return true;
}

void CreditServerMgr::Answer(HeldSubmit submit) {
    if (!submit.reply) Log::w("credit mission submit: no reply");
    if (submit.callback) submit.callback(submit.reply ? &*submit.reply : nullptr);
}

std::optional<CreditServerMgr::MissionSubmitReply> CreditServerMgr::NextSubmitReply(const std::string& missionId) {
    if (!m_SubmitScript.empty()) {
        std::optional<MissionSubmitReply> reply = std::move(m_SubmitScript.front());
        m_SubmitScript.pop_front();
        return reply;
    }
    const std::string setting = Settings::Get("credit_stub_mission_reply", "0");
    if (setting == "none") return std::nullopt;
    const auto colon = setting.find(':');
    const std::string codeText = setting.substr(0, colon);
    MissionSubmitReply reply;
    const auto parsed = std::from_chars(codeText.data(), codeText.data() + codeText.size(), reply.code);
    if (parsed.ec != std::errc() || parsed.ptr != codeText.data() + codeText.size()) {
        Log::e("credit_stub_mission_reply: not a reply code");
        return std::nullopt;
    }
    if (reply.code == 0) {
        MissionSubmitData data;
        // Without an amount of its own the reply pays what the mission promises.
        if (colon == std::string::npos)
            if (std::shared_ptr<IMissionPayouts> payouts = MissionPayoutsSlot::Get())
                data.coin_delta = payouts->Payout(missionId).value_or(0);
        if (colon != std::string::npos) {
            const std::string delta = setting.substr(colon + 1);
            const auto d = std::from_chars(delta.data(), delta.data() + delta.size(), data.coin_delta);
            if (d.ec != std::errc() || d.ptr != delta.data() + delta.size()) {
                Log::e("credit_stub_mission_reply: not a reply code");
                return std::nullopt;
            }
        }
        data.current_coin = serverCoin() + data.coin_delta;
        reply.data = data;
    }
    return reply;
}

void CreditServerMgr::FlowCashSubmit() {
    ++m_FlowCashSubmits;
    Log::i("credit flow cash submit " + std::to_string(m_FlowCashSubmits));
}

}  // namespace Morvik

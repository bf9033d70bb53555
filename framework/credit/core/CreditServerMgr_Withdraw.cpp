// The facade's withdrawal operations: the offers and the history, the daily
// limit, the two request forms and what a success or a refusal stores,
// shows and raises. A balance changes only by the server's answer.
#include "framework/credit/core/CreditServerMgr.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Preferences.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditUI.h"
#include "framework/credit/core/http/CreditHttpHandler.h"
#include "framework/credit/core/ports/CreditCommonPopPort.h"
#include "framework/credit/core/ports/CreditPlayerPort.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "framework/services/analytics/GDTAction.h"
#include "framework/ui/panels/UIMgr.h"

namespace Morvik {
namespace {

using P = CreditHttpPortData;

constexpr int kDefaultWithdrawLimit = 10;

// The balance an answer reports, its fraction dropped.
int CoinOf(double value) {
    if (!std::isfinite(value)) return 0;
    const double whole = std::trunc(value);
    if (whole >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (whole <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}

CreditWithdrawInfo InfoOf(const P::Get_Withdraw_Info::SubData& data) {
    CreditWithdrawInfo info;
    info.withdraw_channel = data.withdraw_channel;
    info.withdraw_offer_phone = data.withdraw_offer_phone;
    for (const P::MissionRecord& m : data.missions)
        info.missions.push_back({m.id, m.amount, m.text, m.description, m.isfree, m.limit});
    for (const P::WithdrawRecord& r : data.records) info.records.push_back({r.mission_id, r.requested_day});
    return info;
}

void CloseConnectPanel() {
    if (UIMgr* ui = UIMgr::S())
        if (ui->FindPanel(CreditUI::CreditServerConnectPanel)) ui->ClosePanelAsUIID(CreditUI::CreditServerConnectPanel);
}

// The record of the first withdrawal of the installation, reported once.
void ReportFirstWithdraw() {
    if (engine::Preferences::has_key(CreditServerMgr::FIRST_WITHDRAW_KEY)) return;
    if (GDTAction* gdt = GDTAction::S()) gdt->LogAction("REGISTER");
    engine::Preferences::set_int(CreditServerMgr::FIRST_WITHDRAW_KEY, 1);
}

void AddWithdrawCount() {
    if (auto player = CreditPlayerSlot::Get()) player->AddWithdrawCount();
}

}  // namespace

void CreditServerMgr::GetWithdrawInfos() {
    if (userId().empty()) return;
    Init();
    m_HttpHandler->GetWithdrawInfo(userId(),
                                   [this](const P::Get_Withdraw_Info::DataReceive& a) { RefreshWithdrawInfo(a); });
}

void CreditServerMgr::RefreshWithdrawInfo(const P::Get_Withdraw_Info::DataReceive& answer) {
    if (answer.code != 0) HandleCommonError(answer.code, answer.msg);
    if (!answer.data) return;
    CreditLocalInfoMgr::S()->localData().withdrawData->UpdateNetData(answer.data->today_exchange_rate,
                                                                     InfoOf(*answer.data));
}

bool CreditServerMgr::MayWithdraw(const std::string& missionId) {
    auto player = CreditPlayerSlot::Get();
    const int count = player ? player->WithdrawCount() : 0;
    const int limit = player ? player->WithdrawLimit() : kDefaultWithdrawLimit;
    Log::i("提现次数" + std::to_string(count) + "_" + std::to_string(limit));
    // At the limit or past it: a counter that went past it must not open a further withdrawal.
    if (count >= limit) {
        m_UntoldWithdrawal = WithdrawalAnswer{};  // closes an overlay that is still loading
        CloseConnectPanel();
        if (auto pop = CreditCommonPopSlot::Get())
            pop->Open(LIMIT_TEXT);
        else
            ToastService::ShowToast(LIMIT_TEXT);
        return false;
    }
    if (userId().empty() || missionId.empty()) {
        m_UntoldWithdrawal = WithdrawalAnswer{};  // closes an overlay that is still loading
        CloseConnectPanel();
        return false;
    }
    if (m_WithdrawPending) {
        Log::w("withdrawal " + missionId + " refused: another one waits for its answer");
        return false;
    }
    return true;
}

void CreditServerMgr::WithdrawFailed(const std::string& msg) {
    m_UntoldWithdrawal = WithdrawalAnswer{true, msg};
    if (msg.empty())
        EventSystem::S()->Send(CreditEventID::OnCreditWithdrawError);
    else
        EventSystem::S()->Send(CreditEventID::OnCreditWithdrawError, msg);
}

void CreditServerMgr::WithdrawRequest(const std::string& missionId, const std::string& realName,
                                      const std::string& cardId, const std::string& phoneNum,
                                      const std::string& wChannel, const std::string& payRemark,
                                      const std::string& comment) {
    if (!m_WithdrawPending) m_UntoldWithdrawal.reset();
    if (!MayWithdraw(missionId)) return;
    Init();
    m_WithdrawPending = true;
    m_HttpHandler->WithdrawRequest(
        userId(), missionId, realName, cardId,
        [this, missionId](const P::Withdraw_Request::DataReceive& answer) {
            m_WithdrawPending = false;
            if (answer.code != 0) HandleCommonError(answer.code, answer.msg);
            if (answer.code != 0 || !answer.data) {
                WithdrawFailed(answer.msg);
                AnalyticsHub::CustomEvent("WithdrawFailed", AnalyticsValue(missionId));
                return;
            }
            StoreAnsweredBalance(CoinOf(answer.data->current_coin));
            CreditLocalInfoMgr::S()->localData().withdrawData->AddRecord(missionId);
            m_UntoldWithdrawal = WithdrawalAnswer{};
            EventSystem::S()->Send(CreditEventID::OnAddWithdrawProgressed);
            AnalyticsHub::CustomEvent("WithdrawSucc", AnalyticsValue(missionId));
            AddWithdrawCount();
            ToastService::ShowToast("提现成功，稍后请查看微信账户！");
            ReportFirstWithdraw();
        },
        phoneNum, wChannel, payRemark, comment,
        [this] {
            m_WithdrawPending = false;
            m_UntoldWithdrawal = WithdrawalAnswer{true, {}};
        });
}

void CreditServerMgr::WithdrawRequest_WXPay(const std::string& missionId, const std::string& payRemark,
                                            const std::string& comment, double cash,
                                            Run<const P::WithdrawDeltas&> succCallback) {
    if (!m_WithdrawPending) m_UntoldWithdrawal.reset();
    if (!MayWithdraw(missionId)) return;
    Init();
    m_WithdrawPending = true;
    m_HttpHandler->WithdrawRequest_WXPay(
        userId(), missionId,
        [this, missionId, cash, succCallback](const P::Withdraw_WxPay_Request::DataReceive& answer) {
            m_WithdrawPending = false;
            if (answer.code != 0) HandleCommonError(answer.code, answer.msg);
            if (answer.code != 0 || !answer.data) {
                WithdrawFailed(answer.msg);
                AnalyticsHub::CustomEvent("WithdrawFailed", AnalyticsValue(std::to_string(answer.code)));
                EventSystem::S()->Send(CreditEventID::OnCreditWXWithdrawJSCallBack, answer);
                return;
            }
            StoreAnsweredBalance(CoinOf(answer.data->current_coin));
            CreditLocalInfoMgr::S()->localData().withdrawData->AddRecord(missionId);
            m_UntoldWithdrawal = WithdrawalAnswer{};
            EventSystem::S()->Send(CreditEventID::OnAddWithdrawProgressed, cash);
            AnalyticsHub::CustomEvent("WithdrawSucc", AnalyticsValue(missionId));
            ToastService::ShowToast("提现已经提审，请耐心等待提现结果");
            AddWithdrawCount();
            if (succCallback) succCallback(*answer.data);
            ReportFirstWithdraw();
            EventSystem::S()->Send(CreditEventID::OnCreditWXWithdrawJSCallBack, answer);
        },
        payRemark, comment,
        [this] {
            m_WithdrawPending = false;
            m_UntoldWithdrawal = WithdrawalAnswer{true, {}};
        });
}

void CreditServerMgr::RegisterGuest(int initialCoin) {
    Init();
    const P::Guest_Register::DataSend send;
    CreditQuery query = m_HttpHandler->GetCommonQueryBody();
    query.emplace_back(send.installed_ts, CustomExtensions::GetTimeStamp());
    query.emplace_back(send.initial_coin, std::to_string(std::max(0, initialCoin)));
    query.emplace_back(send.is_risky, "0");
    m_HttpHandler->SendGet<P::UserDataReceive>(CreditHttpApiPath::REGISTER_GUEST, std::move(query), " reguser",
                                               [this](const P::UserDataReceive& data) { HandleUserData(data); });
}

}  // namespace Morvik

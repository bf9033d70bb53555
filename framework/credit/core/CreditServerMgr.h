#pragma once
// The one entry to the credit server: the protocol client, the device id
// and the server's time stamp, and one operation per endpoint.
//
// An operation that concerns the user does nothing (and calls back nothing)
// while the account has no user id; otherwise it sends the account's id. A
// result code other than 0 goes to HandleCommonError, which shows what the
// player must know; the codes it does not name are silent. A request that got
// no answer reaches no callback unless the operation says so.
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/events/EventSystem.h"
#include "framework/core/events/Run.h"
#include "framework/core/singletons/TSingleton.h"
#include "framework/credit/core/http/CreditHttpPortData.h"

namespace Morvik {

class CreditHttpHandler;

class CreditServerMgr : public TSingleton<CreditServerMgr> {
public:
    struct MissionCall {
        std::string missionId;
        int bonus = 0;
        int cost = 0;
        int multiple = 0;
        bool sent = false;  // false: no credit user, nothing went out
    };
    // The answer a submission gets: a code and, with code 0, the new balance.
    struct MissionAnswer {
        int code = 0;
        std::optional<int> currentCoin;
    };

    CreditServerMgr();
    ~CreditServerMgr() override;
    void OnSingletonInit() override {}

    // ---- Start, login and the account (CreditServerMgr_Account.cpp) ----
    using P = CreditHttpPortData;

    // Once, before the login: the device id, the local time stamp, the client,
    // and the listener of the server-error event.
    void Init();
    bool initialised() const { return m_HttpHandler != nullptr; }
    const std::string& uuId() const { return m_UUID; }
    const std::string& ServerTimestamp() const { return m_ServerTimestamp; }
    CreditHttpHandler* httpHandler() const { return m_HttpHandler.get(); }

    // The stored account when there is one, else a WeChat registration with
    // the code, else a guest's.
    void InitUserInfo(const std::optional<std::string>& wechatCode);
    void RegisterGuest();
    // A failed registration toasts "微信绑定失败" and registers a guest instead.
    void RegisterWechat(const std::string& appId, const std::string& code);
    void GetUserInfo();
    void BindUserWechat(const std::string& appId, const std::string& code);
    // The answer of a registration, the user info and a bind.
    void HandleUserData(const P::UserDataReceive& data);
    void GetServerTime(Run<> callback, Run<> callbackfail);
    void RequestUserCancel(Run<> callback, Run<> failCallback);
    void StoreUserData(const std::string& key, const std::string& value,
                       Run<const P::Store_Data::DataReceive&> handler);
    void RetrieveUserData(const std::string& key, Run<const P::Retrieve_Data::DataReceive&> handler);
    void GetUserBasicInfo(const std::string& targetIds,
                          Run<const std::vector<P::Get_User_Basic_Info::ItemsItem>&> onSucc, Run<> onFail);

    // true for 0; else HandleCommonError.
    bool IsResponeseCodeOk(int code, const std::string& msg);
    // msg as the answer was read (its escapes already undone).
    void HandleCommonError(int code, const std::string& msg);
    // The server-error event: args[0] the HTTP status.
    void OnCreditServerError(int key, const EventParams& args);

    // ---- Missions (CreditServerMgr_Mission.cpp) ----
    // A paying answer (code 0 with data) stores current_coin as the balance.
    // Raises OnCreditMissionVerified with the answer's data; other codes are dropped.
    void MissionSubmit(const std::string& missionId, int bonus, int cost, int multiple);
    // "bouns_cost" with the cost; success(true) after a paying answer, else
    // success(false) (also without an answer), after HandleCommonError.
    void MissionSubmitCost(int costSum, Run<bool> success);
    // Multiplies a completion by 2; raises OnCreditMissionDoubled with the data.
    void MissionSubmitMultple(const std::string& missionId, const std::string& recordId);
    void MissionSubmitMultple(const std::string& missionId, const std::string& recordId,
                              Run<const P::Mission_Submit_Multi::SubData&> callback, int multiple);
    // Raises OnCreditMissionInfoFetched with the whole answer.
    void GetMissionInfo();
    // Raises OnCreditMissionCompletionQueried with the total.
    void QueryCompletionRecordCount(const std::string& missionId, int days);
    // Hands the completion records to the achievements.
    void QueryGlobalMissionCompletion(int size, int index);
    void QueryMissionCompletion(Run<const P::Mission_Query::DataReceive&> handler, const std::string& missionId,
                                int days, int size, int index);

    // Submits missionId with bonus 5, cost 0 and multiple 1 when a credit user
    // exists; a reply with code 0 and data stores the balance. isSingle is not used.
    void MissionSingleSubmit(const std::string& missionId, bool isSingle);
    // The same with bonus, cost and multiple 0; the reply is ignored.
    void MissionSingleSubmit(const std::string& missionId);

    // ---- The farm's ripe red packet (CreditServerMgr_CashSteps.cpp) ----
    // The cash step the red packets are sized by, until the server-coin
    // steps arrive from the remote configuration; the defaults are the
    // built-in step.
    struct CashStep {
        std::string missionID = "Red_7";
        int minReward = 1;
        int maxReward = 1;  // exclusive; at or below minReward the amount is minReward
        std::string mulOtherHB = "0.5";
    };
    void SetCashStep(CashStep step) { m_CashStep = std::move(step); }
    const CashStep& cashStep() const { return m_CashStep; }
    // Submits the step's mission with its base amount times mulOtherHB
    // (truncated), cost 0, multiple 1; nothing goes out without a credit user.
    void OtherHBSubmit();

    // The credit account's user id; empty: no credit user.
    const std::string& userId() const;
    void set_userId(std::string userId);
    // The server-coin balance (hundredths of a yuan) last stored from an answer,
    // kept by the credit account.
    int serverCoin() const;

    // Answers for the next submissions, in order; without one a submission is
    // answered with code 0 and no data.
    void ScriptAnswer(MissionAnswer answer) { m_Script.push_back(answer); }
    const std::vector<MissionCall>& Calls() const { return m_Calls; }
    void ClearCalls() { m_Calls.clear(); }

    // ---- Mission submission with a reply (the chat's red-packet claim) ----
    struct MissionSubmitData {
        int coin_delta = 0;  // hundredths of a yuan paid by this submit
        int current_coin = 0;
    };
    struct MissionSubmitReply {
        int code = 0;  // 0 paid; -7, -8 the mission's count is used up; others errors
        std::string msg;
        std::optional<MissionSubmitData> data;
    };
    // Null: no reply (HTTP error, request failure or time-out).
    using MissionSubmitCallback = std::function<void(const MissionSubmitReply*)>;

    // Without a user id nothing goes out and the callback never runs.
    // Otherwise the mission goes out with multiple 1 and cost 0; a reply with
    // code 0 and data stores current_coin; then the callback gets the reply.
    void MissionSubmit(const std::string& missionId, int bonus, MissionSubmitCallback callback, bool isHandleEnd);

    // Replies for the next submissions, in order; nullopt is no reply.
    // Without one the setting "credit_stub_mission_reply" answers: "CODE" or
    // "CODE:COIN_DELTA", or "none". The default "0" pays what the mission's
    // payout (the MissionPayoutsSlot) names, nothing when none is filled.
    void ScriptSubmitReply(std::optional<MissionSubmitReply> reply) { m_SubmitScript.push_back(std::move(reply)); }
    // Held submissions wait for ReleaseSubmit(); otherwise they are answered at once.
    void set_holdSubmits(bool hold) { m_HoldSubmits = hold; }
    std::size_t heldSubmits() const { return m_HeldSubmits.size(); }
    // Answers the oldest held submission; false when none waits.
    bool ReleaseSubmit();

    // The floating cash reward's payment: the mission of the current cash
    // step. The steps are not here yet, so the stand-in counts the calls.
    void FlowCashSubmit();
    int flowCashSubmits() const { return m_FlowCashSubmits; }

private:
    struct HeldSubmit {
        MissionSubmitCallback callback;
        std::optional<MissionSubmitReply> reply;
    };
    std::optional<MissionSubmitReply> NextSubmitReply(const std::string& missionId);
    void Answer(HeldSubmit submit);

    std::deque<std::optional<MissionSubmitReply>> m_SubmitScript;
    std::deque<HeldSubmit> m_HeldSubmits;
    bool m_HoldSubmits = false;
    // ---- end of mission submission with a reply ----

    MissionAnswer NextAnswer();
    int m_FlowCashSubmits = 0;

    std::string m_UUID;
    std::string m_ServerTimestamp;
    std::unique_ptr<CreditHttpHandler> m_HttpHandler;

    std::vector<MissionCall> m_Calls;
    std::vector<MissionAnswer> m_Script;
    CashStep m_CashStep;

public:
    // ---- Withdrawals (CreditServerMgr_Withdraw.cpp) ----
    // Set once, at the first successful withdrawal of the installation.
    static constexpr const char* FIRST_WITHDRAW_KEY = "first_withdraw_gdt";
    static constexpr const char* LIMIT_TEXT = "非常抱歉，由于服务器压力，今日您的提现次数已达最大，请明日再来！";

    // The offers and the past requests into the withdrawal record.
    void GetWithdrawInfos();
    void RefreshWithdrawInfo(const P::Get_Withdraw_Info::DataReceive& answer);
    // One request at a time: another while one waits is refused with a log.
    // At the daily limit the limit pop-up opens and nothing is sent; the
    // connecting overlay closes with it.
    void WithdrawRequest(const std::string& missionId, const std::string& realName, const std::string& cardId,
                         const std::string& phoneNum, const std::string& wChannel, const std::string& payRemark,
                         const std::string& comment);
    void WithdrawRequest_WXPay(const std::string& missionId, const std::string& payRemark, const std::string& comment,
                               double cash, Run<const P::WithdrawDeltas&> succCallback = {});
    bool withdrawPending() const { return m_WithdrawPending; }

    // ---- A guest of an older save, carried over (CreditServerMgr_Withdraw.cpp) ----
    // A guest registration whose new account starts from initialCoin.
    void RegisterGuest(int initialCoin);

private:
    // False (with the pop-up or a log) when a request may not go out now.
    bool MayWithdraw(const std::string& missionId);
    void WithdrawFailed(const std::string& msg);
    bool m_WithdrawPending = false;
};

}  // namespace Morvik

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
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/events/EventSystem.h"
#include "framework/core/events/Run.h"
#include "framework/core/singletons/TSingleton.h"
#include "framework/credit/protocol/CreditHttpPortData.h"

namespace engine {
struct WebResponse;
}

namespace Morvik {

class CreditHttpHandler;
class CreditKeptSubmits;

class CreditServerMgr : public TSingleton<CreditServerMgr> {
public:
    CreditServerMgr();
    ~CreditServerMgr() override;
    void OnSingletonInit() override {}

    // Start, login and the account (CreditServerMgr_Account.cpp)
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
    // msg as the answer was read (its escapes already undone); true when
    // the code has a reaction of its own (a pop-up or a toast).
    bool HandleCommonError(int code, const std::string& msg);
    // A refusal of a reward the player already took on the screen: the
    // code's common reaction, else the server's message as a toast.
    void ShowRefusal(int code, const std::string& msg);
    // The server-error event: args[0] the HTTP status.
    void OnCreditServerError(int key, const EventParams& args);

    // Missions (CreditServerMgr_Mission.cpp)
    // A paying answer (code 0 with data) stores current_coin as the balance
    // and raises OnCreditMissionVerified with its data; other codes are
    // dropped. A request that timed out or found no host raises
    // OnCreditRequestTimeout with the mission id (every submission form).
    // Nobody waits on it: without an answer it is kept and sent again.
    void MissionSubmit(const std::string& missionId, int bonus, int cost, int multiple);
    // The same with cost 0 and multiple 1. A paying answer (code 0 with data)
    // stores current_coin, and with isHandleEnd raises OnCreditMissionVerified
    // with its data; then the callback gets the answer, or null when none came.
    // Without a callback nobody waits on it: it is kept as above. With
    // keepUntilAnswered (a payment the player was promised, whose caller reads
    // only the codes) it is kept too, and the callback hears the answer that
    // comes at last, or null once it is given up.
    void MissionSubmit(const std::string& missionId, int bonus, Run<const P::Mission_Submit::DataReceive*> callback,
                       bool isHandleEnd, bool keepUntilAnswered = false);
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
    // onNoAnswer (when given) runs when no answer came, or nothing was sent without a user.
    void QueryMissionCompletion(Run<const P::Mission_Query::DataReceive&> handler, const std::string& missionId,
                                int days, int size, int index, Run<> onNoAnswer = {});

    // Submits missionId with bonus 5, cost 0 and multiple 1 when a credit user
    // exists; an answer with code 0 and data stores the balance, a refusal
    // changes nothing, and no answer keeps it to be sent again. isSingle is
    // not used.
    void MissionSingleSubmit(const std::string& missionId, bool isSingle);
    // The same with bonus, cost and multiple 0; the reply is ignored.
    void MissionSingleSubmit(const std::string& missionId);

    // A submission that nobody waits on (the four-number form, the callback
    // form without a callback, MissionSingleSubmit with isSingle) and that got
    // no answer is kept and sent again as it was signed (CreditKeptSubmits).
    // What became of them in this run; null before Init.
    const CreditKeptSubmits* keptSubmits() const { return m_Kept.get(); }
    // The road of a submission that got no reply: the time-out event, its
    // analytics and its line for a time-out or an unreachable host, else the
    // transport's line.
    static void SubmitGotNoReply(const std::string& missionId, const std::string& error);

    // The balance shown
    // Stores the coins an answer reported, unless that answer may be older
    // than the last one stored (CreditAnswerOrder): then the account is read
    // again once no coin request is in flight.
    void StoreAnsweredBalance(int currentCoin);
    // Texts told once while the server cannot be reached (no reply, or nothing
    // could be sent); an answer ends the spell.
    static constexpr const char* OFFLINE_TEXT = "服务器拒绝访问，请联系客服";
    static constexpr const char* TIMEOUT_TEXT = "网络超时！";

    // The credit account's user id; empty: no credit user.
    const std::string& userId() const;
    void set_userId(std::string userId);
    // The server-coin balance (hundredths of a yuan) last stored from an answer,
    // kept by the credit account.
    int serverCoin() const;

private:
    // A submission nobody waits on: kept until answered.
    void SubmitKept(const std::string& missionId, int bonus, int cost, int multiple, bool raiseVerified,
                    Run<const P::Mission_Submit::DataReceive*> callback = {});
    // The account read again for its coins alone.
    void RereadBalance();
    void NoteReach(const engine::WebResponse* response);

    std::string m_UUID;
    std::string m_ServerTimestamp;
    std::unique_ptr<CreditHttpHandler> m_HttpHandler;
    std::unique_ptr<CreditKeptSubmits> m_Kept;
    bool m_OfflineTold = false;
    // The handler's listeners may outlive this facade: they hold it weakly.
    std::shared_ptr<CreditServerMgr*> m_Self;

    // Apprentice network (CreditServerMgr_Tong.cpp)
    // Code 0 runs the success callback, code 0 without data counts as a
    // failure (with a warning); another code goes to HandleCommonError, then
    // to the failure callback. A request that got no answer raises the
    // server-error event only. Nothing is stored here.
public:
    using TongInfoData = P::Get_Tong_Info::SubData;
    // Raises OnCreditTongInfoFetched before onSucc.
    void GetTongInfo(Run<const TongInfoData&> onSucc, Run<> onFail);
    void GetTongStudents(int level, Run<const P::Get_Tong_Students::SubData&> onSucc, Run<> onFail, int pageSize,
                         int pageIndex);
    void GetTongStudentDetail(const std::string& stuId, Run<const P::Get_Tong_Student_Detail::SubData&> onSucc,
                              Run<> onFail);
    // Reports action 0 (a watched video); onStarGen hears the stars it made.
    void GenTongStar(Run<int> onStarGen, Run<> onFail);
    // An empty stuId collects from every friend; onStarGet(total, collected).
    void GetTongStar(Run<int, int> onStarGet, Run<> onFail, const std::string& stuId);
    void GetTongInviteAward(int inviteCount, Run<const P::Get_Tong_Invite_Award::SubData&> onSucc,
                            Run<std::string> onFail);
    void GetTongStarRecord(int year, int month, Run<const P::Get_Tong_Star_Day_Record::SubData&> onSucc, Run<> onFail);
    // Sent without an account too.
    void GetTongSettings(Run<const P::Get_Tong_Settings::SubData&> onSucc, Run<> onFail);
    // Nothing goes out for an empty inviterId; a refusal logs "master bind failed".
    void BindTongInviter(const std::string& inviterId, Run<> onSucc, Run<std::string> onFail);
    void TongStarTransform(Run<const P::Tong_Star_Transform::SubData&> onSucc, Run<std::string> onFail);

    // Invitations (CreditServerMgr_Invitation.cpp)
    // Binds the friend's code; the answer goes to HandleBindInviteCode.
    void BindInviteCode(const std::string& code);
    // The counts only; the answer goes to HandleGetInviteRecord.
    void GetInviteRecord();
    // A paying binding stores the balance, toasts the award and raises
    // OnCreditInviteAward; any other answer opens the common pop-up with its message.
    void HandleBindInviteCode(const P::Bind_Invitation::DataReceive& data);
    // Raises OnCreditInviteInfoFetched with the counts.
    void HandleGetInviteRecord(const P::Get_Invitation_Record::DataReceive& data);
    // The common pop-up with the text (a toast while no pop-up is there).
    static void ShowCommonPop(const std::string& text);

    // Rankings (CreditServerMgr_Ranking.cpp)
    // Code 0 calls succCallback; another code goes to HandleCommonError only.
    void ReportCustomRankingParam(const std::string& rankingId, int value, Run<> succCallback);
    // Code 0 with data calls succCallback.
    void GetCustomRankingList(const std::string& rankingId, bool history,
                              Run<const P::Ranking_Get::SubData&> succCallback);

    // Ladders (CreditServerMgr_Ladder.cpp)
    // Whole answers with code 0 only; other codes go to HandleCommonError and a log line.
    void LadderMissionGet(Run<const P::Get_Ladder_Mission_Info::DataReceive&> callback);
    // callback with data on code 0; fail with the code otherwise (0 when data is missing).
    void LadderMissionSubmit(const std::string& ladderId, const std::string& packetId, const std::string& missionId,
                             Run<const P::Ladder_Mission_Submit::SubData&> callback, Run<int> fail, float bonus);
    void LadderUpdateCheck(const std::string& ladderId, const std::string& checksum, Run<bool> callback);
    void LadderPrgoressGet(const std::string& ladderId,
                           Run<const P::Get_Ladder_Packet_Progress::DataReceive&> callback);
    // Refused with the pop-up once today's withdrawals reach the daily limit,
    // and with a log line while an earlier one waits for its answer. A success
    // raises OnAddWithdrawProgressed, counts the withdrawal, then calls callback;
    // a refusal raises OnCreditWithdrawError with the message.
    void LadderWithdrawRequest(const std::string& packetId, const std::string& ladderId, int level,
                               const std::string& payRemark, Run<> callback, const std::string& name,
                               const std::string& idCard, const std::string& phone, const std::string& channel,
                               const std::string& comment);
    bool ladderWithdrawInFlight() const { return m_LadderWithdrawInFlight; }

private:
    bool m_LadderWithdrawInFlight = false;

    // Coupons (CreditServerMgr_Coupon.cpp)
    // Each answer reaches the handler as it came, whatever its code.
public:
    void GetCouponActInfo(const std::string& activityId, Run<const P::Get_Coupon_Act_Info::DataReceive&> handler);
    void GetCouponActTickets(const std::string& activityId, const std::string& periodId,
                             Run<const P::Get_Coupon_Act_Tickets::DataReceive&> handler);
    void RequestCouponTicket(const std::string& activityId, const std::string& periodId, const std::string& ticketId,
                             Run<const P::Request_Coupon_Ticket::DataReceive&> handler);
    // key is not used; a non-zero showUsed asks for the used tickets too.
    void GetUserCouponTickets(const std::string& key, Run<const P::Get_User_Coupon_Tickets::DataReceive&> handler,
                              int showUsed);
    // userId is not used: the account's own goes.
    void CouponTicketWithdraw(const std::string& userId, const std::string& missionId, const std::string& name,
                              const std::string& idCard, const std::string& payRemark, int ticketRecordId,
                              Run<const P::Coupon_Ticket_Withdraw::DataReceive&> handler);

    // Activity prizes (CreditServerMgr_Prize.cpp)
    // Nothing goes out without an account or a prize id; otherwise the handler
    // hears once: the answer as it came, or null when none came.
    void HandleActivityStatus(const std::string& prizeId, Run<const P::Get_Prize_Status::DataReceive*> handler);
    void HandleActivitysStatus(const std::string& prizeIds, Run<const P::Get_Prizes_Status::DataReceive*> handler);
    void ReportCollectPrize(const std::string& prizeId, Run<const P::Report_Collect_Prize::DataReceive*> handler);
    void ReportClaimPrize(const std::string& prizeId, Run<const P::Report_Claim_Prize::DataReceive*> handler);

public:
    // Withdrawals (CreditServerMgr_Withdraw.cpp)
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

    // A withdrawal's answer (a ladder's too) that no waiting overlay was up to tell: the overlay's
    // template can arrive after the answer. The overlay that opens then takes it and tells it; the
    // next withdrawal drops it.
    struct WithdrawalAnswer {
        bool refused = false;  // false: paid, or not sent with its own pop-up; the overlay just closes
        std::string words;     // a refusal's; empty when the server gave none or did not answer
    };
    std::optional<WithdrawalAnswer> TakeUntoldWithdrawal() { return std::exchange(m_UntoldWithdrawal, std::nullopt); }

    // A guest of an older save, carried over (CreditServerMgr_Withdraw.cpp)
    // A guest registration whose new account starts from initialCoin.
    void RegisterGuest(int initialCoin);

private:
    // False (with the pop-up or a log) when a request may not go out now.
    bool MayWithdraw(const std::string& missionId);
    void WithdrawFailed(const std::string& msg);
    bool m_WithdrawPending = false;
    std::optional<WithdrawalAnswer> m_UntoldWithdrawal;
};

}  // namespace Morvik

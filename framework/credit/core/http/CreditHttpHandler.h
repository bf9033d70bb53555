#pragma once
// The credit protocol client: one method per endpoint, each a signed GET.
//
// A request carries the five common parameters, then the endpoint's own keys
// in their order, then "sign": the lower-case hex MD5 of the signing key
// followed by every other pair sorted by key, written key=value and joined by
// "&" (trailing "&" removed), over the values as they are, before the
// transport escapes them. The health check alone goes out bare.
//
// An answer reaches the endpoint's callback only when HTTP 200 arrived with
// no transport error and the body reads as the endpoint's record; anything
// else is logged and the callback is not called. Log lines name the path,
// never the query: it carries codes and personal values.
//
// Requests go through the engine's web client (its request thread; answers
// come back on the main thread). The time-out (5 s) and the delay before the
// one retry (3 s, on the runtime's clock) are the settings
// "credit_timeout_seconds" and "credit_retry_delay_seconds". Without a
// signing key, or with a plain-http address that is not a loopback host,
// nothing is sent (one log line says why).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/WebRequest.h"
#include "framework/core/events/Run.h"
#include "framework/credit/core/http/CreditAnswerOrder.h"
#include "framework/credit/core/http/CreditEndpoint.h"
#include "framework/credit/protocol/CreditHttpPortData.h"
#include "framework/credit/protocol/CreditSign.h"

namespace Morvik {

// A request as it was signed, to be sent again unchanged: the server knows a
// request by its signature and answers a repeat with what it kept the first
// time, so a repeat is never paid twice.
struct CreditSignedRequest {
    std::string path;
    CreditQuery query;  // "sign" last
};

// How a request ended.
enum class CreditDelivery {
    Answered,    // a whole answer was read
    Unanswered,  // no reply, or a server error (5xx): nothing says it was served
    Failed,      // a reply that is no answer: the request refused (4xx), a body that does not read
};

class CreditHttpHandler {
public:
    using P = CreditHttpPortData;

    // uuId: the device id the account is keyed by (sent Base64-encoded).
    explicit CreditHttpHandler(std::string uuId = {});
    ~CreditHttpHandler();
    CreditHttpHandler(const CreditHttpHandler&) = delete;
    CreditHttpHandler& operator=(const CreditHttpHandler&) = delete;

    CreditQuery GetCommonQueryBody() const;
    // The time stamp of the next request: now in UTC milliseconds, or one
    // past the last one given when that is not earlier (process-wide).
    static std::int64_t NextTimestamp();
    // Later stamps come after ms (the stamps of requests kept from an earlier run).
    static void StampsAfter(std::int64_t ms);
    // The last stamp given (0: none yet).
    static std::int64_t LastTimestamp();
    // The signed GET of path with the queries; none (logged) when it may not
    // be sent. Without queries the request carries no query at all.
    std::optional<engine::WebRequest> GetRequestHelper_Get(const std::string& path,
                                                           std::optional<CreditQuery> queries) const;
    // The signature with the configured key; the others are CreditSign,
    // CreditSignedText and CreditWireQuery under the names the callers know.
    static std::string GetSign(const CreditQuery& args);
    static std::string GetSign(const CreditQuery& args, std::string_view signKey);
    static std::string SignedText(const CreditQuery& args, std::string_view signKey);
    static std::string WireQuery(const CreditQuery& args);

    static std::string GetPlatform();
    static std::string GetPackageName();
    static std::string GetVersionCode();

    // Account endpoints (CreditHttpHandler_Account.cpp)
    void RegisterGuest(Run<const P::UserDataReceive&> callback);
    void RegisterGuest(const std::string& appId, const std::string& code, Run<const P::UserDataReceive&> callback);
    void RegisterGuest(const std::string& appId, const std::string& code, const std::string& social,
                       Run<const P::UserDataReceive&> callback);
    void GetUserInfo(const std::string& userId, Run<const P::UserDataReceive&> callback);
    void BindSocial(const std::string& appId, const std::string& userId, const std::string& code,
                    const std::string& social, Run<const P::UserDataReceive&> callback);
    // Logs the answer's code and never calls back.
    void BindSocialCheck_Wechat(const std::string& appId, const std::string& userId, const std::string& code,
                                const std::string& social, Run<const P::Bind_Social_Check::DataReceive&> callback);
    void RequestUserCancel(const std::string& userId, Run<const P::User_Cancel::DataReceive&> callback);
    void GetUserBasicInfo(const std::string& targetIds, Run<const P::Get_User_Basic_Info::DataReceive&> callback);
    void StoreUserData(const std::string& userId, const std::string& key, const std::string& val,
                       Run<const P::Store_Data::DataReceive&> callback);
    void RetrieveUserData(const std::string& userId, const std::string& key,
                          Run<const P::Retrieve_Data::DataReceive&> callback);
    // Exactly one of the two runs: the body text on HTTP 200, else callbackFail.
    void HealthCheck(Run<std::string> callback, Run<> callbackFail);

    // Mission endpoints (CreditHttpHandler_Mission.cpp)
    // These call back on every outcome: the answer, or null when none came
    // (any HTTP failure, a body that does not read, no reply at all).
    void GetMissioninfo(const std::string& userId, Run<const P::Get_Mission_Info::DataReceive*> callback);
    // onNoReply hears the transport's text after the callback when no reply came.
    void MissionSubmit(const std::string& userId, const std::string& missionId,
                       Run<const P::Mission_Submit::DataReceive*> callback, int bonus, int cost, int multi,
                       std::function<void(const std::string&)> onNoReply = {});
    void OnlineMissionSubmit(const std::string& userId, const std::string& missionId,
                             Run<const P::Mission_Submit::DataReceive*> callback, int bonus, int cost, int multi);
    // These call back only with an answer.
    void MissionSubmitMultiple(const std::string& userId, const std::string& missionId, const std::string& recordId,
                               Run<const P::Mission_Submit_Multi::DataReceive&> callback, int multi);
    // An empty mission id sends no mission_id key; onNoAnswer as SendGet's.
    void QueryMissionRecord(const std::string& userId, Run<const P::Mission_Query::DataReceive&> callback,
                            const std::string& missionId, int days, int size, int index, Run<> onNoAnswer = {});
    // The answer is only logged.
    void QueryMissionFinishCount(const std::string& userId, const std::string& missionId, int days);

    // Withdrawal endpoints (CreditEndpointCalls.cpp)
    // The callbacks hear only a parsed answer; onNoAnswer (when given) runs
    // instead when none came (or nothing could be sent), so a caller that
    // waits for the answer can stop waiting.
    void GetWithdrawInfo(const std::string& userId, Run<const P::Get_Withdraw_Info::DataReceive&> callback);
    // phoneNum and wChannel go out only when not empty.
    void WithdrawRequest(const std::string& userId, const std::string& missionId, const std::string& realName,
                         const std::string& cardId, Run<const P::Withdraw_Request::DataReceive&> callback,
                         const std::string& phoneNum, const std::string& wChannel, const std::string& payRemark,
                         const std::string& comment, Run<> onNoAnswer = {});
    void WithdrawRequest_WXPay(const std::string& userId, const std::string& missionId,
                               Run<const P::Withdraw_WxPay_Request::DataReceive&> callback,
                               const std::string& payRemark, const std::string& comment, Run<> onNoAnswer = {});
    // contact and comment go out only when not empty.
    void RequestExchange(const std::string& userId, const std::string& giftId, const std::string& email,
                         Run<const P::Exchange_Request::DataReceive&> callback, const std::string& contact,
                         const std::string& comment);

    // A submission kept until it is answered (CreditHttpHandler_Mission.cpp)
    // The signed submission; none (logged, and told to the reach listener)
    // when it may not be sent.
    std::optional<CreditSignedRequest> SignedMissionSubmit(const std::string& userId, const std::string& missionId,
                                                           int bonus, int cost, int multi) const;
    // Sends it (resent: again) and tells done how it ended, with the answer
    // when one was read and the response as it came. Replies that are not
    // answers are logged here; a request without a reply is left to done.
    using SubmitDone =
        std::function<void(CreditDelivery, const P::Mission_Submit::DataReceive*, const engine::WebResponse&)>;
    void SendMissionSubmit(const CreditSignedRequest& request, bool resent, SubmitDone done) const;

    // Which answers may set the balance (see CreditAnswerOrder).
    CreditAnswerOrder& answerOrder() const { return m_Traffic->order; }
    // Hears every request's outcome on the main thread: the response, or null
    // when the request could not be sent at all.
    void set_reach(std::function<void(const engine::WebResponse*)> reach) { m_Traffic->reach = std::move(reach); }

    // Whether a transport failure is a time-out or an unreachable host.
    static bool IsTimeoutOrHost(const std::string& error);

    // Sends a signed GET and resolves its answer into R; the tag names the
    // endpoint in the lines of a failure inside the callback. onNoAnswer (when
    // given) runs instead when no parsed answer came or nothing could be sent.
    template <typename R>
    void SendGet(const std::string& path, CreditQuery queries, const char* tag, Run<const R&> callback,
                 Run<> onNoAnswer = {});

    // Answer resolution, apart from the transport.
    template <typename R>
    static void Resolve(const engine::WebResponse& response, const std::string& path, const char* tag,
                        const Run<const R&>& callback);

    const std::string& uuId() const { return m_UUID; }

    // The error line of an answer that did not arrive whole: the path, the
    // status and the transport's text (anything after a "?" left out).
    static void LogTransportFailure(const std::string& path, const engine::WebResponse& response);
    // The one line of an answer the server refused (a code other than 0): the
    // path and the code, and whether the client knows the code; never the
    // query or the key.
    static void LogRefusal(const std::string& path, int code);
    // A transport's error text without anything after a "?" that could be a query.
    static std::string WithoutQuery(std::string text);

private:
    // Sends a signed GET whose callback hears every outcome; onNoReply runs
    // after it with the transport's text when no reply came.
    template <typename R>
    void SendEvery(const std::string& path, CreditQuery queries, const char* tag, Run<const R*> callback,
                   std::function<void(const std::string&)> onNoReply);
    CreditQuery SubmitQuery(const std::string& userId, const std::string& missionId, int bonus, int cost,
                            int multi) const;

    // The queries the two social registrations and the bind and its check share.
    CreditQuery SocialRegistration(const std::string& appId, const std::string& code, const std::string* social) const;
    CreditQuery BindQuery(const std::string& appId, const std::string& userId, const std::string& code,
                          const std::string& social) const;

    // Sends the request and hands each answer to resolve on the main thread;
    // false (logged) when nothing could be sent.
    bool Send(const std::string& path, std::optional<CreditQuery> queries,
              std::function<void(const engine::WebResponse&)> resolve) const;
    void Dispatch(const std::string& path, engine::WebRequest request,
                  std::function<void(const engine::WebResponse&)> resolve, bool resent) const;
    // The queries with "sign" added; none (logged) without a signing key.
    static std::optional<CreditQuery> Sign(CreditQuery queries);
    // The GET of path with the options every request has (and the query, when
    // given); none (logged) without a server address that may be used.
    static std::optional<engine::WebRequest> RequestFor(const std::string& path, const CreditQuery* signedQuery);

    // Shared with the answers still to come, which may outlive the handler.
    struct Traffic {
        CreditAnswerOrder order;
        std::function<void(const engine::WebResponse*)> reach;
    };

    std::string m_UUID;
    std::shared_ptr<Traffic> m_Traffic;

public:
    // The families read field by field: their one transport (CreditRecordRequest.h)
    // What a family does when no answer came whole.
    struct RecordRoad {
        // Raise the server-error event with the HTTP status, or -1 when no reply came.
        bool raiseServerError = false;
        // Call back with null (also for a body that does not read).
        bool nullOnFailure = false;
        // Log the answer's text before reading it.
        bool logAnswer = false;
        // Hears the transport's text when no reply came, after the rest.
        std::function<void(const std::string&)> onNoReply;
        // Runs last whenever no readable answer came.
        std::function<void()> onFailure;
    };
    template <typename R>
    void SendRecord(const std::string& path, CreditQuery queries, const char* tag, Run<const R*> callback,
                    RecordRoad road);
    // The same for a callback that hears only answers.
    template <typename R>
    void SendRecord(const std::string& path, CreditQuery queries, const char* tag, Run<const R&> callback,
                    RecordRoad road);
    // An overload, not a default argument: the road's own defaults are not
    // usable for one inside this class's definition.
    template <typename R>
    void SendRecord(const std::string& path, CreditQuery queries, const char* tag, Run<const R&> callback) {
        SendRecord<R>(path, std::move(queries), tag, std::move(callback), RecordRoad());
    }

    // The one generic send (CreditRecordRequest.h): the common keys, then the
    // request record's, signed and sent to the endpoint's path. A callback
    // that takes a pointer hears null when no readable answer came.
    template <typename Req, typename Ans>
    void Call(const CreditEndpoint<Req, Ans>& endpoint, Req request, Run<const Ans&> callback, RecordRoad road);
    template <typename Req, typename Ans>
    void Call(const CreditEndpoint<Req, Ans>& endpoint, Req request, Run<const Ans*> callback, RecordRoad road);
    template <typename Req, typename Ans, typename Callback>
    void Call(const CreditEndpoint<Req, Ans>& endpoint, Req request, Callback callback) {
        Call(endpoint, std::move(request), std::move(callback), RecordRoad());
    }

private:
    template <typename Req, typename Ans>
    CreditQuery EndpointQuery(const CreditEndpoint<Req, Ans>& endpoint, Req request, RecordRoad& road) const;

public:

    // Apprentice network (CreditEndpointCalls.cpp)
    // A failed request raises the server-error event (the status, or -1) and calls nothing.
    void GetTongInfo(const std::string& userId, Run<const P::Get_Tong_Info::DataReceive&> callback);
    void GetTongStudents(const std::string& userId, int level, Run<const P::Get_Tong_Students::DataReceive&> callback,
                         int pageSize, int pageId);
    void GetTongStudentDetail(const std::string& userId, const std::string& stuId,
                              Run<const P::Get_Tong_Student_Detail::DataReceive&> callback);
    void GenTongStar(const std::string& userId, Run<const P::Gen_Tong_Star::DataReceive&> callback, int actionId);
    // An empty stuId collects from every friend.
    void GetTongStar(const std::string& userId, Run<const P::Get_Tong_Star::DataReceive&> callback,
                     const std::string& stuId);
    void GetTongInviteAward(const std::string& userId, int count,
                            Run<const P::Get_Tong_Invite_Award::DataReceive&> callback);
    void GetTongStarRecord(const std::string& userId, int year, int month,
                           Run<const P::Get_Tong_Star_Day_Record::DataReceive&> callback);
    // The common keys alone: no account needed.
    void GetTongSettings(Run<const P::Get_Tong_Settings::DataReceive&> callback);
    void BindTongInviter(const std::string& userId, const std::string& inviterId,
                         Run<const P::Bind_Tong_Inviter::DataReceive&> callback);
    void TongStarTransform(const std::string& userId, Run<const P::Tong_Star_Transform::DataReceive&> callback);

    // Invitations (CreditEndpointCalls.cpp)
    void BindInviteCode(const std::string& userId, const std::string& code,
                        Run<const P::Bind_Invitation::DataReceive&> callback);
    // day, activity_id and page_size go only when given (page size 1 or more).
    void GetInviteRecord(const std::string& userId, bool withDetail,
                         Run<const P::Get_Invitation_Record::DataReceive&> callback, const std::string& date,
                         int pageSize, const std::string& aId);

    // Rankings (CreditEndpointCalls.cpp)
    void ReportCustomRankingParam(const std::string& userId, const std::string& rankingId, int val,
                                  Run<const P::Ranking_Report::DataReceive&> callback);
    void GetCustomRankingList(const std::string& userId, const std::string& rankingId, bool history,
                              Run<const P::Ranking_Get::DataReceive&> callback);
    void RequstUserRanking(int count, Run<const P::User_Ranking::DataReceive&> callback, int ensure_sns,
                           const std::string& condition);

    // Ladders (CreditEndpointCalls.cpp)
    void GetLadderMissionInfo(const std::string& userId, Run<const P::Get_Ladder_Mission_Info::DataReceive&> callback);
    // A submission that timed out or found no host is reported to analytics.
    void LadderMissionSubmit(const std::string& userId, const std::string& missionId, const std::string& ladderId,
                             const std::string& packetId, Run<const P::Ladder_Mission_Submit::DataReceive&> callback,
                             float bonus);
    void GetLadderPacketProgress(const std::string& userId, const std::string& ladderId,
                                 Run<const P::Get_Ladder_Packet_Progress::DataReceive&> callback);
    void CheckLadderUpdate(const std::string& ladderId, const std::string& checksum,
                           Run<const P::Check_Ladder_Update::DataReceive&> callback);
    // The identity fields and the channel go only when not empty.
    void RequestLadderWithdraw(const std::string& userId, const std::string& packetId, const std::string& ladderId,
                               int level, const std::string& payRemark,
                               Run<const P::Request_Ladder_Withdraw::DataReceive&> callback, const std::string& name,
                               const std::string& idCard, const std::string& phone, const std::string& channel,
                               const std::string& comment, std::function<void()> onNoAnswer = {});

    // Coupons (CreditEndpointCalls.cpp)
    void GetCouponActInfo(const std::string& activityId, Run<const P::Get_Coupon_Act_Info::DataReceive&> callback);
    void GetCouponActTickets(const std::string& activityId, const std::string& periodId,
                             Run<const P::Get_Coupon_Act_Tickets::DataReceive&> callback);
    void RequestCouponTicket(const std::string& activityId, const std::string& periodId, const std::string& userId,
                             const std::string& ticketId, Run<const P::Request_Coupon_Ticket::DataReceive&> callback);
    // show_used goes only when not empty.
    void GetUserCouponTickets(const std::string& userId, Run<const P::Get_User_Coupon_Tickets::DataReceive&> callback,
                              const std::string& showUsed);
    void CouponTicketWithdraw(const std::string& userId, const std::string& missionId, const std::string& name,
                              const std::string& idCard, const std::string& payRemark, int ticketRecordId,
                              Run<const P::Coupon_Ticket_Withdraw::DataReceive&> callback);

    // Activity prizes (CreditEndpointCalls.cpp)
    // These call back once on every outcome: the answer, or null when none came.
    void GetActivityStatus(const std::string& prizeId, Run<const P::Get_Prize_Status::DataReceive*> callback);
    void GetActivitysStatus(const std::string& prizeIds, Run<const P::Get_Prizes_Status::DataReceive*> callback);
    void ReportCollectPrize(const std::string& userId, const std::string& prizeId,
                            Run<const P::Report_Collect_Prize::DataReceive*> callback);
    void ReportClaimPrize(const std::string& userId, const std::string& prizeId,
                          Run<const P::Report_Claim_Prize::DataReceive*> callback);
};

}  // namespace Morvik

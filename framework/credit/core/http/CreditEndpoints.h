#pragma once
// Every credit endpoint the client sends through the one generic send, by
// family: its request record (the keys in the order they go out) and its
// declaration (path, failure-line name, answer record).
#include <optional>
#include <string>

#include "framework/credit/core/http/CreditEndpoint.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "framework/credit/protocol/CreditHttpPortData.h"

namespace Morvik::credit_endpoints {

using P = CreditHttpPortData;

struct RankingReportRequest {
    static constexpr bool kRecord = true;
    std::string user_id;
    std::string ranking_id;
    int p_value = 0;
    template <typename V>
    void Fields(V& v) {
        v("user_id", user_id);
        v("ranking_id", ranking_id);
        v("p_value", p_value);
    }
};
inline constexpr CreditEndpoint<RankingReportRequest, P::Ranking_Report::DataReceive> kRankingReport{
    CreditHttpApiPath::RANKING_REPORT, "Ranking_Report"};

struct RankingGetRequest {
    static constexpr bool kRecord = true;
    std::string user_id;
    std::string ranking_id;
    bool history = false;
    template <typename V>
    void Fields(V& v) {
        v("user_id", user_id);
        v("ranking_id", ranking_id);
        v("history", history);
    }
};
inline constexpr CreditEndpoint<RankingGetRequest, P::Ranking_Get::DataReceive> kRankingGet{
    CreditHttpApiPath::RANKING_GET, "Ranking_Get"};

struct UserRankingRequest {
    static constexpr bool kRecord = true;
    int count = 0;
    int ensure_sns = 0;
    std::string condition;
    template <typename V>
    void Fields(V& v) {
        v("count", count);
        v("ensure_sns", ensure_sns);
        v("condition", condition);
    }
};
inline constexpr CreditEndpoint<UserRankingRequest, P::User_Ranking::DataReceive> kUserRanking{
    CreditHttpApiPath::USER_RANKING, "User_Ranking"};


struct CouponActInfoRequest {
    static constexpr bool kRecord = true;
    std::string activity_id;
    template <typename V>
    void Fields(V& v) {
        v("activity_id", activity_id);
    }
};
inline constexpr CreditEndpoint<CouponActInfoRequest, P::Get_Coupon_Act_Info::DataReceive> kCouponActInfo{
    .path = CreditHttpApiPath::GET_COUPON_ACT_INFO, .tag = "Get_Coupon_Act_Info"};

struct CouponActTicketsRequest {
    static constexpr bool kRecord = true;
    std::string activity_id;
    std::string period_id;
    template <typename V>
    void Fields(V& v) {
        v("activity_id", activity_id);
        v("period_id", period_id);
    }
};
inline constexpr CreditEndpoint<CouponActTicketsRequest, P::Get_Coupon_Act_Tickets::DataReceive> kCouponActTickets{
    .path = CreditHttpApiPath::GET_COUPON_ACT_TICKETS, .tag = "Get_Coupon_Act_Tickets"};

struct RequestCouponTicketRequest {
    static constexpr bool kRecord = true;
    std::string activity_id;
    std::string period_id;
    std::string user_id;
    std::string ticket_id;
    template <typename V>
    void Fields(V& v) {
        v("activity_id", activity_id);
        v("period_id", period_id);
        v("user_id", user_id);
        v("ticket_id", ticket_id);
    }
};
inline constexpr CreditEndpoint<RequestCouponTicketRequest, P::Request_Coupon_Ticket::DataReceive> kRequestCouponTicket{
    .path = CreditHttpApiPath::REQUEST_COUPON_TICKET, .tag = "Request_Coupon_Ticket"};

struct UserCouponTicketsRequest {
    static constexpr bool kRecord = true;
    std::string user_id;
    std::optional<std::string> show_used;
    template <typename V>
    void Fields(V& v) {
        v("user_id", user_id);
        v("show_used", show_used);
    }
};
inline constexpr CreditEndpoint<UserCouponTicketsRequest, P::Get_User_Coupon_Tickets::DataReceive> kUserCouponTickets{
    .path = CreditHttpApiPath::GET_USER_COUPON_TICKETS, .tag = "Get_User_Coupon_Tickets"};

struct CouponTicketWithdrawRequest {
    static constexpr bool kRecord = true;
    std::string user_id;
    std::string real_name;
    std::string id_card;
    std::string pay_remark;
    std::string mission_id;
    int ticket_record_id = 0;
    template <typename V>
    void Fields(V& v) {
        v("user_id", user_id);
        v("real_name", real_name);
        v("id_card", id_card);
        v("pay_remark", pay_remark);
        v("mission_id", mission_id);
        v("ticket_record_id", ticket_record_id);
    }
};
inline constexpr CreditEndpoint<CouponTicketWithdrawRequest, P::Coupon_Ticket_Withdraw::DataReceive> kCouponTicketWithdraw{
    .path = CreditHttpApiPath::COUPON_TICKET_WITHDRAW, .tag = "Coupon_Ticket_Withdraw"};




struct BindInviteRequest {
    static constexpr bool kRecord = true;
    std::string user_id;
    std::string code;
    template <typename V>
    void Fields(V& v) {
        v("user_id", user_id);
        v("code", code);
    }
};
inline constexpr CreditEndpoint<BindInviteRequest, P::Bind_Invitation::DataReceive> kBindInvite{
    .path = CreditHttpApiPath::BIND_INVITE, .tag = "bindinvite", .logAnswer = true};

struct InviteRecordsRequest {
    static constexpr bool kRecord = true;
    std::string user_id;
    bool with_detail = false;
    std::optional<std::string> day;
    std::optional<std::string> activity_id;
    std::optional<int> page_size;
    template <typename V>
    void Fields(V& v) {
        v("user_id", user_id);
        v("with_detail", with_detail);
        v("day", day);
        v("activity_id", activity_id);
        v("page_size", page_size);
    }
};
inline constexpr CreditEndpoint<InviteRecordsRequest, P::Get_Invitation_Record::DataReceive> kInviteRecords{
    .path = CreditHttpApiPath::GET_INVITE_RECORDS, .tag = "getinvite"};




struct PrizeStatusRequest {
    static constexpr bool kRecord = true;
    std::string prize_id;
    template <typename V>
    void Fields(V& v) {
        v("prize_id", prize_id);
    }
};
inline constexpr CreditEndpoint<PrizeStatusRequest, P::Get_Prize_Status::DataReceive> kPrizeStatus{
    .path = CreditHttpApiPath::GET_PRIZE_STATUS, .tag = "getprizestatus"};

struct PrizesStatusRequest {
    static constexpr bool kRecord = true;
    std::string prize_ids;
    template <typename V>
    void Fields(V& v) {
        v("prize_ids", prize_ids);
    }
};
inline constexpr CreditEndpoint<PrizesStatusRequest, P::Get_Prizes_Status::DataReceive> kPrizesStatus{
    .path = CreditHttpApiPath::GET_PRIZES_STATUS, .tag = "getprizesstatus"};

struct PrizeReportRequest {
    static constexpr bool kRecord = true;
    std::string user_id;
    std::string prize_id;
    template <typename V>
    void Fields(V& v) {
        v("user_id", user_id);
        v("prize_id", prize_id);
    }
};
inline constexpr CreditEndpoint<PrizeReportRequest, P::Report_Collect_Prize::DataReceive> kReportCollectPrize{
    .path = CreditHttpApiPath::REPORT_COLLECT_PRIZE, .tag = "reportcollectprize"};
inline constexpr CreditEndpoint<PrizeReportRequest, P::Report_Claim_Prize::DataReceive> kReportClaimPrize{
    .path = CreditHttpApiPath::REPORT_CLAIM_PRIZE, .tag = "reportclaimprize"};



// The apprentice network's failures raise the server-error event.

struct UserRequest {
    static constexpr bool kRecord = true;
    std::string user_id;
    template <typename V>
    void Fields(V& v) {
        v("user_id", user_id);
    }
};
inline constexpr CreditEndpoint<UserRequest, P::Get_Tong_Info::DataReceive> kTongInfo{
    .path = CreditHttpApiPath::GET_TONG_INFO, .tag = "gettonginfo", .raiseServerError = true};

struct TongStudentsRequest {
    static constexpr bool kRecord = true;
    std::string user_id;
    int level = 0;
    int page_size = 0;
    int cur_page = 0;
    template <typename V>
    void Fields(V& v) {
        v("user_id", user_id);
        v("level", level);
        v("page_size", page_size);
        v("cur_page", cur_page);
    }
};
inline constexpr CreditEndpoint<TongStudentsRequest, P::Get_Tong_Students::DataReceive> kTongStudents{
    .path = CreditHttpApiPath::GET_TONG_STUDENTS, .tag = "gettongstudents", .raiseServerError = true};

struct TongStudentDetailRequest {
    static constexpr bool kRecord = true;
    std::string user_id;
    std::string student_uid;
    template <typename V>
    void Fields(V& v) {
        v("user_id", user_id);
        v("student_uid", student_uid);
    }
};
inline constexpr CreditEndpoint<TongStudentDetailRequest, P::Get_Tong_Student_Detail::DataReceive> kTongStudentDetail{
    .path = CreditHttpApiPath::GET_TONG_STUDENT_DETAIL, .tag = "gettongstudentdetail", .raiseServerError = true};

struct GenTongStarRequest {
    static constexpr bool kRecord = true;
    std::string user_id;
    int action = 0;
    template <typename V>
    void Fields(V& v) {
        v("user_id", user_id);
        v("action", action);
    }
};
inline constexpr CreditEndpoint<GenTongStarRequest, P::Gen_Tong_Star::DataReceive> kGenTongStar{
    .path = CreditHttpApiPath::GEN_TONG_STAR, .tag = "gentongstar", .raiseServerError = true};

struct TongStarRequest {
    static constexpr bool kRecord = true;
    std::string master_uid;
    std::optional<std::string> student_uid;
    template <typename V>
    void Fields(V& v) {
        v("master_uid", master_uid);
        v("student_uid", student_uid);
    }
};
inline constexpr CreditEndpoint<TongStarRequest, P::Get_Tong_Star::DataReceive> kTongStar{
    .path = CreditHttpApiPath::GET_TONG_STAR, .tag = "gettongstar", .raiseServerError = true};

struct TongInviteAwardRequest {
    static constexpr bool kRecord = true;
    std::string user_id;
    int count = 0;
    template <typename V>
    void Fields(V& v) {
        v("user_id", user_id);
        v("count", count);
    }
};
inline constexpr CreditEndpoint<TongInviteAwardRequest, P::Get_Tong_Invite_Award::DataReceive> kTongInviteAward{
    .path = CreditHttpApiPath::GET_TONG_INVITE_REWARD, .tag = "gettonginviteaward", .raiseServerError = true};

struct TongStarRecordRequest {
    static constexpr bool kRecord = true;
    std::string user_id;
    int year = 0;
    int month = 0;
    template <typename V>
    void Fields(V& v) {
        v("user_id", user_id);
        v("year", year);
        v("month", month);
    }
};
inline constexpr CreditEndpoint<TongStarRecordRequest, P::Get_Tong_Star_Day_Record::DataReceive> kTongStarRecord{
    .path = CreditHttpApiPath::GET_TONG_STAR_DAY_RECORD, .tag = "gettongstarrecord", .raiseServerError = true};

struct NoRequest {
    static constexpr bool kRecord = true;
    template <typename V>
    void Fields(V&) {}
};
inline constexpr CreditEndpoint<NoRequest, P::Get_Tong_Settings::DataReceive> kTongSettings{
    .path = CreditHttpApiPath::GET_TONG_SETTINGS, .tag = "gettongsettings", .raiseServerError = true};

struct BindTongInviterRequest {
    static constexpr bool kRecord = true;
    std::string user_id;
    std::string inviter_uid;
    template <typename V>
    void Fields(V& v) {
        v("user_id", user_id);
        v("inviter_uid", inviter_uid);
    }
};
inline constexpr CreditEndpoint<BindTongInviterRequest, P::Bind_Tong_Inviter::DataReceive> kBindTongInviter{
    .path = CreditHttpApiPath::BIND_TONG_INVITER, .tag = "bindtonginviter", .raiseServerError = true};
inline constexpr CreditEndpoint<UserRequest, P::Tong_Star_Transform::DataReceive> kTongStarTransform{
    .path = CreditHttpApiPath::TONG_STAR_TRANSFORM, .tag = "transform", .raiseServerError = true};




inline constexpr CreditEndpoint<UserRequest, P::Get_Ladder_Mission_Info::DataReceive> kLadderMissionInfo{
    .path = CreditHttpApiPath::GET_LADDER_MISSION_INFO, .tag = "getladdermissioninfo"};

struct LadderMissionSubmitRequest {
    static constexpr bool kRecord = true;
    std::string user_id;
    std::string mission_id;
    std::string packet_id;
    std::string ladder_id;
    float bonus = 0;
    template <typename V>
    void Fields(V& v) {
        v("user_id", user_id);
        v("mission_id", mission_id);
        v("packet_id", packet_id);
        v("ladder_id", ladder_id);
        v("bonus", bonus);
    }
};
inline constexpr CreditEndpoint<LadderMissionSubmitRequest, P::Ladder_Mission_Submit::DataReceive> kLadderMissionSubmit{
    .path = CreditHttpApiPath::LADDER_MISSION_SUBMIT, .tag = "Laddermissionsubmit"};

struct LadderPacketProgressRequest {
    static constexpr bool kRecord = true;
    std::string user_id;
    std::string ladder_id;
    template <typename V>
    void Fields(V& v) {
        v("user_id", user_id);
        v("ladder_id", ladder_id);
    }
};
inline constexpr CreditEndpoint<LadderPacketProgressRequest, P::Get_Ladder_Packet_Progress::DataReceive> kLadderPacketProgress{
    .path = CreditHttpApiPath::GET_LADDER_ALL_PROGRESS, .tag = "GetLadderPacketProgress"};

struct CheckLadderUpdateRequest {
    static constexpr bool kRecord = true;
    std::string ladder_id;
    std::string checksum;
    template <typename V>
    void Fields(V& v) {
        v("ladder_id", ladder_id);
        v("checksum", checksum);
    }
};
inline constexpr CreditEndpoint<CheckLadderUpdateRequest, P::Check_Ladder_Update::DataReceive> kCheckLadderUpdate{
    .path = CreditHttpApiPath::CHECK_LADDER_UPDATE, .tag = "CheckLadderUpdate"};

struct LadderWithdrawRequest {
    static constexpr bool kRecord = true;
    std::string user_id;
    std::string packet_id;
    std::string ladder_id;
    int user_degree = 0;
    std::string pay_remark;
    std::optional<std::string> real_name;
    std::optional<std::string> id_card;
    std::optional<std::string> comment;
    std::optional<std::string> phone_no;
    std::optional<std::string> withdraw_channel;
    template <typename V>
    void Fields(V& v) {
        v("user_id", user_id);
        v("packet_id", packet_id);
        v("ladder_id", ladder_id);
        v("user_degree", user_degree);
        v("pay_remark", pay_remark);
        v("real_name", real_name);
        v("id_card", id_card);
        v("comment", comment);
        v("phone_no", phone_no);
        v("withdraw_channel", withdraw_channel);
    }
};
inline constexpr CreditEndpoint<LadderWithdrawRequest, P::Request_Ladder_Withdraw::DataReceive> kLadderWithdraw{
    .path = CreditHttpApiPath::REQUEST_LADDER_WITHDRAW, .tag = "RequestLadderWithdraw", .logAnswer = true};

// The withdrawals keep the older families' failure lines.
struct WithdrawRequestRequest {
    static constexpr bool kRecord = true;
    std::string user_id;
    std::string mission_id;
    std::string real_name;
    std::string id_card;
    std::string pay_remark;
    std::string comment;
    std::string channel;
    std::optional<std::string> phone_no;
    std::optional<std::string> withdraw_channel;
    template <typename V>
    void Fields(V& v) {
        v("user_id", user_id);
        v("mission_id", mission_id);
        v("real_name", real_name);
        v("id_card", id_card);
        v("pay_remark", pay_remark);
        v("comment", comment);
        v("channel", channel);
        v("phone_no", phone_no);
        v("withdraw_channel", withdraw_channel);
    }
};
struct WxPayWithdrawRequest {
    static constexpr bool kRecord = true;
    std::string user_id;
    std::string mission_id;
    std::string pay_remark;
    std::string comment;
    template <typename V>
    void Fields(V& v) {
        v("user_id", user_id);
        v("mission_id", mission_id);
        v("pay_remark", pay_remark);
        v("comment", comment);
    }
};
struct ExchangeRequest {
    static constexpr bool kRecord = true;
    std::string user_id;
    std::string gift_id;
    std::string email;
    std::optional<std::string> contact;
    std::optional<std::string> comment;
    template <typename V>
    void Fields(V& v) {
        v("user_id", user_id);
        v("gift_id", gift_id);
        v("email", email);
        v("contact", contact);
        v("comment", comment);
    }
};
inline constexpr CreditEndpoint<UserRequest, P::Get_Withdraw_Info::DataReceive> kWithdrawInfo{
    .path = CreditHttpApiPath::GET_WITHDRAW_INFO, .tag = " getwiths", .plainLines = true};
inline constexpr CreditEndpoint<WithdrawRequestRequest, P::Withdraw_Request::DataReceive> kWithdraw{
    .path = CreditHttpApiPath::REQUEST_WITHDRAW, .tag = " reqwith", .plainLines = true};
inline constexpr CreditEndpoint<WxPayWithdrawRequest, P::Withdraw_WxPay_Request::DataReceive> kWxPayWithdraw{
    .path = CreditHttpApiPath::REQUEST_WX_WITHDRAW, .tag = " reqwith_wx", .plainLines = true};
inline constexpr CreditEndpoint<ExchangeRequest, P::Exchange_Request::DataReceive> kExchange{
    .path = CreditHttpApiPath::REQUEST_EXCHANGE, .tag = " exchange", .plainLines = true};

}  // namespace Morvik::credit_endpoints

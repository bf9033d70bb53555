#pragma once
// The credit server's endpoint paths. Each is appended to the base address
// as it stands.
namespace Morvik {

struct CreditHttpApiPath {
    static constexpr const char* REGISTER_GUEST = "/app_login/api/v1/register";
    static constexpr const char* REGISTER_GUEST_SNS = "/app_login/api/v1/register_by_sns";
    static constexpr const char* REGISTER_GUEST_WECHAT = "/app_login/api/v1/register_by_wechat";
    static constexpr const char* GET_USER_INFO = "/app_login/api/v1/user_info";
    static constexpr const char* BIND_SNS = "/app_login/api/v1/bind";
    static constexpr const char* BIND_SNS_CHECK = "/app_login/api/v1/bind_check";
    static constexpr const char* GET_USER_BASIC_INFO = "/app_login/api/v1/get_user_basic_info";
    static constexpr const char* USER_CANCEL = "/app_login/api/v1/cancel";
    static constexpr const char* STORE_DATA = "/app_login/api/v1/store_data";
    static constexpr const char* RETRIEVE_DATA = "/app_login/api/v1/retrieve_data";
    static constexpr const char* HEALTH_CHECK = "/common/api/v1/health_check";
    static constexpr const char* USER_RANKING = "/app_login/api/v1/user_ranking";
    static constexpr const char* RANKING_REPORT = "/ranking/api/v1/report_param";
    static constexpr const char* RANKING_GET = "/ranking/api/v1/get_list";
    static constexpr const char* BIND_INVITE = "/invitation/api/v1/bind_invitation_code";
    static constexpr const char* GET_INVITE_RECORDS = "/invitation/api/v1/get_invitation_records";
    static constexpr const char* GET_MISSION_INFO = "/mission/api/v1/get_info";
    static constexpr const char* MISSION_SUBMIT = "/mission/api/v1/submit";
    static constexpr const char* MISSION_SUBMIT_MULTIPLY = "/mission/api/v1/multiply";
    static constexpr const char* MISSION_QUERY = "/mission/api/v1/query";
    static constexpr const char* MISSION_COUNT = "/mission/api/v1/count";
    static constexpr const char* GET_WITHDRAW_INFO = "/withdraw/api/v1/get_info";
    static constexpr const char* REQUEST_WITHDRAW = "/withdraw/api/v1/request_withdraw";
    static constexpr const char* REQUEST_EXCHANGE = "/withdraw/api/v1/request_exchange";
    static constexpr const char* REQUEST_WX_WITHDRAW = "/withdraw/api/v1/request_wxpay_withdraw";
    static constexpr const char* GET_PRIZE_STATUS = "/activity/api/v1/get_prize_status";
    static constexpr const char* GET_PRIZES_STATUS = "/activity/api/v1/get_prizes_status";
    static constexpr const char* REPORT_COLLECT_PRIZE = "/activity/api/v1/report_collect_prize";
    static constexpr const char* REPORT_CLAIM_PRIZE = "/activity/api/v1/report_claim_prize";
    static constexpr const char* GET_ACTIVITY_CONF = "/activity/api/v1/get_activity_config";
    static constexpr const char* GET_ACTIVITY_USER_ACCOUNT = "/activity/api/v1/get_user_account";
    static constexpr const char* GET_ACTIVITY_USER_RECORDS = "/activity/api/v1/get_user_records";
    static constexpr const char* DRAW_ACITIVITY_CASH = "/activity/api/v1/draw_activity_cash";
    static constexpr const char* REQUEST_ACTIVITY_WITHDRAW = "/activity/api/v1/request_withdraw";
    static constexpr const char* GET_ACTIVITY_WITHDRAW_RECORDS = "/activity/api/v1/get_withdraw_records";
    static constexpr const char* GET_COUPON_ACT_INFO = "/coupon/api/v1/activity_info";
    static constexpr const char* GET_COUPON_ACT_TICKETS = "/coupon/api/v1/activity_tickets";
    static constexpr const char* REQUEST_COUPON_TICKET = "/coupon/api/v1/request_ticket";
    static constexpr const char* GET_USER_COUPON_TICKETS = "/coupon/api/v1/get_user_tickets";
    static constexpr const char* COUPON_TICKET_WITHDRAW = "/withdraw/api/v1/ticket_withdraw";
    static constexpr const char* MOCK_ACCOUNT = "/mock/yzh/api/v1/callback/{{dealer_id}}";
    static constexpr const char* SHUMEI_REPORT_DEVICE_ID = "/shumei/api/v1/report_device_id";
    static constexpr const char* GET_LADDER_MISSION_INFO = "/ladder/api/v1/mission/get";
    static constexpr const char* LADDER_MISSION_SUBMIT = "/ladder/api/v1/mission/submit";
    static constexpr const char* CHECK_LADDER_UPDATE = "/ladder/api/v1/packet/check";
    static constexpr const char* GET_LADDER_ALL_PROGRESS = "/ladder/api/v1/packet/get";
    static constexpr const char* REQUEST_LADDER_WITHDRAW = "/withdraw/api/v1/ladder_withdraw";
    static constexpr const char* GET_TONG_INFO = "/tong/api/v1/get_tong_info";
    static constexpr const char* GET_TONG_STUDENTS = "/tong/api/v1/get_students";
    static constexpr const char* GET_TONG_STUDENT_DETAIL = "/tong/api/v1/get_student_detail";
    static constexpr const char* GEN_TONG_STAR = "/tong/api/v1/gen_star";
    static constexpr const char* GET_TONG_STAR = "/tong/api/v1/get_star";
    static constexpr const char* GET_TONG_INVITE_REWARD = "/tong/api/v1/get_invite_award";
    static constexpr const char* GET_TONG_STAR_DAY_RECORD = "/tong/api/v1/get_star_day_record";
    static constexpr const char* GET_TONG_SETTINGS = "/tong/api/v1/get_settings";
    static constexpr const char* BIND_TONG_INVITER = "/tong/api/v1/bind_inviter";
    static constexpr const char* TONG_STAR_TRANSFORM = "/tong/api/v1/transform";
};

}  // namespace Morvik

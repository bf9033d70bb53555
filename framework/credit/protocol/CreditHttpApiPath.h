/*
 * Turns one table of names and server paths into compile-time strings, plus an array for code that
 * needs to walk through them all. The table is a macro that takes another macro, X, and applies it
 * to each row; the struct below expands it twice with two different helpers. Nothing runs and no
 * state is kept, so a new endpoint needs just one new row.
 */
#pragma once
// The credit server's endpoint paths. Each is appended to the base address
// as it stands. The list is written once: it makes both the constants and
// kAll, so that nothing can name a path that kAll leaves out.
namespace Morvik {

// Each row but the last must end in a backslash, or the list stops there. A // comment inside
// would swallow the rows after it, because the lines are joined before comments are removed. Names
// must be unique, since each becomes a member of the struct; a repeated path would still compile.
// Paths begin with a slash, so a base address ending in one would give a double slash. The braces
// in MOCK_ACCOUNT are plain text that nothing here fills in. A name doesn't tell the path's first
// part: REQUEST_ACTIVITY_WITHDRAW lies under /activity/, but COUPON_TICKET_WITHDRAW under
// /withdraw/.
#define MORVIK_CREDIT_HTTP_API_PATHS(X)                                       \
    X(REGISTER_GUEST, "/app_login/api/v1/register")                           \
    X(REGISTER_GUEST_SNS, "/app_login/api/v1/register_by_sns")                \
    X(REGISTER_GUEST_WECHAT, "/app_login/api/v1/register_by_wechat")          \
    X(GET_USER_INFO, "/app_login/api/v1/user_info")                           \
    X(BIND_SNS, "/app_login/api/v1/bind")                                     \
    X(BIND_SNS_CHECK, "/app_login/api/v1/bind_check")                         \
    X(GET_USER_BASIC_INFO, "/app_login/api/v1/get_user_basic_info")           \
    X(USER_CANCEL, "/app_login/api/v1/cancel")                                \
    X(STORE_DATA, "/app_login/api/v1/store_data")                             \
    X(RETRIEVE_DATA, "/app_login/api/v1/retrieve_data")                       \
    X(HEALTH_CHECK, "/common/api/v1/health_check")                            \
    X(USER_RANKING, "/app_login/api/v1/user_ranking")                         \
    X(RANKING_REPORT, "/ranking/api/v1/report_param")                         \
    X(RANKING_GET, "/ranking/api/v1/get_list")                                \
    X(BIND_INVITE, "/invitation/api/v1/bind_invitation_code")                 \
    X(GET_INVITE_RECORDS, "/invitation/api/v1/get_invitation_records")        \
    X(GET_MISSION_INFO, "/mission/api/v1/get_info")                           \
    X(MISSION_SUBMIT, "/mission/api/v1/submit")                               \
    X(MISSION_SUBMIT_MULTIPLY, "/mission/api/v1/multiply")                    \
    X(MISSION_QUERY, "/mission/api/v1/query")                                 \
    X(MISSION_COUNT, "/mission/api/v1/count")                                 \
    X(GET_WITHDRAW_INFO, "/withdraw/api/v1/get_info")                         \
    X(REQUEST_WITHDRAW, "/withdraw/api/v1/request_withdraw")                  \
    X(REQUEST_EXCHANGE, "/withdraw/api/v1/request_exchange")                  \
    X(REQUEST_WX_WITHDRAW, "/withdraw/api/v1/request_wxpay_withdraw")         \
    X(GET_PRIZE_STATUS, "/activity/api/v1/get_prize_status")                  \
    X(GET_PRIZES_STATUS, "/activity/api/v1/get_prizes_status")                \
    X(REPORT_COLLECT_PRIZE, "/activity/api/v1/report_collect_prize")          \
    X(REPORT_CLAIM_PRIZE, "/activity/api/v1/report_claim_prize")              \
    X(GET_ACTIVITY_CONF, "/activity/api/v1/get_activity_config")              \
    X(GET_ACTIVITY_USER_ACCOUNT, "/activity/api/v1/get_user_account")         \
    X(GET_ACTIVITY_USER_RECORDS, "/activity/api/v1/get_user_records")         \
    X(DRAW_ACITIVITY_CASH, "/activity/api/v1/draw_activity_cash")             \
    X(REQUEST_ACTIVITY_WITHDRAW, "/activity/api/v1/request_withdraw")         \
    X(GET_ACTIVITY_WITHDRAW_RECORDS, "/activity/api/v1/get_withdraw_records") \
    X(GET_COUPON_ACT_INFO, "/coupon/api/v1/activity_info")                    \
    X(GET_COUPON_ACT_TICKETS, "/coupon/api/v1/activity_tickets")              \
    X(REQUEST_COUPON_TICKET, "/coupon/api/v1/request_ticket")                 \
    X(GET_USER_COUPON_TICKETS, "/coupon/api/v1/get_user_tickets")             \
    X(COUPON_TICKET_WITHDRAW, "/withdraw/api/v1/ticket_withdraw")             \
    X(MOCK_ACCOUNT, "/mock/yzh/api/v1/callback/{{dealer_id}}")                \
    X(SHUMEI_REPORT_DEVICE_ID, "/shumei/api/v1/report_device_id")             \
    X(GET_LADDER_MISSION_INFO, "/ladder/api/v1/mission/get")                  \
    X(LADDER_MISSION_SUBMIT, "/ladder/api/v1/mission/submit")                 \
    X(CHECK_LADDER_UPDATE, "/ladder/api/v1/packet/check")                     \
    X(GET_LADDER_ALL_PROGRESS, "/ladder/api/v1/packet/get")                   \
    X(REQUEST_LADDER_WITHDRAW, "/withdraw/api/v1/ladder_withdraw")            \
    X(GET_TONG_INFO, "/tong/api/v1/get_tong_info")                            \
    X(GET_TONG_STUDENTS, "/tong/api/v1/get_students")                         \
    X(GET_TONG_STUDENT_DETAIL, "/tong/api/v1/get_student_detail")             \
    X(GEN_TONG_STAR, "/tong/api/v1/gen_star")                                 \
    X(GET_TONG_STAR, "/tong/api/v1/get_star")                                 \
    X(GET_TONG_INVITE_REWARD, "/tong/api/v1/get_invite_award")                \
    X(GET_TONG_STAR_DAY_RECORD, "/tong/api/v1/get_star_day_record")           \
    X(GET_TONG_SETTINGS, "/tong/api/v1/get_settings")                         \
    X(BIND_TONG_INVITER, "/tong/api/v1/bind_inviter")                         \
    X(TONG_STAR_TRANSFORM, "/tong/api/v1/transform")

// All members are static, so callers write CreditHttpApiPath::HEALTH_CHECK without making an
// object.
struct CreditHttpApiPath {
// The semicolon belongs to this helper because the rows have none; the array's helper ends in a
// comma instead. With it, X(HEALTH_CHECK, "/common/api/v1/health_check") becomes static constexpr
// const char* HEALTH_CHECK = "/common/api/v1/health_check"; and the array's helper turns the same
// row into {"HEALTH_CHECK", "/common/api/v1/health_check"}.
#define MORVIK_CREDIT_PATH_CONSTANT(name, path) static constexpr const char* name = path;
    // Expands to one constant per row. The helper is dropped right after, so its name doesn't leak
    // into files that include this one, while the table macro itself stays defined for them.
    MORVIK_CREDIT_HTTP_API_PATHS(MORVIK_CREDIT_PATH_CONSTANT)
#undef MORVIK_CREDIT_PATH_CONSTANT

    struct Named {
        // Made with the preprocessor's # from the row's name, so renaming a constant changes this
        // text too, and code that looks entries up by name must follow.
        const char* name;  // the constant's name
        // The same text as the constant's, written out a second time by the macro. Compare it by
        // content, because two equal string literals need not share an address.
        const char* path;
    };
    // Every constant above, in their order.
    static constexpr Named kAll[] = {
#define MORVIK_CREDIT_PATH_NAMED(name, path) {#name, path},
        MORVIK_CREDIT_HTTP_API_PATHS(MORVIK_CREDIT_PATH_NAMED)
#undef MORVIK_CREDIT_PATH_NAMED
    };
};

}  // namespace Morvik

/*
 * Names the numbers an answer can carry and converts between the two forms. ToInt turns a name
 * into the plain int that a parsed answer holds, and IsKnownCode tells whether a raw int has a
 * name at all. Everything is constexpr and header-only, with no state.
 */
#pragma once
// The credit server's result codes (the answer's "code"; 0 is success) and
// the HTTP-level vocabulary beside them.
namespace Morvik {

enum class CreditResponseDataCode : int {
    CODE_OK = 0,
    CODE_ERR = -1,
    CODE_ERR_PARAM = -2,
    CODE_ERR_SIGN = -3,
    CODE_ERR_SERVER = -4,
    CODE_MISSION_GLOBAL_COUNT = -7,
    CODE_MISSION_DAILY_COUNT = -8,
    CODE_MISSION_DAYS_INTERVAL = -9,
    CODE_MISSION_MINUTES_INTERVAL = -10,
    CODE_MISSION_DAILY_BONUS = -11,
    CODE_MISSION_BONUS_MAX = -12,
    CODE_MULTIPLY_TWICE = -13,
    CODE_MULTIPLY_TIMEOUT = -14,
    CODE_MULTIPLY_UNSUPPORTED = -15,
    CODE_MULTIPLY_TOO_BIG = -16,
    CODE_MULTIPLY_ZERO_BONUS = -17,
    // Shares -21 with CODE_CLIENT_OUTDATED, so the two names compare equal and one switch can't
    // have a case for both.
    CODE_OLD_APP_VERSION = -21,
    CODE_WECHAT_ALREADY_BOUND = -18,
    CODE_USER_BOUND_OTHER_WECHAT = -19,
    CODE_UNSUPPORTED_SNS_TYPE = -20,
    CODE_CLIENT_OUTDATED = -21,
    CODE_INVITEE_NO_WECHAT = -32,
    CODE_ACTIVITY_WITHDRAW_OVER_TOTAL_COUNT_LIMIT = -61,
    CODE_ACTIVITY_WITHDRAW_OVER_DAILY_COUNT_LIMIT = -62,
    CODE_WITHDRAW_ID_CARD_ABNORMAL = -200,
    CODE_TICKET_NOT_EXISTS = -301,
    CODE_TICKET_NOT_STARTED = -302,
    CODE_TICKET_EXPIRED = -303,
    CODE_TICKET_NO_STOCK = -304,
    CODE_TICKET_WITHDRAW_FAILED = -305,
    CODE_TICKET_MISMATCH_INVITE_CONDITION = -306,
    CODE_RANKING_LIST_NOT_EXISTS = -610,
    CODE_DEVICE_ID_IS_CANCELED = -611,
};

constexpr int ToInt(CreditResponseDataCode code) { return static_cast<int>(code); }

// Whether the code is one of CreditResponseDataCode's.
constexpr bool IsKnownCode(int code) {
    // Written by hand beside the enum: a code added there must be added here too, or IsKnownCode
    // returns false for it. The shared -21 needs one entry.
    constexpr int kKnown[] = {0,   -1,  -2,  -3,  -4,  -7,  -8,  -9,   -10,  -11,  -12,  -13,  -14,  -15,  -16,  -17,
                              -18, -19, -20, -21, -32, -61, -62, -200, -301, -302, -303, -304, -305, -306, -610, -611};
    for (int known : kKnown)
        if (known == code) return true;
    return false;
}

// A vocabulary only: nothing switches on these.
enum class CreditHttpErrorCode : int {
    ERROR_OTHER = -1,
    ERROR_NOERROR = 200,
    ERROR_COMMIT = 405,
    ERROR_REQUEST = 600,
    ERROR_KEY_OVERDUE = 601,
    ERROR_UNASE_UNNORMAL = 602,
    ERROR_UNNORMAL_REQUEST = 603,
    ERROR_SERVER_UNUSUAL = 500,
};

}  // namespace Morvik

/*
 * Gives the credit code one set of compile-time values, read as CreditDefine::NAME with no object
 * and no state. Being static constexpr members, they are implicitly inline and need no definition
 * in a source file. The strings fall into two kinds that must not be mixed: Chinese sentences
 * meant for the player, and plain identifiers that have to match character for character wherever
 * they are compared or stored.
 */
#pragma once
// The credit layer's constants: the texts shown for the server's result
// codes, the stored keys, the mission ids and prefixes, currencies, the
// draw and coupon numbers and the feature switches.
namespace Morvik {

struct CreditDefine {
    // Texts by result code.
    static constexpr const char* CODE_OK = "操作成功";
    static constexpr const char* CODE_ERR = "操作失败";
    // A text, not a code. CreditResponseDataCode has an enumerator of the same name, and that is
    // the one to compare with an answer's number, as CreditKeptSubmits::Answered does.
    static constexpr const char* CODE_ERR_PARAM = "参数错误";
    static constexpr const char* CODE_ERR_SIGN = "签名错误";
    static constexpr const char* CODE_ERR_SERVER = "服务器错误";
    static constexpr const char* CODE_MISSION_GLOBAL_COUNT = "这个任务奖励已经领取过啦";
    static constexpr const char* CODE_MISSION_SIGNED = "今天已经签过到啦,请勿重复签到";
    static constexpr const char* CODE_MISSION_DAILY_COUNT = "当前奖励超出每日领取次数上限";
    static constexpr const char* CODE_OLDER_APP_VERSION = "请升级到最新版本";
    static constexpr const char* CODE_MISSION_DAYS_INTERVAL = "超出最短天数间隔限制";
    static constexpr const char* CODE_MISSION_MINUTES_INTERVAL = "超出最短分钟数间隔限制";
    static constexpr const char* CODE_MISSION_DAILY_BONUS = "超出当日任务奖励限额";
    static constexpr const char* CODE_MISSION_BONUS_MAX = "超出任务单次奖励限制";
    static constexpr const char* CODE_MISSION_REQUEST_TIMEOUT = "网络请求超时，请重试";
    static constexpr const char* CODE_MULTIPLY_TWICE = "已经翻倍过了";
    static constexpr const char* CODE_MULTIPLY_TIMEOUT = "已过可翻倍时间";
    static constexpr const char* CODE_MULTIPLY_UNSUPPORTED = "奖励不支持翻倍";
    static constexpr const char* CODE_MULTIPLY_TOO_BIG = "翻倍倍数异常";
    static constexpr const char* CODE_MULTIPLY_ZERO_BONUS = "奖励为0,不可翻倍";
    static constexpr const char* CODE_ACT_CHANCE_LOW_STOCKS = "活动太火爆啦！库存不足！敬请期待！";
    // Unlike the time-out text above, which asks for another try, this one tells the player to
    // check the connection and restart the game.
    static constexpr const char* CODE_NETWORK_NOTREACHABLE = "网络异常，请检查当前网络连接，并重启游戏";
    static constexpr const char* CODE_MISSION_ACTIVITY_WHEEL_MAX = "超出每日抽奖次数限制";

    // Keys and ids.
    static constexpr const char* WXID_TEMP_SAVE_KEY = "wxid_temp_save_key";
    static constexpr const char* EVT_SHARE = "Credit_Share";
    // Changing the string of a stored key cuts the link to whatever was saved under the old one.
    static constexpr const char* SIGN_DAY_KEY = "Creditest_StartDate";
    static constexpr const char* SOCIAL_WECHAT = "wechat";

    // Mission ids and prefixes.
    static constexpr const char* MISSION_DAILY_VIDEO = "daily_videoreward";
    static constexpr const char* MISSION_DAILY_SPIN = "daily_roulette";
    static constexpr const char* MISSION_INIT_COIN = "initial_coin";
    // A trailing underscore marks a prefix that an id continues, as in "sign_3"; the ids without
    // one are complete.
    static constexpr const char* MISSION_SIGN = "sign_";
    // Also the beginning of MISSION_ACTIVITY_WHEEL_LIMIT, so a bare prefix test with this value
    // matches "activity_wheel_limit" too.
    static constexpr const char* MISSION_ACTIVITY_WITHDRAW = "activity_";
    static constexpr const char* MISSION_NORMAL_WITHDRAW = "draw_";
    static constexpr const char* MISSION_ACTIVITY__LITTLE_WITHDRAW = "promote_";
    static constexpr const char* MISSION_DAILY_DROPCOIN = "daily_dropcoin";
    static constexpr const char* MISSION_DAILY_POPCOIN = "daily_popcoin";
    static constexpr const char* MISSION_JACKPOT = "act_jackpot";
    static constexpr const char* MISSION_WORK = "work_";
    static constexpr const char* MISSION_TYPE_GLOBAL = "global";
    // Compare this as a whole word: "daily" also begins mission ids such as "daily_videoreward"
    // and "daily_dropcoin".
    static constexpr const char* MISSION_TYPE_DAILY = "daily";
    static constexpr const char* MISSION_BONUS_COST = "bouns_cost";
    static constexpr const char* MISSION_ACTIVITY_WHEEL_LIMIT = "activity_wheel_limit";

    // Withdrawal mission prefixes.
    static constexpr const char* WITHDRAW_ORDER = "order_withdraw_";
    // Begins with all of WITHDRAW_ORDER, so an id such as "order_withdraw_add_1" matches both
    // prefixes. Code that tells the two apart has to test this longer one first.
    static constexpr const char* WITHDRAW_ORDER_ADD = "order_withdraw_add_";
    static constexpr const char* WITHDRAW_DAKA = "daka_";
    static constexpr const char* WITHDRAW_NORMAL = "lianxudenglu_";
    static constexpr const char* WITHDRAW_SEE_ADS = "see_ads_";

    // Currencies.
    static constexpr const char* CREDIT_COIN = "coin";
    static constexpr const char* CREDIT_CASH = "cash";

    // Prize address keys.
    static constexpr const char* ACT_PRIZEINFO_NAME = "act_prize_info_realname";
    static constexpr const char* ACT_PRIZEINFO_ADDR = "act_prize_info_addr";
    static constexpr const char* ACT_PRIZEINFO_PHONE = "act_prize_info_phonenum";
    static constexpr const char* ACT_PRIZEINFO_COMMENT = "act_prize_info_comment";

    // Draws and coupons.
    static constexpr double DRAW_PHONE_PIECE_LIMIT_NUM = 4.9;
    // Exactly twice the limit above. Neither 4.9 nor 9.8 has an exact binary form, so a sum of
    // small pieces may land just beside them; equality is no reliable test for having reached
    // them.
    static constexpr double DRAW_PHONE_PIECE_MAX_NUM = 9.8;
    static constexpr double DRAW_EXCHANGE_COIN_NUM = 5888.0;
    static constexpr const char* DRAW_TYPE_PHONE = "phone";
    static constexpr const char* DRAW_TYPE_TV = "tv";
    static constexpr int DRAW_DAILY_SUPPLY_LIMIT_NUM = 10;
    // The start is greater than the end, so a plain "start <= day and day <= end" test is true for
    // no day: 25 fails the first half and 26 the second.
    static constexpr int DRAW_START_DAY = 26;
    static constexpr int DRAW_END_DAY = 25;
    static constexpr int COUPON_STATE_OF_CANT_GET = 0;
    static constexpr int COUPON_STATE_OF_CAN_GET = 1;
    static constexpr int COUPON_STATE_OF_ALREADY_GET = 2;
    // The money states use the same 1 and 2 as the coupon states but name no 0.
    static constexpr int COUPON_MONEY_STATE_OF_CAN_GET = 1;
    static constexpr int COUPON_MONEY_STATE_OF_ALREADY_GET = 2;
    static constexpr const char* COUPON_ACT_ID_CASH = "tandelo_cash";
    static constexpr const char* COUPON_ACT_ID_COIN = "tandelo_coin";

    // Switches and test groups.
    static constexpr bool OPEN_EXCHANGE_FOR_CASH = true;
    // Fixed at compile time: switching a feature means rebuilding the code that includes this
    // header.
    static constexpr bool OPEN_WORK = true;
    static constexpr bool OPEN_BOOST = true;
    static constexpr bool OPEN_WECHAT = true;
    static constexpr const char* ABTest_RedpackAct = "ABTest_RedpackAct";
    static constexpr const char* ABTest_NoRedpackAct = "ABTest_NoRedpackAct";
};

}  // namespace Morvik

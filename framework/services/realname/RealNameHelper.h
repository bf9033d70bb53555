#pragma once
// Identity numbers (the national 18-character number with its MOD 11-2
// check character, and the older 15-character one), the age class read
// from the birth date in them, the holidays on which minors may play
// longer, and the stored-preference keys and texts of the real-name
// system. Identity numbers and names are never logged.
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/time/DateTime.h"

namespace Morvik {

class RealNameHelper {
public:
    enum class RealNameAgeType : int { None = -1, Over18 = 0, Age8to16 = 1, Age0to8 = 2, Age16to18 = 3 };
    enum class RealNamePopType : int { Success = 0, Invalid = 1, Warning = 2 };

    static constexpr const char* REALNAME_STATE_KEY = "real_name_sys_record";
    static constexpr const char* REALNAME_DAILY_KEY = "real_name_sys_new_day_key";
    static constexpr const char* REALNAME_GUEST_PLAY_TIME = "real_name_sys_guest_play_time";
    static constexpr const char* REALNAME_LIMIT_PLAY_TIME = "real_name_sys_limit_play_time";
    static constexpr const char* REALNAME_REWARD_GET = "real_name_reward_get";
    static constexpr const char* REALNAME_REWARD_MISSION_ID = "real_name_mission";
    static constexpr const char* RealName_PanelShow_BonusPanel = "RealName_PanelShow_BonusPanel";
    static constexpr const char* RealName_PanelShow_BindWechat = "RealName_PanelShow_BindWechat";
    static constexpr const char* RealName_From_BonusPanel = "RealName_From_BonusPanel";
    static constexpr const char* REALNAME_NEEDS = "请填写身份信息";
    static constexpr const char* REALNAME_ID_ERROR = "身份信息格式不正确,请检查重试";

    static bool IsMinor(RealNameAgeType type) {
        return type == RealNameAgeType::Age8to16 || type == RealNameAgeType::Age0to8 ||
               type == RealNameAgeType::Age16to18;
    }

    static bool ValidIDCard(std::string_view idNumber);
    static bool ValidIDCard18(std::string_view idNumber);
    static bool ValidIDCard15(std::string_view idNumber);
    // From the birth date (yyyyMMdd at characters 7-14; a 15-character number
    // carries yyMMdd at 7-12, read as 19yy); a date that does not read is
    // under 8. Reports "RealName_SuccessAges".
    static RealNameAgeType ValidAge18(std::string_view idNumber);
    // The same against a given local date, without the report.
    static RealNameAgeType AgeTypeAt(std::string_view idNumber, const DateTime& now);
    static const char* AgeLabel(RealNameAgeType type);
    static bool IsHoliday(const DateTime& dateTime);
};

}  // namespace Morvik

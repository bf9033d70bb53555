#pragma once
// Small static helpers of the credit layer: staged mission ids, the local
// times its records keep as text, and clearing everything the player has.
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/time/DateTime.h"

namespace Morvik {

class CreditUtils {
public:
    static std::string GetStagedMissionId(const std::string& id) { return id; }
    static int GetStagedRewardAmount(int amount) { return amount; }
    // "stage3_daily_x" is "daily_x"; an id without "stage" stays as it is.
    static std::string GetOriginMissionId(const std::string& id);

    // "yyyy-MM-ddTHH:mm:ss".
    static std::string ToDateTimeText(const DateTime& time);
    // "yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss" or "yyyy-MM-ddTHH:mm:ss"; none for anything else.
    static std::optional<DateTime> ParseDateTimeText(std::string_view text);

    // Deletes the stored preferences, the game's records and the cache
    // folder, then quits and ends the process.
    static void ClearUserInfo();
};

}  // namespace Morvik

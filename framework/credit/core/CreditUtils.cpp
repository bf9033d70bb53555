#include "framework/credit/core/CreditUtils.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/scene/Preferences.h"
#include "engine/scene/Runtime.h"
#include "framework/core/log/Log.h"
#include "framework/credit/core/ports/CreditGameDataPort.h"
#include "framework/services/exit/AppExit.h"

namespace Morvik {

std::string CreditUtils::GetOriginMissionId(const std::string& id) {
    if (id.find("stage") == std::string::npos) return id;
    const std::size_t mark = id.find('_');
    return mark == std::string::npos ? id : id.substr(mark + 1);
}

std::string CreditUtils::ToDateTimeText(const DateTime& time) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", time.Year(), time.Month(), time.Day(),
                  time.Hour(), time.Minute(), time.Second());
    return text;
}

std::optional<DateTime> CreditUtils::ParseDateTimeText(std::string_view text) {
    if (text.size() == 10) return DateTime::ParseDateText(text);
    if (text.size() != 19 || (text[10] != ' ' && text[10] != 'T') || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    std::optional<DateTime> date = DateTime::ParseDateText(text.substr(0, 10));
    if (!date) return std::nullopt;
    auto two = [&](std::size_t at) -> int {
        const char a = text[at], b = text[at + 1];
        if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
        return (a - '0') * 10 + (b - '0');
    };
    const int hour = two(11), minute = two(14), second = two(17);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    return DateTime::FromDate(date->Year(), date->Month(), date->Day(), hour, minute, second);
}

void CreditUtils::ClearUserInfo() {
    engine::Preferences::delete_all();
    if (auto game = CreditGameDataSlot::Get())
        game->ResetAsNew();
    else
        Log::w("ClearUserInfo: no game records to reset");
    if (engine::Runtime* runtime = engine::Runtime::current()) {
        const std::filesystem::path cache = runtime->application().persistent_data_path() / "cache";
        std::error_code error;
        if (std::filesystem::exists(cache, error)) std::filesystem::remove_all(cache, error);
        if (error) Log::e("ClearUserInfo: the cache folder could not be deleted: " + error.message());
    }
    AppExit::RequestEngineQuit();
    AppExit::EndProcess(0);
}

}  // namespace Morvik

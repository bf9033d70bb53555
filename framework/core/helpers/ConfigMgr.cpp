#include "framework/core/helpers/ConfigMgr.h"

#include <string>

#include "engine/scene/Preferences.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/helpers/Helper.h"
#include "framework/core/helpers/TextCase.h"
#include "framework/core/log/Log.h"
#include "framework/core/ports/RemoteConfigTable.h"

namespace Morvik {
namespace {

void StoreNow(std::int64_t& ticks) {
    ticks = Helper::GetCurrentTimeSecond();
    engine::Preferences::set_string(ConfigMgr::STARTTIMEKEY, std::to_string(ticks));
}

}  // namespace

void ConfigMgr::OnSingletonInit() {
    std::string stored = engine::Preferences::get_string(STARTTIMEKEY, "");
    if (stored.empty()) {
        StoreNow(m_FirstOpenTimeTicks);
        return;
    }
    if (!Helper::TryParseInt64(stored, m_FirstOpenTimeTicks)) {
        // Only another writer could store this; start counting from now.
        Log::w("ConfigMgr: the stored first-start time is not a number; storing now");
        StoreNow(m_FirstOpenTimeTicks);
    }
}

bool ConfigMgr::isBigBoomOpen() const { return CustomExtensions::IsAfNonOrganic(); }

bool ConfigMgr::GetBigBoomStateByTime(std::int64_t /*ticks*/) const { return true; }

bool ConfigMgr::isAppOnline() const {
    std::optional<RemoteConfigRow> row = RemoteConfigTable::GetData(APPSTATEKEY);
    if (!row) return true;
    return TrimLower(row->Value) == "online";
}

}  // namespace Morvik

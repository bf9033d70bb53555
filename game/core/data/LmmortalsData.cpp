#include "game/core/data/LmmortalsData.h"

#include "engine/scene/Runtime.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/time/DateTime.h"
#include "framework/core/time/TimeHelper.h"
#include "game/core/base/Define.h"
#include "game/core/base/EventID.h"
#include "game/core/base/HttpTime.h"

namespace Tallowin::Game {

using Morvik::DateTime;

void LmmortalsData::OnDataLoadFinish() {
    SetDirtyRecorder(&LmmortalsDataMgr::dataDirtyRecorder);
    CheckTimeRefresh();
}

void LmmortalsData::CheckTimeRefresh() {
    const std::int64_t now = HttpTime::S()->SUtcTimeStamps();
    // An unreadable stamp refills at once and is rewritten.
    std::optional<std::int64_t> next = Morvik::time_text::ParseInt64(refreshTimeStamp);
    if (next && now < *next) return;
    if (!next) refreshTimeStamp.assign(1, '0');
    RefreshGetTimes();
    surplusCount = INIT_COUNT;
    SetDataDirty();
}

void LmmortalsData::RefreshGetTimes() {
    if (refreshTimeStamp == "0") refreshTimeStamp = HttpTime::S()->UtcTimeStamps();
    const DateTime today = HttpTime::S()->Utc2DateTime().Date();
    // That date's midnight read as a local time, in UTC seconds.
    std::int64_t base = (today - DateTime::Epoch()).Ticks() / Morvik::TimeSpan::TicksPerSecond;
    if (engine::Runtime* runtime = engine::Runtime::current()) base -= runtime->clock().utc_offset_seconds(base * 1000);
    const std::int64_t now = HttpTime::S()->SUtcTimeStamps();
    const auto& hours = Define::TIME_GET_REFRESH;
    std::int64_t next = base + static_cast<std::int64_t>(hours.front()) * 3600 + 86400;
    if (now < base + static_cast<std::int64_t>(hours.back()) * 3600) {
        for (int hour : hours)
            if (now < base + static_cast<std::int64_t>(hour) * 3600) {
                next = base + static_cast<std::int64_t>(hour) * 3600;
                break;
            }
    }
    refreshTimeStamp = std::to_string(next);
    SetDataDirty();
}

void LmmortalsData::AddLevel() {
    curLevel += 1;
    curProgress = 0;
    Morvik::EventSystem::S()->Send(EventID::OnRefreshAttack);
    SetDataDirty();
}

void LmmortalsData::AddCurProgress(int value) {
    curProgress += value;
    SetDataDirty();
}

void LmmortalsData::ReleaseSurplusCount() {
    surplusCount -= 1;
    if (surplusCount < 0) surplusCount = 0;
    Morvik::EventSystem::S()->Send(EventID::OnForgeCountChange);
    SetDataDirty();
}

const Morvik::FieldTable<LmmortalsData>& LmmortalsData::Fields() {
    static const Morvik::FieldTable<LmmortalsData> table{
        {"surplusCount", &LmmortalsData::surplusCount},
        {"refreshTimeStamp", &LmmortalsData::refreshTimeStamp},
        {"curLevel", &LmmortalsData::curLevel},
        {"curProgress", &LmmortalsData::curProgress},
    };
    return table;
}

}  // namespace Tallowin::Game

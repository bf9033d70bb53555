/*
 * Keeps a count that refills by time, and a level with its progress. Loading attaches the dirty
 * recorder and then checks the refill; each changing method here marks the record dirty so that it
 * gets saved.
 */
#include "game/core/data/LmmortalsData.h"

#include "framework/core/events/EventSystem.h"
#include "game/core/base/EventID.h"
#include "game/core/data/DailyRefresh.h"

namespace Tallowin::Game {

void LmmortalsData::OnDataLoadFinish() {
    // Comes first, because a refill in the next call marks the record dirty.
    SetDirtyRecorder(&LmmortalsDataMgr::dataDirtyRecorder);
    CheckTimeRefresh();
}

// Sets the count rather than adding to it: 3 left becomes 10, not 13. A new record's "0" is due at
// once.
void LmmortalsData::CheckTimeRefresh() {
    if (!IsRefillDue(refreshTimeStamp)) return;
    RefreshGetTimes();
    surplusCount = INIT_COUNT;
    SetDataDirty();
}

void LmmortalsData::RefreshGetTimes() {
    SetNextRefill(refreshTimeStamp);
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
    // Taking from 0 leaves 0, yet the event is still sent.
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

/*
 * Edits the small records of the player's save and flags the changes through SetDataDirty; some
 * edits also send an event or report progress. NewDay refills a daily allowance by setting it, so
 * leftovers do not carry over. Idle gold is worked out from elapsed time when AddIdleGold runs,
 * with a number in memory kept beside the text that is saved. Members missing from a Fields table
 * live only in memory.
 */
#include "game/core/data/PlayerRecords.h"

#include <algorithm>

#include "framework/core/events/EventSystem.h"
#include "framework/core/helpers/RandomHelper.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/time/TimeHelper.h"
#include "framework/core/time/Timer.h"
#include "game/core/base/EventID.h"
#include "game/core/base/HttpTime.h"
#include "game/core/ports/ClockProgress.h"

namespace Tallowin::Game {

using Morvik::FieldTable;

void DiamondData::InitWithEmptyData() {
    diamondTotal = 0;
    diamondCount = 200;
    surplusTimes = m_InitCount;
    SetDataDirty();
}

// A gain also raises diamondTotal, which spending never lowers, so it counts all diamonds earned.
// With a balance of 200, a sum of -200 passes and leaves 0, while -250 would give -50 and returns
// false with nothing changed and no event sent.
bool DiamondData::AddDiamondSum(int sum) {
    if (sum > 0) {
        diamondTotal += sum;
        SetDataDirty();
    }
    // Widened to 64 bits so that a very large negative sum cannot wrap round and slip past the
    // check.
    if (static_cast<std::int64_t>(diamondCount) + sum < 0) return false;
    diamondCount += sum;
    SetDataDirty();
    Morvik::EventSystem::S()->Send(EventID::OnAddDiamond);
    return true;
}

void DiamondData::AddSurplusTimes(int sum) {
    surplusTimes += sum;
    SetDataDirty();
}

void DiamondData::NewDay() {
    surplusTimes = m_InitCount;
    SetDataDirty();
}

const FieldTable<DiamondData>& DiamondData::Fields() {
    static const FieldTable<DiamondData> table{
        {"diamondCount", &DiamondData::diamondCount},
        {"surplusTimes", &DiamondData::surplusTimes},
        {"diamondTotal", &DiamondData::diamondTotal},
    };
    return table;
}

void SpeedUpData::InitWithEmptyData() {
    surplusTimes = INITCOUNT;
    SetDataDirty();
}

// Does not test the allowance itself: a call at 0 would take it to -1.
void SpeedUpData::BoostAll() {
    surplusTimes -= 1;
    SetDataDirty();
    if (auto clock = ClockProgressSlot::Get()) clock->AddProgress();
}

void SpeedUpData::NewDay() {
    surplusTimes = INITCOUNT;
    SetDataDirty();
}

const FieldTable<SpeedUpData>& SpeedUpData::Fields() {
    static const FieldTable<SpeedUpData> table{{"surplusTimes", &SpeedUpData::surplusTimes}};
    return table;
}

// Five clicks take the count from 5 to 0, where CanGiveCash turns true; it tests for exactly 0, so
// a sixth click without ResetCount makes it false again.
void TreasureData::TreasureClick() {
    m_Count -= 1;
    SetDataDirty();
}

const FieldTable<TreasureData>& TreasureData::Fields() {
    static const FieldTable<TreasureData> table{{"m_Count", &TreasureData::m_Count}};
    return table;
}

// Keeps a stored stamp and fills in only an empty one, then rebuilds the number in memory from the
// saved text; unreadable text counts as 0.
void IdleGoldData::InitWithEmptyData() {
    if (idleGoldAddTimeStamp.empty()) idleGoldAddTimeStamp = HttpTime::S()->UtcTimeStamps();
    m_IdleGoldCount = Morvik::time_text::ParseInt64(idleGoldCount).value_or(0);
}

// Needs m_Limitcount and m_AddCount set beforehand, as neither is saved: a limit of 0 cuts the
// count to 0.
void IdleGoldData::AddIdleGold() {
    const std::int64_t now = HttpTime::S()->SUtcTimeStamps();
    // An unreadable stamp counts as now, so it pays nothing rather than decades.
    const std::int64_t last = Morvik::time_text::ParseInt64(idleGoldAddTimeStamp).value_or(now);
    if (now > last) {
        // With a limit of 100, a count of 95, a rate of 2 and 10 time units gone, 95 + 20 is cut
        // to 100.
        m_IdleGoldCount = std::min(m_Limitcount, m_IdleGoldCount + (now - last) * m_AddCount);
        // Listeners hear only of a real change, so a count already at the limit sends nothing.
        if (m_IdleGoldCount != Morvik::time_text::ParseInt64(idleGoldCount).value_or(0)) {
            idleGoldCount = std::to_string(m_IdleGoldCount);
            Morvik::EventSystem::S()->Send(EventID::OnAddIdleGlod);
        }
    }
    // Moves on even when nothing was paid, so time spent at the limit is not made up later, and a
    // stamp ahead of the clock is pulled back to now.
    idleGoldAddTimeStamp = HttpTime::S()->UtcTimeStamps();
    SetDataDirty();
}

void IdleGoldData::ResetIdleGoldCount() {
    m_IdleGoldCount = 0;
    idleGoldCount.assign(1, '0');
    SetDataDirty();
}

// Can be called repeatedly: -1 means no timer, and the id is cleared even when the runtime or the
// timer service is already gone.
void IdleGoldData::CancleCD() {
    if (m_TimerCD >= 0 && engine::Runtime::current())
        if (Morvik::Timer* timer = Morvik::Timer::S()) timer->Cancel(m_TimerCD);
    m_TimerCD = -1;
}

const FieldTable<IdleGoldData>& IdleGoldData::Fields() {
    static const FieldTable<IdleGoldData> table{
        {"idleGoldCount", &IdleGoldData::idleGoldCount},
        {"idleGoldAddTimeStamp", &IdleGoldData::idleGoldAddTimeStamp},
    };
    return table;
}

void PlayerAddressData::SetAddress(std::string name_, std::string iphone_, std::string sheng, std::string shi,
                                   std::string qu, std::string xiangxi) {
    name = std::move(name_);
    iphone = std::move(iphone_);
    address_sheng = std::move(sheng);
    address_shi = std::move(shi);
    address_qu = std::move(qu);
    address_xiangxi = std::move(xiangxi);
    SetDataDirty();
}

const FieldTable<PlayerAddressData>& PlayerAddressData::Fields() {
    static const FieldTable<PlayerAddressData> table{
        {"name", &PlayerAddressData::name},
        {"iphone", &PlayerAddressData::iphone},
        {"address_sheng", &PlayerAddressData::address_sheng},
        {"address_shi", &PlayerAddressData::address_shi},
        {"address_qu", &PlayerAddressData::address_qu},
        {"address_xiangxi", &PlayerAddressData::address_xiangxi},
    };
    return table;
}

void InterPicData::InitWithEmptyData() {
    // The upper bound is exclusive, so 3 is never drawn.
    randomABSum = Morvik::RandomHelper::Range(0, 3);
    Morvik::AnalyticsHub::CustomEvent("inter_picture_point" + std::to_string(randomABSum), "inter_picture_point");
}

const FieldTable<InterPicData>& InterPicData::Fields() {
    static const FieldTable<InterPicData> table{{"randomABSum", &InterPicData::randomABSum}};
    return table;
}

void DailyTaskData::SetTaskState(bool state) {
    rewarded = state;
    SetDataDirty();
    // Sent after the new state is stored, so a listener that looks up the task by this index reads
    // the current value.
    Morvik::EventSystem::S()->Send(EventID::OnTaskItemStateChange, index);
}

const FieldTable<DailyTaskData>& DailyTaskData::Fields() {
    static const FieldTable<DailyTaskData> table{
        {"rewarded", &DailyTaskData::rewarded},
        {"index", &DailyTaskData::index},
        {"target", &DailyTaskData::target},
    };
    return table;
}

}  // namespace Tallowin::Game

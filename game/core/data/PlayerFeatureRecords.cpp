/*
 * Implements the wheel's timed refill, the phone-fee sign-in and the lookup of daily tasks.
 * DaliySignData owns the sign-in record and passes its dirty recorder on to it and to the task
 * entries. After a load, SetRecorder and InitDataDic must run before the entries are used.
 */
#include "game/core/data/PlayerFeatureRecords.h"

#include "framework/core/events/EventSystem.h"
#include "framework/core/time/DateTime.h"
#include "game/core/base/EventID.h"
#include "game/core/data/DailyRefresh.h"

namespace Tallowin::Game {

using Morvik::FieldTable;

// A new record holds "0" as its refill time, so its first check is due and gives the 5 spins.
void WheelData::CheckTimeRefresh() {
    if (!IsRefillDue(refreshTimeStamp)) return;
    RefreshGetTimes();
    surplusTimes = INIT_COUNT;
    SetDataDirty();
}

void WheelData::RefreshGetTimes() {
    SetNextRefill(refreshTimeStamp);
    SetDataDirty();
}

const FieldTable<WheelData>& WheelData::Fields() {
    static const FieldTable<WheelData> table{
        {"rotAllCount", &WheelData::rotAllCount},
        {"surplusTimes", &WheelData::surplusTimes},
        {"refreshTimeStamp", &WheelData::refreshTimeStamp},
    };
    return table;
}

PhoneFeeSignData::PhoneFeeSignData() {
    // A record made fresh starts on today's local date.
    if (strFirstStartTime.empty()) strFirstStartTime = Morvik::DateTime::LocalNow().ToDateText();
}

int PhoneFeeSignData::GetPassDay() const {
    std::optional<Morvik::DateTime> first = Morvik::DateTime::ParseDateText(strFirstStartTime);
    if (!first) return 0;
    // Both sides are cut to midnight, so calendar days count: a record made at 23:00 is one day
    // old two hours later.
    return static_cast<int>((Morvik::DateTime::LocalNow().Date() - first->Date()).Days());
}

// Checks neither isOver nor isGetDaily; the caller does that first. passDay is set before the
// event goes out, so listeners already see isGetDaily as true.
void PhoneFeeSignData::DoSign() {
    signId += 1;
    passDay = GetPassDay();
    SetDataDirty();
    Morvik::EventSystem::S()->Send(EventID::OnPhoneFeeDoSign);
}

const FieldTable<PhoneFeeSignData>& PhoneFeeSignData::Fields() {
    static const FieldTable<PhoneFeeSignData> table{
        {"strFirstStartTime", &PhoneFeeSignData::strFirstStartTime},
        {"passDay", &PhoneFeeSignData::passDay},
        {"signId", &PhoneFeeSignData::signId},
        {"pendingClaims", &PhoneFeeSignData::pendingClaims},
    };
    return table;
}

DaliySignData::DaliySignData() : phoneFeeSignData(std::make_unique<PhoneFeeSignData>()) {}

void DaliySignData::SetRecorder(Morvik::DataDirtyRecorder* recorder) {
    SetDirtyRecorder(recorder);
    // The pointer is a saved field and may be empty after a load.
    if (!phoneFeeSignData) phoneFeeSignData = std::make_unique<PhoneFeeSignData>();
    phoneFeeSignData->SetDirtyRecorder(recorder);
    for (DailyTaskData& task : DailyTaskDatas) task.SetDirtyRecorder(recorder);
}

// The map points into the vector, so adding or removing entries can leave it dangling until this
// runs again. If two entries share an index, the later one wins.
void DaliySignData::InitDataDic() {
    m_DailyDataDic.clear();
    for (DailyTaskData& task : DailyTaskDatas) m_DailyDataDic[task.index] = &task;
}

DailyTaskData* DaliySignData::GetTaskData(int id) {
    auto it = m_DailyDataDic.find(id);
    return it == m_DailyDataDic.end() ? nullptr : it->second;
}

void DaliySignData::AddTotalRedpackCount(double amount) {
    totalRedpackCount += amount;
    SetDataDirty();
    Morvik::EventSystem::S()->Send(EventID::OnAddRedpackCount);
}

// The lookup map is not listed, which is why it has to be rebuilt from DailyTaskDatas.
const FieldTable<DaliySignData>& DaliySignData::Fields() {
    static const FieldTable<DaliySignData> table{
        {"DailyTaskDatas", &DaliySignData::DailyTaskDatas},
        {"totalRedpackCount", &DaliySignData::totalRedpackCount},
        {"phoneFeeSignData", &DaliySignData::phoneFeeSignData},
    };
    return table;
}

}  // namespace Tallowin::Game

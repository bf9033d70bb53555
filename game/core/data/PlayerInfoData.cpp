#include "game/core/data/PlayerInfoData.h"

#include "framework/core/events/EventSystem.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "framework/core/persistence/DataRecord.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/time/DateTime.h"
#include "game/core/ports/OrderLevel.h"

namespace Tallowin::Game {

using Morvik::DateTime;
using Morvik::FieldTable;

namespace {

constexpr int kOnCreditTaskTrigger = 4000006;
constexpr int kCheckTotalAd = 4500009;

// The once-per-install events of the 5th, 8th, 10th and 12th video.
void ReportVideoCount(int count) {
    const char* event = nullptr;
    switch (count) {
        case 5: event = "w_key_behavior8"; break;
        case 8: event = "w_key_behavior4"; break;
        case 10: event = "w_key_behavior2"; break;
        case 12: event = "w_key_behavior11"; break;
        default: return;
    }
    game_analytics::CustomEventLifeCircleSingle(event, std::to_string(count));
}

template <typename R>
void Ensure(std::unique_ptr<R>& record) {
    if (record) return;
    record = std::make_unique<R>();
    record->InitWithEmptyData();
}

}  // namespace

namespace game_analytics {

void CustomEventLifeCircleSingle(const std::string& eventId, const std::string& label) {
    if (eventId.empty()) return;
    Morvik::IDataRecord* record = Morvik::DataRecord::S();
    if (!record) return;
    if (record->GetInt(eventId, 0) >= 1) return;
    record->SetInt(eventId, 1);
    Morvik::AnalyticsHub::CustomEvent(eventId, Morvik::AnalyticsValue(label));
}

void CustomEvent_KeyBehavior(int keyIndex, std::int64_t label) {
    if (keyIndex == 3) {
        Morvik::Log::e("关键事件3不允许上报，已被后台占用");
        return;
    }
    if (keyIndex < 1 || keyIndex > 11) {
        Morvik::Log::e("index错误，找不到对应的关键事件");
        return;
    }
    Morvik::AnalyticsHub::CustomEvent("w_key_behavior" + std::to_string(keyIndex), Morvik::AnalyticsValue(label));
}

}  // namespace game_analytics

void PlayerInfoData::InitWithEmptyData() {
    user_fisrt_enter = true;
    playDay = 0;
    interPicData.reset();
    speedUpData.reset();
    idleGoldData.reset();
    treatureData.reset();
    addressData.reset();
    diamondData.reset();
    Ensure(interPicData);
    Ensure(speedUpData);
    Ensure(idleGoldData);
    Ensure(treatureData);
    Ensure(addressData);
    Ensure(diamondData);
    SetDataDirty();
}

void PlayerInfoData::CreateMissingRecords() {
    // Older or damaged files may lack any nested record: make it in place
    // rather than losing the whole player.
    Ensure(addressData);
    Ensure(interPicData);
    Ensure(speedUpData);
    Ensure(treatureData);
    Ensure(idleGoldData);
    Ensure(diamondData);
}

void PlayerInfoData::OnDataLoadFinish() {
    SetDirtyRecorder(&PlayerInfoMgr::dataDirtyRecorder);
    CreateMissingRecords();
    interPicData->OnDataLoadFinish();
    speedUpData->OnDataLoadFinish();
    treatureData->OnDataLoadFinish();
    idleGoldData->OnDataLoadFinish();
    addressData->OnDataLoadFinish();
    diamondData->OnDataLoadFinish();
    for (Morvik::DataDirtyHandler* record : {static_cast<Morvik::DataDirtyHandler*>(interPicData.get()),
                                             static_cast<Morvik::DataDirtyHandler*>(speedUpData.get()),
                                             static_cast<Morvik::DataDirtyHandler*>(treatureData.get()),
                                             static_cast<Morvik::DataDirtyHandler*>(idleGoldData.get()),
                                             static_cast<Morvik::DataDirtyHandler*>(addressData.get()),
                                             static_cast<Morvik::DataDirtyHandler*>(diamondData.get())})
        record->SetDirtyRecorder(&PlayerInfoMgr::dataDirtyRecorder);
    if (strFirstStartTime.empty()) strFirstStartTime = DateTime::LocalNow().ToDateText();
    ResetDailyData();
    SetDataDirty();
}

void PlayerInfoData::AddPlayAdCount() {
    seeAdsCount += 1;
    dailyAdCount += 1;
    Morvik::EventSystem::S()->Send(kOnCreditTaskTrigger, kCheckTotalAd, seeAdsCount);
    SetDataDirty();
    if (seeAdsCount == 7) game_analytics::CustomEvent_KeyBehavior(7, 7);
    if (seeAdsCount == 5) game_analytics::CustomEvent_KeyBehavior(6, 5);
    ReportVideoCount(dailyAdCount);
}

void PlayerInfoData::AddAdsTimes() {
    seeAdsTimesDaily += 1;
    seeAdsTimes += 1;
    ReportVideoCount(seeAdsTimes);
    SetDataDirty();
}

void PlayerInfoData::AddCpm(double value) {
    lastCPM += value;
    SetDataDirty();
}

void PlayerInfoData::AddWheelCount() {
    totalTuruTableCount += 1;
    SetDataDirty();
}

void PlayerInfoData::AddWithdrawCount() {
    withdrawCount += 1;
    SetDataDirty();
}

void PlayerInfoData::SetOneLevelFriend(int value) {
    oneLevelFriend = value;
    SetDataDirty();
}

void PlayerInfoData::SetUserState() {
    user_fisrt_enter = false;
    SetDataDirty();
}

int PlayerInfoData::GetCurrentLinkLvl() const {
    std::shared_ptr<IOrderLevel> orders = OrderLevelSlot::Get();
    const int level = (orders ? orders->TargetOrderLevel() : 1) - 1;
    return level < 1 ? 0 : level;
}

std::optional<int> PlayerInfoData::GetPassDay() const {
    std::optional<DateTime> first = DateTime::ParseDateText(strFirstStartTime);
    if (!first) {
        Morvik::Log::w("PlayerInfoData: first-start date is not readable: {0}", strFirstStartTime);
        return std::nullopt;
    }
    return static_cast<int>((DateTime::LocalNow() - first->Date()).Days());
}

void PlayerInfoData::NewDay() {
    withdrawCount = 0;
    seeAdsTimesDaily = 0;
    playDay += 1;
    SetDataDirty();
}

void PlayerInfoData::ResetDailyData() {
    std::optional<int> days = GetPassDay();
    if (!days || passDay >= *days) return;
    passDay = *days;
    dailyAdCount = 0;
    dailyShowSign = false;
    SetDataDirty();
}

void PlayerInfoData::OnAdEcpm(double ecpm) {
    if (seeAdsCount == 0) {
        AddCpm(ecpm);
    } else if (seeAdsCount == 1) {
        const double average = (lastCPM + ecpm) * 0.5;
        if (average >= 60)
            Morvik::AnalyticsHub::CustomEvent("w_key_behavior5", Morvik::AnalyticsValue(std::int64_t{1}));
        if (average >= 80)
            Morvik::AnalyticsHub::CustomEvent("w_key_behavior6", Morvik::AnalyticsValue(std::int64_t{1}));
    }
}

const FieldTable<PlayerInfoData>& PlayerInfoData::Fields() {
    static const FieldTable<PlayerInfoData> table{
        {"playDay", &PlayerInfoData::playDay},
        {"curLevel", &PlayerInfoData::curLevel},
        {"lastPlayTime", &PlayerInfoData::lastPlayTime},
        {"withdrawCount", &PlayerInfoData::withdrawCount},
        {"seeAdsTimesDaily", &PlayerInfoData::seeAdsTimesDaily},
        {"seeAdsTimes", &PlayerInfoData::seeAdsTimes},
        {"passDay", &PlayerInfoData::passDay},
        {"piggyPassDay", &PlayerInfoData::piggyPassDay},
        {"lastCPM", &PlayerInfoData::lastCPM},
        {"oneLevelFriend", &PlayerInfoData::oneLevelFriend},
        {"strFirstStartTime", &PlayerInfoData::strFirstStartTime},
        {"dailyAdCount", &PlayerInfoData::dailyAdCount},
        {"seeAdsCount", &PlayerInfoData::seeAdsCount},
        {"totalTuruTableCount", &PlayerInfoData::totalTuruTableCount},
        {"dailyShowSign", &PlayerInfoData::dailyShowSign},
        {"user_fisrt_enter", &PlayerInfoData::user_fisrt_enter},
        {"interPicData", &PlayerInfoData::interPicData},
        {"speedUpData", &PlayerInfoData::speedUpData},
        {"treatureData", &PlayerInfoData::treatureData},
        {"idleGoldData", &PlayerInfoData::idleGoldData},
        {"addressData", &PlayerInfoData::addressData},
        {"diamondData", &PlayerInfoData::diamondData},
    };
    return table;
}

PlayerInfoMgr::PlayerInfoMgr() {
    Load();
    EnableAutoSave();
}

void PlayerInfoMgr::RecordLastPlayTime() {
    PlayerInfoData* record = data();
    if (!record) return;
    record->lastPlayTime = Morvik::CustomExtensions::GetTimeStamp();
    record->SetDataDirty();
    Save(false);
}

void PlayerInfoMgr::NewDay() {
    PlayerInfoData* record = data();
    if (!record) return;
    record->NewDay();
    record->speedUpData->surplusTimes = SpeedUpData::INITCOUNT;
    record->SetDataDirty();
    record->diamondData->NewDay();
}

bool PlayerInfoMgr::IsNewDay() {
    PlayerInfoData* record = data();
    return record && Morvik::CustomExtensions::CheckIsNewDayByTimeStamp(record->lastPlayTime);
}

}  // namespace Tallowin::Game

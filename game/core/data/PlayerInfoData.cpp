/*
 * Keeps the player's record whole across loads, counts the ads watched and reports milestones to
 * analytics. After a load, OnDataLoadFinish creates absent nested records, ties them to the shared
 * dirty recorder and clears the daily counters if a day has passed. PlayerInfoMgr owns loading and
 * saving, and listens on the event bus for ad revenue. Most methods change a field and then mark
 * the record dirty, which is what gets the change saved.
 */
#include "game/core/data/PlayerInfoData.h"

#include "framework/core/events/EventSystem.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "framework/core/persistence/DataRecord.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/time/DateTime.h"
#include "framework/services/events/SDKEventID.h"
#include "game/core/base/Define.h"
#include "game/core/ports/OrderLevel.h"
#include "game/core/util/MobrainHelper.h"

namespace Tallowin::Game {

using Morvik::DateTime;
using Morvik::FieldTable;

namespace {

// The bus key and the first argument of the message AddPlayAdCount sends with the total.
constexpr int kOnCreditTaskTrigger = 4000006;
constexpr int kCheckTotalAd = 4500009;

// The once-per-install events of the 5th, 8th, 10th and 12th video.
void ReportVideoCount(int count) {
    // Counts other than these four return before anything is sent.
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

// Fills an empty pointer and leaves an existing record untouched, so it can be run repeatedly.
// DaliySignData has no InitWithEmptyData and is therefore created apart from this.
template <typename R>
void Ensure(std::unique_ptr<R>& record) {
    if (record) return;
    record = std::make_unique<R>();
    record->InitWithEmptyData();
}

}  // namespace

namespace game_analytics {

// Sends an event once by keeping a flag under the event's own id in the data record. Without a
// data record nothing is sent and nothing marked, so a later call can still send it.
void CustomEventLifeCircleSingle(const std::string& eventId, const std::string& label) {
    if (eventId.empty()) return;
    Morvik::IDataRecord* record = Morvik::DataRecord::S();
    if (!record) return;
    if (record->GetInt(eventId, 0) >= 1) return;
    // Set before sending, so a nested or repeated call finds the event already used.
    record->SetInt(eventId, 1);
    Morvik::AnalyticsHub::CustomEvent(eventId, Morvik::AnalyticsValue(label));
}

// Accepts 1 to 11 except 3 and sends on every call. It keeps no flag, so callers must hit their
// condition just once.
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
    // Ensure skips records that exist, so the old ones have to be dropped first for all to start
    // afresh.
    wheelData.reset();
    interPicData.reset();
    speedUpData.reset();
    idleGoldData.reset();
    treatureData.reset();
    addressData.reset();
    diamondData.reset();
    Ensure(wheelData);
    Ensure(interPicData);
    Ensure(speedUpData);
    Ensure(idleGoldData);
    Ensure(treatureData);
    Ensure(addressData);
    Ensure(diamondData);
    dailySignData = std::make_unique<DaliySignData>();
    SetDataDirty();
}

// Unlike InitWithEmptyData this resets nothing: records that were read keep their contents.
void PlayerInfoData::CreateMissingRecords() {
    // Older or damaged files may lack any nested record: make it in place
    // rather than losing the whole player.
    Ensure(addressData);
    Ensure(interPicData);
    Ensure(wheelData);
    Ensure(speedUpData);
    Ensure(treatureData);
    Ensure(idleGoldData);
    Ensure(diamondData);
    if (!dailySignData) dailySignData = std::make_unique<DaliySignData>();
}

void PlayerInfoData::OnDataLoadFinish() {
    SetDirtyRecorder(&PlayerInfoMgr::dataDirtyRecorder);
    // Must precede the calls below, which use the nested pointers without a null check.
    CreateMissingRecords();
    // The nested records do not have their recorder yet, so a refill made here is covered by the
    // SetDataDirty at the end of this method.
    wheelData->OnDataLoadFinish();
    interPicData->OnDataLoadFinish();
    speedUpData->OnDataLoadFinish();
    treatureData->OnDataLoadFinish();
    idleGoldData->OnDataLoadFinish();
    addressData->OnDataLoadFinish();
    diamondData->OnDataLoadFinish();
    dailySignData->SetRecorder(&PlayerInfoMgr::dataDirtyRecorder);
    dailySignData->InitDataDic();
    // The casts to the common base let records of different types share one list.
    for (Morvik::DataDirtyHandler* record : {static_cast<Morvik::DataDirtyHandler*>(wheelData.get()),
                                             static_cast<Morvik::DataDirtyHandler*>(interPicData.get()),
                                             static_cast<Morvik::DataDirtyHandler*>(speedUpData.get()),
                                             static_cast<Morvik::DataDirtyHandler*>(treatureData.get()),
                                             static_cast<Morvik::DataDirtyHandler*>(idleGoldData.get()),
                                             static_cast<Morvik::DataDirtyHandler*>(addressData.get()),
                                             static_cast<Morvik::DataDirtyHandler*>(diamondData.get())})
        record->SetDirtyRecorder(&PlayerInfoMgr::dataDirtyRecorder);
    // Has to be set before ResetDailyData, which counts the days from this date.
    if (strFirstStartTime.empty()) strFirstStartTime = DateTime::LocalNow().ToDateText();
    ResetDailyData();
    SetDataDirty();
}

// Raises two counters: seeAdsCount, which nothing here resets, and dailyAdCount, which
// ResetDailyData clears. The total decides the key events 6 and 7, the daily count the once-only
// ones. On a new player's 5th ad both are 5, so key event 6 and "w_key_behavior8" go out together.
void PlayerInfoData::AddPlayAdCount() {
    seeAdsCount += 1;
    dailyAdCount += 1;
    Morvik::EventSystem::S()->Send(kOnCreditTaskTrigger, kCheckTotalAd, seeAdsCount);
    SetDataDirty();
    if (seeAdsCount == 7) game_analytics::CustomEvent_KeyBehavior(7, 7);
    if (seeAdsCount == 5) game_analytics::CustomEvent_KeyBehavior(6, 5);
    ReportVideoCount(dailyAdCount);
}

// Counts apart from AddPlayAdCount, but reports under the same event ids. Whichever counter
// reaches 5 first sends "w_key_behavior8"; the other then finds the flag set.
void PlayerInfoData::AddAdsTimes() {
    seeAdsTimesDaily += 1;
    seeAdsTimes += 1;
    ReportVideoCount(seeAdsTimes);
    SetDataDirty();
}

// Adds to lastCPM rather than replacing it. OnAdTrackerInfo later takes the sum as the first ad's
// value.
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

// The link level is one below the target order level: 4 gives 3, 1 gives 0. Without an order
// service the target counts as 1, so the result is 0.
int PlayerInfoData::GetCurrentLinkLvl() const {
    std::shared_ptr<IOrderLevel> orders = OrderLevelSlot::Get();
    const int level = (orders ? orders->TargetOrderLevel() : 1) - 1;
    return level < 1 ? 0 : level;
}

// Returns no value for an unreadable date rather than 0, so that ResetDailyData can tell that case
// from the first day and leave the counters alone.
std::optional<int> PlayerInfoData::GetPassDay() const {
    std::optional<DateTime> first = DateTime::ParseDateText(strFirstStartTime);
    if (!first) {
        Morvik::Log::w("PlayerInfoData: first-start date is not readable: {0}", strFirstStartTime);
        return std::nullopt;
    }
    // Only the start is cut to midnight; the whole days up to now still change at local midnight.
    return static_cast<int>((DateTime::LocalNow() - first->Date()).Days());
}

// Clears the counters tied to the new-day call. dailyAdCount and dailyShowSign are not among them:
// they follow passDay in ResetDailyData.
void PlayerInfoData::NewDay() {
    withdrawCount = 0;
    seeAdsTimesDaily = 0;
    playDay += 1;
    SetDataDirty();
}

void PlayerInfoData::ResetDailyData() {
    std::optional<int> days = GetPassDay();
    // Resets only when the day number has grown. With passDay 3, day 3 does nothing and day 5
    // resets once, however many days were skipped. A clock set back gives a smaller number and
    // changes nothing.
    if (!days || passDay >= *days) return;
    passDay = *days;
    dailyAdCount = 0;
    dailyShowSign = false;
    SetDataDirty();
}

// Lists the fields by name for saving and loading. A new field that should survive a restart needs
// a row here; the table is built on the first call and then shared.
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
        {"wheelData", &PlayerInfoData::wheelData},
        {"interPicData", &PlayerInfoData::interPicData},
        {"speedUpData", &PlayerInfoData::speedUpData},
        {"treatureData", &PlayerInfoData::treatureData},
        {"idleGoldData", &PlayerInfoData::idleGoldData},
        {"addressData", &PlayerInfoData::addressData},
        {"diamondData", &PlayerInfoData::diamondData},
        {"dailySignData", &PlayerInfoData::dailySignData},
    };
    return table;
}

// Loads before registering, so that the handler finds the stored record when an ad event comes in.
PlayerInfoMgr::PlayerInfoMgr() {
    Load();
    EnableAutoSave();
    Morvik::EventSystem::S()->Register(Morvik::SDKEventID::OnAdTrackerInfo,
                                       Morvik::OnEvent(this, &PlayerInfoMgr::OnAdTrackerInfo));
}

PlayerInfoMgr::~PlayerInfoMgr() {
    // The bus may already be gone when this object is destroyed. The same object and method as in
    // the constructor name the handler to remove.
    if (Morvik::EventSystem* bus = Morvik::EventSystem::S())
        bus->UnRegister(Morvik::SDKEventID::OnAdTrackerInfo, Morvik::OnEvent(this, &PlayerInfoMgr::OnAdTrackerInfo));
}

// Expects the event kind as an int, then a shared pointer to const TrackerInfo. The pointer form
// of any_cast gives null for another type instead of throwing, and it needs the exact type, const
// included.
void PlayerInfoMgr::OnAdTrackerInfo(int /*key*/, const Morvik::EventParams& args) {
    if (args.size() < 2) return;
    const int* kind = std::any_cast<int>(&args[0]);
    const auto* info = std::any_cast<std::shared_ptr<const Morvik::TrackerInfo>>(&args[1]);
    if (!kind || *kind != kTrackerEventKind || !info || !*info) return;
    PlayerInfoData* record = data();
    if (!record) return;
    // Uses only the first two ads, told apart by seeAdsCount, which AddPlayAdCount raises. The
    // first value is stored; the second is averaged with it.
    if (record->seeAdsCount == 0) {
        record->AddCpm(GetEcpmFromInfo(info->get()));
    } else if (record->seeAdsCount == 1) {
        // Values 70 and 100 average 85 and send both events; 70 and 60 average 65 and send the
        // first alone.
        const double average = (record->lastCPM + GetEcpmFromInfo(info->get())) * 0.5;
        const Morvik::AnalyticsValue one(std::int64_t{1});
        if (average >= 60) Morvik::AnalyticsHub::CustomEvent(std::string(DefineDot::W_KEY_ECPM60), one);
        if (average >= 80) Morvik::AnalyticsHub::CustomEvent(std::string(DefineDot::W_KEY_ECPM80), one);
    }
}

float PlayerInfoMgr::GetEcpmFromInfo(const Morvik::TrackerInfo* info) {
    if (!info) return 0;
    const Morvik::TrackerLineItem& item = info->lineItem;
    // For this network the value comes from the server extras instead of the item's ecpm field.
    if (item.networkId == kPreEcpmNetwork) return MobrainHelper::GetPreEcpm(item.serverExtras);
    return static_cast<float>(item.ecpm);
}

// Follows the same network split as GetEcpmFromInfo: the id comes from the server extras for that
// network, else from the item's name.
std::optional<std::string> PlayerInfoMgr::GetCodeId(const Morvik::TrackerInfo* info) {
    if (!info) return std::nullopt;
    const Morvik::TrackerLineItem& item = info->lineItem;
    if (item.networkId == kPreEcpmNetwork) return MobrainHelper::GetAdNetworkRitId(item.serverExtras);
    return item.name;
}

// Moves the moment IsNewDay compares with, so IsNewDay has to be asked before this call.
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
    // Sets the count to its full value rather than adding to it. The nested pointers are used
    // unchecked here and rely on CreateMissingRecords having run at load.
    record->speedUpData->surplusTimes = SpeedUpData::INITCOUNT;
    record->SetDataDirty();
    record->diamondData->NewDay();
}

// Only answers the question; the caller runs NewDay. Without a record the answer is false.
bool PlayerInfoMgr::IsNewDay() {
    PlayerInfoData* record = data();
    return record && Morvik::CustomExtensions::CheckIsNewDayByTimeStamp(record->lastPlayTime);
}

}  // namespace Tallowin::Game

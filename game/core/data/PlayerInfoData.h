#pragma once
// The player's saved record and its handler: play days, daily and lifetime
// advert counters, withdrawals today, the first-start date, and the nested
// wallet and counter records, all in one save file with one dirty flag.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/events/EventSystem.h"
#include "framework/core/persistence/DataClassHandler.h"
#include "framework/core/persistence/FieldTable.h"
#include "framework/services/analytics/AdTrackerInfo.h"
#include "game/core/data/PlayerFeatureRecords.h"
#include "game/core/data/PlayerRecords.h"

namespace Tallowin::Game {

class PlayerInfoData : public Morvik::IDataClass {
public:
    static constexpr std::string_view TYPE_NAME = "Tallowin.Game.PlayerInfoData";

    int playDay = 0;
    int curLevel = 1;
    std::string lastPlayTime = "0";  // local wall-clock milliseconds since 1970, as text
    int withdrawCount = 0;
    int seeAdsTimesDaily = 0;
    int seeAdsTimes = 0;
    int passDay = -1;
    int piggyPassDay = 0;
    double lastCPM = 0;
    int oneLevelFriend = 0;
    std::string strFirstStartTime;  // "yyyy-MM-dd"
    int dailyAdCount = 0;
    int seeAdsCount = 0;
    int totalTuruTableCount = 0;
    bool dailyShowSign = false;
    bool user_fisrt_enter = true;
    // Null until the empty initialisation or the load completion makes them.
    std::unique_ptr<WheelData> wheelData;
    std::unique_ptr<InterPicData> interPicData;
    std::unique_ptr<SpeedUpData> speedUpData;
    std::unique_ptr<TreasureData> treatureData;
    std::unique_ptr<IdleGoldData> idleGoldData;
    std::unique_ptr<PlayerAddressData> addressData;
    std::unique_ptr<DiamondData> diamondData;
    std::unique_ptr<DaliySignData> dailySignData;

    void InitWithEmptyData() override;
    void OnDataLoadFinish() override;

    // After each paid-out rewarded video.
    void AddPlayAdCount();
    void AddAdsTimes();
    void AddCpm(double value);
    void AddWheelCount();
    void AddWithdrawCount();
    void SetOneLevelFriend(int value);
    void SetUserState();
    int GetCurrentLinkLvl() const;
    // Whole days from the first-start date to today; none when the stored
    // date cannot be read.
    std::optional<int> GetPassDay() const;
    void NewDay();
    void ResetDailyData();

    static const Morvik::FieldTable<PlayerInfoData>& Fields();

private:
    void CreateMissingRecords();
};

class PlayerInfoMgr : public Morvik::DataClassHandler<PlayerInfoData> {
public:
    static inline Morvik::DataDirtyRecorder dataDirtyRecorder;

    static constexpr int kTrackerEventKind = 2;  // the tracker's report that carries the eCPM
    static constexpr int kPreEcpmNetwork = 48;   // whose eCPM comes from the line item's server extras

    // Loads the record, switches auto-save on and listens to the ad tracker.
    PlayerInfoMgr();
    ~PlayerInfoMgr();
    PlayerInfoMgr(const PlayerInfoMgr&) = delete;
    PlayerInfoMgr& operator=(const PlayerInfoMgr&) = delete;

    // The first eCPM values of the install: {kind, std::shared_ptr<const TrackerInfo>}.
    void OnAdTrackerInfo(int key, const Morvik::EventParams& args);
    // 0 (or none) without a line item.
    static float GetEcpmFromInfo(const Morvik::TrackerInfo* info);
    static std::optional<std::string> GetCodeId(const Morvik::TrackerInfo* info);

    static void RecordLastPlayTime();
    static void NewDay();
    // The last play was on another local date than today.
    static bool IsNewDay();
};

// Once-per-install and key-behaviour analytics events.
namespace game_analytics {
// Sends the event only the first time on this install (remembered in the preferences).
void CustomEventLifeCircleSingle(const std::string& eventId, const std::string& label);
// "w_key_behavior" plus the index; index 3 is reserved and refused.
void CustomEvent_KeyBehavior(int keyIndex, std::int64_t label);
}  // namespace game_analytics

}  // namespace Tallowin::Game

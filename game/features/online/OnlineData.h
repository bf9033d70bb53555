#pragma once
// The online module's saved record: the seven-day coin sign-in and the row
// of timed red packets ("boxes", one per row of "OnlineReward"). One box
// counts down at a time, one step per second of real time while the game
// runs; a box at zero is ready, the next one starts a tenth of a second
// later. Every record of the file shares one dirty flag.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/core/events/EventSystem.h"
#include "framework/core/events/Run.h"
#include "framework/core/persistence/DataClassHandler.h"
#include "framework/core/persistence/FieldTable.h"
#include "framework/core/singletons/TSingleton.h"
#include "framework/resources/tables/TDTable.h"
#include "game/core/base/OnlineID.h"

namespace Tallowin::Game {

// the table of boxes

class TDOnlineReward : public Morvik::TableRow<TDOnlineReward> {
public:
    static constexpr std::string_view NAME = "TDOnlineReward";
    int id() const { return m_Id; }
    // The box's countdown in seconds.
    int second() const { return m_Second; }
    int rewardType() const { return m_RewardType; }
    const std::string& reward() const { return m_Reward; }
    static const Morvik::TableColumns<TDOnlineReward>& Columns() {
        static const Morvik::TableColumns<TDOnlineReward> columns{
            {"Id", &TDOnlineReward::m_Id},
            {"Second", &TDOnlineReward::m_Second},
            {"RewardType", &TDOnlineReward::m_RewardType},
            {"Reward", &TDOnlineReward::m_Reward},
        };
        return columns;
    }

private:
    int m_Id = 0;
    int m_Second = 0;
    int m_RewardType = 0;
    std::string m_Reward;
};

class TDOnlineRewardTable : public Morvik::TDTable<TDOnlineRewardTable, TDOnlineReward, &TDOnlineReward::id> {
public:
    static constexpr std::string_view FILE_NAME = "OnlineReward";
};

// The table's parse entry in the game's start-up list.
bool RegisterOnlineRewardTable();

struct DefineOnine {
    // Coin base of each day of the cycle; days 1 and 6 pay cash instead.
    static constexpr std::array<int, 7> SIGN_IN_REWARD = {600, 1, 700, 800, 900, 1000, 1};
    // The bar's fill while box 0..3 counts; the last entry when none counts.
    static constexpr std::array<float, 5> ONLINE_REWARD_PROGRESS = {0.0f, 0.2f, 0.45f, 0.74f, 1.0f};
    static bool IsCashDay(int day) { return day == 1 || day == 6; }
};

// the online bus

// The module's own bus, apart from the game's: RefreshShow and SignInStateChange.
class OnlineEvent : public Morvik::TSingleton<OnlineEvent> {
public:
    using Event = Morvik::OnEvent;

    bool Register(OnlineEventId key, const Event& fun) { return m_Bus.Register(key, fun); }
    void UnRegister(OnlineEventId key, const Event& fun) { m_Bus.UnRegister(key, fun); }
    // False when nothing ever registered for the key.
    bool Send(OnlineEventId key) { return m_Bus.Send(key); }
    bool Send(OnlineEventId key, const Morvik::EventParams& param) { return m_Bus.Send(key, param); }
    int ListenerCount(OnlineEventId key) const { return m_Bus.ListenerCount(key); }

private:
    Morvik::EventSystem m_Bus;
};

// the record

// (box id, seconds left), every second of the running countdown.
using OnOnlineCDEvent = Morvik::Run<int, int>;

class OnlineRewardDataItem : public Morvik::IDataClass {
public:
    int m_Index = 0;             // the box id: the table row's Id
    bool m_IsGetReward = false;  // claimed
    int m_SurplusCD = 0;         // seconds left; 0 is ready or claimed

    OnlineRewardDataItem();
    OnlineRewardDataItem(int index, int surplusCD);

    bool IsReady() const { return !m_IsGetReward && m_SurplusCD <= 0; }
    bool IsCounting() const { return !m_IsGetReward && m_SurplusCD > 0; }
    void Reset(int surplusCD);
    void SetGetReward();
    void SetSurplusCD(int cd);

    static const Morvik::FieldTable<OnlineRewardDataItem>& Fields();
};

class OnlineRewardData : public Morvik::IDataClass {
public:
    int TargetRewardKeyDaily = 0;
    std::vector<std::unique_ptr<OnlineRewardDataItem>> m_LstItem;

    OnlineRewardData();
    ~OnlineRewardData() override;
    // A copy takes the saved boxes only: no countdown, no listeners.
    OnlineRewardData(const OnlineRewardData& other);
    OnlineRewardData& operator=(const OnlineRewardData&) = delete;

    void InitWithEmptyData() override;
    void OnDataLoadFinish() override;

    // The box of that id, made full and unclaimed when missing; null (logged)
    // for an id the table does not hold.
    OnlineRewardDataItem* GetOnlineRewardData(int index);
    // Refills every box of the table.
    void InitRewardTargetKey();
    void SetGetReward(int index);
    // Starts the countdown on the first call of the run; whether the table has rows.
    bool IsCanOpenActivity();
    // The box counting now: the first row whose box has seconds left, or -1.
    int GetCDIndex();
    void AddOnlineCD(const OnOnlineCDEvent& listener) { m_OnOnlineCDEvent += listener; }
    void ReduceOnlineCD(const OnOnlineCDEvent& listener) { m_OnOnlineCDEvent -= listener; }

    void NewDay() { InitRewardTargetKey(); }
    void SetTodayRewardEnd();
    int GetCurCDValue() const { return 0; }
    bool IsCanGetRewardToday() const;

    bool isStartCD() const { return m_IsStartCD; }
    bool isCounting() const { return m_CDTimer != -1; }

    static const Morvik::FieldTable<OnlineRewardData>& Fields();

private:
    void GetDicItemData();
    void SetCDRunOff();
    void CancleCD();
    void OnCDTick(int box, int origin, int tick);

    bool m_IsStartCD = false;
    int m_CDTimer = -1;
    int m_RestartTimer = -1;
    OnOnlineCDEvent m_OnOnlineCDEvent;
    std::unordered_map<int, OnlineRewardDataItem*> m_DicItemData;
    bool m_DicBuilt = false;
};

class OnlineSignInData : public Morvik::IDataClass {
public:
    int m_SignInTargetIndex = 0;  // days signed, counted at each day change
    bool m_IsSignInToday = false;
    // 0 not signed today; 1 signed, a box counts; 2 signed, a box is ready; 3 signed, all claimed.
    int signState = 0;

    OnlineSignInData();

    void InitWithEmptyData() override;
    void OnDataLoadFinish() override;
    // Today's day of the seven-day cycle, 0 to 6.
    int SignInTargetIndex() const;
    void SignSuccess(bool isAdd);
    void SetSignState(int state);
    void NewDay();

    static const Morvik::FieldTable<OnlineSignInData>& Fields();
};

class OnlineData : public Morvik::IDataClass {
public:
    static constexpr std::string_view TYPE_NAME = "Tallowin.Game.OnlineData";

    std::unique_ptr<OnlineSignInData> m_OnlineSignInData;
    std::unique_ptr<OnlineRewardData> m_OnlineRewardData;

    void InitWithEmptyData() override;
    void OnDataLoadFinish() override;
    void InitData();
    // The daily reset: every box refilled and unclaimed, the day counted when signed.
    void NewDay();

    static const Morvik::FieldTable<OnlineData>& Fields();
};

class OnlineDataMgr : public Morvik::DataClassHandler<OnlineData> {
public:
    static inline Morvik::DataDirtyRecorder dataDirtyRecorder;

    // Loads the record (or starts an empty one) and switches auto-save on.
    OnlineDataMgr();

    // Null (logged) before the record is loaded.
    static OnlineRewardData* GetRewardData();
    static OnlineSignInData* GetSignInData();

    // Fills the online slot of the game's data module.
    static bool RegisterRecord();
};

}  // namespace Tallowin::Game

#pragma once
// The monthly jackpot: draw chances, the phone, super and coin-bag pieces,
// the level, video and invite tasks that give more chances, the two prizes
// and how often each piece was drawn this round. One save file, kept by
// CreditJPInfoMgr. A round runs from the 26th through the 25th of the next
// month on the device's local clock; its end is stored as local
// milliseconds followed by "000".
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/events/EventSystem.h"
#include "framework/core/persistence/DataClassHandler.h"
#include "framework/core/persistence/FieldTable.h"
#include "framework/core/singletons/TSingleton.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/tables/CreditTables.h"
#include "framework/credit/protocol/CreditHttpPortData.h"

namespace Morvik {

enum class PropertyType {
    Item = 0,
    Coin = 1,
    GameToken = 2,
    IphonePiece = 3,
    IphoneSuperPiece = 4,
    CoinBagPiece = 5,
    TvPiece = 6,
    TvSuperPiece = 7,
    GameTokenWork = 8,
};
std::optional<PropertyType> PropertyTypeFromName(std::string_view name);
// The piece kinds, the only ones with a draw-item record.
bool IsPieceType(std::string_view typeName);

class CreditJackpotHandler;
class CreditJackpotData;

// A level task (and the base of the video and invite tasks).
class CreditJPTaskData : public DataDirtyHandler {
public:
    CreditJPTaskData() = default;
    ~CreditJPTaskData() override;
    // Reading a save moves a record before it is bound: only the saved fields go.
    CreditJPTaskData(CreditJPTaskData&& other) noexcept;
    CreditJPTaskData& operator=(const CreditJPTaskData&) = delete;

    int m_Taskid = 0;
    int goal = 0;
    int current = 1;
    std::string portId;
    bool completed = false;
    bool rewarded = false;
    bool hasChance = false;
    std::string m_title;
    std::string m_Des;

    virtual void SetInitValue();
    virtual void BindConf();
    virtual void GetReward();
    virtual void CheckProcess();
    virtual void AddCurrent(int count);

    void OnChecked(int key, const EventParams& param);
    // The CreditTaskType member name of the row's Handler.
    std::string GetTaskType() const;
    void RequestReward();
    void UpdateDes(const std::string& des);
    void UpdateTitle(const std::string& tit);

    const TDCreditJPTaskTable::RowPtr& MConf() const { return m_Conf; }
    CreditJackpotHandler* handler() const { return m_Handler.get(); }

    static const FieldTable<CreditJPTaskData>& Fields();

protected:
    void BindRow();
    void StartHandler();
    void StopHandler();

    TDCreditJPTaskTable::RowPtr m_Conf;
    std::unique_ptr<CreditJackpotHandler> m_Handler;
    bool m_CheckedRegistered = false;
};

// The watch-video task: ten claims a day, five minutes apart.
class CreditJPADTaskData : public CreditJPTaskData {
public:
    void SetInitValue() override;
    void BindConf() override;
    void GetReward() override;
    void CheckProcess() override {}
    void AddCurrent(int count) override;
    static const FieldTable<CreditJPADTaskData>& Fields();
};

// The invite task: done once the invitation records show an invitee.
class CreditJPInviteTaskData : public CreditJPTaskData {
public:
    void SetInitValue() override;
    void GetReward() override;
    void CheckProcess() override {}
    static const FieldTable<CreditJPInviteTaskData>& Fields();
};

class CreditJPPrizeData : public DataDirtyHandler {
public:
    static constexpr int MAX_REQUESTS = 3;

    int id = 0;
    std::string title;
    double goal = 10;
    int completeTimes = 0;
    std::string portId;

    void BindConf();
    // Takes the prize's own pieces, counts the request and submits its mission.
    bool RequestAward(double current);
    void GetReward();
    void UpdateTitle(const std::string& value);
    void UpdateGoal(double value);
    const TDCreditPrizeTable::RowPtr& conf() const { return m_Conf; }
    // A request sent and not yet answered.
    bool waiting() const { return m_Waiting; }

    static const FieldTable<CreditJPPrizeData>& Fields();

private:
    void TakePieces(CreditJackpotData& jackpot, double phone, int sign);

    TDCreditPrizeTable::RowPtr m_Conf;
    bool m_Waiting = false;
};

class CreditDrawItemData : public DataDirtyHandler {
public:
    int id = 0;
    int m_DrawNum = 0;

    const TDCreditDrawItemTable::RowPtr& GetConf();
    void BindConf();
    double GetCurAmount();
    bool CheckIsMax();
    bool CheckIsShotTime(int _curTotalDrawTime);
    void AddOneTime();
    void ResetData();

    static const FieldTable<CreditDrawItemData>& Fields();

private:
    TDCreditDrawItemTable::RowPtr m_Conf;
};

class CreditJackpotData : public IDataClass {
public:
    static constexpr std::string_view TYPE_NAME = "Morvik.CreditJackpotData";
    static constexpr int DAILY_SUPPLY = 10;
    static constexpr double PHONE_PIECE_STOP = 9.8;

    CreditJackpotData() = default;
    CreditJackpotData(const CreditJackpotData&) = delete;
    CreditJackpotData& operator=(const CreditJackpotData&) = delete;

    double m_SuperPhoneChip = 0;
    double m_PhoneChip = 0;
    double m_TotalPhoneChip = 0;
    double m_TotalCoinsChip = 0;
    int drawDailySupply = DAILY_SUPPLY;
    int m_DrawCount = 0;
    int m_CurrentDrawnCount = 0;
    int m_CurrentLvlDrawIndex = 15;
    std::vector<std::unique_ptr<CreditJPTaskData>> m_CreditJPTaskDataList;
    std::vector<std::unique_ptr<CreditJPPrizeData>> m_CreditJPPrizeDataList;
    std::vector<std::unique_ptr<CreditDrawItemData>> m_CreditDrawItemDataList;
    std::unique_ptr<CreditJPInviteTaskData> m_CreditInviteList;
    std::unique_ptr<CreditJPADTaskData> m_ADTask;
    std::string m_curRoundOverTimeStamp = "0";
    int m_HvEnterDraw_Main = 0;
    int m_HvEnterDraw_Lv4Panel = 0;
    int m_HvShow_Lv4Panel = 0;

    void OnDataLoadFinish() override;

    const std::map<int, CreditJPTaskData*>& GetCreditJPTaskDatas();
    void SetUpgradeItemData(const TDCreditJPTask& task);
    void SetJPtask(std::unique_ptr<CreditJPTaskData> data, int id);
    void SetJPtask(std::unique_ptr<CreditJPADTaskData> data, int id);
    void SetJPtask(std::unique_ptr<CreditJPInviteTaskData> data, int id);

    const std::map<int, CreditJPPrizeData*>& GetCreditJPPrizeDatas();
    void SetJPPrizeData(int id);

    void InitDrawItemDatas();
    const std::map<int, CreditDrawItemData*>& GetDrawItemData();
    CreditDrawItemData* GetSingleDrawItemData(int key);

    void AddPhoneChips(double count);
    void AddSuperPhoneChips(double count);
    void AddCoinBagPiece(double _addCount);
    void AddDrawnCount(int count);
    void UserDrawn();
    void SubCurrentDrawCount();
    void ClearDrawCount();
    void ClearPiece();
    void SetCurrentLvlIndex(int cindex);
    void SetDailySupply(int count);
    // The daily reset: today's supply of chances, the video task from 0.
    void ResetData();
    void UpdateInviteData(const CreditHttpPortData::Get_Invitation_Record::SubData& data);

    bool CheckNewRound();
    void SetTimeStamp();
    // The end of the round holding start (local milliseconds), with "000" after it.
    static std::string GetOverTimeStamp(const std::string& _startTimeStamp);

    static const FieldTable<CreditJackpotData>& Fields();

private:
    void Attach(CreditJPTaskData& data, int id);
    void AddToTaskMap(CreditJPTaskData& data);

    std::optional<std::map<int, CreditJPTaskData*>> m_CreditJPTaskDataMap;
    std::optional<std::map<int, CreditJPPrizeData*>> m_CreditJPPrizeDataMap;
    std::optional<std::map<int, CreditDrawItemData*>> m_CreditDrawItemDataMap;
    static inline std::mutex s_lock;
};

class CreditJPInfoMgr : public TSingleton<CreditJPInfoMgr>, public DataClassHandler<CreditJackpotData> {
public:
    static inline DataDirtyRecorder dataDirtyRecorder;
    // A bus of the jackpot's own; nothing sends on it.
    static EventSystem& itemEventSystem();

    // Loads the record (an empty one when there is none) and saves it automatically.
    void OnSingletonInit() override;
    // The loaded record, or null until the credit start created the handler.
    static CreditJackpotData* Jackpot() { return data(); }
};

}  // namespace Morvik

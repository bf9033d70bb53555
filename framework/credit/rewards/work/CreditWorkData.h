#pragma once
// Work for coins: one timed job at a time from the credit work table, one
// unclaimed reward per reward kind. A job's end is a local-time stamp in
// milliseconds, so it survives restarts; the countdown runs on game time
// while the process does. Claiming submits the job's mission through the
// credit module and frees the job once the server paid it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/events/EventSystem.h"
#include "framework/core/events/Run.h"
#include "framework/core/persistence/DataClassHandler.h"
#include "framework/core/persistence/FieldTable.h"
#include "framework/core/time/DateTime.h"
#include "framework/credit/core/tables/CreditTables.h"

namespace Morvik {

class WorkData;

class CreditWorkHandler {
public:
    explicit CreditWorkHandler(WorkData* recorder);
    CreditWorkHandler(const CreditWorkHandler&) = delete;
    CreditWorkHandler& operator=(const CreditWorkHandler&) = delete;
    ~CreditWorkHandler();

    // Zero without a running job; ends the job when its time is up.
    TimeSpan GetRemainTime();
    void StartWork();
    void AddCallBack(Run<std::string> callback);
    void CancleCallBack(const Run<std::string>& callback);
    bool HasCallBack() const { return !m_CallBack.empty(); }

private:
    void OnTick();
    void CancelTimer();

    WorkData* m_Recorder = nullptr;
    Run<std::string> m_CallBack;
    int m_CancleID = -1;
    std::int64_t m_RemainSeconds = 0;
};

class WorkData : public DataDirtyHandler {
public:
    int id = 0;
    std::string protID;
    std::string endTimeStamp;  // local milliseconds since 1970; empty when not running
    bool isStart = false;
    bool isEnd = false;
    bool isReward = false;
    int m_PtNum = 0;

    WorkData();
    // A copy carries the saved fields only; its handler comes with BindConf.
    WorkData(const WorkData& other);
    WorkData& operator=(const WorkData& other);
    ~WorkData() override;

    int PtNum() const { return m_PtNum; }
    void set_PtNum(int value);
    const TDCreditWork* Conf() const { return m_Conf.get(); }
    CreditWorkHandler* Handler() const { return m_Handler.get(); }
    int RewardType() const { return m_Conf ? m_Conf->rewardType() : 0; }
    // Ended and not claimed: its pop can be claimed.
    bool IsClaimable() const { return isEnd && !isReward; }

    void BindConf();
    void StartWork();
    void EndWork();
    // Sends the claim of an ended job; true when it went (or, without a
    // mission, was taken at once).
    bool GetReward();
    bool IsClaimPending() const { return m_ClaimPending; }
    // The server's answer to the claim: paid frees the job and its slot.
    void OnClaimAnswered(bool paid);

    static const FieldTable<WorkData>& Fields();

private:
    void TakeReward();

    TDCreditWorkTable::RowPtr m_Conf;
    std::unique_ptr<CreditWorkHandler> m_Handler;
    bool m_ClaimPending = false;
};

class WorkPrizeData : public DataDirtyHandler {
public:
    int m_DType = 0;
    bool m_DState = false;  // a job of the kind runs or waits to be claimed

    int DType() const { return m_DType; }
    void set_DType(int value);
    bool DState() const { return m_DState; }
    void set_DState(bool value);

    static const FieldTable<WorkPrizeData>& Fields();
};

class CreditWorkData : public IDataClass {
public:
    static constexpr std::string_view TYPE_NAME = "Morvik.CreditWorkData";

    std::vector<std::unique_ptr<WorkData>> m_LstWorkData;
    int m_CurrentWorkDataIndex = -1;
    std::vector<std::unique_ptr<WorkPrizeData>> m_LstWorkPrizeData;

    CreditWorkData();
    CreditWorkData(const CreditWorkData&) = delete;
    CreditWorkData& operator=(const CreditWorkData&) = delete;

    void InitWithEmptyData() override;
    void OnDataLoadFinish() override;

    const std::map<int, WorkData*>& GetWorkItemDatas();
    void SetWorkItemData(int level);
    const std::map<int, WorkPrizeData*>& GetWorkPrizeItemDatas();
    void SetWorkPrizeData(int type);
    void SetCurrentWork(int index, int type);
    WorkPrizeData* PrizeSlot(int type);
    // The job whose claim for the mission is waiting, or null.
    WorkData* PendingClaim(const std::string& missionId);

    static const FieldTable<CreditWorkData>& Fields();

private:
    std::optional<std::map<int, WorkData*>> m_DicWorkData;
    std::optional<std::map<int, WorkPrizeData*>> m_DicWorkPrizeData;
};

class CreditWorkInfoMgr : public TSingleton<CreditWorkInfoMgr>, public DataClassHandler<CreditWorkData> {
public:
    static inline DataDirtyRecorder dataDirtyRecorder;
    // A bus of the work record's own; nothing sends on it.
    static EventSystem& itemEventSystem();

    // Loads the record (an empty one when there is none) and saves it automatically.
    void OnSingletonInit() override;
    // The loaded record, or null until the credit start created the handler.
    static CreditWorkData* Work() { return data(); }
};

}  // namespace Morvik

#pragma once
// The reward features' records inside the credit account's save file:
// withdrawals, achievements, daily tasks, sign-in, the prize wheel, draws,
// the apprentice network and the ladder packets. They share the account's
// dirty flag, handed to them when the account is made or loaded.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/persistence/DataClassHandler.h"
#include "framework/core/persistence/FieldTable.h"
#include "framework/credit/core/tables/CreditTableSetup.h"

namespace Morvik {

enum class eWithdrawMsType { Other = 0, Order = 1, Clock = 2, Normal = 3, SeeAds = 4 };
enum class eWithdrawDescType { Order = 1, Clock = 2, LoginDay = 3, Invite = 4, SeeAds = 5 };

// One condition of a withdrawal offer: its kind and the target to reach.
struct WithdrawDesc {
    eWithdrawDescType eDescType = eWithdrawDescType::Order;
    int sum = 0;
    // False when the text is not two decimal integers joined by "|" or names no kind.
    bool valid = false;

    WithdrawDesc() = default;
    explicit WithdrawDesc(const std::string& text);
};

// The parts of the withdrawal information answer the record is rebuilt from.
struct CreditWithdrawInfo {
    struct Offer {
        std::string id;
        double amount = 0;  // yuan
        std::string text;
        std::string description;
        bool isfree = false;
        int limit = -1;
    };
    struct Record {
        std::string mission_id;
        std::string requested_day;  // "yyyy-MM-dd HH:mm:ss" (a "T" also reads)
    };
    std::string withdraw_channel;
    bool withdraw_offer_phone = false;
    std::vector<Offer> missions;
    std::vector<Record> records;
};

class CreditWithdrawItemData : public DataDirtyHandler {
public:
    double cash = 0;
    int needPt = 0;
    std::string text;
    std::string desc;
    std::string missionId;
    std::string withdrawChannel;
    bool needPhone = false;
    int limit = -1;  // below 1: unlimited
    bool isfree = false;
    bool close = false;

    // The kind by the mission id's marker, cached once found.
    eWithdrawMsType GetMessionType();
    // The conditions of desc ("1|5,5|3"), in order, parsed once.
    const std::vector<WithdrawDesc>& GetWithdrawDesc();
    // Every condition reads; an offer with one that does not is never paid from the client.
    bool DescReadable();

    // Coins for a cash amount at a ratio: the amount taken to whole cents
    // first, so 0.57 at 10000 is 5700, not a float's 5699.
    static int NeedPt(double amount, int ratio);

    static const FieldTable<CreditWithdrawItemData>& Fields();

private:
    std::optional<std::vector<WithdrawDesc>> m_WithdrawDesc;
    eWithdrawMsType m_MessionType = eWithdrawMsType::Other;
};

class CreditWithdrawData : public DataDirtyHandler {
public:
    bool hasWithdraw = false;
    int todayRatio = 10000;
    std::vector<std::shared_ptr<CreditWithdrawItemData>> lstItems;
    std::string withdrawChannel;
    bool needPhone = false;
    std::vector<std::string> lstRecords;
    int recordsAdsTimesToday = 0;
    int recordsOtherTimesToday = 0;

    void InitAll();
    void UpdateNetData(int ratio, const CreditWithdrawInfo& data);
    void CheckLimitItems();
    bool IsWithdrawToday(eWithdrawDescType type) const;
    bool IsWithdrawToday(eWithdrawMsType type) const;
    void AddRecord(const std::string& missionId);

    static const FieldTable<CreditWithdrawData>& Fields();
};

// Achievements and daily tasks

class CreditTaskHandler;
enum class CreditTaskType;

// One credit task's progress, bound to its table row. Triggers count it
// through its handler; a claim asks the credit module to submit portId.
class CreditTaskRecorder : public DataDirtyHandler {
public:
    std::string id;
    std::string portId;  // the server mission that pays it
    int current = 0;
    int goal = 0;
    int ptNum = -1;  // the server's reward; -1 until a mission list reported it
    bool completed = false;
    bool rewarded = false;

    CreditTaskRecorder();
    // A copy carries the saved fields only: its handler comes with its binding.
    CreditTaskRecorder(const CreditTaskRecorder& other);
    CreditTaskRecorder& operator=(const CreditTaskRecorder& other);
    ~CreditTaskRecorder() override;

    virtual std::string GetTitle() const { return {}; }
    // The row's title: a key of the credit language table.
    virtual std::string GetDes() const;
    virtual int GetPtNum() const;
    virtual void ResetData();
    virtual float GetCurProgress() const;
    virtual void AddCurrent(int val);
    virtual void SetCurrent(int val);
    virtual void Complete();
    virtual bool GetReward();
    virtual void RequestReward();
    virtual void UpdatePt(int pt);
    virtual CreditTaskType GetTaskType() const;

    CreditTaskHandler* GetHandler() const { return m_Handler.get(); }
    void CheckTaskState();
    const CreditTaskRow& GetConf() const { return m_Conf; }
    // A claim sent and not answered yet; a second tap waits for it.
    bool IsClaimPending() const { return m_ClaimPending; }
    void EndClaim() { m_ClaimPending = false; }

protected:
    void Bind(const CreditTaskRow& row, bool countAtOnce);

    std::unique_ptr<CreditTaskHandler> m_Handler;
    CreditTaskRow m_Conf;
    bool m_ClaimPending = false;
};

class CreditAchieveRecorder : public CreditTaskRecorder {
public:
    // Counts from now on, unless already completed.
    void BindConf(const CreditTaskRow& row) { Bind(row, true); }
    static const FieldTable<CreditAchieveRecorder>& Fields();
};

class CreditDailyTaskRecorder : public CreditTaskRecorder {
public:
    // Counts once the daily tasks start (CreditDailyTaskData::StartTasks).
    void BindConf(const CreditTaskRow& row) { Bind(row, false); }
    static const FieldTable<CreditDailyTaskRecorder>& Fields();
};

// A completion record of the mission query, as the achievements read it.
struct CreditCompletion {
    std::string mission_id;
};

class CreditAchieveData : public DataDirtyHandler {
public:
    std::vector<std::shared_ptr<CreditAchieveRecorder>> lstAchieves;

    std::map<std::string, std::shared_ptr<CreditAchieveRecorder>>& GetAchieveMap();
    CreditAchieveRecorder* GetAchieveRecorder(const std::string& id);
    void InitAll();
    void UpdateNetData(const std::vector<CreditCompletion>& records);

    static const FieldTable<CreditAchieveData>& Fields();

private:
    std::optional<std::map<std::string, std::shared_ptr<CreditAchieveRecorder>>> m_DicAchieves;
};

class CreditDailyTaskData : public DataDirtyHandler {
public:
    bool isJoined = false;
    bool isAttender = false;
    int attenderNum = 0;
    std::string lastAttTime;  // local time, "yyyy-MM-ddTHH:mm:ss"
    std::vector<std::shared_ptr<CreditDailyTaskRecorder>> lstCreditTasks;

    std::map<std::string, std::shared_ptr<CreditDailyTaskRecorder>>& GetDailyMap();
    void InitAll();
    void StartTasks();
    void ResetTask();
    bool IsTasksAllComplete() const;
    void ResetAttend();
    bool AttendOverDay() const;
    void BecomeAttender();
    void CheckContinueTask();
    void SetMaxAttenderNum(int count);

    static const FieldTable<CreditDailyTaskData>& Fields();

private:
    std::optional<std::map<std::string, std::shared_ptr<CreditDailyTaskRecorder>>> m_DicCreditTasks;
};

// Sign-in, wheel, draws

class CreditSignData : public DataDirtyHandler {
public:
    std::string strFirstStartTime;  // "yyyy-MM-dd"; today in a new record
    int passDay = -1;
    int signId = 0;

    CreditSignData();
    // Whole days from the first start to today; 0 when the date does not read.
    int GetPassDay() const;
    void DoSign();
    bool isGetDaily() const;

    static const FieldTable<CreditSignData>& Fields();
};

class CreditWheelData : public DataDirtyHandler {
public:
    int totalWheelCount = 0;
    int chance = 10;

    bool CalcWheelChance(int count);
    void ResetWheel();

    static const FieldTable<CreditWheelData>& Fields();
};

class CreditDrawItemRecorder : public DataDirtyHandler {
public:
    int id = 0;
    int count = 0;
    bool limited = false;

    static const FieldTable<CreditDrawItemRecorder>& Fields();
};

class CreditDrawData : public DataDirtyHandler {
public:
    std::vector<std::shared_ptr<CreditDrawItemRecorder>> lstItemRecords;
    int dailyCount = 10;

    std::map<int, std::shared_ptr<CreditDrawItemRecorder>>& GetItemMap();
    void AttachRecorder(DataDirtyRecorder* recorder);

    static const FieldTable<CreditDrawData>& Fields();

private:
    std::optional<std::map<int, std::shared_ptr<CreditDrawItemRecorder>>> m_DictItemRecords;
};

// Apprentice network and ladder

class CreditTongData : public DataDirtyHandler {
public:
    int cachedStar = 0;
    std::optional<std::string> shareUrl;

    void AddCachedStar(int count);
    void ClearCachedStar();
    void SetShareUrl(const std::string& url);

    static const FieldTable<CreditTongData>& Fields();
};

// One packet of a withdrawal ladder (the level ladder's, the daily welfare's),
// as the last progress answer gave it; both ladders' save files hold these.
class CreditLadderProgressRecord : public DataDirtyHandler {
public:
    int seq = 0;
    std::string id;
    std::string name;
    std::string withdraw_type;
    int precondition = 0;
    int target_degree = 0;
    std::string detail;  // a JSON object; its targetSum is the pieces that fill the packet
    double percent = 0;
    int withdraw_status = 0;

    // targetSum of the detail; 0 when the detail is not such an object.
    int GetTargetSum() const;
    void SetPercent(double value);

    static const FieldTable<CreditLadderProgressRecord>& Fields();
};

class CreditLadderData : public DataDirtyHandler {
public:
    std::optional<std::vector<std::shared_ptr<CreditLadderProgressRecord>>> progressRecords;

    std::map<std::string, std::shared_ptr<CreditLadderProgressRecord>>& GetProgressMap();
    CreditLadderProgressRecord* GetRecordById(const std::string& packId);
    CreditLadderProgressRecord* GetRecordByIndex(int index);
    // A packet item of the ladder progress answer (the same nine fields).
    void AddRecord(const CreditLadderProgressRecord& item);
    void CleanRecords();
    void SortProgress();

    static const FieldTable<CreditLadderData>& Fields();

private:
    std::optional<std::map<std::string, std::shared_ptr<CreditLadderProgressRecord>>> m_DictProgressRecords;
};

}  // namespace Morvik

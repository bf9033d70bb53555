#pragma once
// The player's credit account as last reported by the credit server, with
// the daily bonus counters and the reward features' records, kept in one
// save file. Money is in hundredths of a yuan.
#include <memory>
#include <string>
#include <string_view>

#include "framework/core/events/EventSystem.h"
#include "framework/core/persistence/DataClassHandler.h"
#include "framework/core/persistence/FieldTable.h"
#include "framework/core/singletons/TSingleton.h"
#include "framework/credit/core/CreditRewardRecords.h"
#include "framework/credit/protocol/CreditHttpPortData.h"

namespace Morvik {

class CreditLocalData : public IDataClass {
public:
    static constexpr std::string_view TYPE_NAME = "Morvik.CreditLocalData";

    int ServerCoin = 0;  // hundredths of a yuan, as the server reported it
    double cash = 0;
    bool isShared = false;
    int bonusCount = 0;
    int dropBonusCount = 0;
    int popBonusCount = 0;
    std::unique_ptr<CreditAchieveData> achievementData;
    std::unique_ptr<CreditDailyTaskData> taskData;
    std::unique_ptr<CreditWheelData> wheelData;
    std::unique_ptr<CreditWithdrawData> withdrawData;
    std::unique_ptr<CreditSignData> signData;
    std::unique_ptr<CreditDrawData> drawData;
    std::unique_ptr<CreditLadderData> ladderData;
    std::unique_ptr<CreditTongData> tongData;
    std::string masterId;
    bool isLogOut = false;
    bool m_IsNew = false;
    std::string userId;  // empty until the first registration answer
    std::string nickname;
    std::string wechatId;
    std::string inviteCode;
    std::string headImgurl;
    std::string wxnickname;

    void InitWithEmptyData() override;
    void OnDataLoadFinish() override;
    void ResetData() { InitWithEmptyData(); }
    void ResetDailyParams();

    void SetMasterId(const std::string& id);
    // A negative count is stored as 0. Raises OnCreditPtUpdate.
    void SetPtCount(int count);
    void SetCashCount(double count);
    void SetUserOld() { m_IsNew = false; }
    bool GetIsNew() const { return m_IsNew; }
    void DoShareBonus();
    void DoAdBonus();
    void DoDropBonus();
    void DoPopBonus();
    // Copies the server's account; a disabled account only changes the id.
    void UpdateNetData(const CreditHttpPortData::UserData& netData);
    void UploadUserId(const CreditHttpPortData::UserData& netData);
    void SetLogout();

    static const FieldTable<CreditLocalData>& Fields();

private:
    void CreateMissingRecords();
};

class CreditLocalInfoMgr : public TSingleton<CreditLocalInfoMgr>, public DataClassHandler<CreditLocalData> {
public:
    static inline DataDirtyRecorder dataDirtyRecorder;
    // A bus of the account's own; nothing sends on it yet.
    static EventSystem& itemEventSystem();

    // Loads the record from its file (an empty one when there is none) and saves it automatically.
    void OnSingletonInit() override;

    CreditLocalData& localData() { return *data(); }

    void SetPtCount(int count) { data()->SetPtCount(count); }
    int ServerCoin() const { return data()->ServerCoin; }

    // sum hundredths of a yuan as yuan with two decimals and group
    // separators: 150 is "1.50", 123456789 is "1,234,567.89".
    static std::string GetFormatServerCoin(int sum);
    // The stored balance, written the same way.
    std::string GetFormatServerCoin() const { return GetFormatServerCoin(ServerCoin()); }

    // Runs the daily reset when the day stored under "Creditest_StartDate" is over.
    // True when a new day reset the daily values.
    bool CheckNewDay();
};

}  // namespace Morvik

#pragma once
// The local coupon record: one claim state per row of the coupon table, and
// the streak of consecutive login days that the login-day coupons are
// measured against. Claiming is local; nothing here talks to the server.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/events/EventSystem.h"
#include "framework/core/persistence/DataClassHandler.h"
#include "framework/core/persistence/FieldTable.h"
#include "framework/credit/core/tables/CreditTables.h"

namespace Morvik {

class CouponData : public DataDirtyHandler {
public:
    int id = 0;
    int state = 0;  // CreditDefine::COUPON_STATE_OF_*
    // Used in the my-coupon list; kept so a use is not forgotten at the next opening.
    bool used = false;

    CouponData() = default;
    CouponData(int couponId, int couponState, DataDirtyRecorder* recorder);

    // The coupon table's row of id, looked up once; null when the table has none.
    const TDCreditCoupon* GetConf();
    void SetState(int newState);
    void SetUsed();

    static const FieldTable<CouponData>& Fields();

private:
    TDCreditCouponTable::RowPtr m_Conf;
};

class CreditCouponData : public IDataClass {
public:
    static constexpr std::string_view TYPE_NAME = "Morvik.CreditCouponData";

    int maxLoginDays = 0;
    int curContinuousLoginDay = 0;
    std::string lastLoginTime;  // Unix milliseconds; empty before the first check
    std::vector<std::shared_ptr<CouponData>> dataList;

    CreditCouponData();

    void InitWithEmptyData() override;
    void OnDataLoadFinish() override;

    void RefreshDatas();
    // Coupon id to coupon, in id order.
    const std::map<int, std::shared_ptr<CouponData>>& GetDataDic();
    CouponData* GetDataById(int id) const;
    // -1 (logged) when no coupon has the id.
    int GetMissionById(int id);
    bool IsFinishLoginMissionOfId(int id);
    // Counts the login streak against the credit server's time; raises OnCreditCoupon.
    void CheckLoginTime();
    void SetLastLoginTime(const std::string& timeStamp);

    bool IsOpen() const { return m_IsOpen; }

    static const FieldTable<CreditCouponData>& Fields();

private:
    std::map<int, std::shared_ptr<CouponData>> dataDic;
    bool m_IsOpen = false;
};

class CreditCouponInfoMgr : public DataClassHandler<CreditCouponData> {
public:
    static inline DataDirtyRecorder dataDirtyRecorder;
    // A bus of the coupons' own; nothing sends on it.
    static EventSystem& itemEventSystem();

    // Loads the record (or starts an empty one) and switches auto-save on.
    CreditCouponInfoMgr();
};

}  // namespace Morvik

/*
 * Joins the saved coupon record with the coupon table and counts the login streak. After a load
 * the coupons are tied to the shared dirty recorder, and RefreshDatas then adds a coupon for each
 * table row that has none. dataList is the part listed for saving; dataDic is an index over the
 * same coupon objects, so a change made through either is seen in both. Setters mark the data
 * dirty, and the manager turns auto-save on once Load has run.
 */
#include "framework/credit/rewards/coupon/CreditCouponData.h"

#include <cstdint>
#include <optional>

#include "engine/text/Numbers.h"
#include "framework/core/log/Log.h"
#include "framework/credit/core/CreditDefine.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditServerMgr.h"

namespace Morvik {
namespace {

constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;

std::optional<std::int64_t> ParseMs(const std::string& text) {
    std::int64_t value = 0;
    if (!engine::parse_number(text, value)) return std::nullopt;
    return value;
}

}  // namespace

CouponData::CouponData(int couponId, int couponState, DataDirtyRecorder* recorder) : id(couponId), state(couponState) {
    SetDirtyRecorder(recorder);
}

const TDCreditCoupon* CouponData::GetConf() {
    // A row that was not found is looked for again at the next call. The coupon holds the row, so
    // callers get a borrowed pointer.
    if (!m_Conf) m_Conf = TDCreditCouponTable::FindData(id);
    return m_Conf.get();
}

void CouponData::SetState(int newState) {
    state = newState;
    SetDataDirty();
}

void CouponData::SetUsed() {
    used = true;
    SetDataDirty();
}

const FieldTable<CouponData>& CouponData::Fields() {
    using T = CouponData;
    static const FieldTable<T> table{{"id", &T::id}, {"state", &T::state}, {"used", &T::used}};
    return table;
}

CreditCouponData::CreditCouponData() { SetDirtyRecorder(&CreditCouponInfoMgr::dataDirtyRecorder); }

void CreditCouponData::InitWithEmptyData() {
    maxLoginDays = 0;
    curContinuousLoginDay = 0;
    lastLoginTime.clear();
    dataList.clear();
    SetDataDirty();
}

void CreditCouponData::OnDataLoadFinish() {
    SetDirtyRecorder(&CreditCouponInfoMgr::dataDirtyRecorder);
    // Null entries must go before the loop below and RefreshDatas dereference the coupons. The
    // recorder is set first because both pass m_Recorder on.
    std::erase(dataList, nullptr);
    for (const auto& coupon : dataList) coupon->SetDirtyRecorder(m_Recorder);
    RefreshDatas();
    SetDataDirty();
}

void CreditCouponData::RefreshDatas() {
    dataDic.clear();
    // emplace keeps the first coupon of a repeated id, the same one GetDataById finds.
    for (const auto& coupon : dataList) dataDic.emplace(coupon->id, coupon);
    // New table rows join in table order; coupons whose row was removed stay in the record.
    for (const auto& row : TDCreditCouponTable::dataList()) {
        if (dataDic.contains(row->id())) continue;
        auto coupon = std::make_shared<CouponData>(row->id(), CreditDefine::COUPON_STATE_OF_CANT_GET, m_Recorder);
        dataList.push_back(coupon);
        dataDic.emplace(coupon->id, coupon);
        SetDataDirty();
    }
}

const std::map<int, std::shared_ptr<CouponData>>& CreditCouponData::GetDataDic() {
    if (dataDic.empty()) RefreshDatas();
    return dataDic;
}

CouponData* CreditCouponData::GetDataById(int id) const {
    for (const auto& coupon : dataList)
        if (coupon->id == id) return coupon.get();
    return nullptr;
}

int CreditCouponData::GetMissionById(int id) {
    CouponData* coupon = GetDataById(id);
    const TDCreditCoupon* conf = coupon ? coupon->GetConf() : nullptr;
    if (!conf) {
        Log::e("没有找到id为{0}的MissionNum", id);
        return -1;
    }
    return conf->missionNum();
}

bool CreditCouponData::IsFinishLoginMissionOfId(int id) {
    CouponData* coupon = GetDataById(id);
    const TDCreditCoupon* conf = coupon ? coupon->GetConf() : nullptr;
    // Measured against the best streak, not the current one, so a broken streak doesn't undo a
    // finished mission: with maxLoginDays 7, a missionNum of 7 is met and 8 is not.
    return conf && maxLoginDays >= conf->missionNum();
}

void CreditCouponData::CheckLoginTime() {
    m_IsOpen = true;
    const CreditServerMgr* server = CreditServerMgr::S();
    // The suffix turns seconds into the milliseconds lastLoginTime holds: "1700000000" becomes
    // "1700000000000".
    const std::string now = (server ? server->ServerTimestamp() : std::string()) + "000";
    if (lastLoginTime.empty()) {
        lastLoginTime = now;
        ++curContinuousLoginDay;
        maxLoginDays = curContinuousLoginDay;
    } else {
        const std::optional<std::int64_t> last = ParseMs(lastLoginTime);
        const std::optional<std::int64_t> current = ParseMs(now);
        // Replaced only after the old value was parsed, and even when parsing failed, so an
        // unreadable time is not kept for the next check.
        lastLoginTime = now;
        if (!last || !current) {
            Log::e("CheckLoginTime: a login time is not a number; the streak stays");
        } else {
            // Whole 24-hour spans, rounded toward zero: 23 hours give 0, 47 give 1 and 48 give 2.
            const std::int64_t days = (*current - *last) / kDayMs;
            if (days == 1) {
                ++curContinuousLoginDay;
                if (curContinuousLoginDay > maxLoginDays) maxLoginDays = curContinuousLoginDay;
            } else if (days >= 2) {
                curContinuousLoginDay = 0;
            }
        }
    }
    SetDataDirty();
    EventSystem::S()->Send(CreditEventID::OnCreditCoupon);
}

void CreditCouponData::SetLastLoginTime(const std::string& timeStamp) {
    lastLoginTime = timeStamp;
    SetDataDirty();
}

const FieldTable<CreditCouponData>& CreditCouponData::Fields() {
    using T = CreditCouponData;
    // dataDic and m_IsOpen are not listed: the first is rebuilt from dataList, the second is set
    // by CheckLoginTime.
    static const FieldTable<T> table{{"maxLoginDays", &T::maxLoginDays},
                                     {"curContinuousLoginDay", &T::curContinuousLoginDay},
                                     {"lastLoginTime", &T::lastLoginTime},
                                     {"dataList", &T::dataList}};
    return table;
}

EventSystem& CreditCouponInfoMgr::itemEventSystem() {
    static EventSystem bus;
    return bus;
}

CreditCouponInfoMgr::CreditCouponInfoMgr() {
    Load();
    EnableAutoSave();
}

}  // namespace Morvik

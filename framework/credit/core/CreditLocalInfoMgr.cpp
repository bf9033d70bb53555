/*
 * Keeps the account record complete, current and marked for saving. A new record is filled by
 * InitWithEmptyData and a loaded one by OnDataLoadFinish; both go through CreateMissingRecords, so
 * the feature records exist and share the manager's static dirty recorder. The setters here store
 * a value and then mark the record dirty, and SetPtCount and SetCashCount also send an event to
 * listeners. The manager reloads the record in OnSingletonInit and starts the daily reset from
 * CheckNewDay.
 */
#include "framework/credit/core/CreditLocalInfoMgr.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/scene/Runtime.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/CreditDefine.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/services/analytics/DataAnalysisMgr.h"

namespace Morvik {
namespace {

template <typename R>
void Ensure(std::unique_ptr<R>& record) {
    // A record that was loaded is left as it is; only an empty pointer gets a default one.
    if (!record) record = std::make_unique<R>();
}

}  // namespace

void CreditLocalData::InitWithEmptyData() {
    Log::w("InitWithEmptyData");
    achievementData = std::make_unique<CreditAchieveData>();
    taskData = std::make_unique<CreditDailyTaskData>();
    wheelData = std::make_unique<CreditWheelData>();
    withdrawData = std::make_unique<CreditWithdrawData>();
    signData = std::make_unique<CreditSignData>();
    drawData = std::make_unique<CreditDrawData>();
    ladderData = std::make_unique<CreditLadderData>();
    tongData = std::make_unique<CreditTongData>();
    // Attached before the reset below, whose SetDataDirty reports through this recorder.
    SetDirtyRecorder(&CreditLocalInfoMgr::dataDirtyRecorder);
    // The records were all made above, so here the call only hands them the recorder.
    CreateMissingRecords();
    ResetDailyParams();
}

void CreditLocalData::CreateMissingRecords() {
    // A file from before a record existed, or a damaged member, lacks it: make it rather than lose the account.
    Ensure(achievementData);
    Ensure(taskData);
    Ensure(wheelData);
    Ensure(withdrawData);
    Ensure(signData);
    Ensure(drawData);
    Ensure(ladderData);
    Ensure(tongData);
    // The recorder is a static member, so the raw pointers kept by the records do not depend on
    // one manager's lifetime.
    DataDirtyRecorder* recorder = &CreditLocalInfoMgr::dataDirtyRecorder;
    achievementData->SetDirtyRecorder(recorder);
    taskData->SetDirtyRecorder(recorder);
    wheelData->SetDirtyRecorder(recorder);
    withdrawData->SetDirtyRecorder(recorder);
    signData->SetDirtyRecorder(recorder);
    // The draw data passes the recorder on to its saved items at once; the other lists get it in
    // InitAll or when their id map is first built.
    drawData->AttachRecorder(recorder);
    ladderData->SetDirtyRecorder(recorder);
    tongData->SetDirtyRecorder(recorder);
}

void CreditLocalData::OnDataLoadFinish() {
    SetDirtyRecorder(&CreditLocalInfoMgr::dataDirtyRecorder);
    CreateMissingRecords();
    // InitAll hands each record's recorder on to its items, so it has to follow
    // CreateMissingRecords.
    achievementData->InitAll();
    taskData->InitAll();
    withdrawData->InitAll();
}

// Wheel chances, sign-in and achievements carry over to the next day; only the share flag, the
// bonus counters, the draw count and the daily tasks start again.
void CreditLocalData::ResetDailyParams() {
    isShared = false;
    bonusCount = 0;
    dropBonusCount = 0;
    popBonusCount = 0;
    if (drawData) drawData->dailyCount = 10;
    if (taskData) taskData->ResetTask();
    SetDataDirty();
}

void CreditLocalData::SetMasterId(const std::string& id) {
    masterId = id;
    SetDataDirty();
}

void CreditLocalData::SetPtCount(int count) {
    ServerCoin = std::max(0, count);
    // Sent after the value is stored, so a listener that reads ServerCoin gets the new balance.
    EventSystem::S()->Send(CreditEventID::OnCreditPtUpdate);
    SetDataDirty();
}

void CreditLocalData::SetCashCount(double count) {
    cash = count;
    EventSystem::S()->Send(CreditEventID::OnCreditCashUpdate);
    SetDataDirty();
}

void CreditLocalData::DoShareBonus() {
    // Only the first share of a day changes the record; ResetDailyParams opens it again.
    if (isShared) return;
    isShared = true;
    SetDataDirty();
}

void CreditLocalData::DoAdBonus() {
    ++bonusCount;
    SetDataDirty();
}

void CreditLocalData::DoDropBonus() {
    ++dropBonusCount;
    SetDataDirty();
}

void CreditLocalData::DoPopBonus() {
    ++popBonusCount;
    SetDataDirty();
}

void CreditLocalData::UpdateNetData(const CreditHttpPortData::UserData& netData) {
    userId = netData.id;
    Log::i("userId " + userId);
    if (!netData.is_enabled) {
        ToastService::ShowToast("当前账户已注销");
        return;
    }
    nickname = netData.name;
    // Needs withdrawData to exist, which holds once CreateMissingRecords has run.
    withdrawData->hasWithdraw = netData.has_withdrawn;
    inviteCode = netData.invitation_code;
    headImgurl = netData.avatar;
    wechatId = netData.wechat_openid;
    ServerCoin = netData.coin;
    cash = netData.cash;
    m_IsNew = netData.is_new;
    // Only the balance event is sent here, so a view that shows cash has to refresh on it too.
    EventSystem::S()->Send(CreditEventID::OnCreditPtUpdate);
    SetDataDirty();
}

// Reports a login unless a known user without a WeChat id has just received one, which is a
// binding and is only logged. The test compares the stored ids with the answer, so the binding
// case shows only if this runs before UpdateNetData copies them.
void CreditLocalData::UploadUserId(const CreditHttpPortData::UserData& netData) {
    try {
        if (userId.empty() || !wechatId.empty() || netData.wechat_openid.empty()) {
            if (DataAnalysisMgr* analysis = DataAnalysisMgr::S())
                analysis->CorvaneEvt_UserLogin(netData.id, "server", CorvaneEvtDefine::CommonResultType::Success, "");
        } else {
            Log::i("binding wechat in game");
        }
    } catch (const std::exception& e) {
        // A failed report ends here, so the caller carries on.
        Log::e(e.what());
    }
}

void CreditLocalData::SetLogout() {
    isLogOut = true;
    SetDataDirty();
}

const FieldTable<CreditLocalData>& CreditLocalData::Fields() {
    using T = CreditLocalData;
    // The strings are the names the values are saved under; changing one would cut older files off
    // from that value.
    static const FieldTable<T> table{
        {"ServerCoin", &T::ServerCoin},
        {"cash", &T::cash},
        {"isShared", &T::isShared},
        {"bonusCount", &T::bonusCount},
        {"dropBonusCount", &T::dropBonusCount},
        {"popBonusCount", &T::popBonusCount},
        {"achievementData", &T::achievementData},
        {"taskData", &T::taskData},
        {"wheelData", &T::wheelData},
        {"withdrawData", &T::withdrawData},
        {"signData", &T::signData},
        {"drawData", &T::drawData},
        {"ladderData", &T::ladderData},
        {"tongData", &T::tongData},
        {"masterId", &T::masterId},
        {"isLogOut", &T::isLogOut},
        {"m_IsNew", &T::m_IsNew},
        {"userId", &T::userId},
        {"nickname", &T::nickname},
        {"wechatId", &T::wechatId},
        {"inviteCode", &T::inviteCode},
        {"headImgurl", &T::headImgurl},
        {"wxnickname", &T::wxnickname},
    };
    return table;
}

EventSystem& CreditLocalInfoMgr::itemEventSystem() {
    // Created on first use and never deleted, so it stays usable while other statics are
    // destroyed.
    static EventSystem* bus = new EventSystem();
    return *bus;
}

void CreditLocalInfoMgr::OnSingletonInit() {
    // A new manager reads the file again (a restart in tests, a reset).
    Unload();
    Load();
    // Automatic saving starts only when an engine runtime exists; without one the record is still
    // loaded.
    if (engine::Runtime::current()) EnableAutoSave();
}

bool CreditLocalInfoMgr::CheckNewDay() {
    if (CustomExtensions::CheckIsNewDay(CreditDefine::SIGN_DAY_KEY) <= 0) return false;
    data()->ResetDailyParams();
    return true;
}

std::string CreditLocalInfoMgr::GetFormatServerCoin(int sum) {
    // Whole numbers of hundredths: no float rounding on the way.
    const std::int64_t value = sum;
    // Negating in 64 bits matters for the smallest int, whose magnitude does not fit an int.
    const std::int64_t magnitude = value < 0 ? -value : value;
    const std::string whole = std::to_string(magnitude / 100);
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A comma goes where the digits still to come are a multiple of three: "1234567" gets one
        // before index 1 and one before index 4.
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
        grouped += whole[i];
    }
    const int cents = static_cast<int>(magnitude % 100);
    std::string text = value < 0 ? "-" : "";
    text += grouped;
    text += '.';
    // The two digits are written separately to keep a leading zero: -5 becomes "-0.05".
    text += static_cast<char>('0' + cents / 10);
    text += static_cast<char>('0' + cents % 10);
    return text;
}

}  // namespace Morvik

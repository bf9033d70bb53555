/*
 * Connects the server's mission list with the local daily tasks, achievements, jackpot tasks and
 * jobs, and settles the outcome of reward claims. Mission answers and remote settings arrive as
 * events in either order; a shared counter holds the update of the local records back until the
 * second event. Claim results enter through OnClaimAnswered, which ends the pending claim and then
 * either grants the reward or sends the error code through HandleMissionFailed. Registered
 * validators are offered a mission before the built-in handling, and the first one that accepts it
 * ends the search.
 */
#include "framework/credit/rewards/task/CreditTaskMgr.h"

#include <cmath>

#include "framework/core/log/Log.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditRewardRecords.h"
#include "framework/credit/core/CreditTaskHandler.h"
#include "framework/credit/core/CreditUI.h"
#include "framework/credit/core/CreditUtils.h"
#include "framework/credit/core/ports/CreditCommonPopPort.h"
#include "framework/credit/core/tables/CreditTables.h"
#include "framework/credit/rewards/jackpot/CreditJackpotData.h"
#include "framework/credit/rewards/ports/CreditJackpotPlayerPort.h"
#include "framework/credit/rewards/task/CreditTaskPanels.h"
#include "framework/credit/rewards/work/CreditWorkData.h"
#include "framework/credit/rewards/work/CreditWorkPanels.h"

namespace Morvik {
namespace {

using MissionInfo = CreditHttpPortData::Get_Mission_Info::DataReceive;

// Null for absent or empty arguments, and also when the first value is of another type, since the
// pointer form of any_cast does not throw. The result points into args, so it is valid only while
// those arguments are kept.
const MissionInfo* AnswerOf(const std::optional<EventParams>& args) {
    if (!args || args->empty()) return nullptr;
    return std::any_cast<MissionInfo>(&args->front());
}

void OpenCommonPop(const std::string& text) {
    if (auto pop = CreditCommonPopSlot::Get())
        pop->Open(text);
    else
        ToastService::ShowToast(text);
}

// Null before the info manager or its data exists. The helpers below pass that on, so each caller
// skips its part when the account is not there.
CreditLocalData* Account() {
    CreditLocalInfoMgr* info = CreditLocalInfoMgr::S();
    return info ? info->data() : nullptr;
}

CreditDailyTaskData* DailyTasks() {
    CreditLocalData* account = Account();
    return account ? account->taskData.get() : nullptr;
}

CreditAchieveData* Achievements() {
    CreditLocalData* account = Account();
    return account ? account->achievementData.get() : nullptr;
}

// Changes only the description, not the points. The mission id is first turned into a table row,
// because the jackpot's tasks are stored under the row's id; a mission without a row or a stored
// task is ignored.
void UpdateJackpotTask(const std::string& missionId, const std::string& name) {
    CreditJackpotData* jackpot = CreditJPInfoMgr::Jackpot();
    if (!jackpot) return;
    auto row = TDCreditJPTaskTable::GetAchievementConf(missionId);
    if (!row) return;
    const auto& tasks = jackpot->GetCreditJPTaskDatas();
    if (auto found = tasks.find(row->id()); found != tasks.end() && found->second) found->second->UpdateDes(name);
}

// The recorder whose claim of the mission is waiting, daily tasks first.
CreditTaskRecorder* PendingRecorder(const std::string& missionId) {
    // A match needs both the mission's portId and a claim still pending, so a task stops being
    // found here once its claim has ended.
    if (CreditDailyTaskData* daily = DailyTasks())
        for (const auto& [id, task] : daily->GetDailyMap())
            if (task->IsClaimPending() && task->portId == missionId) return task.get();
    if (CreditAchieveData* achievements = Achievements())
        for (const auto& [id, task] : achievements->GetAchieveMap())
            if (task->IsClaimPending() && task->portId == missionId) return task.get();
    return nullptr;
}

}  // namespace

void CreditTaskMgr::Init() {
    RegisterCreditTaskPanels();
    RegisterCreditWorkPanel();
    // Only the listeners are guarded against a second Init. The panel registration above and the
    // start of the daily tasks below run on each call.
    if (!m_Inited) {
        m_Inited = true;
        EventSystem* bus = EventSystem::S();
        bus->Register(CreditEventID::OnCreditMissionInfoFetched,
                      OnEvent(this, &CreditTaskMgr::OnCreditMissionInfoFetched));
        bus->Register(CreditEventID::OnCreditRemoteConfFetched_CoinDamp,
                      OnEvent(this, &CreditTaskMgr::OnCreditRemoteConfFetched_CoinDamp));
        bus->Register(CreditEventID::OnCreditRequestTimeout, OnEvent(this, &CreditTaskMgr::OnCreditTimeout));
        bus->Register(CreditEventID::OnCreditTaskTrigger, OnEvent(this, &CreditTaskMgr::OnCreditTaskTrigger));
    }
    if (CreditDailyTaskData* daily = DailyTasks()) daily->StartTasks();
    // The jobs' record, loaded once the credit start reaches the missions.
    CreditWorkInfoMgr::S();
}

void CreditTaskMgr::UnRegisterEvents() {
    if (!m_Inited) return;
    // Cleared before the bus is looked at, so a later Init can register again even if there was no
    // bus to leave.
    m_Inited = false;
    EventSystem* bus = EventSystem::S();
    if (!bus) return;
    bus->UnRegister(CreditEventID::OnCreditMissionInfoFetched,
                    OnEvent(this, &CreditTaskMgr::OnCreditMissionInfoFetched));
    bus->UnRegister(CreditEventID::OnCreditRemoteConfFetched_CoinDamp,
                    OnEvent(this, &CreditTaskMgr::OnCreditRemoteConfFetched_CoinDamp));
    bus->UnRegister(CreditEventID::OnCreditRequestTimeout, OnEvent(this, &CreditTaskMgr::OnCreditTimeout));
    bus->UnRegister(CreditEventID::OnCreditTaskTrigger, OnEvent(this, &CreditTaskMgr::OnCreditTaskTrigger));
}

void CreditTaskMgr::OnCreditMissionInfoFetched(int key, const EventParams& args) {
    // Kept as a copy because the update may run later, on the remote settings event, when the
    // original arguments are no longer at hand. It must be stored first: both the caching and the
    // update read it.
    m_ArgsMissionInfo = args;
    CacheAllMissionInfo();
    // Called directly to count this event as well, not because any settings arrived.
    OnCreditRemoteConfFetched_CoinDamp(key, args);
}

void CreditTaskMgr::OnCreditRemoteConfFetched_CoinDamp(int /*key*/, const EventParams& /*args*/) {
    m_FetchCount += 1;
    // Both events add one. From a count of 0, settings first gives 1 and no update, then the
    // missions give 2 and the update runs; the other order works the same way. Every later event
    // updates again, and without a mission answer the update returns at once.
    if (m_FetchCount > 1) UpdateMissionInfo();
}

void CreditTaskMgr::CacheAllMissionInfo() {
    const MissionInfo* answer = AnswerOf(m_ArgsMissionInfo);
    if (!answer || !answer->data) return;
    // emplace leaves a record that is already stored under the id untouched, so a lookup returns
    // the first one received for it.
    for (const MissionRecord& record : *answer->data) m_DictServerMissions.emplace(record.id, record);
}

// Spreads the last mission answer over the local records, choosing the target by limit_type:
// "global" for an achievement or else a jackpot task, "daily" for daily tasks and a jackpot task,
// and any other value for jobs. Records that are not found locally are passed over.
void CreditTaskMgr::UpdateMissionInfo() {
    const MissionInfo* answer = AnswerOf(m_ArgsMissionInfo);
    if (!answer || !answer->data) return;
    for (const MissionRecord& record : *answer->data) {
        // Cuts the fraction off towards zero, so a bonus of 12.9 becomes 12 points.
        const int pt = static_cast<int>(std::trunc(record.bonus));
        if (record.limit_type == "global") {
            if (auto row = TDCreditAchievementTable::GetAchievementConf(record.id)) {
                if (CreditAchieveData* achievements = Achievements())
                    if (CreditAchieveRecorder* recorder = achievements->GetAchieveRecorder(std::to_string(row->id())))
                        recorder->UpdatePt(pt);
                // A row in the achievement table settles the record even when no recorder exists
                // for it; the jackpot is tried only for ids without such a row.
                continue;
            }
            UpdateJackpotTask(record.id, record.name);
        } else if (record.limit_type == "daily") {
            if (CreditDailyTaskData* daily = DailyTasks()) {
                auto& tasks = daily->GetDailyMap();
                // The loop does not stop at the first hit, because several table rows may carry
                // the same server id and each of their tasks gets the points.
                for (const auto& row : TDCreditTaskTable::dataList()) {
                    if (row->serverId() != record.id) continue;
                    if (auto found = tasks.find(std::to_string(row->id())); found != tasks.end())
                        found->second->UpdatePt(pt);
                }
            }
            // Unlike the global case, this runs even when daily tasks matched above.
            UpdateJackpotTask(record.id, record.name);
        } else if (CreditWorkData* work = CreditWorkInfoMgr::Work()) {
            // Jobs are looked up by the row's id as it is, while the daily tasks and achievements
            // use it as text.
            const auto& jobs = work->GetWorkItemDatas();
            for (const auto& row : TDCreditWorkTable::dataList()) {
                if (row->serverId() != record.id) continue;
                if (auto found = jobs.find(row->id()); found != jobs.end()) found->second->set_PtNum(pt);
            }
        }
    }
}

const CreditTaskMgr::MissionRecord* CreditTaskMgr::GetServerMissionInfo(const std::string& key) const {
    auto found = m_DictServerMissions.find(key);
    return found == m_DictServerMissions.end() ? nullptr : &found->second;
}

void CreditTaskMgr::OnCreditTimeout(int /*key*/, const EventParams& args) {
    // Only the presence of an argument matters here; its value is not read.
    if (args.empty()) return;
    OpenCommonPop("网络请求超时，请重试");
}

void CreditTaskMgr::OnCreditTaskTrigger(int /*key*/, const EventParams& args) {
    // Triggers are ignored until at least one mission or settings event has been counted.
    if (m_FetchCount < 1 || args.empty()) return;
    if (CreditTaskHandler::TriggerTypeName(args) != "CheckMaxLvlUp") return;
    auto player = CreditJackpotPlayerSlot::Get();
    const std::optional<int> level = player ? player->CurrentLevel() : std::nullopt;
    // An empty optional never equals 5, so a missing player or level sends nothing.
    if (level == 5) AnalyticsHub::CustomEvent("unlock_new_lvl_5", AnalyticsParams{});
}

bool CreditTaskMgr::RegisterValidator(const std::string& typeName,
                                      std::shared_ptr<CreditGameParamValidator> validator) {
    // False for a null validator and also for a type name already taken, in which case the earlier
    // validator stays.
    if (!validator) return false;
    if (!m_DictValidators) m_DictValidators.emplace();
    return m_DictValidators->emplace(typeName, std::move(validator)).second;
}

// The map shares ownership of the validator, so the caller gets a borrowed pointer, or null for an
// unknown type.
CreditGameParamValidator* CreditTaskMgr::GetValidatorByType(const std::string& typeName) const {
    if (!m_DictValidators) return nullptr;
    auto found = m_DictValidators->find(typeName);
    return found == m_DictValidators->end() ? nullptr : found->second.get();
}

void CreditTaskMgr::CheckConfTaskCompletion(const CreditHttpPortData::Mission_Submit::SubData& data) {
    if (!m_DictValidators) return;
    for (const auto& [name, validator] : *m_DictValidators)
        if (validator->HandleGameItemMission(data)) return;
}

// Codes without a case end silently: no message is shown and no record changes.
void CreditTaskMgr::HandleMissionFailed(int code, const std::string& missionId) {
    switch (code) {
        case -21: OpenCommonPop("请升级到最新版本"); break;
        case -7: HandleGlobalMissionFailed(missionId); break;
        case -8: HandleDailyMissionFailed(missionId); break;
        default: break;
    }
}

void CreditTaskMgr::HandleDailyMissionFailed(const std::string& missionId) {
    if (m_DictValidators)
        for (const auto& [name, validator] : *m_DictValidators)
            if (validator->HandleDailyMissionOverLimit(missionId)) return;
    // The two coin ids are matched differently: "daily_dropcoin" may appear anywhere in the id,
    // "daily_popcoin" must be the whole id. So "daily_dropcoin_2" counts as coins, while
    // "daily_popcoin_2" goes on to the task table.
    const bool coins = missionId == "daily_dropcoin" || missionId == "daily_popcoin" ||
                       missionId.find("daily_dropcoin") != std::string::npos;
    if (!coins) {
        auto row = TDCreditTaskTable::GetTaskConf(CreditUtils::GetOriginMissionId(missionId));
        // An unknown mission leaves without the limit message. Coin missions skip this lookup and
        // always reach the message unless a validator took them.
        if (!row) return;
        if (CreditDailyTaskData* daily = DailyTasks()) {
            auto& tasks = daily->GetDailyMap();
            // The same call that a successful claim makes, so the local task moves on although the
            // server refused a further reward.
            if (auto found = tasks.find(std::to_string(row->id())); found != tasks.end()) found->second->GetReward();
        }
    }
    OpenCommonPop("当前奖励超出每日领取次数上限");
}

void CreditTaskMgr::HandleGlobalMissionFailed(const std::string& missionId) {
    if (m_DictValidators)
        for (const auto& [name, validator] : *m_DictValidators)
            if (validator->HandleGlobalMissionOverLimit(missionId)) return;
    std::string text;
    // Tested before the jackpot, so an id containing both texts is treated as a sign-in.
    if (missionId.find("sign_") != std::string::npos) {
        if (CreditLocalData* account = Account(); account && account->signData) {
            CreditSignData& sign = *account->signData;
            // The server says today is already signed, so the local sign record is moved forward
            // to agree with it and marked for saving once both fields are set.
            sign.signId += 1;
            sign.passDay = sign.GetPassDay();
            sign.SetDataDirty();
        }
        // Sent after the record is changed, so listeners read the new values; it goes out even
        // when there is no sign record.
        EventSystem::S()->Send(CreditEventID::OnCreditDoSign);
        text = "今天已经签过到啦,请勿重复签到";
    } else if (missionId.find("act_jackpot") != std::string::npos) {
        // Carries the mission id, so listeners can tell which chance is meant.
        EventSystem::S()->Send(CreditEventID::OnCreditLockChance, missionId);
        text = "活动太火爆啦！库存不足！敬请期待！";
    } else {
        auto row = TDCreditAchievementTable::GetAchievementConf(missionId);
        if (!row) return;
        if (CreditAchieveData* achievements = Achievements())
            if (CreditAchieveRecorder* recorder = achievements->GetAchieveRecorder(std::to_string(row->id())))
                recorder->GetReward();
        text = "这个任务奖励已经领取过啦";
    }
    OpenCommonPop(text);
}

// Settles one claim for a task, a job or both. A code of 0 is success, another code is a refusal,
// and no code at all ends the claim without a reward or a message.
void CreditTaskMgr::OnClaimAnswered(const std::string& missionId, std::optional<int> code) {
    CreditTaskRecorder* task = PendingRecorder(missionId);
    WorkData* job = nullptr;
    // Both lookups come before anything is ended, because they search for claims that are still
    // pending.
    if (CreditWorkData* work = CreditWorkInfoMgr::Work()) job = work->PendingClaim(missionId);
    // Ended before the result is handled, so a failed claim does not stay pending. For code -8,
    // the claim ends, the job hears false, and HandleDailyMissionFailed runs last.
    if (task) task->EndClaim();
    if (job) job->OnClaimAnswered(code == 0);
    if (code == 0) {
        if (task) task->GetReward();
        return;
    }
    if (code) HandleMissionFailed(*code, missionId);
}

}  // namespace Morvik

/*
 * Runs the timed jobs and keeps their saved state. Starting a job writes its end stamp, makes it
 * the current job and takes its reward slot, then lets the handler tick until the stamp is
 * reached. Ending frees the current index but leaves the slot taken until the reward is claimed,
 * so the two block new jobs separately. After a load the record adds jobs and slots that the table
 * has and the save lacks, and binds jobs to their rows, which resumes a running countdown. Screens
 * learn of changes through events.
 */
#include "framework/credit/rewards/work/CreditWorkData.h"

#include <algorithm>
#include <cmath>

#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "framework/core/ports/ToastService.h"
#include "framework/core/time/DateFormatHelper.h"
#include "framework/core/time/Timer.h"
#include "framework/credit/core/CreditEventID.h"

namespace Morvik {
namespace {

CreditWorkData* Record() { return CreditWorkInfoMgr::Work(); }

// EndWork and the handler can both send this for one ending, so listeners must bear repeats.
void SendDone(int id) { EventSystem::S()->Send(CreditEventID::OnCreditWorkDone, id); }

}  // namespace

CreditWorkHandler::CreditWorkHandler(WorkData* recorder) : m_Recorder(recorder) {
    // A stamp already there means the job was running, so the countdown resumes; if its time ran
    // out meanwhile, the job ends right here, inside BindConf.
    if (m_Recorder && !m_Recorder->endTimeStamp.empty()) StartWork();
}

// The timer's lambda holds this handler's address, so the timer must go first.
CreditWorkHandler::~CreditWorkHandler() { CancelTimer(); }

TimeSpan CreditWorkHandler::GetRemainTime() {
    if (!m_Recorder || m_Recorder->endTimeStamp.empty()) return TimeSpan();
    const std::optional<DateTime> end = CustomExtensions::GetTimeFromTimestamp(m_Recorder->endTimeStamp);
    const TimeSpan remain = end ? *end - DateTime::LocalNow() : TimeSpan();
    // A stamp that can't be read counts as no time left, so the job ends instead of hanging.
    if (remain.Ticks() <= 0) {
        m_Recorder->EndWork();
        SendDone(m_Recorder->id);
    }
    return remain;
}

void CreditWorkHandler::StartWork() {
    const TimeSpan remain = GetRemainTime();
    CancelTimer();
    if (remain.Ticks() < 0) {
        if (m_Recorder) SendDone(m_Recorder->id);
        return;
    }
    m_RemainSeconds = remain.Ticks() / TimeSpan::TicksPerSecond;
    Timer* timer = Timer::S();
    // GetRemainTime clears the stamp through EndWork when time is up, so a job that just ended
    // gets no timer.
    if (!timer || !m_Recorder || m_Recorder->endTimeStamp.empty()) return;
    m_CancleID = timer->Post2Scale(Run<int>([this](int) { OnTick(); }), 1.f, -1);
}

void CreditWorkHandler::OnTick() {
    if (!m_Recorder) return;
    // Read from the end stamp, not counted down: ticks come a frame late each,
    // and a counted second would drift from the job's end.
    const std::optional<DateTime> end = CustomExtensions::GetTimeFromTimestamp(m_Recorder->endTimeStamp);
    // Whole seconds, cut down and never below zero: 59.9 s left shows 59, and 0.9 s gives 0, which
    // already counts as finished.
    m_RemainSeconds =
        end ? std::max<std::int64_t>(0, (*end - DateTime::LocalNow()).Ticks() / TimeSpan::TicksPerSecond) : 0;
    // The display gets its zero before EndWork sends the done event, whose listener may remove
    // this callback.
    if (m_CallBack) m_CallBack(DateFormatHelper::FormatTime(static_cast<int>(m_RemainSeconds), true));
    // Ends also with no display attached: a job left running after its
    // time would block every job and its own reward until the next start.
    if (m_RemainSeconds <= 0 && m_Recorder->isStart) {
        CancelTimer();
        m_Recorder->EndWork();
        SendDone(m_Recorder->id);
    }
}

// Assigns, so a job has one display and a new one replaces the last.
void CreditWorkHandler::AddCallBack(Run<std::string> callback) { m_CallBack = std::move(callback); }

void CreditWorkHandler::CancleCallBack(const Run<std::string>& callback) { m_CallBack -= callback; }

void CreditWorkHandler::CancelTimer() {
    // A negative id means no timer is held, so repeated calls do nothing.
    if (m_CancleID < 0) return;
    if (Timer* timer = Timer::S()) timer->Cancel(m_CancleID);
    m_CancleID = -1;
}

WorkData::WorkData() = default;

WorkData::WorkData(const WorkData& other) : DataDirtyHandler(other) { *this = other; }

WorkData& WorkData::operator=(const WorkData& other) {
    if (this == &other) return *this;
    DataDirtyHandler::operator=(other);
    id = other.id;
    protID = other.protID;
    endTimeStamp = other.endTimeStamp;
    isStart = other.isStart;
    isEnd = other.isEnd;
    isReward = other.isReward;
    m_PtNum = other.m_PtNum;
    // The handler points back at its own job and can't be shared; until BindConf runs again,
    // RewardType gives 0.
    m_Conf.reset();
    m_Handler.reset();
    m_ClaimPending = false;
    return *this;
}
WorkData::~WorkData() = default;

void WorkData::set_PtNum(int value) {
    m_PtNum = value;
    SetDataDirty();
}

void WorkData::BindConf() {
    // The row is looked up by id, so id must be set before this call.
    m_Conf = TDCreditWorkTable::GetData(id);
    m_Handler = std::make_unique<CreditWorkHandler>(this);
    if (m_Conf) {
        protID = m_Conf->serverId();
        // A saved amount wins over the table: 50 stays 50 when the row says 80, while 0 takes the
        // 80.
        if (m_PtNum == 0) m_PtNum = m_Conf->ptNum();
    }
    SetDataDirty();
}

void WorkData::StartWork() {
    CreditWorkData* record = Record();
    if (!record) return;
    if (record->m_CurrentWorkDataIndex != -1) {
        ToastService::ShowToast("已经在挣钱中了");
        return;
    }
    // The slot stays taken after its job ends, so an unclaimed reward blocks every job of its
    // kind. With a kind 1 reward waiting, a kind 2 job can still start if its own slot is free.
    WorkPrizeData* slot = record->PrizeSlot(RewardType());
    if (IsClaimable() || (slot && slot->DState())) {
        ToastService::ShowToast("请先领取工作奖励");
        return;
    }
    const int minutes = m_Conf ? m_Conf->workTime() : 0;
    const std::optional<DateTime> end = DateTime::LocalNow().Add(TimeSpan(minutes * TimeSpan::TicksPerMinute));
    if (!end) return;
    endTimeStamp = CustomExtensions::GetTimeStamp(*end);
    isReward = false;
    isStart = true;
    isEnd = false;
    // The state must be complete before the handler starts, since it reads the stamp, and before
    // the event goes out, since listeners look up the current job.
    record->SetCurrentWork(id, RewardType());
    if (m_Handler) m_Handler->StartWork();
    EventSystem::S()->Send(CreditEventID::OnCreditWorkStart, id);
    SetDataDirty();
}

void WorkData::EndWork() {
    endTimeStamp.clear();
    isReward = false;
    isStart = false;
    isEnd = true;
    if (CreditWorkData* record = Record()) {
        // -1 lets the next job start. The reward slot is left alone here; TakeReward frees it.
        record->m_CurrentWorkDataIndex = -1;
        record->SetDataDirty();
    }
    SetDataDirty();
    SendDone(id);
}

bool WorkData::GetReward() {
    if (!IsClaimable()) return false;
    if (protID.empty()) {
        TakeReward();
        return true;
    }
    // A second press while the answer is outstanding returns true but sends nothing.
    if (!m_ClaimPending) {
        m_ClaimPending = true;
        EventSystem::S()->Send(CreditEventID::OnCreditTaskRewardGet, protID);
    }
    return true;
}

void WorkData::OnClaimAnswered(bool paid) {
    // An answer without a waiting claim changes nothing. A refusal leaves the job claimable, so it
    // can be pressed again.
    if (!m_ClaimPending) return;
    m_ClaimPending = false;
    if (paid) TakeReward();
}

void WorkData::TakeReward() {
    // isEnd stays true; isReward alone stops a further claim, and the next StartWork resets both.
    isReward = true;
    if (CreditWorkData* record = Record())
        if (WorkPrizeData* slot = record->PrizeSlot(RewardType())) slot->set_DState(false);
    SetDataDirty();
    EventSystem::S()->Send(CreditEventID::OnCreditTaskRewardVerified);
}

const FieldTable<WorkData>& WorkData::Fields() {
    using T = WorkData;
    // A waiting claim isn't listed, so after a restart the job is simply claimable again.
    static const FieldTable<T> table{
        {"id", &T::id},           {"protID", &T::protID}, {"endTimeStamp", &T::endTimeStamp},
        {"isStart", &T::isStart}, {"isEnd", &T::isEnd},   {"isReward", &T::isReward},
        {"PtNum", &T::m_PtNum},
    };
    return table;
}

void WorkPrizeData::set_DType(int value) {
    m_DType = value;
    SetDataDirty();
}

void WorkPrizeData::set_DState(bool value) {
    m_DState = value;
    SetDataDirty();
}

const FieldTable<WorkPrizeData>& WorkPrizeData::Fields() {
    using T = WorkPrizeData;
    static const FieldTable<T> table{{"DType", &T::m_DType}, {"DState", &T::m_DState}};
    return table;
}

CreditWorkData::CreditWorkData() { SetDirtyRecorder(&CreditWorkInfoMgr::dataDirtyRecorder); }

void CreditWorkData::InitWithEmptyData() {
    m_LstWorkData.clear();
    m_LstWorkPrizeData.clear();
    // The maps hold bare pointers into the two lists, so they must be dropped along with them.
    m_DicWorkData.reset();
    m_DicWorkPrizeData.reset();
    m_CurrentWorkDataIndex = -1;
}

void CreditWorkData::OnDataLoadFinish() {
    SetDirtyRecorder(&CreditWorkInfoMgr::dataDirtyRecorder);
    // The map builders below dereference each entry, so null ones have to go first.
    std::erase(m_LstWorkData, nullptr);
    std::erase(m_LstWorkPrizeData, nullptr);
    // The slots first: binding a job resumes its countdown, which may end it.
    GetWorkPrizeItemDatas();
    for (const auto& row : TDCreditWorkTable::dataList()) SetWorkPrizeData(row->rewardType());
    GetWorkItemDatas();
    // Adds only what the save lacks: with jobs 1 and 2 saved and rows 1, 2 and 3, only job 3 is
    // created.
    for (const auto& row : TDCreditWorkTable::dataList()) SetWorkItemData(row->id());
    SetDataDirty();
}

const std::map<int, WorkData*>& CreditWorkData::GetWorkItemDatas() {
    if (!m_DicWorkData) {
        // Set before the loop, so a call that comes back here while BindConf ends a job finds a
        // map, if a partial one, and doesn't start building again.
        m_DicWorkData.emplace();
        for (const auto& work : m_LstWorkData) {
            work->SetDirtyRecorder(m_Recorder);
            // For a repeated id the first entry wins; the later one stays in the list without a
            // row or handler.
            if (!m_DicWorkData->emplace(work->id, work.get()).second) continue;
            work->BindConf();
        }
    }
    return *m_DicWorkData;
}

void CreditWorkData::SetWorkItemData(int level) {
    if (GetWorkItemDatas().contains(level)) return;
    auto work = std::make_unique<WorkData>();
    work->id = level;
    work->SetDirtyRecorder(m_Recorder);
    // The job sits on the heap, so this pointer holds when the list grows.
    WorkData* raw = work.get();
    m_LstWorkData.push_back(std::move(work));
    m_DicWorkData->emplace(level, raw);
    raw->BindConf();
    raw->SetDataDirty();
}

const std::map<int, WorkPrizeData*>& CreditWorkData::GetWorkPrizeItemDatas() {
    if (!m_DicWorkPrizeData) {
        m_DicWorkPrizeData.emplace();
        for (const auto& slot : m_LstWorkPrizeData) {
            slot->SetDirtyRecorder(m_Recorder);
            m_DicWorkPrizeData->emplace(slot->DType(), slot.get());
        }
        SetDataDirty();
    }
    return *m_DicWorkPrizeData;
}

void CreditWorkData::SetWorkPrizeData(int type) {
    if (GetWorkPrizeItemDatas().contains(type)) return;
    auto slot = std::make_unique<WorkPrizeData>();
    slot->SetDirtyRecorder(m_Recorder);
    slot->m_DType = type;
    slot->m_DState = false;
    m_DicWorkPrizeData->emplace(type, slot.get());
    m_LstWorkPrizeData.push_back(std::move(slot));
    SetDataDirty();
}

void CreditWorkData::SetCurrentWork(int index, int type) {
    m_CurrentWorkDataIndex = index;
    if (WorkPrizeData* slot = PrizeSlot(type)) slot->set_DState(true);
    SetDataDirty();
}

WorkPrizeData* CreditWorkData::PrizeSlot(int type) {
    const auto& slots = GetWorkPrizeItemDatas();
    auto found = slots.find(type);
    return found == slots.end() ? nullptr : found->second;
}

WorkData* CreditWorkData::PendingClaim(const std::string& missionId) {
    for (const auto& [id, work] : GetWorkItemDatas())
        if (work->IsClaimPending() && work->protID == missionId) return work;
    return nullptr;
}

const FieldTable<CreditWorkData>& CreditWorkData::Fields() {
    using T = CreditWorkData;
    static const FieldTable<T> table{{"m_LstWorkData", &T::m_LstWorkData},
                                     {"m_CurrentWorkDataIndex", &T::m_CurrentWorkDataIndex},
                                     {"m_LstWorkPrizeData", &T::m_LstWorkPrizeData}};
    return table;
}

EventSystem& CreditWorkInfoMgr::itemEventSystem() {
    // Never deleted, so it's still there while statics are destroyed at exit.
    static EventSystem* bus = new EventSystem();
    return *bus;
}

void CreditWorkInfoMgr::OnSingletonInit() {
    Load();
    EnableAutoSave();
}

}  // namespace Morvik

/*
 * Holds the saved jackpot record: pieces, draw counts, tasks, prizes and per-prize draw records,
 * with the rules for changing them. The lists and the two single task slots own the records, while
 * maps by id keep raw pointers into them for lookup. After loading, OnDataLoadFinish adds what the
 * tables have and the save lacks, then checks whether a new round has begun. Tasks and prizes pay
 * into or take from the record that Jackpot() returns, which can be null. Changes are marked with
 * SetDataDirty so that they get saved, and changed pieces or chances are announced on the event
 * bus.
 */
#include "framework/credit/rewards/jackpot/CreditJackpotData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

#include "engine/text/Numbers.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "framework/core/ports/ToastService.h"
#include "framework/core/time/DateTime.h"
#include "framework/credit/rewards/jackpot/CreditJackpotHandler.h"
#include "framework/credit/rewards/jackpot/CreditJackpotMissions.h"
#include "framework/credit/rewards/ports/CreditJackpotPlayerPort.h"

namespace Morvik {
namespace {

// The order must follow PropertyType, because PropertyTypeFromName casts the index to the enum:
// "IphonePiece" at index 3 becomes value 3.
constexpr std::array<std::string_view, 9> kPropertyNames{
    "Item",         "Coin",    "GameToken",    "IphonePiece",  "IphoneSuperPiece",
    "CoinBagPiece", "TvPiece", "TvSuperPiece", "GameTokenWork"};

// The task record classes a "creditJPTask" row may name in its Data column.
using TaskMaker = std::function<std::unique_ptr<CreditJPTaskData>()>;
// std::less<> allows lookups by string_view without building a string.
const std::map<std::string, TaskMaker, std::less<>>& TaskClasses() {
    static const std::map<std::string, TaskMaker, std::less<>> classes{
        {"CreditJPTaskData", [] { return std::make_unique<CreditJPTaskData>(); }},
        {"CreditJPADTaskData", [] { return std::make_unique<CreditJPADTaskData>(); }},
        {"CreditJPInviteTaskData", [] { return std::make_unique<CreditJPInviteTaskData>(); }},
    };
    return classes;
}

// The game's own full name first ("Morvik.CreditJPADTaskData"), then the plain one.
const TaskMaker* FindTaskClass(std::string_view name) {
    const auto& classes = TaskClasses();
    constexpr std::string_view prefix = "Morvik.";
    if (name.starts_with(prefix))
        if (auto it = classes.find(name.substr(prefix.size())); it != classes.end()) return &it->second;
    if (auto it = classes.find(name); it != classes.end()) return &it->second;
    return nullptr;
}

CreditJackpotData* Jackpot() { return CreditJPInfoMgr::Jackpot(); }

// The pointers name base class members, but the table is typed for T, so all three task classes
// save the same nine fields. The bound row, the handler and the listener flag are not among them
// and are set up again by BindConf.
template <typename T>
const FieldTable<T>& TaskFields() {
    using B = CreditJPTaskData;
    static const FieldTable<T> table{
        {"m_Taskid", &B::m_Taskid},   {"goal", &B::goal},           {"current", &B::current},
        {"portId", &B::portId},       {"completed", &B::completed}, {"rewarded", &B::rewarded},
        {"hasChance", &B::hasChance}, {"m_title", &B::m_title},     {"m_Des", &B::m_Des},
    };
    return table;
}

// Always yields at least one part: "a|b" gives two, "a" gives one, "a|" gives "a" and an empty
// part, and an empty text gives one empty part.
std::vector<std::string> SplitBar(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = text.find('|', start);
        parts.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return parts;
}

// Text that isn't a number gives nullopt, which CheckNewRound treats as a changed round.
std::optional<std::int64_t> StampNumber(const std::string& text) {
    std::int64_t value = 0;
    if (!engine::parse_number(engine::trim_blanks(text), value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<PropertyType> PropertyTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kPropertyNames.size(); ++i)
        if (kPropertyNames[i] == name) return static_cast<PropertyType>(i);
    return std::nullopt;
}

// An unknown name gives an empty optional, which equals none of the four values, so the answer is
// false.
bool IsPieceType(std::string_view typeName) {
    const auto type = PropertyTypeFromName(typeName);
    return type == PropertyType::IphonePiece || type == PropertyType::IphoneSuperPiece ||
           type == PropertyType::TvPiece || type == PropertyType::TvSuperPiece;
}

// The bus holds this object's address, so the listener has to go before the memory does.
CreditJPTaskData::~CreditJPTaskData() {
    if (m_CheckedRegistered)
        if (EventSystem* bus = EventSystem::S())
            bus->UnRegister(CreditEventID::OnCreditTaskTrigger, OnEvent(this, &CreditJPTaskData::OnChecked));
}

// The handler and the event registration stay behind because both are tied to the old object's
// address. The new object needs BindConf before it follows progress.
CreditJPTaskData::CreditJPTaskData(CreditJPTaskData&& other) noexcept
    : DataDirtyHandler(other),
      m_Taskid(other.m_Taskid),
      goal(other.goal),
      current(other.current),
      portId(std::move(other.portId)),
      completed(other.completed),
      rewarded(other.rewarded),
      hasChance(other.hasChance),
      m_title(std::move(other.m_title)),
      m_Des(std::move(other.m_Des)) {}

const FieldTable<CreditJPTaskData>& CreditJPTaskData::Fields() { return TaskFields<CreditJPTaskData>(); }
const FieldTable<CreditJPADTaskData>& CreditJPADTaskData::Fields() { return TaskFields<CreditJPADTaskData>(); }
const FieldTable<CreditJPInviteTaskData>& CreditJPInviteTaskData::Fields() {
    return TaskFields<CreditJPInviteTaskData>();
}

void CreditJPTaskData::BindRow() { m_Conf = TDCreditJPTaskTable::GetData(m_Taskid); }

// The handler is created once and reused, so StopHandler followed by another start keeps the same
// one.
void CreditJPTaskData::StartHandler() {
    if (!m_Handler) m_Handler = std::make_unique<CreditJackpotHandler>();
    m_Handler->RegisterHandler(this);
}

void CreditJPTaskData::StopHandler() {
    if (m_Handler) m_Handler->UnRegisterHandler();
}

// Copies the table's values over the task's own, so it suits new tasks, not loaded ones. If the
// row is missing, only hasChance is set.
void CreditJPTaskData::SetInitValue() {
    BindRow();
    if (m_Conf) {
        portId = m_Conf->serverId();
        goal = m_Conf->limitValue();
        m_title = m_Conf->title();
        m_Des = m_Conf->des();
    }
    hasChance = true;
    SetDataDirty();
}

void CreditJPTaskData::BindConf() {
    BindRow();
    CheckProcess();
    SetDataDirty();
    // A completed task needs no more progress, so neither handler nor listener is started.
    if (completed) return;
    StartHandler();
    // BindConf can run more than once on the same task; the flag keeps a single registration.
    if (!m_CheckedRegistered)
        m_CheckedRegistered =
            EventSystem::S()->Register(CreditEventID::OnCreditTaskTrigger, OnEvent(this, &CreditJPTaskData::OnChecked));
}

void CreditJPTaskData::OnChecked(int, const EventParams&) {
    const auto player = CreditJackpotPlayerSlot::Get();
    const std::optional<int> level = player ? player->CurrentLevel() : std::nullopt;
    if (!level) return;
    // The level replaces the progress instead of adding to it. With no player or no level known,
    // the progress stays as it was.
    current = *level;
    CheckProcess();
    SetDataDirty();
}

// Works in one direction: reaching the goal sets completed (goal 5, current 5), but a later drop
// in current doesn't clear it.
void CreditJPTaskData::CheckProcess() {
    if (current >= goal && !completed) {
        completed = true;
        SetDataDirty();
    }
}

void CreditJPTaskData::AddCurrent(int count) {
    current += count;
    CheckProcess();
    SetDataDirty();
}

std::string CreditJPTaskData::GetTaskType() const { return m_Conf ? m_Conf->handler() : std::string(); }

void CreditJPTaskData::RequestReward() {
    // The paying answer raises OnJackPotActDone, on which the task is claimed.
    if (completed) CreditJackpotMissions::S()->Submit(portId, {});
}

void CreditJPTaskData::GetReward() {
    if (!completed) return;
    hasChance = false;
    rewarded = true;
    CreditJackpotData* jackpot = Jackpot();
    if (m_Conf && jackpot) {
        // A non-zero limit type pays one phone piece. Type 0 pays a draw chance and moves the
        // level index past this task: a limit value of 5 stores 6.
        if (m_Conf->limitType() != 0) {
            jackpot->AddPhoneChips(1);
        } else {
            jackpot->AddDrawnCount(1);
            jackpot->SetCurrentLvlIndex(m_Conf->limitValue() + 1);
        }
    }
    StopHandler();
    SetDataDirty();
}

// Expects "description|title"; UpdateTitle expects the reverse order. With fewer than two parts
// both texts stay, and parts beyond the second are ignored.
void CreditJPTaskData::UpdateDes(const std::string& des) {
    const auto parts = SplitBar(des);
    if (parts.size() >= 2) {
        m_Des = parts[0];
        m_title = parts[1];
    }
    SetDataDirty();
}

void CreditJPTaskData::UpdateTitle(const std::string& tit) {
    const auto parts = SplitBar(tit);
    if (parts.size() >= 2) {
        m_title = parts[0];
        m_Des = parts[1];
    }
    SetDataDirty();
}

void CreditJPADTaskData::SetInitValue() {
    CreditJPTaskData::SetInitValue();
    // Set after the base call, which would otherwise put the row's limit value here.
    goal = 10;
}

// Unlike the base version, it doesn't listen for OnCreditTaskTrigger, whose handler would
// overwrite the count of videos with the player's level.
void CreditJPADTaskData::BindConf() {
    BindRow();
    CheckProcess();
    SetDataDirty();
    if (current < goal) {
        StartHandler();
        hasChance = true;
    } else {
        hasChance = false;
    }
}

// Counts one per call whatever is passed, and completes the task each time, so every step can be
// claimed before the goal is reached.
void CreditJPADTaskData::AddCurrent(int) {
    current += 1;
    completed = true;
    SetDataDirty();
}

void CreditJPADTaskData::GetReward() {
    // AddCurrent has already counted the video being claimed, so the tenth arrives with current at
    // 10 and is still paid; 11 gets the toast. Clearing the flags afterwards readies the task for
    // the next one.
    if (current <= goal) {
        // BindConf starts no handler once current has reached the goal, so a task loaded at 10 has
        // none yet.
        if (!m_Handler) StartHandler();
        m_Handler->DORunTime();
        if (CreditJackpotData* jackpot = Jackpot()) jackpot->AddDrawnCount(1);
        completed = false;
        rewarded = false;
    } else {
        ToastService::ShowToast("已到达每日最大上限，明天再来吧");
        hasChance = false;
    }
    SetDataDirty();
}

void CreditJPInviteTaskData::SetInitValue() {
    CreditJPTaskData::SetInitValue();
    goal = 10;
}

void CreditJPInviteTaskData::GetReward() {
    if (!completed || rewarded) return;  // the two pieces are paid once
    rewarded = true;
    hasChance = false;
    if (CreditJackpotData* jackpot = Jackpot()) jackpot->AddPhoneChips(2);
    SetDataDirty();
}

const FieldTable<CreditJPPrizeData>& CreditJPPrizeData::Fields() {
    using T = CreditJPPrizeData;
    static const FieldTable<T> table{{"id", &T::id},
                                     {"title", &T::title},
                                     {"goal", &T::goal},
                                     {"completeTimes", &T::completeTimes},
                                     {"portId", &T::portId}};
    return table;
}

void CreditJPPrizeData::BindConf() {
    m_Conf = TDCreditPrizeTable::GetData(id);
    // The table's value replaces the saved one, so a changed server id takes effect on the next
    // load.
    if (m_Conf) portId = m_Conf->serverId();
}

// Returns true when a request was sent, not when it was paid. It refuses while an earlier request
// is unanswered, while the goal is above the given amount, or once MAX_REQUESTS is reached.
bool CreditJPPrizeData::RequestAward(double current) {
    CreditJackpotData* jackpot = Jackpot();
    if (!jackpot || m_Waiting || goal > current) return false;
    if (completeTimes >= MAX_REQUESTS) {
        ToastService::ShowToast("活动火爆，兑换空了");
        return false;
    }
    // A request counts when it is sent, and takes the prize's own pieces;
    // both come back when the server does not pay it.
    ++completeTimes;
    // Plain pieces go first and super pieces cover the rest. With a goal of 5, 3.2 plain and 2
    // super, it takes 3.2 and 1.8. The split is kept so that a refund restores both counts
    // exactly.
    const double phone = id == 1 ? std::min(goal, jackpot->m_PhoneChip) : 0;
    TakePieces(*jackpot, phone, -1);
    // Set before Submit, because an answer given within that call is ignored unless the prize is
    // waiting.
    m_Waiting = true;
    SetDataDirty();
    // The record is looked up again: a reset in between leaves nothing to undo.
    CreditJackpotMissions::S()->Submit(portId, [prizeId = id, phone](CreditJackpotMissions::Outcome outcome) {
        CreditJackpotData* again = Jackpot();
        if (!again) return;
        const auto& prizes = again->GetCreditJPPrizeDatas();
        auto it = prizes.find(prizeId);
        if (it == prizes.end()) return;
        CreditJPPrizeData& prize = *it->second;
        if (!prize.m_Waiting) return;
        prize.m_Waiting = false;
        if (outcome == CreditJackpotMissions::Outcome::Paid) return;
        --prize.completeTimes;
        prize.TakePieces(*again, phone, 1);
        prize.SetDataDirty();
    });
    return true;
}

// A sign of -1 takes and 1 gives back. The fields are written directly because AddPhoneChips would
// turn down a refund that lifts the total to PHONE_PIECE_STOP.
void CreditJPPrizeData::TakePieces(CreditJackpotData& jackpot, double phone, int sign) {
    if (id == 1) {
        jackpot.m_PhoneChip += sign * phone;
        jackpot.m_SuperPhoneChip += sign * (goal - phone);
        jackpot.m_TotalPhoneChip = jackpot.m_PhoneChip + jackpot.m_SuperPhoneChip;
    } else {
        jackpot.m_TotalCoinsChip += sign * goal;
        // Clears the tiny remainder that subtracting fractions can leave, so an emptied count is
        // exactly 0.
        if (std::abs(jackpot.m_TotalCoinsChip) < 1e-9) jackpot.m_TotalCoinsChip = 0;
    }
    jackpot.SetDataDirty();
    EventSystem::S()->Send(CreditEventID::OnActValueChanged);
}

void CreditJPPrizeData::GetReward() {
    if (m_Conf) portId = m_Conf->serverId();
    SetDataDirty();
}

void CreditJPPrizeData::UpdateTitle(const std::string& value) {
    title = value;
    SetDataDirty();
}

void CreditJPPrizeData::UpdateGoal(double value) {
    goal = value;
    SetDataDirty();
}

const FieldTable<CreditDrawItemData>& CreditDrawItemData::Fields() {
    using T = CreditDrawItemData;
    static const FieldTable<T> table{{"id", &T::id}, {"m_DrawNum", &T::m_DrawNum}};
    return table;
}

// Loaded records arrive without a row, so it is looked up on first use, and again on later calls
// if it wasn't found.
const TDCreditDrawItemTable::RowPtr& CreditDrawItemData::GetConf() {
    if (!m_Conf) BindConf();
    return m_Conf;
}

void CreditDrawItemData::BindConf() { m_Conf = TDCreditDrawItemTable::GetData(id); }

double CreditDrawItemData::GetCurAmount() {
    const auto& conf = GetConf();
    return conf ? static_cast<double>(conf->amount()) * m_DrawNum : 0;
}

// A maximum of -1, or no row, means no limit. With 0.5 per draw and a maximum of 2, the fourth
// draw reaches it.
bool CreditDrawItemData::CheckIsMax() {
    const auto& conf = GetConf();
    if (!conf || conf->maxAmount() == -1) return false;
    return GetCurAmount() >= conf->maxAmount();
}

// The prize is due at the listed draw if it has come up fewer times than its place in the list.
// With times 10 and 25, draw 10 forces it only at a count of 0, and draw 25 at a count below 2.
// The list must ascend, since the loop stops at the first later time. Draws between the listed
// ones force nothing.
bool CreditDrawItemData::CheckIsShotTime(int _curTotalDrawTime) {
    const auto& conf = GetConf();
    if (!conf) return false;
    const auto& times = conf->GetShotTimeList();
    for (std::size_t i = 0; i < times.size(); ++i) {
        if (times[i] > _curTotalDrawTime) break;
        if (times[i] == _curTotalDrawTime && m_DrawNum < static_cast<int>(i) + 1) return true;
    }
    return false;
}

void CreditDrawItemData::AddOneTime() {
    if (CheckIsMax()) {
        Log::i("已经达到限制值了，不应该再增加");
        return;
    }
    ++m_DrawNum;
    Log::i("增加一次抽到记录，当前抽到次数{0}", m_DrawNum);
    SetDataDirty();
    CreditJPInfoMgr::Save(false);
}

void CreditDrawItemData::ResetData() {
    m_DrawNum = 0;
    Log::i("重置抽到碎片计数存档");
    SetDataDirty();
}

// The names are the keys of the saved record. The id maps are left out because they hold pointers,
// and are rebuilt from the lists.
const FieldTable<CreditJackpotData>& CreditJackpotData::Fields() {
    using T = CreditJackpotData;
    static const FieldTable<T> table{
        {"m_SuperPhoneChip", &T::m_SuperPhoneChip},
        {"m_PhoneChip", &T::m_PhoneChip},
        {"m_TotalPhoneChip", &T::m_TotalPhoneChip},
        {"m_TotalCoinsChip", &T::m_TotalCoinsChip},
        {"drawDailySupply", &T::drawDailySupply},
        {"m_DrawCount", &T::m_DrawCount},
        {"m_CurrentDrawnCount", &T::m_CurrentDrawnCount},
        {"m_CurrentLvlDrawIndex", &T::m_CurrentLvlDrawIndex},
        {"m_CreditJPTaskDataList", &T::m_CreditJPTaskDataList},
        {"m_CreditJPPrizeDataList", &T::m_CreditJPPrizeDataList},
        {"m_CreditDrawItemDataList", &T::m_CreditDrawItemDataList},
        {"m_CreditInviteList", &T::m_CreditInviteList},
        {"m_ADTask", &T::m_ADTask},
        {"m_curRoundOverTimeStamp", &T::m_curRoundOverTimeStamp},
        {"m_HvEnterDraw_Main", &T::m_HvEnterDraw_Main},
        {"m_HvEnterDraw_Lv4Panel", &T::m_HvEnterDraw_Lv4Panel},
        {"m_HvShow_Lv4Panel", &T::m_HvShow_Lv4Panel},
    };
    return table;
}

// The order matters: the saved tasks must be in the map first, so that the table loop adds only
// missing ids, and the draw records must exist before CheckNewRound may reset them.
void CreditJackpotData::OnDataLoadFinish() {
    SetDirtyRecorder(&CreditJPInfoMgr::dataDirtyRecorder);
    GetCreditJPTaskDatas();
    for (const auto& row : TDCreditJPTaskTable::dataList()) SetUpgradeItemData(*row);
    for (const auto& row : TDCreditPrizeTable::dataList()) SetJPPrizeData(row->id());
    InitDrawItemDatas();
    CheckNewRound();
}

void CreditJackpotData::Attach(CreditJPTaskData& data, int id) {
    data.SetDirtyRecorder(&CreditJPInfoMgr::dataDirtyRecorder);
    // Needed before SetInitValue, which finds the table row by this id.
    data.m_Taskid = id;
    data.SetInitValue();
    data.BindConf();
    data.CheckProcess();
    data.SetDataDirty();
    // The pointer stays valid when the unique_ptr is moved into its list or slot, since the object
    // itself doesn't move.
    if (m_CreditJPTaskDataMap) (*m_CreditJPTaskDataMap)[id] = &data;
}

void CreditJackpotData::SetJPtask(std::unique_ptr<CreditJPTaskData> data, int id) {
    Attach(*data, id);
    m_CreditJPTaskDataList.push_back(std::move(data));
}

// The pointer's static type selects the overload and so the place of storage: this slot, the
// invite slot, or the general list.
void CreditJackpotData::SetJPtask(std::unique_ptr<CreditJPADTaskData> data, int id) {
    Attach(*data, id);
    m_ADTask = std::move(data);
}

void CreditJackpotData::SetJPtask(std::unique_ptr<CreditJPInviteTaskData> data, int id) {
    Attach(*data, id);
    m_CreditInviteList = std::move(data);
}

void CreditJackpotData::SetUpgradeItemData(const TDCreditJPTask& task) {
    // A task already in the record keeps its progress and isn't rebuilt from the table.
    if (GetCreditJPTaskDatas().contains(task.id())) return;
    if (task.data().empty()) {
        Log::e("Not Find Handler Class:{0}", task.id());
        return;
    }
    const TaskMaker* maker = FindTaskClass(task.data());
    if (!maker) {
        Log::e("Not Find Handler Class:{0}", task.data());
        return;
    }
    std::unique_ptr<CreditJPTaskData> made = (*maker)();
    if (task.limitType() == 1) {
        auto* video = dynamic_cast<CreditJPADTaskData*>(made.get());
        if (!video) {
            Log::e("Not Find Handler Class:{0}", task.data());
            return;
        }
        // Released only after the cast has succeeded, so on a mismatch the made object is still
        // freed. From here to the next line the raw pointer is its only owner.
        made.release();
        SetJPtask(std::unique_ptr<CreditJPADTaskData>(video), task.id());
    } else if (task.limitType() == 2) {
        auto* invite = dynamic_cast<CreditJPInviteTaskData*>(made.get());
        if (!invite) {
            Log::e("Not Find Handler Class:{0}", task.data());
            return;
        }
        made.release();
        SetJPtask(std::unique_ptr<CreditJPInviteTaskData>(invite), task.id());
    } else {
        SetJPtask(std::move(made), task.id());
    }
    SetDataDirty();
}

// Loaded tasks get BindConf without SetInitValue, which would replace their saved goal and texts.
void CreditJackpotData::AddToTaskMap(CreditJPTaskData& data) {
    data.SetDirtyRecorder(&CreditJPInfoMgr::dataDirtyRecorder);
    (*m_CreditJPTaskDataMap)[data.m_Taskid] = &data;
    data.BindConf();
    data.CheckProcess();
}

const std::map<int, CreditJPTaskData*>& CreditJackpotData::GetCreditJPTaskDatas() {
    if (m_CreditJPTaskDataMap) return *m_CreditJPTaskDataMap;
    std::lock_guard<std::mutex> lock(s_lock);
    if (m_CreditJPTaskDataMap) return *m_CreditJPTaskDataMap;
    // Must exist before the loop, because AddToTaskMap writes into it.
    m_CreditJPTaskDataMap.emplace();
    for (auto& task : m_CreditJPTaskDataList)
        if (task) AddToTaskMap(*task);
    if (m_CreditInviteList) AddToTaskMap(*m_CreditInviteList);
    if (m_ADTask) AddToTaskMap(*m_ADTask);
    SetDataDirty();
    return *m_CreditJPTaskDataMap;
}

const std::map<int, CreditJPPrizeData*>& CreditJackpotData::GetCreditJPPrizeDatas() {
    if (!m_CreditJPPrizeDataMap) {
        m_CreditJPPrizeDataMap.emplace();
        for (auto& prize : m_CreditJPPrizeDataList) {
            // An empty entry in the saved list is skipped, so the map holds no null pointers.
            if (!prize) continue;
            prize->SetDirtyRecorder(&CreditJPInfoMgr::dataDirtyRecorder);
            prize->BindConf();
            (*m_CreditJPPrizeDataMap)[prize->id] = prize.get();
        }
    }
    return *m_CreditJPPrizeDataMap;
}

void CreditJackpotData::SetJPPrizeData(int id) {
    if (GetCreditJPPrizeDatas().contains(id)) return;
    auto prize = std::make_unique<CreditJPPrizeData>();
    prize->SetDirtyRecorder(&CreditJPInfoMgr::dataDirtyRecorder);
    // The starting goal for a new prize, in force until UpdateGoal sets another.
    prize->goal = 10;
    prize->id = id;
    prize->BindConf();
    (*m_CreditJPPrizeDataMap)[id] = prize.get();
    m_CreditJPPrizeDataList.push_back(std::move(prize));
    SetDataDirty();
}

// Starts from an empty map, enters the saved records, then creates one for each piece row that has
// none. Other row types get no record, so they have neither a draw limit nor forced draws.
void CreditJackpotData::InitDrawItemDatas() {
    m_CreditDrawItemDataMap.emplace();
    auto& map = *m_CreditDrawItemDataMap;
    for (auto& item : m_CreditDrawItemDataList) {
        if (!item) continue;
        item->SetDirtyRecorder(&CreditJPInfoMgr::dataDirtyRecorder);
        map[item->id] = item.get();
    }
    for (const auto& row : TDCreditDrawItemTable::dataList()) {
        if (!IsPieceType(row->type()) || map.contains(row->id())) continue;
        auto item = std::make_unique<CreditDrawItemData>();
        item->SetDirtyRecorder(&CreditJPInfoMgr::dataDirtyRecorder);
        item->id = row->id();
        item->BindConf();
        item->ResetData();
        map[item->id] = item.get();
        m_CreditDrawItemDataList.push_back(std::move(item));
    }
    SetDataDirty();
}

const std::map<int, CreditDrawItemData*>& CreditJackpotData::GetDrawItemData() {
    if (!m_CreditDrawItemDataMap || m_CreditDrawItemDataMap->empty()) InitDrawItemDatas();
    return *m_CreditDrawItemDataMap;
}

// Null is a normal answer, as for a coin row, so callers must test it.
CreditDrawItemData* CreditJackpotData::GetSingleDrawItemData(int key) {
    const auto& map = GetDrawItemData();
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

void CreditJackpotData::AddPhoneChips(double count) {
    const double sum = m_TotalPhoneChip + count;
    // An amount that would reach the stop, or take the total below 0, is dropped whole instead of
    // being cut to fit.
    if (sum >= PHONE_PIECE_STOP - 1e-9 || (count < 0 && sum < 0)) return;
    m_PhoneChip += count;
    // Recomputed from the two counts instead of adding to the old total, so rounding can't make
    // the three drift apart.
    m_TotalPhoneChip = m_PhoneChip + m_SuperPhoneChip;
    SetDataDirty();
    EventSystem::S()->Send(CreditEventID::OnActValueChanged);
}

void CreditJackpotData::AddSuperPhoneChips(double count) {
    const double sum = m_TotalPhoneChip + count;
    if (sum >= PHONE_PIECE_STOP - 1e-9 || (count < 0 && sum < 0)) return;
    m_SuperPhoneChip += count;
    m_TotalPhoneChip = m_PhoneChip + m_SuperPhoneChip;
    SetDataDirty();
    EventSystem::S()->Send(CreditEventID::OnActValueChanged);
}

void CreditJackpotData::AddCoinBagPiece(double _addCount) {
    // A deduction may take the count to 0, never below.
    if (_addCount < 0 && m_TotalCoinsChip + _addCount < -1e-9) return;
    m_TotalCoinsChip += _addCount;
    // 0.3 less 0.1 three times ends near -2.8e-17. The tolerance above lets that pass as 0, and
    // this line removes the remainder.
    if (m_TotalCoinsChip < 1e-9 && m_TotalCoinsChip > -1e-9) m_TotalCoinsChip = 0;
    SetDataDirty();
    EventSystem::S()->Send(CreditEventID::OnActValueChanged);
}

void CreditJackpotData::AddDrawnCount(int count) {
    m_DrawCount += count;
    EventSystem::S()->Send(CreditEventID::OnCreditDrawCountUpdate);
    SetDataDirty();
}

// Turns a chance into a made draw. It doesn't check that a chance is left, so the caller has to,
// and it raises no count event.
void CreditJackpotData::UserDrawn() {
    --m_DrawCount;
    ++m_CurrentDrawnCount;
    SetDataDirty();
}

void CreditJackpotData::SubCurrentDrawCount() {
    // The count may have been reset while a draw was waiting for its answer, so it isn't taken
    // below 0.
    if (m_CurrentDrawnCount > 0) --m_CurrentDrawnCount;
    SetDataDirty();
}

void CreditJackpotData::ClearDrawCount() {
    m_CurrentDrawnCount = 0;
    SetDataDirty();
}

void CreditJackpotData::ClearPiece() {
    m_SuperPhoneChip = 0;
    m_PhoneChip = 0;
    m_TotalPhoneChip = 0;
    m_TotalCoinsChip = 0;
    // The draw records restart along with the pieces, so limits and forced draws apply afresh.
    for (auto& item : m_CreditDrawItemDataList)
        if (item) item->ResetData();
    EventSystem::S()->Send(CreditEventID::OnActValueChanged);
    SetDataDirty();
}

void CreditJackpotData::SetCurrentLvlIndex(int cindex) {
    m_CurrentLvlDrawIndex = cindex;
    SetDataDirty();
}

void CreditJackpotData::SetDailySupply(int count) {
    drawDailySupply = count;
    SetDataDirty();
}

void CreditJackpotData::ResetData() {
    // Replaces the remaining chances instead of adding to them: 2 left with a supply of 3 gives 3.
    m_DrawCount = drawDailySupply;
    if (m_ADTask) {
        m_ADTask->current = 0;
        m_ADTask->completed = false;
        m_ADTask->rewarded = false;
        // Runs after the fields are cleared, so it sees current below the goal, restarts the
        // handler and sets hasChance.
        m_ADTask->BindConf();
    }
    SetDataDirty();
    EventSystem::S()->Send(CreditEventID::OnCreditDrawCountUpdate);
}

void CreditJackpotData::UpdateInviteData(const CreditHttpPortData::Get_Invitation_Record::SubData& data) {
    if (!m_CreditInviteList) return;
    // One invitation is enough, whatever the goal says, and a later total of 0 doesn't undo it.
    if (data.total > 0 && !m_CreditInviteList->completed) {
        m_CreditInviteList->completed = true;
        m_CreditInviteList->SetDataDirty();
    }
}

// A round ends on the 25th: March 25 still gives March 25, while March 26 gives April 25. An
// unreadable start falls back to the local time now.
std::string CreditJackpotData::GetOverTimeStamp(const std::string& _startTimeStamp) {
    const std::optional<DateTime> start = CustomExtensions::GetTimeFromTimestamp(_startTimeStamp);
    const DateTime now = start ? *start : DateTime::LocalNow();
    int year = now.Year();
    int month = now.Month();
    if (now.Day() > 25) {
        // From the 26th of December the round ends in January of the next year.
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    const std::optional<DateTime> end = DateTime::FromDate(year, month, 25);
    return CustomExtensions::GetTimeStamp(end ? *end : now) + "000";
}

void CreditJackpotData::SetTimeStamp() {
    m_curRoundOverTimeStamp = GetOverTimeStamp(CustomExtensions::GetTimeStamp());
    SetDataDirty();
}

bool CreditJackpotData::CheckNewRound() {
    // A record without a stamp gets the current round's end first, so the comparison below matches
    // and its pieces are kept.
    if (m_curRoundOverTimeStamp.size() <= 13) SetTimeStamp();
    const auto now = StampNumber(GetOverTimeStamp(CustomExtensions::GetTimeStamp()));
    const auto stored = StampNumber(m_curRoundOverTimeStamp);
    // All days of one round lead to the same end date, so equal numbers mean the round goes on. A
    // stamp that can't be parsed counts as a new round.
    if (now && stored && *now == *stored) return false;
    ClearPiece();
    m_CurrentDrawnCount = 0;
    // Stores the new end; without it, each later check would clear the pieces again.
    SetTimeStamp();
    SetDataDirty();
    return true;
}

EventSystem& CreditJPInfoMgr::itemEventSystem() {
    // Allocated once and never deleted, so listeners destroyed late in shutdown can still reach
    // it.
    static EventSystem* bus = new EventSystem();
    return *bus;
}

void CreditJPInfoMgr::OnSingletonInit() {
    // Loading comes first, so that automatic saving starts with the stored data already in place.
    Load();
    EnableAutoSave();
}

}  // namespace Morvik

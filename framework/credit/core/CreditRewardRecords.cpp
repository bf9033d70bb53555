/*
 * Holds the rules of the reward features' saved records: withdrawal offers, tasks, sign-in, wheel,
 * draws and ladder. The lists are what is saved; the id maps beside them are built on first use
 * and share the same objects, so code that adds or clears entries must keep both in step. InitAll
 * binds table rows to the task recorders, and an unfinished one gets a handler to count its
 * progress. Completion, claims and fetched data are announced as events, and changes are marked
 * through the dirty recorder handed down from the account.
 */
#include "framework/credit/core/CreditRewardRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "framework/core/events/EnumNames.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/helpers/Helper.h"
#include "framework/core/helpers/TextCase.h"
#include "framework/core/log/Log.h"
#include "framework/credit/core/CreditDefine.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditTaskHandler.h"
#include "framework/credit/core/CreditUI.h"
#include "framework/credit/core/CreditUtils.h"

namespace Morvik {
namespace {

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

template <typename R>
void Attach(const std::vector<std::shared_ptr<R>>& list, DataDirtyRecorder* recorder) {
    // Null entries are skipped, because this can run before a map getter has removed them from the
    // list.
    for (const auto& item : list)
        if (item) item->SetDirtyRecorder(recorder);
}

// The id map of a recorder list, built once; a saved list holds each id once.
template <typename R>
std::map<std::string, std::shared_ptr<R>>& MapOf(std::optional<std::map<std::string, std::shared_ptr<R>>>& map,
                                                 std::vector<std::shared_ptr<R>>& list, DataDirtyRecorder* recorder) {
    if (!map) {
        map.emplace();
        // Nulls go first, as the loop below dereferences the items.
        std::erase(list, nullptr);
        for (const auto& item : list) {
            item->SetDirtyRecorder(recorder);
            // The map shares the list's objects, so a change made through one is seen through the
            // other.
            map->emplace(item->id, item);
        }
    }
    return *map;
}

// Binds each table row's recorder, making the ones that are missing.
template <typename R>
void BindRows(std::map<std::string, std::shared_ptr<R>>& map, std::vector<std::shared_ptr<R>>& list,
              const std::vector<CreditTaskRow>& rows, DataDirtyRecorder* recorder) {
    // The table drives the loop: a saved recorder whose id is no longer in the table stays in the
    // list but is not bound.
    for (const CreditTaskRow& row : rows) {
        auto found = map.find(row.id);
        if (found != map.end()) {
            found->second->BindConf(row);
            continue;
        }
        auto item = std::make_shared<R>();
        // Set before binding, which marks the data dirty.
        item->SetDirtyRecorder(recorder);
        item->BindConf(row);
        // The new recorder goes into both: the map for lookup, the list for saving.
        map.emplace(row.id, item);
        list.push_back(item);
    }
}

std::vector<CreditTaskRow> AchievementRows() { return CreditTableSetup::AchievementRows(); }
std::vector<CreditTaskRow> DailyTaskRows() { return CreditTableSetup::DailyTaskRows(); }

}  // namespace

// Coins for an amount at a ratio per whole unit, worked out in hundredths: 1.5 at ratio 10000 is
// 150 cents, then 150 * 10000 / 100 = 15000.
int CreditWithdrawItemData::NeedPt(double amount, int ratio) {
    if (!std::isfinite(amount)) return 0;
    // Rounding comes before the cast because 0.29 * 100 is slightly below 29 in binary and would
    // be cut to 28.
    const double cents = std::round(amount * 100.0);
    // A huge amount gives 0, which keeps the cast to 64 bits in range.
    if (std::fabs(cents) > 1e12) return 0;
    // The integer division drops a fraction of a coin: 1.25 at ratio 50 is 125 * 50 / 100, which
    // gives 62.
    const std::int64_t coins = static_cast<std::int64_t>(cents) * ratio / 100;
    return static_cast<int>(std::clamp<std::int64_t>(coins, INT32_MIN, INT32_MAX));
}

// Reads one condition of the form kind|target: "3|20" gives kind 3 and sum 20. A text with no bar,
// with a part that is not a number or with a kind outside 1 to 5 returns before any of the three
// members is set.
WithdrawDesc::WithdrawDesc(const std::string& text) {
    const std::string condition = Trim(text);
    const std::size_t bar = condition.find('|');
    if (bar == std::string::npos) return;
    int kind = 0, target = 0;
    if (!Helper::TryParseInt(Trim(condition.substr(0, bar)), kind) ||
        !Helper::TryParseInt(Trim(condition.substr(bar + 1)), target) || kind < 1 || kind > 5)
        return;
    eDescType = static_cast<eWithdrawDescType>(kind);
    sum = target;
    valid = true;
}

eWithdrawMsType CreditWithdrawItemData::GetMessionType() {
    // The answer is cached, so missionId must be set before the first call. Other doubles as "not
    // found yet", so an id that matches nothing is searched again on each call.
    if (m_MessionType != eWithdrawMsType::Other) return m_MessionType;
    // The tests run in this order, so an id that contains two of the markers takes the type of the
    // first one tested.
    if (Contains(missionId, CreditDefine::WITHDRAW_ORDER) || Contains(missionId, CreditDefine::WITHDRAW_ORDER_ADD))
        m_MessionType = eWithdrawMsType::Order;
    else if (Contains(missionId, CreditDefine::WITHDRAW_DAKA))
        m_MessionType = eWithdrawMsType::Clock;
    else if (Contains(missionId, CreditDefine::WITHDRAW_NORMAL))
        m_MessionType = eWithdrawMsType::Normal;
    else if (Contains(missionId, CreditDefine::WITHDRAW_SEE_ADS))
        m_MessionType = eWithdrawMsType::SeeAds;
    return m_MessionType;
}

// Splits desc at the commas and parses it once; a later change of desc is not seen. "1|3, 2|10"
// gives two conditions, and the space is trimmed by WithdrawDesc.
const std::vector<WithdrawDesc>& CreditWithdrawItemData::GetWithdrawDesc() {
    if (!m_WithdrawDesc) {
        m_WithdrawDesc.emplace();
        const std::string list = Trim(desc);
        std::size_t start = 0;
        while (true) {
            const std::size_t comma = list.find(',', start);
            m_WithdrawDesc->emplace_back(
                list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            // Checked after the piece is added, so the last piece counts too and an empty desc
            // still gives one entry, which is not a parsed condition.
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    return *m_WithdrawDesc;
}

bool CreditWithdrawItemData::DescReadable() {
    const auto& conditions = GetWithdrawDesc();
    // One condition that did not parse makes the whole description unreadable.
    return std::all_of(conditions.begin(), conditions.end(), [](const WithdrawDesc& d) { return d.valid; });
}

void CreditWithdrawData::InitAll() {
    // Nulls are dropped so that the list holds only real offers before the recorder is attached.
    std::erase(lstItems, nullptr);
    Attach(lstItems, m_Recorder);
    SetDataDirty();
}

// Replaces the offers and the history with the fetched ones. The order matters: the history and
// today's counts must be complete before CheckLimitItems reads them, and the event goes out last,
// when the offers are final.
void CreditWithdrawData::UpdateNetData(int ratio, const CreditWithdrawInfo& data) {
    todayRatio = ratio;
    lstItems.clear();
    lstRecords.clear();
    withdrawChannel = data.withdraw_channel;
    needPhone = data.withdraw_offer_phone;
    for (const auto& offer : data.missions) {
        auto item = std::make_shared<CreditWithdrawItemData>();
        item->SetDirtyRecorder(m_Recorder);
        item->cash = offer.amount;
        item->text = offer.text;
        item->isfree = offer.isfree;
        item->desc = offer.description;
        // The price is fixed at the ratio of this fetch and changes only with the next one.
        item->needPt = CreditWithdrawItemData::NeedPt(offer.amount, ratio);
        item->missionId = offer.id;
        item->limit = offer.limit;
        item->withdrawChannel = withdrawChannel;
        item->needPhone = needPhone;
        // Offers start open; CheckLimitItems only ever closes them.
        item->close = false;
        lstItems.push_back(std::move(item));
    }
    recordsAdsTimesToday = 0;
    recordsOtherTimesToday = 0;
    const DateTime midnight = DateTime::LocalNow().Date();
    for (const auto& record : data.records) {
        // Stored before the date is looked at: the limit of an offer counts its whole history, the
        // two counters below only today's requests.
        lstRecords.push_back(record.mission_id);
        // A record with no date or an unreadable one still counts toward its offer's limit, but
        // not as today's.
        if (record.requested_day.empty()) continue;
        std::optional<DateTime> at = CreditUtils::ParseDateTimeText(record.requested_day);
        if (!at) continue;
        // Only today's requests (a later one too): the daily limit opens again at midnight.
        if (*at < midnight) continue;
        if (Contains(record.mission_id, CreditDefine::WITHDRAW_SEE_ADS))
            ++recordsAdsTimesToday;
        else
            ++recordsOtherTimesToday;
    }
    // Runs after the counting, as ad offers are closed by today's ad count.
    CheckLimitItems();
    EventSystem::S()->Send(CreditEventID::OnCreditWithdrawInfoFetched);
    SetDataDirty();
}

void CreditWithdrawData::CheckLimitItems() {
    for (const auto& item : lstItems) {
        // A closed offer stays closed until UpdateNetData builds the list anew.
        if (!item || item->close) continue;
        if (Contains(item->missionId, CreditDefine::WITHDRAW_SEE_ADS)) {
            // One ad withdrawal today closes all the ad offers, whatever their own limit says.
            item->close = recordsAdsTimesToday > 0;
        } else if (item->limit >= 1) {
            const auto used = std::count(lstRecords.begin(), lstRecords.end(), item->missionId);
            // With limit 3, two earlier requests leave the offer open and the third closes it.
            item->close = used >= item->limit;
        }
    }
    SetDataDirty();
}

bool CreditWithdrawData::IsWithdrawToday(eWithdrawDescType type) const {
    // Ad withdrawals have a count of their own; the other kinds share one, so a request of one
    // kind also answers for the rest.
    return type == eWithdrawDescType::SeeAds ? recordsAdsTimesToday > 0 : recordsOtherTimesToday > 0;
}

bool CreditWithdrawData::IsWithdrawToday(eWithdrawMsType type) const {
    return type == eWithdrawMsType::SeeAds ? recordsAdsTimesToday > 0 : recordsOtherTimesToday > 0;
}

// Applies a new request without waiting for a fetch: an offer with limit 1 that is not an ad offer
// closes as soon as its id is added.
void CreditWithdrawData::AddRecord(const std::string& missionId) {
    lstRecords.push_back(missionId);
    CheckLimitItems();
    SetDataDirty();
    EventSystem::S()->Send(CreditEventID::OnCreditWithdrawInfoFetched);
}

// Achievements and daily tasks

CreditTaskRecorder::CreditTaskRecorder() = default;

// The base is copied first and the rest is left to the assignment, so both ways of copying follow
// the same rules.
CreditTaskRecorder::CreditTaskRecorder(const CreditTaskRecorder& other) : DataDirtyHandler(other) { *this = other; }

CreditTaskRecorder& CreditTaskRecorder::operator=(const CreditTaskRecorder& other) {
    if (this == &other) return *this;
    DataDirtyHandler::operator=(other);
    id = other.id;
    portId = other.portId;
    current = other.current;
    goal = other.goal;
    ptNum = other.ptNum;
    completed = other.completed;
    rewarded = other.rewarded;
    m_Conf = other.m_Conf;
    // The handler is registered for one particular recorder, so it is not copied; this one counts
    // nothing until it is bound again.
    m_Handler.reset();
    // A claim under way belongs to the other recorder, so this one may ask for its own.
    m_ClaimPending = false;
    return *this;
}
// Defined here, where CreditTaskHandler is a complete type, which deleting m_Handler needs.
CreditTaskRecorder::~CreditTaskRecorder() = default;

std::string CreditTaskRecorder::GetDes() const { return m_Conf.title; }

// A negative ptNum means that no amount was set, and the table's reward is used; 0 is a real
// amount and is returned.
int CreditTaskRecorder::GetPtNum() const { return ptNum < 0 ? m_Conf.reward : ptNum; }

void CreditTaskRecorder::ResetData() {
    current = 0;
    completed = false;
    rewarded = false;
    SetDataDirty();
}

float CreditTaskRecorder::GetCurProgress() const {
    // A goal of 0 gives 0 instead of a division by zero. The result is not capped: 7 of 5 gives
    // 1.4.
    return goal == 0 ? 0.f : static_cast<float>(current) / static_cast<float>(goal);
}

void CreditTaskRecorder::AddCurrent(int val) {
    if (val == 0) return;
    SetCurrent(current + val);
}

void CreditTaskRecorder::SetCurrent(int val) {
    current = val;
    // Completion latches: with goal 5, the values 4, 5, 3 complete the task at 5 and it stays
    // complete at 3.
    if (!completed && current >= goal) completed = true;
    // Runs on each change, so the red point event repeats while a completed task waits for its
    // claim.
    CheckTaskState();
    SetDataDirty();
}

// Marks the task done without progress of its own, as for an achievement the server reports;
// unlike SetCurrent it sends no red point event.
void CreditTaskRecorder::Complete() {
    completed = true;
    current = goal;
    SetDataDirty();
}

// The second half of a claim: RequestReward asks, and this records the reward once it is granted.
// For a task that is not completed it changes nothing and returns false.
bool CreditTaskRecorder::GetReward() {
    if (!completed) return false;
    rewarded = true;
    m_ClaimPending = false;
    EventSystem::S()->Send(CreditEventID::OnCreditTaskRewardVerified);
    SetDataDirty();
    return true;
}

void CreditTaskRecorder::RequestReward() {
    // The pending flag holds back a second request until GetReward clears it. It is not among the
    // saved fields, so the claim can be asked for again after a restart.
    if (!completed || rewarded || m_ClaimPending) return;
    m_ClaimPending = true;
    EventSystem::S()->Send(CreditEventID::OnCreditTaskRewardGet, portId);
}

void CreditTaskRecorder::UpdatePt(int pt) {
    ptNum = pt;
    SetDataDirty();
}

CreditTaskType CreditTaskRecorder::GetTaskType() const {
    // A task type that names no known value counts as None; Bind has logged it.
    return EnumParse<CreditTaskType>(m_Conf.taskType).value_or(CreditTaskType::None);
}

void CreditTaskRecorder::CheckTaskState() {
    if (completed && !rewarded) EventSystem::S()->Send(CreditEventID::OnCreditTaskRedPoint, true);
}

// Takes the definition from the table row and leaves current, completed and rewarded alone, so
// saved progress is measured against the table's present goal.
void CreditTaskRecorder::Bind(const CreditTaskRow& row, bool countAtOnce) {
    m_Conf = row;
    id = row.id;
    portId = row.missionId;
    goal = row.goal;
    if (!row.taskType.empty() && !EnumParse<CreditTaskType>(row.taskType))
        Log::w("CreditTaskRecorder: task " + row.id + " names no task type: " + row.taskType);
    // The old handler goes first, so two never count for one task; a completed task is left
    // without one.
    m_Handler.reset();
    if (!completed) {
        m_Handler = std::make_unique<CreditTaskHandler>();
        // Without countAtOnce the handler stays idle until it is registered later, as StartTasks
        // does.
        if (countAtOnce) m_Handler->RegisterHandler(this);
    }
    SetDataDirty();
}

std::map<std::string, std::shared_ptr<CreditAchieveRecorder>>& CreditAchieveData::GetAchieveMap() {
    return MapOf(m_DicAchieves, lstAchieves, m_Recorder);
}

CreditAchieveRecorder* CreditAchieveData::GetAchieveRecorder(const std::string& id) {
    auto& map = GetAchieveMap();
    auto found = map.find(id);
    // The pointer is borrowed from the map; an unknown id gives null.
    return found == map.end() ? nullptr : found->second.get();
}

void CreditAchieveData::InitAll() {
    BindRows(GetAchieveMap(), lstAchieves, AchievementRows(), m_Recorder);
    SetDataDirty();
}

void CreditAchieveData::UpdateNetData(const std::vector<CreditCompletion>& records) {
    const std::vector<CreditTaskRow> rows = AchievementRows();
    for (const CreditCompletion& record : records) {
        // The server names an achievement by its mission id while the recorders are keyed by row
        // id, so the table translates. A record that matches no row is skipped.
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const CreditTaskRow& r) { return r.missionId == record.mission_id; });
        if (row == rows.end()) continue;
        if (CreditAchieveRecorder* recorder = GetAchieveRecorder(row->id)) recorder->Complete();
    }
    EventSystem::S()->Send(CreditEventID::OnCreditAchievementChecked);
    SetDataDirty();
}

std::map<std::string, std::shared_ptr<CreditDailyTaskRecorder>>& CreditDailyTaskData::GetDailyMap() {
    return MapOf(m_DicCreditTasks, lstCreditTasks, m_Recorder);
}

void CreditDailyTaskData::InitAll() {
    BindRows(GetDailyMap(), lstCreditTasks, DailyTaskRows(), m_Recorder);
    SetDataDirty();
}

void CreditDailyTaskData::StartTasks() {
    isJoined = true;
    // A task that was already complete when it was bound has no handler and is passed over.
    for (const auto& [id, task] : GetDailyMap())
        if (CreditTaskHandler* handler = task->GetHandler()) handler->RegisterHandler(task.get());
    SetDataDirty();
}

void CreditDailyTaskData::ResetTask() {
    // The map must go together with the list: if it stayed, BindRows would find the old recorders
    // in it and never refill the list.
    m_DicCreditTasks.reset();
    lstCreditTasks.clear();
    // The fresh tasks wait for StartTasks to join again.
    isJoined = false;
    InitAll();
    SetDataDirty();
}

bool CreditDailyTaskData::IsTasksAllComplete() const {
    // An empty list counts as all complete.
    return std::all_of(lstCreditTasks.begin(), lstCreditTasks.end(),
                       [](const auto& task) { return !task || task->completed; });
}

void CreditDailyTaskData::ResetAttend() {
    attenderNum = 0;
    isAttender = false;
    SetDataDirty();
}

bool CreditDailyTaskData::AttendOverDay() const {
    if (lastAttTime.empty()) return false;
    std::optional<DateTime> last = CreditUtils::ParseDateTimeText(lastAttTime);
    if (!last) return false;
    // Full times are compared, not calendar dates: from 20:00 to 08:00 the next morning is 12
    // hours, which is 0 days.
    const std::int64_t days = (DateTime::LocalNow() - *last).Days();
    Log::i("att pass: " + std::to_string(days));
    return days > 0;
}

void CreditDailyTaskData::BecomeAttender() {
    isAttender = true;
    lastAttTime = CreditUtils::ToDateTimeText(DateTime::LocalNow());
    SetDataDirty();
}

void CreditDailyTaskData::CheckContinueTask() {
    // isJoined is saved but the registration of the handlers is not, so a joined player's tasks
    // are started again here.
    if (!isAttender && isJoined) StartTasks();
}

void CreditDailyTaskData::SetMaxAttenderNum(int count) {
    // The number only grows; ResetAttend is what takes it back to 0.
    attenderNum = std::max(count, attenderNum);
    SetDataDirty();
}

// Sign-in, wheel, draws

CreditSignData::CreditSignData() : strFirstStartTime(DateTime::LocalNow().ToDateText()) {}

int CreditSignData::GetPassDay() const {
    std::optional<DateTime> first = DateTime::ParseDateText(strFirstStartTime);
    if (!first) return 0;
    // Both sides are cut to midnight, so calendar days are counted: from 23:50 to 00:10 is one
    // day. An unreadable start date gives 0.
    return static_cast<int>((DateTime::LocalNow().Date() - first->Date()).Days());
}

void CreditSignData::DoSign() {
    ++signId;
    // Remembers the day of this sign-in, which isGetDaily compares with the current day.
    passDay = GetPassDay();
    SetDataDirty();
}

// Signing on day 3 stores 3, so this holds for the rest of that day and fails on day 4.
bool CreditSignData::isGetDaily() const { return GetPassDay() == passDay; }

bool CreditWheelData::CalcWheelChance(int count) {
    // A count that is negative or above the remaining chances is refused with nothing changed;
    // with 10 left, a count of 3 leaves 7.
    if (count < 0 || count > chance) return false;
    totalWheelCount += count;
    chance -= count;
    SetDataDirty();
    return true;
}

void CreditWheelData::ResetWheel() {
    // Unused chances are not added on top, and totalWheelCount runs on.
    chance = 10;
    SetDataDirty();
}

std::map<int, std::shared_ptr<CreditDrawItemRecorder>>& CreditDrawData::GetItemMap() {
    if (!m_DictItemRecords) {
        m_DictItemRecords.emplace();
        std::erase(lstItemRecords, nullptr);
        for (const auto& item : lstItemRecords) {
            item->SetDirtyRecorder(m_Recorder);
            m_DictItemRecords->emplace(item->id, item);
        }
    }
    return *m_DictItemRecords;
}

void CreditDrawData::AttachRecorder(DataDirtyRecorder* recorder) {
    SetDirtyRecorder(recorder);
    Attach(lstItemRecords, recorder);
}

// Apprentice network and ladder

void CreditTongData::AddCachedStar(int count) {
    cachedStar += count;
    SetDataDirty();
}

void CreditTongData::ClearCachedStar() {
    cachedStar = 0;
    SetDataDirty();
}

void CreditTongData::SetShareUrl(const std::string& url) {
    shareUrl = url;
    SetDataDirty();
}

int CreditLadderProgressRecord::GetTargetSum() const {
    // With exceptions off, broken JSON gives a discarded value, which is not an object and so ends
    // in 0.
    const nlohmann::json json = nlohmann::json::parse(detail, nullptr, false);
    if (!json.is_object()) return 0;
    const auto it = json.find("targetSum");
    // Only an integer counts: {"targetSum":30} gives 30, while "30" in quotes or 30.5 gives 0.
    return it != json.end() && it->is_number_integer() ? it->get<int>() : 0;
}

void CreditLadderProgressRecord::SetPercent(double value) {
    percent = value;
    SetDataDirty();
}

std::map<std::string, std::shared_ptr<CreditLadderProgressRecord>>& CreditLadderData::GetProgressMap() {
    if (m_DictProgressRecords) return *m_DictProgressRecords;
    m_DictProgressRecords.emplace();
    if (!progressRecords) {
        // A missing list is made here, so callers may dereference progressRecords after this call.
        progressRecords.emplace();
        return *m_DictProgressRecords;
    }
    std::erase(*progressRecords, nullptr);
    for (const auto& record : *progressRecords) {
        record->SetDirtyRecorder(m_Recorder);
        m_DictProgressRecords->emplace(record->id, record);
    }
    return *m_DictProgressRecords;
}

CreditLadderProgressRecord* CreditLadderData::GetRecordById(const std::string& packId) {
    auto& map = GetProgressMap();
    auto found = map.find(packId);
    return found == map.end() ? nullptr : found->second.get();
}

CreditLadderProgressRecord* CreditLadderData::GetRecordByIndex(int index) {
    // Called for its effect: afterwards progressRecords exists and can be indexed.
    GetProgressMap();
    if (index < 0 || static_cast<std::size_t>(index) >= progressRecords->size()) return nullptr;
    return (*progressRecords)[static_cast<std::size_t>(index)].get();
}

void CreditLadderData::AddRecord(const CreditLadderProgressRecord& item) {
    auto& map = GetProgressMap();
    // The first record with an id wins; a later one is ignored.
    if (map.count(item.id)) return;
    // The record is a copy, so later changes to the caller's item do not reach it.
    auto record = std::make_shared<CreditLadderProgressRecord>(item);
    record->SetDirtyRecorder(m_Recorder);
    progressRecords->push_back(record);
    map.emplace(record->id, record);
    SetDataDirty();
}

void CreditLadderData::CleanRecords() {
    if (!m_DictProgressRecords || m_DictProgressRecords->empty()) return;
    // Both are emptied together, so lookups by id and by index agree.
    m_DictProgressRecords->clear();
    if (progressRecords) progressRecords->clear();
    SetDataDirty();
}

void CreditLadderData::SortProgress() {
    if (!progressRecords) return;
    // The comparison dereferences the entries, so nulls must be gone, which GetProgressMap sees
    // to. Equal seq values keep their order, and the map stays valid because only the list's
    // pointers move.
    std::stable_sort(progressRecords->begin(), progressRecords->end(),
                     [](const auto& a, const auto& b) { return a->seq < b->seq; });
}

// Saved forms

const FieldTable<CreditWithdrawItemData>& CreditWithdrawItemData::Fields() {
    using T = CreditWithdrawItemData;
    // The parsed conditions and the mission type are not saved; they are derived again from desc
    // and missionId.
    static const FieldTable<T> table{
        {"cash", &T::cash},           {"needPt", &T::needPt},       {"text", &T::text},
        {"desc", &T::desc},           {"missionId", &T::missionId}, {"withdrawChannel", &T::withdrawChannel},
        {"needPhone", &T::needPhone}, {"limit", &T::limit},         {"isfree", &T::isfree},
        {"close", &T::close},
    };
    return table;
}

const FieldTable<CreditWithdrawData>& CreditWithdrawData::Fields() {
    using T = CreditWithdrawData;
    static const FieldTable<T> table{
        {"hasWithdraw", &T::hasWithdraw},
        {"todayRatio", &T::todayRatio},
        {"lstItems", &T::lstItems},
        {"withdrawChannel", &T::withdrawChannel},
        {"needPhone", &T::needPhone},
        {"lstRecords", &T::lstRecords},
        {"recordsAdsTimesToday", &T::recordsAdsTimesToday},
        {"recordsOtherTimesToday", &T::recordsOtherTimesToday},
    };
    return table;
}

// Both recorder kinds save the same fields, each through a table of its own type. The table row
// and the handler are left out because binding supplies them after a load.
template <typename T>
static const FieldTable<T>& RecorderFields() {
    static const FieldTable<T> table{
        {"id", &T::id},       {"portId", &T::portId},       {"current", &T::current},   {"goal", &T::goal},
        {"ptNum", &T::ptNum}, {"completed", &T::completed}, {"rewarded", &T::rewarded},
    };
    return table;
}

const FieldTable<CreditAchieveRecorder>& CreditAchieveRecorder::Fields() {
    return RecorderFields<CreditAchieveRecorder>();
}
const FieldTable<CreditDailyTaskRecorder>& CreditDailyTaskRecorder::Fields() {
    return RecorderFields<CreditDailyTaskRecorder>();
}

const FieldTable<CreditAchieveData>& CreditAchieveData::Fields() {
    // Only the list is saved; the map is rebuilt from it on first use.
    static const FieldTable<CreditAchieveData> table{{"lstAchieves", &CreditAchieveData::lstAchieves}};
    return table;
}

const FieldTable<CreditDailyTaskData>& CreditDailyTaskData::Fields() {
    using T = CreditDailyTaskData;
    static const FieldTable<T> table{
        {"isJoined", &T::isJoined},       {"isAttender", &T::isAttender},         {"attenderNum", &T::attenderNum},
        {"lastAttTime", &T::lastAttTime}, {"lstCreditTasks", &T::lstCreditTasks},
    };
    return table;
}

const FieldTable<CreditSignData>& CreditSignData::Fields() {
    using T = CreditSignData;
    static const FieldTable<T> table{
        {"strFirstStartTime", &T::strFirstStartTime}, {"passDay", &T::passDay}, {"signId", &T::signId}};
    return table;
}

const FieldTable<CreditWheelData>& CreditWheelData::Fields() {
    using T = CreditWheelData;
    static const FieldTable<T> table{{"totalWheelCount", &T::totalWheelCount}, {"chance", &T::chance}};
    return table;
}

const FieldTable<CreditDrawItemRecorder>& CreditDrawItemRecorder::Fields() {
    using T = CreditDrawItemRecorder;
    static const FieldTable<T> table{{"id", &T::id}, {"count", &T::count}, {"limited", &T::limited}};
    return table;
}

const FieldTable<CreditDrawData>& CreditDrawData::Fields() {
    using T = CreditDrawData;
    static const FieldTable<T> table{{"lstItemRecords", &T::lstItemRecords}, {"dailyCount", &T::dailyCount}};
    return table;
}

const FieldTable<CreditTongData>& CreditTongData::Fields() {
    using T = CreditTongData;
    static const FieldTable<T> table{{"cachedStar", &T::cachedStar}, {"shareUrl", &T::shareUrl}};
    return table;
}

const FieldTable<CreditLadderProgressRecord>& CreditLadderProgressRecord::Fields() {
    using T = CreditLadderProgressRecord;
    static const FieldTable<T> table{
        {"seq", &T::seq},
        {"id", &T::id},
        {"name", &T::name},
        {"withdraw_type", &T::withdraw_type},
        {"precondition", &T::precondition},
        {"target_degree", &T::target_degree},
        {"detail", &T::detail},
        {"percent", &T::percent},
        {"withdraw_status", &T::withdraw_status},
    };
    return table;
}

const FieldTable<CreditLadderData>& CreditLadderData::Fields() {
    static const FieldTable<CreditLadderData> table{{"progressRecords", &CreditLadderData::progressRecords}};
    return table;
}

}  // namespace Morvik

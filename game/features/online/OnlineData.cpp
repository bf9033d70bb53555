/*
 * Keeps the saved progress of the sign-in and the timed boxes, and runs the boxes' countdown.
 * Loading or first creation makes both halves of the record, and the daily reset goes through them
 * together. The countdown is a chain: the first unfinished box gets a repeating timer, its ticks
 * go to listeners and now and then into the record, and its end schedules the search for the next
 * box. State changes mark the shared recorder dirty and, where the screen depends on them, send an
 * event after the fields are written, since listeners read the record back.
 */
#include "game/features/online/OnlineData.h"

#include <algorithm>

#include "engine/scene/Runtime.h"
#include "framework/core/log/Log.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/core/time/Timer.h"
#include "game/core/base/EventID.h"
#include "game/core/data/GameDataMgr.h"
#include "game/core/tables/TableModule.h"

namespace Tallowin::Game {

using Morvik::FieldTable;

namespace {

Morvik::DataDirtyRecorder* Recorder() { return &OnlineDataMgr::dataDirtyRecorder; }

constexpr float CD_STEP_SECONDS = 1.0f;
constexpr float NEXT_BOX_DELAY = 0.1f;

// Destructors of records reach this too, so the timer singleton is asked for only while a runtime
// exists and the application is not quitting. Null means there is nothing to post to or cancel on.
Morvik::Timer* LiveTimer() {
    if (!engine::Runtime::current() || Morvik::MonoSingleton::isApplicationQuit()) return nullptr;
    return Morvik::Timer::S();
}

// Ids below 1 count as "no timer". The id is cleared even when the timer can't be reached, so a
// second call does nothing.
void CancelTimer(int& id) {
    if (id >= 1)
        if (Morvik::Timer* timer = LiveTimer()) timer->Cancel(id);
    id = -1;
}

}  // namespace

bool RegisterOnlineRewardTable() { return TableModule::RegisterReader(TDOnlineRewardTable::metaData()); }

OnlineRewardDataItem::OnlineRewardDataItem() { SetDirtyRecorder(Recorder()); }

OnlineRewardDataItem::OnlineRewardDataItem(int index, int surplusCD) : m_Index(index), m_SurplusCD(surplusCD) {
    SetDirtyRecorder(Recorder());
}

void OnlineRewardDataItem::Reset(int surplusCD) {
    m_IsGetReward = false;
    m_SurplusCD = surplusCD;
    SetDataDirty();
}

void OnlineRewardDataItem::SetGetReward() {
    m_IsGetReward = true;
    SetDataDirty();
}

// Stores the value as given; the countdown clamps it to zero before calling.
void OnlineRewardDataItem::SetSurplusCD(int cd) {
    m_SurplusCD = cd;
    SetDataDirty();
}

const FieldTable<OnlineRewardDataItem>& OnlineRewardDataItem::Fields() {
    static const FieldTable<OnlineRewardDataItem> table{
        {"m_Index", &OnlineRewardDataItem::m_Index},
        {"m_IsGetReward", &OnlineRewardDataItem::m_IsGetReward},
        {"m_SurplusCD", &OnlineRewardDataItem::m_SurplusCD},
    };
    return table;
}

OnlineRewardData::OnlineRewardData() { SetDirtyRecorder(Recorder()); }

// Each box is cloned and null entries are skipped. The lookup map is not copied, because its raw
// pointers would lead into the other record; m_DicBuilt stays false, so the first lookup builds a
// map over the clones.
OnlineRewardData::OnlineRewardData(const OnlineRewardData& other) : TargetRewardKeyDaily(other.TargetRewardKeyDaily) {
    SetDirtyRecorder(Recorder());
    for (const auto& item : other.m_LstItem)
        if (item) m_LstItem.push_back(std::make_unique<OnlineRewardDataItem>(*item));
}

OnlineRewardData::~OnlineRewardData() {
    // A record replaced or unloaded takes its countdown with it.
    CancelTimer(m_CDTimer);
    // The restart callback captures this as well, so it must not outlive the record either.
    CancelTimer(m_RestartTimer);
}

void OnlineRewardData::InitWithEmptyData() {
    InitRewardTargetKey();
    SetDataDirty();
}

// Loading may have filled m_LstItem anew, so a map built earlier can't be kept: it is dropped and
// built again from the list.
void OnlineRewardData::OnDataLoadFinish() {
    SetDirtyRecorder(Recorder());
    m_DicBuilt = false;
    GetDicItemData();
}

// Builds the id lookup once. The map borrows pointers from the list's unique_ptrs, which stay
// valid when the vector grows but not when an entry is erased. For two entries with the same
// m_Index, emplace keeps the first, and lookups never return the second.
void OnlineRewardData::GetDicItemData() {
    if (m_DicBuilt) return;
    // A damaged file may hold null entries; they go.
    std::erase_if(m_LstItem, [](const std::unique_ptr<OnlineRewardDataItem>& item) { return !item; });
    m_DicItemData.clear();
    for (auto& item : m_LstItem) {
        item->SetDirtyRecorder(Recorder());
        m_DicItemData.emplace(item->m_Index, item.get());
    }
    m_DicBuilt = true;
}

// May add a box to the record, so even a lookup can mark it dirty. The returned pointer is
// borrowed from m_LstItem.
OnlineRewardDataItem* OnlineRewardData::GetOnlineRewardData(int index) {
    GetDicItemData();
    if (auto it = m_DicItemData.find(index); it != m_DicItemData.end()) return it->second;
    auto row = TDOnlineRewardTable::GetData(index);
    if (!row) return nullptr;
    auto item = std::make_unique<OnlineRewardDataItem>(index, row->second());
    // Taken before the move below, which leaves item empty; the object itself stays at the same
    // address.
    OnlineRewardDataItem* made = item.get();
    m_DicItemData.emplace(index, made);
    m_LstItem.push_back(std::move(item));
    SetDataDirty();
    return made;
}

// With an empty table the existing boxes are left as they are. Boxes whose id has no row any more
// are not touched either.
void OnlineRewardData::InitRewardTargetKey() {
    if (TDOnlineRewardTable::count() == 0) {
        Morvik::Log::e("TDOnlineRewardTable.count == 0");
        return;
    }
    for (const auto& row : TDOnlineRewardTable::dataList())
        if (OnlineRewardDataItem* item = GetOnlineRewardData(row->id())) item->Reset(row->second());
}

// The claim is written before RefreshShow goes out, because listeners redraw from m_IsGetReward.
void OnlineRewardData::SetGetReward(int index) {
    OnlineRewardDataItem* item = GetOnlineRewardData(index);
    if (!item) return;
    item->SetGetReward();
    SetDataDirty();
    OnlineEvent::S()->Send(OnlineEventId::RefreshShow);
}

// m_IsStartCD is not among the saved fields, so a freshly loaded record begins with it unset. Once
// it is set, further calls leave the running chain alone.
bool OnlineRewardData::IsCanOpenActivity() {
    if (!m_IsStartCD) {
        m_IsStartCD = true;
        SetCDRunOff();
    }
    return TDOnlineRewardTable::count() > 0;
}

// Follows the order of the table's rows, not the size of the ids. With 0, 40 and 300 seconds left
// in the first three rows, the second row's id is returned.
int OnlineRewardData::GetCDIndex() {
    for (const auto& row : TDOnlineRewardTable::dataList()) {
        OnlineRewardDataItem* item = GetOnlineRewardData(row->id());
        if (item && item->m_SurplusCD > 0) return row->id();
    }
    return -1;
}

void OnlineRewardData::CancleCD() { CancelTimer(m_CDTimer); }

// Starts the countdown of the first box with seconds left and ends the chain quietly when there is
// none. The old countdown is cancelled first, so two never tick at once.
void OnlineRewardData::SetCDRunOff() {
    CancleCD();
    m_RestartTimer = -1;
    if (TDOnlineRewardTable::count() == 0) return;
    const int box = GetCDIndex();
    if (box < 0) return;
    // The start value is fixed for the whole countdown. Each tick subtracts from it, so the result
    // doesn't depend on how often m_SurplusCD is stored.
    const int origin = GetOnlineRewardData(box)->m_SurplusCD;
    Morvik::Timer* timer = LiveTimer();
    if (!timer) return;
    m_CDTimer = timer->Post2Really(Morvik::Run<int>([this, box, origin](int tick) { OnCDTick(box, origin, tick); }),
                                   CD_STEP_SECONDS, origin);
}

// With origin 100, tick 3 reports and stores 97, ticks 4 and 5 only report 96 and 95, and tick 100
// stores 0 and ends the countdown. Listeners are told before the value is stored.
void OnlineRewardData::OnCDTick(int box, int origin, int tick) {
    const int left = origin - tick;
    m_OnOnlineCDEvent(box, left);
    // Stored every third second and at the end, so a restart loses two counted seconds at most.
    if (tick % 3 == 0 || left <= 0)
        if (OnlineRewardDataItem* item = GetOnlineRewardData(box)) item->SetSurplusCD(std::max(left, 0));
    if (left > 0) return;
    // The last repeat has come, so the id is forgotten without a cancel. Zero is already stored at
    // this point: listeners of RefreshShow call GetCDIndex, which must pass over this box.
    m_CDTimer = -1;
    OnlineEvent::S()->Send(OnlineEventId::RefreshShow);
    // The next box starts from a timer of one repeat, so SetCDRunOff doesn't run inside the
    // finished countdown's own callback.
    if (Morvik::Timer* timer = LiveTimer())
        m_RestartTimer = timer->Post2Really(Morvik::Run<int>([this](int) { SetCDRunOff(); }), NEXT_BOX_DELAY, 1);
}

// Stops the countdown first, so that no later tick writes seconds back into a box that is closed
// here.
void OnlineRewardData::SetTodayRewardEnd() {
    CancleCD();
    for (const auto& row : TDOnlineRewardTable::dataList())
        if (OnlineRewardDataItem* item = GetOnlineRewardData(row->id())) {
            // Written directly; SetSurplusCD on the next line marks the record dirty for both
            // changes.
            item->m_IsGetReward = true;
            item->SetSurplusCD(0);
        }
    OnlineEvent::S()->Send(OnlineEventId::RefreshShow);
}

// Only the last row is compared. If its id is 4, a TargetRewardKeyDaily of 4 still gives true and
// 5 gives false.
bool OnlineRewardData::IsCanGetRewardToday() const {
    const auto& rows = TDOnlineRewardTable::dataList();
    if (rows.empty()) return false;
    return rows.back()->id() >= TargetRewardKeyDaily;
}

const FieldTable<OnlineRewardData>& OnlineRewardData::Fields() {
    static const FieldTable<OnlineRewardData> table{
        {"TargetRewardKeyDaily", &OnlineRewardData::TargetRewardKeyDaily},
        {"m_LstItem", &OnlineRewardData::m_LstItem},
    };
    return table;
}

OnlineSignInData::OnlineSignInData() { SetDirtyRecorder(Recorder()); }

void OnlineSignInData::InitWithEmptyData() {
    m_SignInTargetIndex = 0;
    m_IsSignInToday = false;
    signState = 0;
    SetDataDirty();
}

void OnlineSignInData::OnDataLoadFinish() { SetDirtyRecorder(Recorder()); }

// The remainder keeps the sign of the count: 9 gives day 2, while -3 gives -3 and is shifted to 4.
int OnlineSignInData::SignInTargetIndex() const {
    // A damaged negative count still lands on a day of the cycle.
    const int day = m_SignInTargetIndex % 7;
    return day < 0 ? day + 7 : day;
}

// The day count is not raised here but in NewDay, so SignInTargetIndex() still names today's day
// after signing. Without isAdd only the event and the dirty mark remain.
void OnlineSignInData::SignSuccess(bool isAdd) {
    if (isAdd) m_IsSignInToday = true;
    OnlineEvent::S()->Send(OnlineEventId::SignInStateChange);
    SetDataDirty();
}

// A state other than 0 holds only once today's sign-in is marked, so SignSuccess(true) has to come
// first. The notice goes over the game's bus, not the online one.
void OnlineSignInData::SetSignState(int state) {
    signState = m_IsSignInToday ? state : 0;
    Morvik::EventSystem::S()->Send(EventID::OnShowSignState);
    SetDataDirty();
}

// The flag must be read before it is cleared. A day without a sign-in leaves the count alone, so
// the cycle waits on the same day instead of skipping it.
void OnlineSignInData::NewDay() {
    if (m_IsSignInToday) ++m_SignInTargetIndex;
    signState = 0;
    m_IsSignInToday = false;
    SetDataDirty();
}

const FieldTable<OnlineSignInData>& OnlineSignInData::Fields() {
    static const FieldTable<OnlineSignInData> table{
        {"m_SignInTargetIndex", &OnlineSignInData::m_SignInTargetIndex},
        {"m_IsSignInToday", &OnlineSignInData::m_IsSignInToday},
        {"signState", &OnlineSignInData::signState},
    };
    return table;
}

// Makes only the half that is missing, so it can be called again without losing loaded progress.
void OnlineData::InitData() {
    if (!m_OnlineSignInData) {
        m_OnlineSignInData = std::make_unique<OnlineSignInData>();
        m_OnlineSignInData->InitWithEmptyData();
    }
    if (!m_OnlineRewardData) {
        m_OnlineRewardData = std::make_unique<OnlineRewardData>();
        m_OnlineRewardData->InitWithEmptyData();
    }
}

void OnlineData::InitWithEmptyData() {
    SetDirtyRecorder(Recorder());
    InitData();
    SetDataDirty();
}

// InitData comes first because the two calls after it dereference both halves, and a save may lack
// one.
void OnlineData::OnDataLoadFinish() {
    InitData();
    m_OnlineSignInData->OnDataLoadFinish();
    m_OnlineRewardData->OnDataLoadFinish();
    SetDirtyRecorder(Recorder());
}

void OnlineData::NewDay() {
    InitData();
    m_OnlineRewardData->InitRewardTargetKey();
    m_OnlineSignInData->NewDay();
    SetDataDirty();
}

const FieldTable<OnlineData>& OnlineData::Fields() {
    static const FieldTable<OnlineData> table{
        {"m_OnlineSignInData", &OnlineData::m_OnlineSignInData},
        {"m_OnlineRewardData", &OnlineData::m_OnlineRewardData},
    };
    return table;
}

OnlineDataMgr::OnlineDataMgr() {
    Load();
    EnableAutoSave();
}

// The pointer is borrowed from the loaded record. Callers that may run before loading test data()
// first to avoid the error log.
OnlineRewardData* OnlineDataMgr::GetRewardData() {
    OnlineData* online = data();
    if (!online || !online->m_OnlineRewardData) {
        Morvik::Log::e("OnlineDataMgr: the red packets asked before the online record is loaded");
        return nullptr;
    }
    return online->m_OnlineRewardData.get();
}

OnlineSignInData* OnlineDataMgr::GetSignInData() {
    OnlineData* online = data();
    if (!online || !online->m_OnlineSignInData) {
        Morvik::Log::e("OnlineDataMgr: the sign-in asked before the online record is loaded");
        return nullptr;
    }
    return online->m_OnlineSignInData.get();
}

// The slot's four entries load the record with auto-save, save it, run the daily reset and start
// it anew.
bool OnlineDataMgr::RegisterRecord() {
    return GameDataModule::S()->RegisterRecord("online", GameRecordSlot{
                                                             [] {
                                                                 OnlineDataMgr::Load();
                                                                 OnlineDataMgr::EnableAutoSave();
                                                             },
                                                             [] { OnlineDataMgr::Save(false); },
                                                             [] {
                                                                 // Without a loaded record there is nothing to reset.
                                                                 if (OnlineData* online = OnlineDataMgr::data())
                                                                     online->NewDay();
                                                             },
                                                             [] { OnlineDataMgr::ResetAsNew(); },
                                                         });
}

}  // namespace Tallowin::Game

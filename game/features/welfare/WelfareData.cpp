/*
 * Holds the welfare record's stage progress and ladder packets and announces their changes. The
 * two vectors are what gets saved; the maps are lookups over the same shared objects, built on
 * first use after a load or reset. Changes mark the record dirty through one shared recorder, and
 * those that concern the screen also send an event. Callers should reach items and packets through
 * the getters, because that is where loaded objects are given their recorder.
 */
#include "game/features/welfare/WelfareData.h"

#include "framework/core/events/EventSystem.h"
#include "framework/core/log/Log.h"
#include "game/core/base/EventID.h"
#include "game/core/data/GameDataMgr.h"
#include "game/core/tables/TableModule.h"

namespace Tallowin::Game {

using Morvik::FieldTable;

namespace {

// The record, its items and its packets all report to this one recorder, so a change in any of
// them marks the whole record.
Morvik::DataDirtyRecorder* Recorder() { return &WelfareDataMgr::dataDirtyRecorder; }

void RaiseStage(int id) { Morvik::EventSystem::S()->Send(EventID::OnWelfareRefresh, id); }

}  // namespace

bool RegisterWelfareTable() { return TableModule::RegisterReader(TDWelfareTable::metaData()); }

// Counts without an upper limit; comparing with the stage's target is left to the row. The value
// is changed and marked before the event goes out, so handlers read the new count.
void WelfareItemData::AddProgress() {
    curProgress += 1;
    SetDataDirty();
    RaiseStage(idKey);
}

void WelfareItemData::SetComplete() {
    IsComplete = true;
    SetDataDirty();
    RaiseStage(idKey);
}

// Sends no event, unlike the two methods above; a row shows the reset the next time it refreshes.
void WelfareItemData::NewDay() {
    curProgress = 0;
    IsComplete = false;
    SetDataDirty();
}

const FieldTable<WelfareItemData>& WelfareItemData::Fields() {
    static const FieldTable<WelfareItemData> table{
        {"idKey", &WelfareItemData::idKey},
        {"IsComplete", &WelfareItemData::IsComplete},
        {"curProgress", &WelfareItemData::curProgress},
    };
    return table;
}

// The recorder is set before SetDataDirty so that the empty record itself is noted as a change.
// Clearing the two flags makes the getters rebuild their maps, which still hold the old objects
// until then.
void WelfareData::InitWithEmptyData() {
    SetDirtyRecorder(Recorder());
    m_LstWelfareItemData.clear();
    progressRecords.clear();
    m_ItemsBuilt = m_RecordsBuilt = false;
    SetDataDirty();
}

// Only the record gets its recorder here; its loaded children get theirs when the maps are built.
void WelfareData::OnDataLoadFinish() { SetDirtyRecorder(Recorder()); }

std::map<int, std::shared_ptr<WelfareItemData>>& WelfareData::GetDicItemData() {
    if (!m_ItemsBuilt) {
        m_ItemsBuilt = true;
        m_DicItems.clear();
        for (const auto& item : m_LstWelfareItemData) {
            if (!item) continue;
            item->SetDirtyRecorder(Recorder());
            // emplace keeps the first entry of an id: with two saved items of idKey 3, lookups
            // find the earlier one and the later stays only in the list.
            m_DicItems.emplace(item->idKey, item);
        }
    }
    return m_DicItems;
}

// Never returns null. A new item goes into both the map and the saved list, which share ownership,
// so the raw pointer holds until the record is cleared or reloaded.
WelfareItemData* WelfareData::GetWelfareItemData(int taskId) {
    auto& items = GetDicItemData();
    if (auto it = items.find(taskId); it != items.end()) return it->second.get();
    auto item = std::make_shared<WelfareItemData>(taskId);
    item->SetDirtyRecorder(Recorder());
    items.emplace(taskId, item);
    m_LstWelfareItemData.push_back(item);
    SetDataDirty();
    return item.get();
}

std::map<std::string, std::shared_ptr<CreditLadderProgressRecord>>& WelfareData::GetProgressMap() {
    if (!m_RecordsBuilt) {
        m_RecordsBuilt = true;
        m_DictProgressRecords.clear();
        for (const auto& record : progressRecords) {
            if (!record) continue;
            record->SetDirtyRecorder(Recorder());
            m_DictProgressRecords.emplace(record->id, record);
        }
    }
    return m_DictProgressRecords;
}

// An empty answer changes nothing and sends nothing. Otherwise new record objects are made, so a
// holder of an older packet keeps the old values until it fetches again.
void WelfareData::RefreshRecord(const Morvik::CreditLadderItems& lstData) {
    if (lstData.empty()) return;
    // Called for its side effect: it marks the map as built, so a later call does not rebuild the
    // one filled below.
    GetProgressMap();
    progressRecords.clear();
    m_DictProgressRecords.clear();
    for (const auto& item : lstData) {
        // operator[] inserts a null pointer for a new id, which the next test detects. For ids A,
        // B, A the list becomes A, B, and A carries the values of the third entry.
        auto& record = m_DictProgressRecords[item.id];
        if (!record) {
            record = std::make_shared<CreditLadderProgressRecord>();
            record->SetDirtyRecorder(Recorder());
            progressRecords.push_back(record);
        }
        record->seq = item.seq;
        record->id = item.id;
        record->name = item.name;
        record->withdraw_type = item.withdraw_type;
        record->precondition = item.precondition;
        record->target_degree = item.target_degree;
        record->detail = item.detail;
        record->percent = item.percent;
        record->withdraw_status = item.withdraw_status;
    }
    // The packets are what the server says now; keep them across a restart.
    SetDataDirty();
    Morvik::EventSystem::S()->Send(EventID::OnWelfareServerRefresh);
}

// Goes through the getter so that loaded items have their recorder before they are marked dirty.
void WelfareData::NewDay() {
    for (auto& [id, item] : GetDicItemData()) item->NewDay();
}

const FieldTable<WelfareData>& WelfareData::Fields() {
    static const FieldTable<WelfareData> table{
        {"m_LstWelfareItemData", &WelfareData::m_LstWelfareItemData},
        {"progressRecords", &WelfareData::progressRecords},
    };
    return table;
}

WelfareDataMgr::WelfareDataMgr() {
    Load();
    EnableAutoSave();
}

bool WelfareDataMgr::RegisterRecord() {
    // The callbacks are given by position: load, save, new day, reset. The record can be absent at
    // a new day, hence the null test.
    return GameDataModule::S()->RegisterRecord("welfare", GameRecordSlot{
                                                              [] {
                                                                  WelfareDataMgr::Load();
                                                                  WelfareDataMgr::EnableAutoSave();
                                                              },
                                                              [] { WelfareDataMgr::Save(false); },
                                                              [] {
                                                                  if (WelfareData* data = WelfareDataMgr::data())
                                                                      data->NewDay();
                                                              },
                                                              [] { WelfareDataMgr::ResetAsNew(); },
                                                          });
}

const std::vector<std::shared_ptr<CreditLadderProgressRecord>>& WelfareLadderRecords::progressRecords() {
    // Returned by reference, so the empty list must outlive the call.
    static const std::vector<std::shared_ptr<CreditLadderProgressRecord>> none;
    WelfareData* data = WelfareDataMgr::data();
    if (!data) return none;
    // The map is not needed here; building it attaches the recorder to loaded packets before they
    // are handed out.
    data->GetProgressMap();
    return data->progressRecords;
}

void WelfareLadderRecords::RefreshRecord(const Morvik::CreditLadderItems& items) {
    if (WelfareData* data = WelfareDataMgr::data())
        data->RefreshRecord(items);
    else
        Morvik::Log::w("welfare ladder: the welfare record is not loaded; the packets are dropped");
}

void WelfareLadderRecords::RaiseServerRefresh() { Morvik::EventSystem::S()->Send(EventID::OnWelfareServerRefresh); }

}  // namespace Tallowin::Game

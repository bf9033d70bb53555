/*
 * Keeps the farm's saved state: FarmData owns the plots and the crop counters, and their setters
 * mark one shared recorder dirty. Callers go through the getters of FarmDataMgr, which need a
 * loaded record and then find or create the plot or crop asked for. Planting stores the absolute
 * second of ripeness and sets the state to Grow; setting Ripe may bring worms, judged by the
 * crop's counters. The lists own the items, while the index maps hold raw pointers to them and are
 * built on the first lookup.
 */
#include "game/farm/FarmData.h"

#include <algorithm>
#include <memory>

#include "framework/core/events/EventSystem.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "framework/core/time/TimeHelper.h"
#include "game/core/base/Define.h"
#include "game/core/base/EventID.h"
#include "game/core/data/GameDataMgr.h"
#include "game/core/data/PlayerInfoData.h"
#include "game/core/ports/FeaturePorts.h"
#include "game/core/ports/TipsService.h"

namespace Tallowin::Game {

using Morvik::FieldTable;

namespace {

Morvik::DataDirtyRecorder* Recorder() { return &FarmDataMgr::dataDirtyRecorder; }

std::int64_t NowSec() {
    return Morvik::time_text::ParseInt64(Morvik::CustomExtensions::GetTimeStampUniSec()).value_or(0);
}

// A stamp that does not read counts as already passed.
std::int64_t StampSec(const std::string& stamp) { return Morvik::time_text::ParseInt64(stamp).value_or(0); }

// Drops null entries a damaged file may hold, then indexes the rest.
template <typename Item, typename Key>
void BuildMap(std::vector<std::unique_ptr<Item>>& list, std::unordered_map<int, Item*>& map, Key key) {
    // Nulls go first, because the loop below dereferences each item.
    std::erase_if(list, [](const std::unique_ptr<Item>& item) { return !item; });
    map.clear();
    for (auto& item : list) {
        item->SetDirtyRecorder(Recorder());
        // For a repeated key emplace keeps the first item; later ones stay in the list but no
        // lookup returns them.
        map.emplace(std::invoke(key, *item), item.get());
    }
}

}  // namespace

LandData::LandData() { SetDirtyRecorder(Recorder()); }

LandData::LandData(int index) : landIndex(index) {
    SetDirtyRecorder(Recorder());
    // The event-free setter is used because GetLandData has not indexed the plot yet; a listener
    // that asked for it now would make a second one.
    if (index < Define::LANDS_INIT_UNLOCK_SUM)
        SetLandStateNoEvent(eLandState::Idle);
    else if (index == Define::LANDS_INIT_UNLOCK_SUM)
        SetLandStateNoEvent(eLandState::CanUnLock);
    else
        SetLandStateNoEvent(eLandState::Lock);
}

// Only planting checks the time, so the -1 of GetGrowime is refused here, while emptying a plot
// accepts any time. A time of 0 is allowed and is ripe at once.
bool LandData::SetCropId(int id, int time) {
    if (id >= 0 && time < 0) {
        Morvik::Log::e("LandData: crop {0} has no growth time, plot {1} not planted", id, landIndex);
        return false;
    }
    cropId = id;
    if (id >= 0) {
        // Time and stamp are stored before SetLandState sends its event, so that a listener reads
        // the values of the new planting.
        m_growTime = time;
        m_ripeTimeStamp = std::to_string(NowSec() + time);
        SetLandState(eLandState::Grow);
    } else {
        SetLandState(eLandState::Idle);
    }
    return true;
}

// With a stamp of 1000 and the clock at 940 this gives 60. An unreadable stamp counts as 0, so the
// result is negative and the plot reads as ripe.
std::int64_t LandData::GetRipeSurplusTime() const { return StampSec(m_ripeTimeStamp) - NowSec(); }

void LandData::SetLandStateNoEvent(int state) {
    curState = state;
    if (state == static_cast<int>(eLandState::Ripe)) {
        // Worms need more than 8 harvests counted since they were last cleared: 8 bring none, 9
        // do. The crop's flag then keeps its other plots free of them until SetAppearWorm(false).
        if (CropData* crop = FarmDataMgr::GetCropByKey(cropId)) {
            if (crop->apearWormCropSum > 8 && !crop->isAppearWorm) {
                crop->SetAppearWorm(true);
                isHasWorn = true;
            }
        }
    }
    SetDataDirty();
}

// The event goes out on each call, even when the state stays the same; Boost relies on that to
// announce a new ripe time.
void LandData::SetLandState(int state) {
    SetLandStateNoEvent(state);
    Morvik::EventSystem::S()->Send(EventID::OnLandStateChange, landIndex);
}

void LandData::Boost(int time) {
    if (state() != eLandState::Grow) return;
    // Only the stamp moves: 1000 boosted by 300 becomes 700, and m_growTime keeps the full
    // planting time. The stamp may land in the past; the state still stays Grow until a caller
    // sets Ripe.
    m_ripeTimeStamp = std::to_string(StampSec(m_ripeTimeStamp) - time);
    SetLandState(eLandState::Grow);
    Morvik::EventSystem::S()->Send(EventID::OnLandBoost, landIndex);
}

void LandData::SetHasWorn(bool isHas) {
    isHasWorn = isHas;
    SetDataDirty();
}

const FieldTable<LandData>& LandData::Fields() {
    static const FieldTable<LandData> table{
        {"landIndex", &LandData::landIndex},   {"curState", &LandData::curState},
        {"cropId", &LandData::cropId},         {"m_ripeTimeStamp", &LandData::m_ripeTimeStamp},
        {"m_growTime", &LandData::m_growTime}, {"isHasWorn", &LandData::isHasWorn},
    };
    return table;
}

// List and map are cleared together, since the map's pointers would dangle once the list has
// destroyed its plots.
void LandsData::InitWithEmptyData() {
    m_LstLandData.clear();
    m_DicLandData.clear();
    m_DicBuilt = false;
    SetDataDirty();
}

void LandsData::GetDicItemData() {
    if (m_DicBuilt) return;
    BuildMap(m_LstLandData, m_DicLandData, &LandData::landIndex);
    m_DicBuilt = true;
}

// Asking for an unknown index creates the plot and dirties the record, so this is not a pure read.
// The returned pointer survives growth of the list, because each plot has its own allocation. New
// plots go to the end, so position and index agree only if plots are first requested in ascending
// order.
LandData* LandsData::GetLandData(int landIndex) {
    GetDicItemData();
    if (auto it = m_DicLandData.find(landIndex); it != m_DicLandData.end()) return it->second;
    auto land = std::make_unique<LandData>(landIndex);
    LandData* made = land.get();
    m_DicLandData.emplace(landIndex, made);
    m_LstLandData.push_back(std::move(land));
    SetDataDirty();
    return made;
}

// Returns the list position, not landIndex, or -1 when no plot is idle. Plots that were never
// requested are not in the list and are not seen.
int LandsData::GetFirstIdleIndex() const {
    for (std::size_t i = 0; i < m_LstLandData.size(); ++i)
        if (m_LstLandData[i] && m_LstLandData[i]->state() == eLandState::Idle) return static_cast<int>(i);
    return -1;
}

bool LandsData::IsExistCanUnLock() const {
    return std::any_of(m_LstLandData.begin(), m_LstLandData.end(), [](const auto& land) {
        return land && (land->state() == eLandState::Lock || land->state() == eLandState::CanUnLock);
    });
}

bool LandsData::IsExistGrowCrop() const {
    return std::any_of(m_LstLandData.begin(), m_LstLandData.end(),
                       [](const auto& land) { return land && land->state() == eLandState::Grow; });
}

// The walk ends at the first plot that is waiting or locked, so it depends on the list being in
// plot order. One call opens at most one plot.
void LandsData::CheckCanUnLockIndex() {
    for (auto& land : m_LstLandData) {
        if (!land) continue;
        if (land->state() == eLandState::CanUnLock) return;
        if (land->state() == eLandState::Lock) {
            land->SetLandState(eLandState::CanUnLock);
            return;
        }
    }
}

void LandsData::BoostAll(int boostTime) {
    // Sent once per call, however many plots are growing, even none.
    Morvik::EventSystem::S()->Send(TaskEventId::AddDailyTimes, static_cast<int>(ETaskDailyType::AllSpeedUp));
    for (auto& land : m_LstLandData)
        if (land && land->state() == eLandState::Grow) land->Boost(boostTime);
}

// The index map is left out of the table; it holds pointers and is rebuilt from the list.
const FieldTable<LandsData>& LandsData::Fields() {
    static const FieldTable<LandsData> table{{"m_LstLandData", &LandsData::m_LstLandData}};
    return table;
}

CropData::CropData() { SetDirtyRecorder(Recorder()); }

CropData::CropData(int id) : cropId(id) { SetDirtyRecorder(Recorder()); }

// A spend lowers only surplusReapSum; reapSum never falls, as it selects the growth tier. With 5
// unspent, -5 leaves 0 and -6 is refused before anything changes.
bool CropData::AddReapSum(int addSum) {
    if (surplusReapSum + addSum < 0) return false;
    if (addSum > 0) {
        apearWormCropSum += addSum;
        reapSum += addSum;
    }
    surplusReapSum += addSum;
    SetDataDirty();
    Morvik::EventSystem::S()->Send(EventID::OnAddCropsSum, cropId);
    return true;
}

void CropData::SetAppearWorm(bool isShow) {
    isAppearWorm = isShow;
    // Restarting the count means that nine more harvested crops are needed before worms can
    // return. The plot's own isHasWorn is separate and is cleared through SetHasWorn.
    if (!isShow) apearWormCropSum = 0;
    SetDataDirty();
}

const FieldTable<CropData>& CropData::Fields() {
    static const FieldTable<CropData> table{
        {"cropId", &CropData::cropId},
        {"reapSum", &CropData::reapSum},
        {"surplusReapSum", &CropData::surplusReapSum},
        {"apearWormCropSum", &CropData::apearWormCropSum},
        {"isAppearWorm", &CropData::isAppearWorm},
    };
    return table;
}

void CropsData::InitWithEmptyData() {
    m_LstCropData.clear();
    m_DicCropData.clear();
    m_DicBuilt = false;
    SetDataDirty();
}

void CropsData::GetDicItemData() {
    if (m_DicBuilt) return;
    BuildMap(m_LstCropData, m_DicCropData, &CropData::cropId);
    m_DicBuilt = true;
}

// The id is not checked against the crop table, so any key gets a record with zero counters.
CropData* CropsData::GetCropData(int idkey) {
    GetDicItemData();
    if (auto it = m_DicCropData.find(idkey); it != m_DicCropData.end()) return it->second;
    auto crop = std::make_unique<CropData>(idkey);
    CropData* made = crop.get();
    m_DicCropData.emplace(idkey, made);
    m_LstCropData.push_back(std::move(crop));
    SetDataDirty();
    return made;
}

void CropsData::AddReapSum(int key, int sum) {
    GetCropData(key)->AddReapSum(sum);
    if (sum < 1) return;
    // Counts harvest calls, not crops: a harvest of 3 still adds 1. The tip shows at 10, 20, 30
    // and so on, so call 40 triggers both the tip and the analytics event.
    m_RipeAddSum += 1;
    SetDataDirty();
    if (m_RipeAddSum % 10 == 0) GameTips::ShowTipsMsg({TipsType::RipePack});
    if (m_RipeAddSum == 40)
        game_analytics::CustomEventLifeCircleSingle("w_key_behavior7", std::to_string(m_RipeAddSum));
    if (m_RipeAddSum == 4) SignPopups::PopDailyTaskSignPanel();
}

// m_RipeAddSum is in the table, so the milestones count across sessions.
const FieldTable<CropsData>& CropsData::Fields() {
    static const FieldTable<CropsData> table{
        {"m_LstCropData", &CropsData::m_LstCropData},
        {"m_RipeAddSum", &CropsData::m_RipeAddSum},
    };
    return table;
}

void FarmData::InitWithEmptyData() {
    isFreeKillWormToday = false;
    m_LandsData = std::make_unique<LandsData>();
    // The recorder is set before InitWithEmptyData, which already marks the data dirty.
    m_LandsData->SetDirtyRecorder(Recorder());
    m_LandsData->InitWithEmptyData();
    m_CropsData = std::make_unique<CropsData>();
    m_CropsData->SetDirtyRecorder(Recorder());
    m_CropsData->InitWithEmptyData();
    SetDirtyRecorder(Recorder());
    SetDataDirty();
}

void FarmData::OnDataLoadFinish() {
    SetDirtyRecorder(Recorder());
    // A file without its lists reads as empty ones.
    if (!m_LandsData) m_LandsData = std::make_unique<LandsData>();
    if (!m_CropsData) m_CropsData = std::make_unique<CropsData>();
    // Unlike LandData and CropData, the two containers have no constructor that sets the recorder,
    // so it is handed over here after loading.
    m_LandsData->SetDirtyRecorder(Recorder());
    m_CropsData->SetDirtyRecorder(Recorder());
}

void FarmData::SetFreeKillWorm() {
    isFreeKillWormToday = true;
    SetDataDirty();
}

void FarmData::NewDay() {
    isFreeKillWormToday = false;
    SetDataDirty();
    if (m_LandsData) m_LandsData->NewDay();
}

const FieldTable<FarmData>& FarmData::Fields() {
    static const FieldTable<FarmData> table{
        {"m_LandsData", &FarmData::m_LandsData},
        {"m_CropsData", &FarmData::m_CropsData},
        {"isFreeKillWormToday", &FarmData::isFreeKillWormToday},
    };
    return table;
}

FarmDataMgr::FarmDataMgr() {
    Load();
    EnableAutoSave();
}

namespace {

// Checks only the record itself. The getters below dereference its two containers directly, which
// relies on InitWithEmptyData or OnDataLoadFinish having created them.
FarmData* Loaded(std::string_view what) {
    FarmData* farm = FarmDataMgr::data();
    if (!farm) Morvik::Log::e("FarmDataMgr: {0} asked before the farm record is loaded", what);
    return farm;
}

}  // namespace

LandData* FarmDataMgr::GetLandByIndex(int landIndex) {
    FarmData* farm = Loaded("a plot");
    return farm ? farm->m_LandsData->GetLandData(landIndex) : nullptr;
}

CropData* FarmDataMgr::GetCropByKey(int key) {
    FarmData* farm = Loaded("a crop");
    return farm ? farm->m_CropsData->GetCropData(key) : nullptr;
}

LandsData* FarmDataMgr::GetLandsData() {
    FarmData* farm = Loaded("the plots");
    return farm ? farm->m_LandsData.get() : nullptr;
}

CropsData* FarmDataMgr::GetCropsData() {
    FarmData* farm = Loaded("the crops");
    return farm ? farm->m_CropsData.get() : nullptr;
}

void FarmDataMgr::NewDay() {
    if (FarmData* farm = Loaded("the new day")) farm->NewDay();
}

bool FarmDataMgr::RegisterRecord() {
    // The slot is filled by position: load, save, new day, reset. Swapping two of these lambdas
    // would still compile.
    return GameDataMgr::S()->RegisterRecord("farm", GameRecordSlot{
                                                        [] {
                                                            FarmDataMgr::Load();
                                                            FarmDataMgr::EnableAutoSave();
                                                        },
                                                        [] { FarmDataMgr::Save(false); },
                                                        [] { FarmDataMgr::NewDay(); },
                                                        [] { FarmDataMgr::ResetAsNew(); },
                                                    });
}

}  // namespace Tallowin::Game

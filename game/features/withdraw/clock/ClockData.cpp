/*
 * Counts today's boost-alls, turns enough of them into a check-in day and follows the rows of days
 * from the stored date. Progress enters through ClockBoostCounter, which hands it to the loaded
 * ClockData; the counters change first, then an event tells the screens. The game's data module
 * drives loading, saving, the new day and the reset through the slot filled in RegisterRecord. The
 * record and its items report changes to one shared dirty recorder, so a method that changes a
 * saved field also has to call SetDataDirty.
 */
#include "game/features/withdraw/clock/ClockData.h"

#include <array>
#include <charconv>
#include <typeindex>

#include "framework/core/events/EventSystem.h"
#include "framework/ui/panels/UIDataTable.h"
#include "game/core/base/Define.h"
#include "game/core/base/EventID.h"
#include "game/core/data/GameDataMgr.h"
#include "game/features/withdraw/clock/ClockPanel.h"

namespace Tallowin::Game {

using Morvik::DateTime;
using Morvik::FieldTable;

namespace {

// One recorder for the record and its items: a change in a single item marks the whole check-in
// record.
Morvik::DataDirtyRecorder* Recorder() { return &ClockDataMgr::dataDirtyRecorder; }

void RaiseItem(int id) { Morvik::EventSystem::S()->Send(EventID::OnClockRefresh, id); }

// Up to three numbers split by one separator ('-', '/' or '.'), nothing else.
std::optional<std::array<int, 3>> ThreeNumbers(const std::string& text, char& separator) {
    // The first separator found fixes the one expected next, so "2024/3/5" gives 2024, 3, 5 while
    // "2024/3-5" is refused. An empty part, a number too large for int or text left after the
    // third number also gives nullopt.
    std::array<int, 3> parts{};
    std::size_t at = 0;
    separator = 0;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (at >= text.size()) return std::nullopt;
            const char c = text[at];
            if (separator == 0 && (c == '-' || c == '/' || c == '.')) separator = c;
            if (c != separator) return std::nullopt;
            ++at;
        }
        const char* begin = text.data() + at;
        const char* end = text.data() + text.size();
        auto [next, error] = std::from_chars(begin, end, parts[i]);
        if (error != std::errc() || next == begin) return std::nullopt;
        at = static_cast<std::size_t>(next - text.data());
    }
    if (at != text.size()) return std::nullopt;
    return parts;
}

}  // namespace

void ClockItemData::AddProgress() {
    curProgress += 1;
    SetDataDirty();
    RaiseItem(idKey);
}

void ClockItemData::SetComplete() {
    IsComplete = true;
    SetDataDirty();
    RaiseItem(idKey);
}

// Clears the item for a new day without sending OnClockRefresh, unlike the two methods above.
void ClockItemData::NewDay() {
    curProgress = 0;
    IsComplete = false;
    SetDataDirty();
}

const FieldTable<ClockItemData>& ClockItemData::Fields() {
    static const FieldTable<ClockItemData> table{
        {"idKey", &ClockItemData::idKey},
        {"IsComplete", &ClockItemData::IsComplete},
        {"curProgress", &ClockItemData::curProgress},
    };
    return table;
}

std::string ClockData::TodayText() { return DateTime::LocalNow().Date().ToDateText(); }

// The exact form is tried first, then the place of the four-digit number decides: "2024.3.5" is
// read year first, "3/5/2024" as month, day, year. The field's default "0" has no separator and
// gives nullopt.
std::optional<DateTime> ClockData::ParseStoredDate(const std::string& text) {
    if (auto exact = DateTime::ParseDateText(text)) return exact;
    char separator = 0;
    const auto parts = ThreeNumbers(text, separator);
    if (!parts) return std::nullopt;
    const auto [a, b, c] = *parts;
    if (a >= 1000) return DateTime::FromDate(a, b, c);                      // year first
    if (c >= 1000 && separator == '/') return DateTime::FromDate(c, a, b);  // month/day/year
    return std::nullopt;
}

// The new record starts with today as its date, so a day check on the same day finds a difference
// of 0 and leaves both rows alone. Clearing m_ItemsBuilt makes the next GetDicItemData drop the
// old map.
void ClockData::InitWithEmptyData() {
    SetDirtyRecorder(Recorder());
    continueClockDays = 0;
    continueLoginDays = 1;
    taskProgressToday = 0;
    checkContinueTimeStamp = TodayText();
    isAddClockToday = false;
    m_LstClockItemData.clear();
    m_ItemsBuilt = false;
    SetDataDirty();
}

void ClockData::OnDataLoadFinish() { SetDirtyRecorder(Recorder()); }

void ClockData::AddProgress() {
    taskProgressToday += 1;
    // isAddClockToday lets the day count once: the boost-all that reaches the daily number raises
    // continueClockDays, the next one only raises taskProgressToday. NewDay opens the way again.
    if (taskProgressToday >= Define::CLOCK_TASK_TIMES_DAILY && !isAddClockToday) {
        isAddClockToday = true;
        continueClockDays += 1;
    }
    // Sent after the counters have changed, because listeners read them from the record and get no
    // values with the event.
    Morvik::EventSystem::S()->Send(EventID::OnAddClockProgress);
    SetDataDirty();
}

void ClockData::NewDay() {
    isAddClockToday = false;
    taskProgressToday = 0;
    CheckContinueTimeStamp();
    SetDataDirty();
}

void ClockData::CheckContinueTimeStamp() {
    if (const std::optional<DateTime> last = ParseStoredDate(checkContinueTimeStamp)) {
        // Both sides are cut to whole dates, so the hour of play does not matter. Stored
        // 2024-03-05 and today 2024-03-06 give 1, today 2024-03-07 gives 2. With 0, or a negative
        // number after the device clock went back, the counters stay.
        const std::int64_t days = (DateTime::LocalNow().Date() - last->Date()).Days();
        if (days >= 2) {
            continueClockDays = 0;
            continueLoginDays = 1;
        } else if (days == 1) {
            // Only the login row grows here; continueClockDays is raised in AddProgress.
            continueLoginDays += 1;
        }
    }
    checkContinueTimeStamp = TodayText();
    SetDataDirty();
}

// Builds the lookup map from the saved list on the first call and reuses it afterwards. Null
// entries are skipped, and of two items with the same id the map keeps the first. Loaded items get
// their recorder here, so reach them through this map before changing them.
std::map<int, std::shared_ptr<ClockItemData>>& ClockData::GetDicItemData() {
    if (!m_ItemsBuilt) {
        m_ItemsBuilt = true;
        m_DicItems.clear();
        for (const auto& item : m_LstClockItemData) {
            if (!item) continue;
            item->SetDirtyRecorder(Recorder());
            m_DicItems.emplace(item->idKey, item);
        }
    }
    return m_DicItems;
}

// Finds the item or creates it, so the result is not null. The pointer is owned by the map and the
// list; do not keep it across a reset of the record.
ClockItemData* ClockData::GetClockItemData(int taskId) {
    auto& items = GetDicItemData();
    if (auto it = items.find(taskId); it != items.end()) return it->second.get();
    auto item = std::make_shared<ClockItemData>(taskId);
    item->SetDirtyRecorder(Recorder());
    items.emplace(taskId, item);
    // The map serves the lookup, the list is what Fields names for saving; a new item has to be in
    // both.
    m_LstClockItemData.push_back(item);
    SetDataDirty();
    return item.get();
}

// m_DicItems and m_ItemsBuilt stay out of the table, since the map is rebuilt from
// m_LstClockItemData.
const FieldTable<ClockData>& ClockData::Fields() {
    static const FieldTable<ClockData> table{
        {"continueClockDays", &ClockData::continueClockDays},
        {"continueLoginDays", &ClockData::continueLoginDays},
        {"taskProgressToday", &ClockData::taskProgressToday},
        {"checkContinueTimeStamp", &ClockData::checkContinueTimeStamp},
        {"isAddClockToday", &ClockData::isAddClockToday},
        {"m_LstClockItemData", &ClockData::m_LstClockItemData},
    };
    return table;
}

ClockDataMgr::ClockDataMgr() {
    Load();
    EnableAutoSave();
}

bool ClockDataMgr::RegisterRecord() {
    // The slot takes its callbacks by position: load with auto save, save, new day, reset. The new
    // day is skipped while no record is loaded.
    return GameDataModule::S()->RegisterRecord("clock", GameRecordSlot{
                                                            [] {
                                                                ClockDataMgr::Load();
                                                                ClockDataMgr::EnableAutoSave();
                                                            },
                                                            [] { ClockDataMgr::Save(false); },
                                                            [] {
                                                                if (ClockData* data = ClockDataMgr::data())
                                                                    data->NewDay();
                                                            },
                                                            [] { ClockDataMgr::ResetAsNew(); },
                                                        });
}

void ClockBoostCounter::AddProgress() {
    if (ClockData* data = ClockDataMgr::data()) data->AddProgress();
}

// the panel's registration

void ClockUIDataModule::RegisterAllPanel() {
    if (Morvik::PanelData::PREFIX_PATH.empty()) Morvik::PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
    Morvik::UIDataTable::SetABMode(false);
    // Added only when the id is still free, so a second call does not register the panel twice.
    if (!Morvik::UIDataTable::Get(ClockUIID::MainPanel))
        Morvik::UIDataTable::AddPanelData(ClockUIID::MainPanel, std::type_index(typeid(ClockPanel)),
                                          ClockPanel::PANEL_PATH, true, 1);
}

}  // namespace Tallowin::Game

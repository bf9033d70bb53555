#pragma once
// The daily check-in record: ten boost-alls in a day make a check-in day,
// and the days checked in a row and played in a row unlock the credit
// server's check-in withdrawals. The dates are kept as "yyyy-MM-dd".
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/persistence/DataClassHandler.h"
#include "framework/core/persistence/FieldTable.h"
#include "framework/core/singletons/TSingleton.h"
#include "framework/core/time/DateTime.h"
#include "game/core/ports/ClockProgress.h"

namespace Tallowin::Game {

enum class ClockUIID { MainPanel = 121100 };

class ClockItemData : public Morvik::DataDirtyHandler {
public:
    int idKey = 0;
    bool IsComplete = false;
    int curProgress = 0;

    ClockItemData() = default;
    explicit ClockItemData(int id) : idKey(id) {}

    // Each raises OnClockRefresh with the id.
    void AddProgress();
    void SetComplete();
    void NewDay();

    static const Morvik::FieldTable<ClockItemData>& Fields();
};

class ClockData : public Morvik::IDataClass {
public:
    static constexpr std::string_view TYPE_NAME = "Tallowin.Game.ClockData";

    int continueClockDays = 0;
    int continueLoginDays = 1;
    int taskProgressToday = 0;  // boost-alls today; counts on past the daily ten
    std::string checkContinueTimeStamp = "0";
    bool isAddClockToday = false;
    std::vector<std::shared_ptr<ClockItemData>> m_LstClockItemData;

    void InitWithEmptyData() override;
    void OnDataLoadFinish() override;

    // One boost-all; the tenth of the day adds a check-in day. Raises OnAddClockProgress.
    void AddProgress();
    // Today's counters back to zero, then the day check.
    void NewDay();
    // Whole days since the stored date: one continues the login row, two or
    // more break both rows. An unreadable date changes no counter. The date becomes today.
    void CheckContinueTimeStamp();

    ClockItemData* GetClockItemData(int taskId);
    std::map<int, std::shared_ptr<ClockItemData>>& GetDicItemData();

    // Today as it is stored.
    static std::string TodayText();
    // "yyyy-MM-dd", and the short dates older saves wrote ("yyyy/M/d", "M/d/yyyy", "yyyy.M.d").
    static std::optional<Morvik::DateTime> ParseStoredDate(const std::string& text);

    static const Morvik::FieldTable<ClockData>& Fields();

private:
    std::map<int, std::shared_ptr<ClockItemData>> m_DicItems;
    bool m_ItemsBuilt = false;
};

class ClockDataMgr : public Morvik::DataClassHandler<ClockData> {
public:
    static inline Morvik::DataDirtyRecorder dataDirtyRecorder;

    ClockDataMgr();
    // Fills the clock slot of the game's data module.
    static bool RegisterRecord();
};

// The boost-alls into the loaded record.
class ClockBoostCounter final : public IClockProgress {
public:
    void AddProgress() override;
};

class ClockUIDataModule {
public:
    static void RegisterAllPanel();
};

class ClockModuleMgr : public Morvik::TSingleton<ClockModuleMgr> {
public:
    void OnSingletonInit() override {}
    void Init() { ClockUIDataModule::RegisterAllPanel(); }
};

}  // namespace Tallowin::Game

#pragma once
// The welfare module's saved record: today's video stages (one item per row
// of "welfare": videos watched, claimed) and the daily-welfare ladder's
// packets as the last server answer gave them. Stage progress starts over
// every day; the packets stay until a non-empty answer replaces them.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/persistence/DataClassHandler.h"
#include "framework/core/persistence/FieldTable.h"
#include "framework/credit/core/CreditLadderCache.h"
#include "framework/credit/core/CreditRewardRecords.h"
#include "framework/credit/rewards/ladder/ports/WelfareLadderStore.h"
#include "framework/resources/tables/TDTable.h"

namespace Tallowin::Game {

// the stage table

class TDWelfare : public Morvik::TableRow<TDWelfare> {
public:
    static constexpr std::string_view NAME = "TDWelfare";
    int id() const { return m_Id; }
    const std::string& name() const { return m_Name; }
    // Videos that complete the stage.
    int target() const { return m_Target; }
    int reward() const { return m_Reward; }
    static const Morvik::TableColumns<TDWelfare>& Columns() {
        static const Morvik::TableColumns<TDWelfare> columns{
            {"Id", &TDWelfare::m_Id},
            {"Name", &TDWelfare::m_Name},
            {"Target", &TDWelfare::m_Target},
            {"Reward", &TDWelfare::m_Reward},
        };
        return columns;
    }

    int m_Id = 0;
    std::string m_Name;
    int m_Target = 0;
    int m_Reward = 0;
};

class TDWelfareTable : public Morvik::TDTable<TDWelfareTable, TDWelfare, &TDWelfare::id> {
public:
    static constexpr std::string_view FILE_NAME = "welfare";
};

bool RegisterWelfareTable();

// the record

using Morvik::CreditLadderProgressRecord;

class WelfareItemData : public Morvik::DataDirtyHandler {
public:
    int idKey = 0;
    bool IsComplete = false;  // claimed today
    int curProgress = 0;      // videos watched today

    WelfareItemData() = default;
    explicit WelfareItemData(int id) : idKey(id) {}

    // Each raises OnWelfareRefresh with the stage id.
    void AddProgress();
    void SetComplete();
    void NewDay();

    static const Morvik::FieldTable<WelfareItemData>& Fields();
};

class WelfareData : public Morvik::IDataClass {
public:
    static constexpr std::string_view TYPE_NAME = "Tallowin.Game.WelfareData";

    std::vector<std::shared_ptr<WelfareItemData>> m_LstWelfareItemData;
    std::vector<std::shared_ptr<CreditLadderProgressRecord>> progressRecords;

    void InitWithEmptyData() override;
    void OnDataLoadFinish() override;

    // The stage's item, made (and saved) on first use.
    WelfareItemData* GetWelfareItemData(int taskId);
    std::map<int, std::shared_ptr<WelfareItemData>>& GetDicItemData();
    std::map<std::string, std::shared_ptr<CreditLadderProgressRecord>>& GetProgressMap();
    // A non-empty answer replaces the packets (a repeated id keeps its first
    // place and its last values) and raises OnWelfareServerRefresh.
    void RefreshRecord(const Morvik::CreditLadderItems& lstData);
    // Every stage back to no videos and unclaimed; the packets stay.
    void NewDay();

    static const Morvik::FieldTable<WelfareData>& Fields();

private:
    std::map<int, std::shared_ptr<WelfareItemData>> m_DicItems;
    std::map<std::string, std::shared_ptr<CreditLadderProgressRecord>> m_DictProgressRecords;
    bool m_ItemsBuilt = false;
    bool m_RecordsBuilt = false;
};

class WelfareDataMgr : public Morvik::DataClassHandler<WelfareData> {
public:
    static inline Morvik::DataDirtyRecorder dataDirtyRecorder;

    WelfareDataMgr();
    // Fills the welfare slot of the game's data module.
    static bool RegisterRecord();
};

// The welfare ladder's packets in the welfare record, for the credit layer.
class WelfareLadderRecords final : public Morvik::IWelfareLadderStore {
public:
    const std::vector<std::shared_ptr<CreditLadderProgressRecord>>& progressRecords() override;
    void RefreshRecord(const Morvik::CreditLadderItems& items) override;
    void RaiseServerRefresh() override;
};

}  // namespace Tallowin::Game

#pragma once
// The ladder of orders: the saved current level with its lines, and the
// "Order" table whose row id is the level. An order is complete when the
// farm's unspent harvest covers every line; completing it spends those
// crops and moves to the next level, which restarts the order chat.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/persistence/DataClassHandler.h"
#include "framework/core/persistence/FieldTable.h"
#include "framework/resources/tables/TDTable.h"
#include "game/farm/CropColumns.h"

namespace Tallowin::Game {

// One line of a table row.
struct sOrderCropData {
    int cropId = 0;
    int targetSum = 0;
};

class TDOrder : public Morvik::TableRow<TDOrder>, public CropColumns {
public:
    static constexpr std::string_view NAME = "TDOrder";

    int id() const { return m_Id; }
    // Whole yuan, shown only; the credit server pays the order.
    int reward() const { return m_Reward; }
    // The asked amount of crop ids 1..9; 1 for any other id.
    int GetTargetSum(int cropId) const { return ForCrop(cropId).value_or(1); }
    // The crops of the order in crop-id order, amounts above 0.
    const std::vector<sOrderCropData>& lstOrderCropData() const { return m_LstOrderCropData; }

    void Reset();

    static const Morvik::TableColumns<TDOrder>& Columns() {
        static const Morvik::TableColumns<TDOrder> columns = [] {
            Morvik::TableColumns<TDOrder> all{{"Id", &TDOrder::m_Id}};
            AddColumns(all);
            all.emplace_back("Reward", &TDOrder::m_Reward);
            return all;
        }();
        return columns;
    }

private:
    int m_Id = 0;
    int m_Reward = 0;
    std::vector<sOrderCropData> m_LstOrderCropData;
};

class TDOrderTable : public Morvik::TDTable<TDOrderTable, TDOrder, &TDOrder::id> {
public:
    static constexpr std::string_view FILE_NAME = "Order";
    static int GetAllReward();
};

class CurOrderData : public Morvik::DataDirtyHandler {
public:
    int cropId = 0;
    int targetSum = 0;

    CurOrderData();
    CurOrderData(int crop, int target);

    static const Morvik::FieldTable<CurOrderData>& Fields();
};

class OrdersData : public Morvik::IDataClass {
public:
    static constexpr std::string_view TYPE_NAME = "Tallowin.Game.OrdersData";

    int targetOrderLevel = 0;
    std::vector<std::unique_ptr<CurOrderData>> lstCurOrderData;

    void InitWithEmptyData() override;
    void OnDataLoadFinish() override;
    // Moves to the next level and takes its lines from the table.
    void AddCurOrder(bool isInitEmpty);
    bool IsCompleteCurOrder() const;
    CurOrderData* GetOrderData(int cropId) const;
    // Spends the crops of a complete order and moves on; nothing otherwise.
    void CheckOrderReward();
    void NewDay() { SetDataDirty(); }

    static const Morvik::FieldTable<OrdersData>& Fields();
};

class OrdersDataMgr : public Morvik::DataClassHandler<OrdersData> {
public:
    static inline Morvik::DataDirtyRecorder dataDirtyRecorder;

    // Loads the record (or starts level 1) and switches auto-save on.
    OrdersDataMgr();

    // The current level; 0 (logged) before the record is loaded.
    static int TargetOrderLevel();
    static void NewDay();

    // Fills the orders slot of the game's data manager and the player
    // record's level hook.
    static bool RegisterRecord();
};

// Registers the parse entry of the "Order" table with the game's table module.
bool RegisterOrderTable();

}  // namespace Tallowin::Game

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

namespace Tallowin::Game {

// One line of a table row.
struct sOrderCropData {
    int cropId = 0;
    int targetSum = 0;
};

class TDOrder : public Morvik::TableRow<TDOrder> {
public:
    static constexpr std::string_view NAME = "TDOrder";
    static constexpr int CROP_COLUMNS = 9;

    int id() const { return m_Id; }
    int crop1() const { return m_Crop1; }
    int crop2() const { return m_Crop2; }
    int crop3() const { return m_Crop3; }
    int crop4() const { return m_Crop4; }
    int crop5() const { return m_Crop5; }
    int crop6() const { return m_Crop6; }
    int crop7() const { return m_Crop7; }
    int crop8() const { return m_Crop8; }
    int crop9() const { return m_Crop9; }
    // Whole yuan, shown only; the credit server pays the order.
    int reward() const { return m_Reward; }
    // The asked amount of crop ids 1..9; 1 for any other id.
    int GetTargetSum(int cropId) const;
    // The crops of the order in crop-id order, amounts above 0.
    const std::vector<sOrderCropData>& lstOrderCropData() const { return m_LstOrderCropData; }

    void Reset();

    static const Morvik::TableColumns<TDOrder>& Columns() {
        static const Morvik::TableColumns<TDOrder> columns{
            {"Id", &TDOrder::m_Id},       {"Crop1", &TDOrder::m_Crop1},   {"Crop2", &TDOrder::m_Crop2},
            {"Crop3", &TDOrder::m_Crop3}, {"Crop4", &TDOrder::m_Crop4},   {"Crop5", &TDOrder::m_Crop5},
            {"Crop6", &TDOrder::m_Crop6}, {"Crop7", &TDOrder::m_Crop7},   {"Crop8", &TDOrder::m_Crop8},
            {"Crop9", &TDOrder::m_Crop9}, {"Reward", &TDOrder::m_Reward},
        };
        return columns;
    }

private:
    int m_Id = 0;
    int m_Crop1 = 0, m_Crop2 = 0, m_Crop3 = 0, m_Crop4 = 0, m_Crop5 = 0;
    int m_Crop6 = 0, m_Crop7 = 0, m_Crop8 = 0, m_Crop9 = 0;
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

/*
 * Turns table rows into the player's current order and moves the saved level up as orders are
 * filled. CheckOrderReward tests the lines against the farm's harvest, spends it and calls
 * AddCurOrder, which replaces the lines, then tells the chat and the event listeners. The record
 * and its lines share one static dirty recorder, attached again after a load.
 */
#include "game/orders/OrdersData.h"

#include <algorithm>

#include "framework/core/events/EventSystem.h"
#include "framework/core/log/Log.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "game/core/base/EventID.h"
#include "game/core/data/GameDataMgr.h"
#include "game/core/data/PlayerInfoData.h"
#include "game/core/tables/TableModule.h"
#include "game/farm/FarmData.h"
#include "game/orders/ChatData.h"

namespace Tallowin::Game {

using Morvik::FieldTable;

// Rebuilds the sparse line list from the row's fixed crop columns, so amounts of 4, 0, 2 for crops
// 1 to 3 become {1, 4} and {3, 2}. The list is cleared first, so a second call adds no duplicates.
void TDOrder::Reset() {
    m_LstOrderCropData.clear();
    for (int crop = 1; crop <= CROP_COLUMNS; ++crop) {
        const int sum = *ForCrop(crop);
        if (sum > 0) m_LstOrderCropData.push_back({crop, sum});
    }
    if (m_LstOrderCropData.empty()) Morvik::Log::e(" (m_LstData.Count  : {0}", m_LstOrderCropData.size());
}

int TDOrderTable::GetAllReward() {
    int sum = 0;
    for (const auto& row : dataList()) sum += row->reward();
    return sum;
}

bool RegisterOrderTable() { return TableModule::RegisterReader(TDOrderTable::metaData()); }

CurOrderData::CurOrderData() { SetDirtyRecorder(&OrdersDataMgr::dataDirtyRecorder); }

CurOrderData::CurOrderData(int crop, int target) : cropId(crop), targetSum(target) {
    SetDirtyRecorder(&OrdersDataMgr::dataDirtyRecorder);
}

const FieldTable<CurOrderData>& CurOrderData::Fields() {
    static const FieldTable<CurOrderData> table{
        {"cropId", &CurOrderData::cropId},
        {"targetSum", &CurOrderData::targetSum},
    };
    return table;
}

// The level starts at 0 because AddCurOrder adds one, which leaves a new record on level 1.
// Passing true skips the chat check.
void OrdersData::InitWithEmptyData() {
    SetDirtyRecorder(&OrdersDataMgr::dataDirtyRecorder);
    targetOrderLevel = 0;
    lstCurOrderData.clear();
    AddCurOrder(true);
    SetDataDirty();
}

void OrdersData::OnDataLoadFinish() {
    SetDirtyRecorder(&OrdersDataMgr::dataDirtyRecorder);
    // Null lines go first: the loop below and the lookups in this class dereference each line
    // unchecked.
    std::erase_if(lstCurOrderData, [](const auto& line) { return !line; });
    for (auto& line : lstCurOrderData) line->SetDirtyRecorder(&OrdersDataMgr::dataDirtyRecorder);
}

void OrdersData::AddCurOrder(bool isInitEmpty) {
    Morvik::AnalyticsHub::CustomEvent("Order_level", Morvik::AnalyticsValue(std::string("0")));
    // The level being left, so the two events below mark the steps from 4 to 5 and from 6 to 7.
    const int before = targetOrderLevel;
    targetOrderLevel += 1;
    if (before == 4) game_analytics::CustomEventLifeCircleSingle("w_key_behavior9", std::to_string(before));
    if (before == 6) game_analytics::CustomEventLifeCircleSingle("w_key_behavior10", std::to_string(before));

    lstCurOrderData.clear();
    // A level with no table row keeps its number but has an empty line list.
    if (auto row = TDOrderTable::GetData(targetOrderLevel))
        for (const sOrderCropData& line : row->lstOrderCropData())
            lstCurOrderData.push_back(std::make_unique<CurOrderData>(line.cropId, line.targetSum));
    SetDataDirty();

    // The chat and the listeners run last, when the new level and its lines are already in place.
    if (!isInitEmpty) {
        if (ChatOrderDate* chat = ChatDataMgr::GetChatOrderDate()) chat->CheckFirstItem();
    }
    Morvik::EventSystem::S()->Send(EventID::OnAddOrder);
    Morvik::EventSystem::S()->Send(EventID::OnOrderStateChange);
}

// A crop the farm has no data for counts as not covered. With a target of 5, a surplus of 5 is
// enough and 4 is not. An empty list is complete, as all_of has nothing to fail on.
bool OrdersData::IsCompleteCurOrder() const {
    return std::all_of(lstCurOrderData.begin(), lstCurOrderData.end(), [](const auto& line) {
        const CropData* crop = FarmDataMgr::GetCropByKey(line->cropId);
        return crop && crop->surplusReapSum >= line->targetSum;
    });
}

// The list keeps ownership. AddCurOrder destroys the lines, so don't hold the pointer across a
// level change.
CurOrderData* OrdersData::GetOrderData(int cropId) const {
    for (const auto& line : lstCurOrderData)
        if (line->cropId == cropId) return line.get();
    return nullptr;
}

void OrdersData::CheckOrderReward() {
    if (!IsCompleteCurOrder()) return;
    // Spending has to come before AddCurOrder, which replaces these lines with the next level's. A
    // target of 5 is booked as -5.
    if (CropsData* crops = FarmDataMgr::GetCropsData())
        for (const auto& line : lstCurOrderData) crops->AddReapSum(line->cropId, -line->targetSum);
    Morvik::EventSystem::S()->Send(TaskEventId::AddDailyTimes, static_cast<int>(ETaskDailyType::FinishOrder));
    AddCurOrder(false);
}

const FieldTable<OrdersData>& OrdersData::Fields() {
    static const FieldTable<OrdersData> table{
        {"targetOrderLevel", &OrdersData::targetOrderLevel},
        {"lstCurOrderData", &OrdersData::lstCurOrderData},
    };
    return table;
}

// Loading comes first, so that auto-save starts with the record already read; the load step in
// RegisterRecord keeps the same order.
OrdersDataMgr::OrdersDataMgr() {
    Load();
    EnableAutoSave();
}

int OrdersDataMgr::TargetOrderLevel() {
    if (const OrdersData* orders = data()) return orders->targetOrderLevel;
    Morvik::Log::e("OrdersDataMgr: the order level asked before the order record is loaded");
    return 0;
}

void OrdersDataMgr::NewDay() {
    if (OrdersData* orders = data()) orders->NewDay();
}

// The four callbacks load, save, start a new day and reset. They capture nothing and call static
// functions, so the slot holds no pointer to a manager object.
bool OrdersDataMgr::RegisterRecord() {
    return GameDataMgr::S()->RegisterRecord("orders", GameRecordSlot{
                                                          [] {
                                                              OrdersDataMgr::Load();
                                                              OrdersDataMgr::EnableAutoSave();
                                                          },
                                                          [] { OrdersDataMgr::Save(false); },
                                                          [] { OrdersDataMgr::NewDay(); },
                                                          [] { OrdersDataMgr::ResetAsNew(); },
                                                      });
}

}  // namespace Tallowin::Game

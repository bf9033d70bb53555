/*
 * Joins order data, chat data and the order table for the farm's views; where data is missing the
 * answer is false or an empty list.
 */
#include "game/ui/farm/FarmOrders.h"

#include "game/orders/ChatData.h"
#include "game/orders/OrdersData.h"

namespace Tallowin::Game {

bool IsCurOrderReadyToHandIn() {
    const OrdersData* orders = OrdersDataMgr::data();
    if (!orders || !orders->IsCompleteCurOrder()) return false;
    const ChatOrderDate* chat = ChatDataMgr::GetChatOrderDate();
    return chat && chat->IsHasOrder();
}

std::vector<int> CurOrderCropIds() {
    const OrdersData* orders = OrdersDataMgr::data();
    auto row = orders ? TDOrderTable::GetData(orders->targetOrderLevel) : nullptr;
    std::vector<int> ids;
    if (!row) return ids;
    // Ids are not merged: two lines for one crop give its id twice.
    for (const sOrderCropData& line : row->lstOrderCropData()) ids.push_back(line.cropId);
    return ids;
}

}  // namespace Tallowin::Game

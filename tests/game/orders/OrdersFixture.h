/*
 * Gives the order and chat tests a known starting point: two short tables parsed from text, and
 * farm, order and chat records that begin unloaded except for the farm. Tests then call
 * LoadOrdersAndChat, harvest crops and step the clock. Because tables and records are static, the
 * constructor and destructor both unload the records, so one test's state does not reach the next.
 */
#pragma once
// The farm, order and chat records on a manual clock, with small order and
// chat scripts parsed from text.
#include <string>
#include <string_view>

#include "game/farm/FarmData.h"
#include "game/orders/ChatData.h"
#include "game/orders/OrdersData.h"
#include "game/orders/SkipSchemes.h"
#include "tests/game/GameTestFakes.h"

namespace game_test {

// Three heading lines for description, types and names. Rows given to ParseOrders need the same 11
// tab-separated columns: id, nine crop amounts, reward.
inline constexpr std::string_view kOrderHead =
    "d\t\t\t\t\t\t\t\t\t\t\n"
    "int\tint\tint\tint\tint\tint\tint\tint\tint\tint\tint\n"
    "Id\tCrop1\tCrop2\tCrop3\tCrop4\tCrop5\tCrop6\tCrop7\tCrop8\tCrop9\tReward\n";

inline constexpr std::string_view kChatHead =
    "d\t\t\t\t\t\n"
    "int\tint\tint\tstring\tstring\tstring\n"
    "ID\tTargetLevel\tRobotId\tChatType\tSkipScheme\tChatInfo\n";

// Levels 1 and 2 of a short script; level 3 asks for nothing.
inline constexpr std::string_view kOrders =
    "1\t2\t0\t0\t0\t0\t0\t0\t0\t0\t1\n"
    "2\t1\t0\t3\t0\t0\t0\t0\t0\t0\t2\n"
    "3\t0\t0\t0\t0\t0\t0\t0\t0\t0\t2\n";

// Level 1 is rows 1 to 5 and level 2 rows 6 to 8. Both contain one order and end with a pack; row
// 4 has the robot id -1.
inline constexpr std::string_view kChat =
    "1\t1\t1\tWord\tOrderWordScheme\t你好{0}\n"
    "2\t1\t1\tWord\tOrderWordScheme\t要点小麦\n"
    "3\t1\t1\tOrder\tOrderFormScheme\t小麦×2\n"
    "4\t1\t-1\tWord\tOrderWordScheme\t好的\n"
    "5\t1\t1\tPack\tOrderPackScheme\t红包\n"
    "6\t2\t2\tWord\tOrderWordScheme\t又见面了\n"
    "7\t2\t2\tOrder\tOrderFormScheme\t小麦×1 玉米×3\n"
    "8\t2\t2\tPack\tOrderPackScheme\t红包\n";

class OrdersTest : public GameRecordTest {
protected:
    OrdersTest() {
        Tallowin::Game::RegisterSkipSchemes();
        ParseOrders(kOrders);
        ParseChat(kChat);
        UnloadAll();
        Tallowin::Game::FarmDataMgr::Load();
        m_log.clear();  // level 3 of the script asks for nothing, which is logged
    }
    ~OrdersTest() override {
        // The records go before the tables their rows came from.
        UnloadAll();
        Tallowin::Game::TDOrderTable::Clear();
        Tallowin::Game::TDOrderChatInfoTable::Clear();
    }
    static void UnloadAll() {
        Tallowin::Game::ChatDataMgr::Unload();
        Tallowin::Game::OrdersDataMgr::Unload();
        Tallowin::Game::FarmDataMgr::Unload();
    }
    // A failed ASSERT returns from this helper only; the calling test runs on.
    static void ParseOrders(std::string_view rows) {
        Morvik::TableBytes data = Bytes(std::string(kOrderHead) + std::string(rows));
        ASSERT_TRUE(Tallowin::Game::TDOrderTable::Parse(&data).ok);
    }
    static void ParseChat(std::string_view rows) {
        Morvik::TableBytes data = Bytes(std::string(kChatHead) + std::string(rows));
        ASSERT_TRUE(Tallowin::Game::TDOrderChatInfoTable::Parse(&data).ok);
    }
    // The orders, then the chat, as the game loads them.
    static void LoadOrdersAndChat() {
        // The chat takes its level from the orders, so this order matters.
        Tallowin::Game::OrdersDataMgr::Load();
        Tallowin::Game::ChatDataMgr::Load();
    }
    static Tallowin::Game::OrdersData* Orders() { return Tallowin::Game::OrdersDataMgr::data(); }
    static Tallowin::Game::ChatOrderDate* Chat() { return Tallowin::Game::ChatDataMgr::GetChatOrderDate(); }
    static void Harvest(int crop, int times) {
        // Each step adds one to both the total reaped and the surplus that orders spend.
        for (int i = 0; i < times; ++i) Tallowin::Game::FarmDataMgr::GetCropsData()->AddReapSum(crop, 1);
    }
    static std::vector<int> ChatIds() {
        std::vector<int> ids;
        for (const auto& item : Chat()->lstChatOrderDatas) ids.push_back(item->chatId);
        return ids;
    }
    void run(double seconds) { advance(seconds); }
};

}  // namespace game_test

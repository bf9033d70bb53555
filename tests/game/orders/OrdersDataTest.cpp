/*
 * Checks the order ladder from parsed rows to spent crops. A table row gives the crop lines of a
 * level, harvests fill the farm's surplus, and CheckOrderReward spends the asked amounts and moves
 * the record to the next level, sending events on the way. Most tests use the fixture's
 * three-level script; two parse the shipped order table over it, one to check its rows and one to
 * compare its rewards with what the loopback credit server pays.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "game/core/base/EventID.h"
#include "tests/game/orders/OrdersFixture.h"
#include "tests/support/CreditLoopback.h"

using namespace Tallowin::Game;
using game_test::EventProbe;

namespace {

class OrdersDataTest : public game_test::OrdersTest {};

TEST_F(OrdersDataTest, ANewPlayerStartsAtLevelOneWithItsLines) {
    // The fixture has unloaded the records and Load is not called here, so constructing the
    // manager is what brings the record up.
    OrdersDataMgr mgr;
    ASSERT_TRUE(Orders());
    EXPECT_EQ(Orders()->targetOrderLevel, 1);
    // Only crops with an amount above zero become lines: row 1 has a 2 under Crop1 and zeros
    // elsewhere, which leaves one line.
    ASSERT_EQ(Orders()->lstCurOrderData.size(), 1u);
    EXPECT_EQ(Orders()->lstCurOrderData[0]->cropId, 1);
    EXPECT_EQ(Orders()->lstCurOrderData[0]->targetSum, 2);
    EXPECT_EQ(hub->Count("Order_level", "0"), 1);
    EXPECT_EQ(hub->events.size(), 1u) << "no milestone for the first step";
    EXPECT_TRUE(OrdersDataMgr::autoSave());
    EXPECT_EQ(OrdersDataMgr::TargetOrderLevel(), 1);
}

// Each level's red packet is the mission "order" + level; the credit server
// pays it what the order table shows (in whole yuan), and knows no other.
TEST_F(OrdersDataTest, AnOrderMissionPaysTheRewardItsLevelShows) {
    std::ifstream in(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "config/Order.txt", std::ios::binary);
    Morvik::TableBytes shipped{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_TRUE(TDOrderTable::Parse(&shipped).ok);
    ASSERT_FALSE(TDOrderTable::dataList().empty());
    Morvik::CreditLocalInfoMgr::ResetInstance();
    Morvik::CreditServerMgr* credit = Morvik::CreditServerMgr::ResetInstance();
    {
        // Lives in this block so that the loopback is gone before the local credit info is
        // unloaded below.
        testing_support::CreditLoopback loop(runtime(), data_dir());
        ASSERT_FALSE(loop.RegisterGuest().empty());
        auto claim = [&](const std::string& mission) {
            // Stays empty on a missing answer, an error code or an answer without data, so a
            // refused mission differs from one that pays 0. The callback writes to this local, so
            // Settle has to run before the return.
            std::optional<int> paid;
            credit->MissionSubmit(
                mission, 0,
                [&](const Morvik::CreditHttpPortData::Mission_Submit::DataReceive* answer) {
                    if (answer && answer->code == 0 && answer->data) paid = answer->data->coin_delta;
                },
                false);
            EXPECT_TRUE(loop.Settle());
            return paid;
        };
        // A reward of 2 in the table must come back as 200 coins.
        for (const auto& row : TDOrderTable::dataList())
            EXPECT_EQ(claim("order" + std::to_string(row->id())), row->reward() * 100) << row->id();
        // Near misses of the valid form: no number, letters after the number, a negative number,
        // another prefix and level 0.
        for (const char* unknown : {"order", "order2x", "order-1", "wheel1", "order0"})
            EXPECT_EQ(claim(unknown), std::nullopt) << unknown;
    }
    Morvik::CreditLocalInfoMgr::Unload();
}

TEST_F(OrdersDataTest, LevelMilestonesAreSentOncePerInstall) {
    LoadOrdersAndChat();
    struct Case {
        int from;
        const char* event;
        const char* label;
    };
    // The milestone carries the level being left, not the one reached: going from 4 to 5 sends
    // label 4. Leaving level 5 sends only the level event.
    const Case cases[] = {{4, "w_key_behavior9", "4"}, {5, nullptr, ""}, {6, "w_key_behavior10", "6"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        hub->events.clear();
        Orders()->targetOrderLevel = c.from;
        Orders()->AddCurOrder(false);
        EXPECT_EQ(Orders()->targetOrderLevel, c.from + 1);
        EXPECT_EQ(hub->Count("Order_level", "0"), 1);
        if (c.event)
            EXPECT_EQ(hub->Count(c.event, c.label), 1);
        else
            EXPECT_EQ(hub->events.size(), 1u);
    }
    hub->events.clear();
    // Leaving level 4 a second time sends no milestone, so the mark does not depend on the current
    // level.
    Orders()->targetOrderLevel = 4;
    Orders()->AddCurOrder(false);
    EXPECT_EQ(hub->Count("w_key_behavior9", "4"), 0);
}

TEST_F(OrdersDataTest, CompletingSpendsExactlyTheAskedCropsAndMovesOn) {
    LoadOrdersAndChat();
    Orders()->AddCurOrder(false);  // level 2: wheat 1, corn 3
    Harvest(1, 1);
    Harvest(3, 2);
    Harvest(5, 4);
    EXPECT_FALSE(Orders()->IsCompleteCurOrder());
    // The probes start after the first AddCurOrder, so they count only what CheckOrderReward
    // sends.
    EventProbe added(EventID::OnAddOrder);
    EventProbe state(EventID::OnOrderStateChange);
    EventProbe task(TaskEventId::AddDailyTimes);
    Orders()->CheckOrderReward();  // one corn short: nothing
    EXPECT_EQ(Orders()->targetOrderLevel, 2);
    EXPECT_EQ(added.count, 0);

    Harvest(3, 2);
    ASSERT_TRUE(Orders()->IsCompleteCurOrder());
    Orders()->CheckOrderReward();
    EXPECT_EQ(Orders()->targetOrderLevel, 3);
    // Wheat 1 - 1 = 0 and corn 4 - 3 = 1 are left over. Crop 5 is not asked for and keeps its 4.
    EXPECT_EQ(FarmDataMgr::GetCropByKey(1)->surplusReapSum, 0);
    EXPECT_EQ(FarmDataMgr::GetCropByKey(3)->surplusReapSum, 1);
    EXPECT_EQ(FarmDataMgr::GetCropByKey(5)->surplusReapSum, 4);
    EXPECT_EQ(FarmDataMgr::GetCropByKey(3)->reapSum, 4) << "spending is not a harvest";
    ASSERT_EQ(task.count, 1);
    // The event's first number is 4, matching the 1 wheat and 3 corn that were spent.
    EXPECT_EQ(task.FirstInt(0), 4);
    EXPECT_EQ(added.count, 1);
    EXPECT_EQ(state.count, 1);

    // Level 3 asks for nothing and past the table there are no lines: both complete.
    EXPECT_TRUE(Orders()->lstCurOrderData.empty());
    EXPECT_TRUE(Orders()->IsCompleteCurOrder());
    Orders()->CheckOrderReward();
    EXPECT_EQ(Orders()->targetOrderLevel, 4);
    EXPECT_TRUE(Orders()->IsCompleteCurOrder());
    EXPECT_EQ(m_log.count("Can't find key 4 in TDOrder"), 1);
}

TEST_F(OrdersDataTest, RowsListTheirCropsInCropOrder) {
    // Row 9 asks for 2 of crop 1 and 5 of crop 3, row 10 asks for nothing and is logged, and the
    // second row 9 is dropped as a duplicate.
    ParseOrders(
        "9\t2\t0\t5\t0\t0\t0\t0\t0\t0\t3\n"
        "10\t0\t0\t0\t0\t0\t0\t0\t0\t0\t4\n"
        "9\t7\t7\t7\t7\t7\t7\t7\t7\t7\t9\n");
    auto row = TDOrderTable::GetData(9);
    ASSERT_TRUE(row);
    ASSERT_EQ(row->lstOrderCropData().size(), 2u);
    EXPECT_EQ(row->lstOrderCropData()[0].cropId, 1);
    EXPECT_EQ(row->lstOrderCropData()[0].targetSum, 2);
    EXPECT_EQ(row->lstOrderCropData()[1].cropId, 3);
    EXPECT_EQ(row->lstOrderCropData()[1].targetSum, 5);
    EXPECT_EQ(row->GetTargetSum(3), 5);
    // A crop id that the row has no line for answers 1, not 0.
    EXPECT_EQ(row->GetTargetSum(11), 1);
    EXPECT_EQ(m_log.count(" (m_LstData.Count  : 0"), 1);
    EXPECT_EQ(m_log.count("Invaild,  TDOrderTable Id already exists 9"), 1);
    // 3 + 4 = 7: the row without crops counts, the dropped duplicate's 9 does not.
    EXPECT_EQ(TDOrderTable::GetAllReward(), 7);
    TDOrderTable::Clear();
    EXPECT_EQ(TDOrderTable::GetAllReward(), 0);
}

TEST_F(OrdersDataTest, TheRecordComesBackWithItsLinesAndOneDirtyFlag) {
    LoadOrdersAndChat();
    Orders()->AddCurOrder(false);
    ASSERT_TRUE(OrdersDataMgr::Save(true));
    OrdersDataMgr::Unload();
    OrdersDataMgr::Load();
    ASSERT_TRUE(Orders());
    EXPECT_EQ(Orders()->targetOrderLevel, 2);
    ASSERT_EQ(Orders()->lstCurOrderData.size(), 2u);
    // Looks a line up by crop id, not by position: crop 3 is the second line, and crop 2 has none.
    EXPECT_EQ(Orders()->GetOrderData(3)->targetSum, 3);
    EXPECT_FALSE(Orders()->GetOrderData(2));
    EXPECT_FALSE(Orders()->GetIsDataDirty());
    // A line's own change must show in the flag of the whole record, or it would be missed when
    // deciding whether to save.
    Orders()->lstCurOrderData[1]->SetDataDirty();
    EXPECT_TRUE(Orders()->GetIsDataDirty());
    ASSERT_TRUE(OrdersDataMgr::Save(false));
    OrdersDataMgr::NewDay();
    EXPECT_TRUE(Orders()->GetIsDataDirty());
}

TEST_F(OrdersDataTest, TheShippedLadderHasFiftyLevelsThatEachAskForCrops) {
    auto path = std::filesystem::path(TALLOWIN_ASSETS_DIR) / "config/Order.txt";
    std::ifstream in(path, std::ios::binary);
    Morvik::TableBytes data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_TRUE(TDOrderTable::Parse(&data).ok);
    EXPECT_EQ(m_log.errors(), 0);
    // Fifty rows, with ids 1 to 50 all found below, leave no room for a gap or an extra level.
    ASSERT_EQ(TDOrderTable::count(), 50);
    for (int level = 1; level <= 50; ++level) {
        auto row = TDOrderTable::GetData(level);
        ASSERT_TRUE(row) << level;
        EXPECT_FALSE(row->lstOrderCropData().empty()) << level;
        EXPECT_GT(row->reward(), 0) << level;
    }
}

}  // namespace

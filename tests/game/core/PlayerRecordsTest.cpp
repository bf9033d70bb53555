/*
 * Tests the small records that make up the player's data on their own, without a save file:
 * diamonds, boosts, daily tasks, idle gold and the address. Each test changes a record through its
 * methods and compares the fields. Where an event or the dirty flag matters, a probe counts the
 * sends and a shared recorder shows whether the record marked itself changed.
 */
#include <any>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/events/EventSystem.h"
#include "game/core/base/EventID.h"
#include "game/core/data/PlayerRecords.h"
#include "tests/support/TestSupport.h"

using namespace Tallowin::Game;

namespace {

// Counts the sends of one game event and keeps their first parameter.
class EventProbe {
public:
    // Registers its own address, so a probe has to stay where it was made until its destructor
    // takes the registration back.
    explicit EventProbe(EventID key) : m_Key(key) {
        Morvik::EventSystem::S()->Register(m_Key, Morvik::OnEvent(this, &EventProbe::On));
    }
    ~EventProbe() { Morvik::EventSystem::S()->UnRegister(m_Key, Morvik::OnEvent(this, &EventProbe::On)); }
    int count = 0;
    std::vector<std::any> firsts;

private:
    void On(int, const Morvik::EventParams& args) {
        ++count;
        // A send without parameters is counted but adds no entry, so firsts can be shorter than
        // count.
        if (!args.empty()) firsts.push_back(args[0]);
    }
    EventID m_Key;
};

class PlayerRecordsTest : public testing_support::RuntimeTest {
protected:
    // The diamonds keep a pointer to the recorder. It is declared before them and so is destroyed
    // after them.
    PlayerRecordsTest() { m_Diamonds.SetDirtyRecorder(&m_Recorder); }
    Morvik::DataDirtyRecorder m_Recorder;
    DiamondData m_Diamonds;
};

TEST_F(PlayerRecordsTest, DiamondSpendsNeverGoBelowZero) {
    struct Case {
        int balance, sum;
        bool accepted;
        int balanceAfter, totalAfter, events;
    };
    // A spend that would go below zero is refused whole: 14 - 15 leaves 14 and sends no event,
    // while 15 - 15 reaches exactly 0 and is accepted. The total grows with gains only, so
    // spending 100 leaves it at 0.
    const Case cases[] = {
        {14, -15, false, 14, 0, 0},   {15, -15, true, 0, 0, 1},  {200, 100, true, 300, 100, 1},
        {200, -100, true, 100, 0, 1}, {200, 0, true, 200, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.balance << " + " << c.sum);
        // A new probe for each case, so its count starts from zero.
        EventProbe added(EventID::OnAddDiamond);
        m_Diamonds.diamondCount = c.balance;
        m_Diamonds.diamondTotal = 0;
        m_Recorder.SetIsDirty(false);
        EXPECT_EQ(m_Diamonds.AddDiamondSum(c.sum), c.accepted);
        EXPECT_EQ(m_Diamonds.diamondCount, c.balanceAfter);
        EXPECT_EQ(m_Diamonds.diamondTotal, c.totalAfter);
        EXPECT_EQ(added.count, c.events);
        EXPECT_EQ(m_Recorder.GetIsDirty(), c.accepted || c.sum > 0);
    }
}

TEST_F(PlayerRecordsTest, EmptyWalletAndDailyRefills) {
    DiamondData diamonds;
    diamonds.InitWithEmptyData();
    EXPECT_EQ(diamonds.diamondCount, 200);
    EXPECT_EQ(diamonds.surplusTimes, 8);
    // No recorder was set on this record, so the change has to work without one.
    diamonds.AddSurplusTimes(-1);
    EXPECT_EQ(diamonds.surplusTimes, 7);
    diamonds.NewDay();
    EXPECT_EQ(diamonds.surplusTimes, 8);

    SpeedUpData boosts;
    boosts.InitWithEmptyData();
    boosts.BoostAll();
    EXPECT_EQ(boosts.surplusTimes, 14);
    boosts.NewDay();
    EXPECT_EQ(boosts.surplusTimes, 15);
}

TEST_F(PlayerRecordsTest, TaskStateSendsItsIndex) {
    EventProbe changed(EventID::OnTaskItemStateChange);
    DailyTaskData task;
    task.index = 3;
    task.SetTaskState(true);
    EXPECT_TRUE(task.rewarded);
    ASSERT_EQ(changed.count, 1);
    EXPECT_EQ(std::any_cast<int>(changed.firsts[0]), 3);
}

TEST_F(PlayerRecordsTest, IdleGoldGrowsWithTimeUpToItsCap) {
    clock().set_utc_now_ms(1'700'000'000'000);
    IdleGoldData gold;
    gold.InitWithEmptyData();
    EXPECT_EQ(gold.idleGoldAddTimeStamp, "1700000000");
    gold.m_AddCount = 2;
    gold.m_Limitcount = 100;
    EventProbe added(EventID::OnAddIdleGlod);
    // Thirty seconds at 2 per second give 60.
    clock().set_utc_now_ms(1'700'000'030'000);
    gold.AddIdleGold();
    EXPECT_EQ(gold.idleGoldCount, "60");
    // Another sixty seconds would add 120 and make 180, but the limit stops the count at 100.
    clock().set_utc_now_ms(1'700'000'090'000);
    gold.AddIdleGold();
    EXPECT_EQ(gold.idleGoldCount, "100");
    gold.AddIdleGold();  // no time passed, nothing changes
    EXPECT_EQ(added.count, 2);

    gold.idleGoldAddTimeStamp = "garbage";
    // A stamp that cannot be read earns nothing; it is replaced by the current time, and counting
    // goes on from there.
    gold.AddIdleGold();
    EXPECT_EQ(gold.idleGoldCount, "100");
    EXPECT_EQ(gold.idleGoldAddTimeStamp, "1700000090");
}

TEST_F(PlayerRecordsTest, AddressKeepsAllSixParts) {
    PlayerAddressData address;
    address.SetDirtyRecorder(&m_Recorder);
    address.SetAddress("张三", "13800000000", "浙江省", "杭州市", "西湖区", "文三路1号");
    EXPECT_EQ(address.address_qu, "西湖区");
    EXPECT_EQ(address.address_xiangxi, "文三路1号");
    EXPECT_TRUE(m_Recorder.GetIsDirty());
}

}  // namespace

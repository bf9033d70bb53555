// The lucky wheel: the weighted draw with every fifth spin from the red
// packets, the refill of a new or past record, and the shipped panel: the
// spin to the drawn segment, its lock, the video for more spins, and what a
// segment pays.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/anim/TweenShortcuts.h"
#include "framework/core/time/DateTime.h"
#include "game/core/base/EventID.h"
#include "game/ui/main/FeatureButtons.h"
#include "tests/game/features/FeaturePanelSupport.h"

namespace {

using namespace feature_test;
using game_test::EventProbe;

// Tests the wheel in two layers: the draw by itself on small tables written in the test, and the
// panel with the shipped table. The draw is a plain function of spin count and roll, so its pools
// can be walked roll by roll. The panel tests press the button, advance the clock past the turn,
// and work out the drawn segment from the angle at which the disc rests. They share the player's
// wheel record, so a test that needs more or fewer spins sets surplusTimes itself.
constexpr std::string_view kWheelHead =
    "id\tname\ttype\tnum\trate\ticon\n"
    "int\tstring\tint\tint\tint\tstring\n"
    "Id\tName\tType\tNum\tRate\tIcon\n";

// Puts the fixed heading before the rows, so a test writes just its data lines. A parse error is
// recorded as a failure, but the calling test runs on.
void ParseWheel(std::string_view rows) {
    Morvik::TableBytes bytes = game_test::Bytes(std::string(kWheelHead) + std::string(rows));
    ASSERT_TRUE(TDWheelTable::Parse(&bytes).ok);
}

class WheelDrawTest : public game_test::GameRecordTest {
protected:
    // The table is static, so the small test rows have to go before another test reads it.
    ~WheelDrawTest() override { TDWheelTable::Clear(); }
};

TEST_F(WheelDrawTest, EveryFifthSpinDrawsARedPacketAndTheOthersNever) {
    ParseWheel(
        "0\t钻石\t1\t10\t0\ta\n"
        "1\t红包\t2\t0\t5\tb\n"
        "2\t钻石\t1\t20\t7\tc\n"
        "3\t红包\t2\t0\t3\td\n"
        "4\t谢谢\t0\t0\t2\te\n");
    // The red packet rows weigh 5 + 3 = 8; the other rows weigh 0 + 7 + 2 = 9.
    EXPECT_EQ(TDWheelTable::redPacketAddCount, 8);
    EXPECT_EQ(TDWheelTable::randomAddCount, 9);
    struct Case {
        int spins, roll, drawn;
    };
    // The draw takes the first row of the pool whose running sum reaches the roll. The ordinary
    // pool has the sums 0, 7 and 9, so roll 0 gives row 0, rolls 1 to 7 row 2, and roll 8 row 4.
    // The red packet pool has 5 and 8, so roll 5 still gives row 1 and roll 6 row 3. Spin count 0
    // uses the ordinary pool, although 0 is divisible by five.
    for (const Case& c : {Case{1, 0, 0},  // roll 0 takes the first pool row even at weight 0
                          Case{1, 1, 2}, Case{1, 7, 2}, Case{1, 8, 4}, Case{0, 0, 0}, Case{5, 0, 1}, Case{10, 5, 1},
                          Case{15, 6, 3}, Case{15, 7, 3}})
        EXPECT_EQ(TDWheelTable::DrawReward(c.spins, c.roll), c.drawn) << c.spins << " / " << c.roll;
    // Starts at 1 because 0 is the exception to the rule of five. Valid rolls stay below
    // PoolTotal(): 0 to 8 for an ordinary spin, 0 to 7 for a fifth one.
    for (int spins = 1; spins <= 30; ++spins)
        for (int roll = 0; roll < TDWheelTable::PoolTotal(spins); ++roll) {
            const int drawn = TDWheelTable::DrawReward(spins, roll);
            EXPECT_EQ(TDWheelTable::dataList()[static_cast<std::size_t>(drawn)]->type() == TDWheel::TYPE_RED_PACKET,
                      spins % 5 == 0)
                << spins << " / " << roll;
        }
}

TEST_F(WheelDrawTest, WithoutRedPacketRowsTheFifthSpinDrawsPositionZero) {
    ParseWheel(
        "0\t钻石\t1\t10\t4\ta\n"
        "1\t钻石\t1\t20\t6\tb\n");
    // With an empty pool there is nothing to roll on, and the draw falls back to the first row,
    // here a diamond row.
    EXPECT_EQ(TDWheelTable::PoolTotal(5), 0);
    EXPECT_EQ(TDWheelTable::DrawReward(5, 0), 0);
    // A reload replaces the sums instead of adding to them.
    ParseWheel("0\t钻石\t1\t10\t4\ta\n");
    // The first table summed to 4 + 6 = 10; had the reload added to that, this would be 14.
    EXPECT_EQ(TDWheelTable::randomAddCount, 4);
}

class WheelPanelTest : public FeaturePanelTest {
protected:
    WheelPanel* OpenWheel() { return Open<WheelPanel>(UIID::WheelPanel); }
    // Spins once to the end of the turn.
    void SpinToEnd(WheelPanel* panel) {
        Click(panel->m_BtnWheel.get());
        // Runs slightly past the turn so that what happens at its end has happened too.
        advance(WheelPanel::SPIN_SECONDS + 0.2);
    }
    // The angle is the running total and is not reduced to one turn, so it can be compared with
    // TargetAngle() directly.
    static float DiscAngle(WheelPanel* panel) { return panel->m_WheelRoot->transform().local_rotation(); }
};

TEST_F(WheelPanelTest, ANewRecordGivesFiveSpinsAndTheNextLocalMidnight) {
    EXPECT_EQ(Wheel()->surplusTimes, WheelData::INIT_COUNT);
    // 2027-01-15 08:00 UTC is 16:00 at UTC+8; the refill is the next local midnight.
    const std::int64_t localMidnight = (*Morvik::DateTime::FromDate(2027, 1, 16) - Morvik::DateTime::Epoch()).Ticks() /
                                           Morvik::TimeSpan::TicksPerSecond -
                                       8 * 3600;
    // FromDate() counts as if the date were UTC, so the eight hours are taken off: midnight on the
    // 16th at UTC+8 is 16:00 UTC on the 15th. The record keeps this moment as UTC seconds in a
    // string.
    EXPECT_EQ(Wheel()->refreshTimeStamp, std::to_string(localMidnight));
}

// West of UTC the local day starts after the UTC one: the refill is the local
// midnight ahead, not a day later.
TEST_F(WheelPanelTest, WestOfUtcTheRefillIsTheComingLocalMidnight) {
    clock().set_fixed_utc_offset(-5 * 3600);
    SetUtcSeconds(kStart - 5 * 3600);  // 2027-01-15 03:00 UTC, 2027-01-14 22:00 local
    // The refill moment is worked out when a record is created, so the record is made anew after
    // the clock and the offset have changed.
    PlayerInfoMgr::Unload();
    m_Player = std::make_unique<PlayerInfoMgr>();
    // West of UTC the offset is added: local midnight on the 15th is 05:00 UTC that day.
    const std::int64_t localMidnight = (*Morvik::DateTime::FromDate(2027, 1, 15) - Morvik::DateTime::Epoch()).Ticks() /
                                           Morvik::TimeSpan::TicksPerSecond +
                                       5 * 3600;
    EXPECT_EQ(Wheel()->refreshTimeStamp, std::to_string(localMidnight));
    // From 22:00 to midnight is two hours; a refill a day late would give 26.
    EXPECT_EQ(localMidnight - (kStart - 5 * 3600), 2 * 3600);
}

TEST_F(WheelPanelTest, ASpinTurnsToTheDrawnSegmentAndLocksTheClose) {
    WheelPanel* panel = OpenWheel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_WheelRoot->child_count(), 8 + 1) << "eight segments and the hidden template";
    EXPECT_EQ(TextOf(panel->m_TMPCount), "x5");
    EXPECT_EQ(hub->Count("panel_open", "wheelpanel"), 1);
    // Four full turns are 1440 degrees. Segment 3 of eight lies 3 × 45 = 135 degrees round, and
    // the remaining 360 - 135 = 225 brings it to the pointer: 1440 + 225 = 1665.
    EXPECT_FLOAT_EQ(panel->TargetAngle(3), 1665.0f);

    EventProbe counted(TaskEventId::AddDailyTimes);
    Click(panel->m_BtnWheel.get());
    EXPECT_TRUE(panel->isWheeling());
    EXPECT_FALSE(panel->m_BtnClose->interactable());
    // The spin is taken off and counted at the press, not when the disc stops.
    EXPECT_EQ(TextOf(panel->m_TMPCount), "x4");
    EXPECT_EQ(Wheel()->rotAllCount, 1);
    EXPECT_EQ(Player()->totalTuruTableCount, 1);
    EXPECT_EQ(counted.count, 1);
    // 7 is the id of the daily task for spins, the one whose completeTimes the longer test below
    // reads.
    EXPECT_EQ(counted.FirstInt(0), 7);
    // Pressed during the spin: nothing starts, but the press is reported.
    Click(panel->m_BtnWheel.get());
    EXPECT_EQ(Wheel()->rotAllCount, 1);
    EXPECT_EQ(hub->Count("draw_go", "0"), 2);
    advance(1.0);
    const float midway = DiscAngle(panel);
    EXPECT_GT(midway, 0.0f);
    // One second has already passed, so a full turn time from here is certain to reach the end.
    advance(WheelPanel::SPIN_SECONDS);
    EXPECT_FALSE(panel->isWheeling());
    EXPECT_TRUE(panel->m_BtnClose->interactable());
    // The drawn segment rests under the pointer at angle 0.
    const float angle = DiscAngle(panel);
    // 1440 degrees is four full turns, the least that a spin makes.
    EXPECT_GE(angle, 1440.0f);
    bool atPointer = false;
    for (int i = 0; i < panel->m_WheelRoot->child_count(); ++i) {
        engine::GameObject* child = panel->m_WheelRoot->child(i);
        // The hidden template is skipped, since its own angle could match the pointer by chance.
        if (!child->active_self()) continue;
        // The disc's angle plus the segment's own, within one turn, is where the segment stands.
        // For segment 3 that is 1665 + 135 = 1800, which leaves 0. Rounding can also leave a value
        // just under 360, so both ends are accepted.
        const float world = std::fmod(angle + child->transform().local_rotation(), 360.0f);
        atPointer = atPointer || std::abs(world) < 0.01f || std::abs(world - 360.0f) < 0.01f;
    }
    EXPECT_TRUE(atPointer);
}

TEST_F(WheelPanelTest, FifthSpinsPayRedPacketsAfterAVideoAndDiamondsThroughTheTip) {
    Credit().RegisterGuest();
    WheelPanel* panel = OpenWheel();
    // Five spins would run out before the fifteenth, so the record is given enough for the whole
    // loop.
    Wheel()->surplusTimes = 20;
    int packets = 0;
    for (int spin = 1; spin <= 15; ++spin) {
        const std::size_t tipsBefore = keptTips->Diamonds().size();
        SpinToEnd(panel);
        const bool packetOpen = IsOpen(UIID::RedPacketPanel);
        EXPECT_EQ(packetOpen, spin % 5 == 0) << spin;
        if (packetOpen) {
            ++packets;
            // The close button pays nothing; the get button pays after the video, once.
            TakeRedPacket(packets != 2);
            // Packets 1 and 3 are taken and need a video; packet 2 is closed and must not ask for
            // one.
            if (packets != 2) {
                ASSERT_EQ(ads->Tags().back(), "wheel_redpacket");
                WatchVideo();
            }
        } else {
            // The draw is random, so the row is recovered from the resting angle: the index whose
            // TargetAngle() matches the disc. -1 means that the disc stopped between segments.
            const int target = [&] {
                for (std::size_t i = 0; i < TDWheelTable::dataList().size(); ++i)
                    if (std::abs(panel->TargetAngle(static_cast<int>(i)) - DiscAngle(panel)) < 0.01f)
                        return static_cast<int>(i);
                return -1;
            }();
            ASSERT_GE(target, 0);
            const auto row = TDWheelTable::GetData(target);
            if (row->type() == TDWheel::TYPE_DIAMOND) {
                // Exactly one new tip per diamond spin; comparing just the last amount would miss
                // a doubled payment.
                ASSERT_EQ(keptTips->Diamonds().size(), tipsBefore + 1);
                EXPECT_EQ(keptTips->Diamonds().back(), row->num());
            }
        }
    }
    EXPECT_EQ(packets, 3);
    EXPECT_EQ(Submits(), 2) << "two packets taken, one closed";
    // The task counts spins of each kind, those that ended in a red packet included.
    EXPECT_EQ(Daily()->GetTaskItemData(7)->completeTimes, 15);
}

TEST_F(WheelPanelTest, WithoutSpinsTheButtonWantsAVideoForFiveMore) {
    // Set before the panel opens, so that it starts out with the video button showing.
    Wheel()->surplusTimes = 0;
    WheelPanel* panel = OpenWheel();
    EXPECT_TRUE(Shown(panel->m_ObjBtnAds));
    EXPECT_FALSE(Shown(panel->m_ObjBtnNormal));
    Click(panel->m_BtnWheel.get());
    EXPECT_FALSE(panel->isWheeling());
    EXPECT_TRUE(panel->m_BtnClose->interactable());
    ASSERT_EQ(ads->Tags().back(), "draw_video");
    // A video closed without its reward adds no spins, and the next press has to ask for another
    // one.
    WatchVideo(false);
    EXPECT_EQ(Wheel()->surplusTimes, 0);
    Click(panel->m_BtnWheel.get());
    WatchVideo();
    EXPECT_EQ(Wheel()->surplusTimes, 5);
    EXPECT_EQ(TextOf(panel->m_TMPCount), "x5");
    EXPECT_FALSE(Shown(panel->m_ObjBtnAds));
    EXPECT_TRUE(Shown(panel->m_ObjBtnNormal));
}

TEST_F(WheelPanelTest, TheMainScreenButtonOpensTheWheelOnTop) {
    auto* host = engine::GameObject::create("WheelCtrl");
    // The object stays inactive until m_Btnself is set, so the component first becomes active with
    // its button in place.
    host->set_active(false);
    auto* ctrl = host->add_component<MainWheelCtrl>();
    ctrl->m_Btnself = engine::Ref<engine::Button>(host->add_component<engine::Button>());
    host->set_active(true);
    Click(ctrl->m_Btnself.get());
    step(2);
    EXPECT_TRUE(IsOpen(UIID::WheelPanel));
}

}  // namespace

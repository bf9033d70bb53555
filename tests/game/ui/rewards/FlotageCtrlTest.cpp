// The drifting object: it sets off only once the first order is done, every
// 30 to 39 s, and a tap opens the random-reward tip and parks it.
#include <set>

#include "tests/game/ui/rewards/RewardsTestSupport.h"

namespace {

using namespace rewards_test;
using engine::Vec3;

class FlotageCtrlTest : public RewardsTest {
protected:
    FlotageCtrlTest() { LoadRewardLayer(); }
    engine::WaypointFollower* Mover() const { return flotage->m_Mover.get(); }
    bool Moving() const { return !Mover()->is_paused(); }
    const Vec3 kParked{-10000, 10000, 10000};
};

TEST_F(FlotageCtrlTest, AtOrderLevelOneItNeverSetsOff) {
    ASSERT_EQ(OrdersDataMgr::data()->targetOrderLevel, 1);
    EXPECT_TRUE(Mover()->is_paused()) << "paused at set-up";
    advance(200);
    EXPECT_FALSE(Moving());
    EXPECT_EQ(flotage->interval(), 10);
    EXPECT_EQ(FlotageAt(), Vec3(-10000, 10000, 0));
    EXPECT_EQ(keptTips->Count(TipsType::RandomReward), 0);
}

// From level 2: the first trip after more than 10 s, from the path's start;
// every later check waits 30 to 39 s and restarts the wait even while the
// object is on its way, but a trip starts only from the paused state.
TEST_F(FlotageCtrlTest, FromLevelTwoItSetsOffAfterTenSecondsThenEveryThirtyToThirtyNine) {
    SetOrderLevel(2);
    const double setUp = flotage->times();
    advance(9.9);
    EXPECT_FALSE(Moving());
    advance(0.2);
    ASSERT_TRUE(Moving());
    EXPECT_GT(flotage->times() - setUp, 10);
    EXPECT_LE(flotage->times() - setUp, 10.02);
    ASSERT_FALSE(Mover()->points().empty());
    EXPECT_LT(FlotageAt().x, Mover()->points()[0].x + 10) << "sent from the start";

    std::set<int> intervals;
    double last = flotage->times();
    for (int check = 0; check < 12; ++check) {
        const int wait = flotage->interval();
        EXPECT_GE(wait, 30);
        EXPECT_LE(wait, 39);
        intervals.insert(wait);
        advance(last + wait - runtime().clock().time() - 0.05);
        EXPECT_EQ(flotage->times(), last);
        advance(0.1);
        EXPECT_GT(flotage->times(), last + wait);
        last = flotage->times();
    }
    EXPECT_GT(intervals.size(), 3u);

    // A one-way trip ends paused at its last point: the next check sends it again.
    advance(20);  // a trip takes about 14 s
    EXPECT_EQ(Mover()->target_index(), static_cast<int>(Mover()->points().size()));
    EXPECT_TRUE(Mover()->is_paused());
    EXPECT_EQ(FlotageAt(), Mover()->points().back());
    advance(flotage->times() + flotage->interval() - runtime().clock().time() + 0.05);
    EXPECT_TRUE(Moving());

    // Still on its way at the next check: the wait restarts, the trip goes on.
    Mover()->set_speed(5);
    advance(flotage->interval() + 0.1);
    const Vec3 before = FlotageAt();
    const double checked = flotage->times();
    advance(flotage->interval() + 0.1);
    EXPECT_GT(flotage->times(), checked);
    EXPECT_GT(FlotageAt().x, before.x) << "not sent back to the start";
}

TEST_F(FlotageCtrlTest, ATapOpensTheRandomRewardTipAndParksItUntilTheNextTrip) {
    SetOrderLevel(3);
    advance(10.1);
    ASSERT_TRUE(Moving());
    advance(2);
    const Vec3 midway = FlotageAt();
    EXPECT_GT(midway.x, Mover()->points()[0].x);
    Click(flotage->m_BtnRocket.get());
    ASSERT_EQ(keptTips->single.size(), 1u);
    EXPECT_EQ(farm_test::KeepingTips::Kind(keptTips->single[0]), TipsType::RandomReward);
    EXPECT_TRUE(Mover()->is_paused());
    EXPECT_EQ(FlotageAt(), kParked);
    const double tapped = flotage->times();
    EXPECT_NEAR(tapped, runtime().clock().time(), 1e-6) << "the wait restarts at the tap";
    advance(5);
    EXPECT_EQ(FlotageAt(), kParked);
    advance(flotage->interval() - 5 + 0.1);
    EXPECT_TRUE(Moving());
    EXPECT_LT(FlotageAt().x, midway.x) << "the next trip is from the start again";
}

}  // namespace

// The unlock is the video's reward, the unlock animation only decoration;
// the one-shot skeleton player forgets its listener once it has fired.
#include "framework/core/pools/SceneObjectPoolMgr.h"
#include "tests/game/ui/farm/FarmTestSupport.h"

namespace {

using namespace farm_test;

// Checks that the plot's state depends on the video's payout alone, and that the effect's skeleton
// player leaves no listener behind. The first two tests go through tap, video and payout and then
// read the land data. The last one drives the player directly on a pooled effect object.
class PlotRulingsTest : public FarmTest {};

TEST_F(PlotRulingsTest, APaidVideoUnlocksThePlotEvenWithoutTheUnlockEffect) {
    // With its pool gone the effect cannot be fetched. That costs one logged error, while plot 4
    // still unlocks and plot 5 still becomes the next one to unlock.
    Morvik::SceneObjectPoolMgr::S()->RemovePool("eff_spin_land_lock", true);
    TapPlot(4);
    WatchVideo();
    EXPECT_EQ(Land(4)->state(), eLandState::Idle);
    EXPECT_EQ(Land(5)->state(), eLandState::CanUnLock);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "obj==null   name = eff_spin_land_lock"), 1);
}

TEST_F(PlotRulingsTest, AVideoClosedEarlyUnlocksNothingAndTheUnlockEffectIsDecoration) {
    TapPlot(4);
    // Passing false closes the video without a payout.
    ASSERT_TRUE(ads->CloseNext(false));
    step();
    EXPECT_EQ(Land(4)->state(), eLandState::CanUnLock);
    TapPlot(4);
    EXPECT_EQ(ads->shows.size(), 2u) << "the plot can be tapped again";
    WatchVideo();
    EXPECT_EQ(Land(4)->state(), eLandState::Idle) << "committed at the payout, before the animation";

    engine::GameObject* effect = Plot(4)->game_object()->find_child("eff_spin_land_lock");
    ASSERT_NE(effect, nullptr);
    auto* player = effect->get_component<PlaySkeletonAnim>();
    ASSERT_NE(player->skeletonGraphic()->state(), nullptr);
    EXPECT_EQ(player->skeletonGraphic()->state()->complete_listener_count(), 1);
    advance(1.2);
    EXPECT_FALSE(effect->active_in_hierarchy()) << "back in its pool when PaDi ends";
    EXPECT_EQ(player->skeletonGraphic()->state()->complete_listener_count(), 0);
}

TEST_F(PlotRulingsTest, TheSkeletonPlayerCallsBackOnceAndForgetsItsListener) {
    engine::GameObject* object = EffCtrl::S()->GetObjByName("eff_spin_land_lock");
    ASSERT_NE(object, nullptr);
    object->set_parent(Plot(0)->game_object());
    object->set_active(true);
    auto* player = object->get_component<PlaySkeletonAnim>();
    int ends = 0;
    // In 3.2 s the loop completes three times, so a count of 1 shows that the listener was dropped
    // after the first completion.
    player->PlayAnim("PaDi", true, [&] { ++ends; });  // looping: completes every second
    advance(3.2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(player->skeletonGraphic()->state()->complete_listener_count(), 0);

    // A new animation replaces a listener that never fired.
    player->PlayAnim("PaDi", false, [&] { ends += 10; });
    player->PlayAnim("PaDi", false, [&] { ends += 100; });
    EXPECT_EQ(player->skeletonGraphic()->state()->complete_listener_count(), 1);
    advance(1.2);
    // The sum tells which callbacks ran: 1 from the loop plus 100 from the second call. The
    // replaced callback would have made it 111.
    EXPECT_EQ(ends, 101);
}

}  // namespace

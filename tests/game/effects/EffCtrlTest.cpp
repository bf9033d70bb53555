// The farm effects: the pools and their counts, the crop icons flying to the
// house, the red-packet pieces flying to the cash counter, the rising tips,
// and what happens when a pool or the main panel is missing.
#include <cmath>

#include "engine/render/scene/SpriteRenderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/ui/panels/UIRoot.h"
#include "game/core/base/EventID.h"
#include "game/effects/EffCtrl.h"
#include "tests/game/effects/EffectsTestSupport.h"

namespace {

using namespace effects_test;

// Shared helpers for tests that check when single pieces set off and land, which takes finer clock
// steps than the fixture's usual ones.
class EffCtrlTest : public EffectsTest {
protected:
    // Small frames, so a start 6 ms after another shows.
    void run(double seconds) { advance(seconds, 0.001); }
    // A 10-unit flight lasting 1 s covers about 0.01 units per 1 ms frame, a hundred times this
    // threshold. The first frame of movement therefore counts, while float rounding on a resting
    // piece does not.
    static bool Moved(engine::GameObject* piece, engine::Vec3 from) {
        return (piece->transform().position() - from).length() > 1e-4f;
    }
};

// Rows are matched by index, so reordering the pools fails here even if every name and count stays
// right.
TEST_F(EffCtrlTest, ThePoolsAreMadeInOrderWithTheirCounts) {
    // The max column must match exactly. The initial column is only a lower bound, so a pool may
    // already hold more copies than it started with.
    const struct {
        const char* name;
        int max, initial;
    } expected[] = {
        {"eff_crop_ripe_move", 9, 2}, {"eff_ripe_redpacket_move", 5, 2}, {"eff_harvest_result_tip", 5, 2},
        {"eff_crop_boost_tip", 5, 2}, {"eff_crop_harvest", 9, 3},        {"eff_crop_planting", 9, 3},
        {"eff_spin_land_lock", 5, 2}, {"QuickenGrowth", 10, 9},          {"CollectionRespose", 5, 2},
    };
    // Stops the test on a size mismatch, because the loop below indexes Pools() by the length of
    // the expected table.
    ASSERT_EQ(EffCtrl::Pools().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_STREQ(EffCtrl::Pools()[i].name, expected[i].name);
        Morvik::SceneObjectPool* pool = Pool(expected[i].name);
        ASSERT_NE(pool, nullptr);
        EXPECT_EQ(pool->maxCacheCount(), expected[i].max);
        EXPECT_GE(pool->currentCount(), expected[i].initial);
    }
    EXPECT_EQ(m_log.count(engine::LogKind::Info, "InitEffCtrl InitEffCtrl InitEffCtrl"), 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Not Find Effect"), 0);

    // A second set-up keeps the pools and their copies.
    const int cached = Pool("QuickenGrowth")->currentCount();
    // The log count above was taken before this call, so it covers only the set-up done by the
    // fixture. Were the pools built anew here, the cached count could change.
    EffCtrl::S()->InitEffCtrl();
    EXPECT_EQ(Pool("QuickenGrowth")->currentCount(), cached);
}

// Seven copies are more than this pool's maximum of five, so handing out has to go beyond the
// cache and taking back has to drop some.
TEST_F(EffCtrlTest, APoolKeepsAtMostItsCountOfReturnedCopies) {
    Morvik::SceneObjectPool* pool = Pool("eff_ripe_redpacket_move");
    std::vector<engine::GameObject*> taken;
    for (int i = 0; i < 7; ++i) taken.push_back(EffCtrl::S()->GetObjByName("eff_ripe_redpacket_move"));
    for (engine::GameObject* obj : taken) ASSERT_NE(obj, nullptr);
    // currentCount counts the copies waiting in the pool, not those handed out: with seven out it
    // is 0, and after seven returns it stops at 5.
    EXPECT_EQ(pool->currentCount(), 0);
    for (engine::GameObject* obj : taken) EffCtrl::S()->Recycle(obj);
    step();
    EXPECT_EQ(pool->currentCount(), 5);
    // What comes back is a copy taken before, never a fresh one while one is cached.
    engine::GameObject* again = EffCtrl::S()->GetObjByName("eff_ripe_redpacket_move");
    // The copy is looked up by address alone, since two of the seven were not kept by the pool and
    // must not be read through these pointers.
    EXPECT_NE(std::find(taken.begin(), taken.end(), again), taken.end());
}

TEST_F(EffCtrlTest, CropIconsStartAfterZeroPointOneAndPointThreeSecondsAndTheFirstArrivalPlaysTheHouseBurst) {
    std::vector<engine::Vec3> bursts;
    scene->cropsArrive = [&](engine::Vec3 at) { bursts.push_back(at); };
    engine::GameObject* obj = EffCtrl::S()->GetObjByName("eff_crop_ripe_move");
    ASSERT_NE(obj, nullptr);
    auto* crops = obj->get_component<EffCropsCtrl>();
    ASSERT_NE(crops, nullptr);
    obj->set_parent(farm->game_object());
    obj->set_active(true);
    // The offset is (6, 8), so the distance is 10, and the flight takes 1.0 s as checked below:
    // 0.1 s per unit.
    const engine::Vec3 start{-3, -2, 0}, house{3, 6, 0};  // 10 units apart
    crops->SetPosScale(start, house, 0.5f);
    crops->SetSpriteRenderer(EffCtrl::kCropsAtlas, CropIconName(4));
    EXPECT_FLOAT_EQ(crops->duration(), 1.0f);
    ASSERT_EQ(crops->m_ArrTrs.size(), 3u);
    for (const auto& sprite : crops->m_ArrSprite) {
        ASSERT_NE(sprite->sprite(), nullptr);
        EXPECT_EQ(sprite->sprite()->name(), "sc_004");
        EXPECT_FLOAT_EQ(sprite->transform().local_scale().x, 0.5f);
    }
    crops->Play();
    // flying() already counts the pieces still waiting for their delay, so it is 3 at once and
    // falls by one with each arrival.
    EXPECT_EQ(crops->flying(), 3);

    engine::GameObject* p[3] = {crops->m_ArrTrs[0].get(), crops->m_ArrTrs[1].get(), crops->m_ArrTrs[2].get()};
    // Times are seconds since Play. With starts at 0, 0.1 and 0.3 s, the rows at 0.098 and 0.29
    // look just before a start, and those at 0.15 and 0.35 just after one.
    const struct {
        double at;
        bool moved[3];
    } timeline[] = {{0.05, {true, false, false}},
                    {0.098, {true, false, false}},
                    {0.15, {true, true, false}},
                    {0.29, {true, true, false}},
                    {0.35, {true, true, true}}};
    double now = 0;
    for (const auto& row : timeline) {
        // Each row holds an absolute time while run() takes a span, so only the difference is
        // played: from 0.098 to 0.15 that is 0.052 s.
        run(row.at - now);
        now = row.at;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Moved(p[i], start), row.moved[i]) << "piece " << i << " at " << now;
    }
    // Linear: half-way after half the flight.
    run(0.5 - now);
    now = 0.5;
    const engine::Vec3 half = (start + house) * 0.5f;
    // At 10 units per second one frame moves a piece 0.01 units, so the tolerance allows for about
    // two frames of rounding in the clock.
    EXPECT_NEAR((p[0]->transform().position() - half).length(), 0, 0.02);

    run(0.99 - now);
    EXPECT_TRUE(bursts.empty());
    run(0.02);  // the first arrives at 1.0 s
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_NEAR((bursts[0] - house).length(), 0, 1e-4);
    // The other two land at 1.1 and 1.3 s, their delay plus the same 1.0 s flight.
    EXPECT_EQ(crops->flying(), 2);
    run(0.27);  // 1.28: the third is still on its way
    EXPECT_TRUE(obj->active_in_hierarchy());
    // This takes the clock to 1.31 s, past the third arrival. The copy goes back only when no
    // piece is left in the air, not when the burst plays.
    run(0.03);
    EXPECT_EQ(crops->flying(), 0);
    EXPECT_FALSE(obj->active_in_hierarchy()) << "back in its pool after the third arrival";
    // Three pieces landed but one burst was recorded, so the later arrivals must stay silent.
    EXPECT_EQ(bursts.size(), 1u);
}

// The flights overlap, so each must keep its own count and its own first arrival. They arrive
// first at 1.0 and 1.2 s, and their last pieces land at 1.3 and 1.5 s.
TEST_F(EffCtrlTest, TwoHarvestsAPointTwoSecondsApartFlyApartWithABurstEach) {
    int bursts = 0;
    scene->cropsArrive = [&](engine::Vec3) { ++bursts; };
    auto fly = [&] {
        engine::GameObject* obj = EffCtrl::S()->GetObjByName("eff_crop_ripe_move");
        obj->set_active(true);
        auto* crops = obj->get_component<EffCropsCtrl>();
        crops->SetPosScale({0, 0, 0}, {0, 10, 0}, 0.5f);
        crops->Play();
        return crops;
    };
    EffCropsCtrl* first = fly();
    advance(0.2);
    EffCropsCtrl* second = fly();
    // The first copy is still out of the pool, so the second harvest must get a different one.
    // Sharing it would restart the flight in progress.
    ASSERT_NE(first, second);
    advance(0.85);  // 1.05: only the first flight has arrived
    EXPECT_EQ(bursts, 1);
    // The clock now reads 1.25 s. Further pieces of the first flight land between the two checks,
    // yet the count rises by one only, for the second flight.
    advance(0.2);
    EXPECT_EQ(bursts, 2);
    advance(0.4);
    EXPECT_FALSE(first->game_object()->active_in_hierarchy());
    EXPECT_FALSE(second->game_object()->active_in_hierarchy());
}

TEST_F(EffCtrlTest, WithoutAHouseHookTheCollectBurstPlaysAtTheTarget) {
    engine::GameObject* obj = EffCtrl::S()->GetObjByName("eff_crop_ripe_move");
    obj->set_active(true);
    auto* crops = obj->get_component<EffCropsCtrl>();
    crops->SetPosScale({0, 0, 0}, {2, 0, 0}, 0.5f);
    crops->Play();
    const int cached = Pool("CollectionRespose")->currentCount();
    // At 0.1 s per unit the 2-unit flight ends at 0.2 s and the second piece lands at 0.3 s, so
    // only the first arrival has happened here.
    advance(0.25);
    EXPECT_EQ(Pool("CollectionRespose")->currentCount(), cached - 1) << "the burst is playing";
}

TEST_F(EffCtrlTest, RedPacketsBurstThenFlyWithTheirDelaysAndRaiseOneCollectEvent) {
    // The probe is set up before the burst, so that an event raised too early would be counted and
    // fail the zero check further down.
    game_test::EventProbe collected(EventID::OnCollectRedPacket);
    Morvik::AbstractPanel* panel = OpenMainPanel();
    ASSERT_NE(panel, nullptr);
    const engine::Vec3 plot = Plot(4)->transform().position();
    Morvik::UIRoot* root = Morvik::UIMgr::S()->uiRoot();
    // The plot is a point in the farm's world, so it goes through the canvas conversion first; the
    // counter already belongs to the UI and its position is read directly.
    const engine::Vec3 start = WorldToUI(root->uiCamera(), root->rootCanvas(), plot);
    const engine::Vec3 target = panel->game_object()->find_child("CashBar/Coin")->transform().position();

    const int cached = Pool("eff_ripe_redpacket_move")->currentCount();
    EffCtrl::S()->PlayRipeRedpacketEff(plot);
    ASSERT_EQ(Pool("eff_ripe_redpacket_move")->currentCount(), cached - 1);
    auto* packets = engine::GameObject::find_object_of_type<EffRipeRedPacketCtrl>();
    ASSERT_NE(packets, nullptr);
    EXPECT_EQ(packets->game_object()->parent(), panel->game_object());
    EXPECT_NEAR((packets->transform().local_position() - start).length(), 0, 1e-3);
    // Flight time grows with distance: 1000 units would take 0.57 s. The counter's place thus sets
    // the length of the flight, and later waits use duration() rather than a fixed number.
    EXPECT_NEAR(packets->duration(), (target - start).length() * 0.00057f, 1e-5);
    ASSERT_EQ(packets->m_ArrTrs.size(), 5u);

    // The burst: every piece shown within 100 units of the start, shrinking to 0.7.
    std::vector<engine::Vec3> burst;
    for (const auto& piece : packets->m_ArrTrs) {
        EXPECT_TRUE(piece->active_in_hierarchy());
        // Piece positions are local to the effect, which itself sits at the start point, so the
        // length of the local position is the distance from the start.
        EXPECT_LE(piece->transform().local_position().length(), 100.0f + 1e-3f);
        burst.push_back(piece->transform().position());
    }
    // Stops half a millisecond before the flights begin: the shrink is as good as finished, and no
    // piece may have left its burst position.
    run(0.0695);
    for (const auto& piece : packets->m_ArrTrs) EXPECT_NEAR(piece->transform().local_scale().x, 0.7f, 0.01);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_FALSE(Moved(packets->m_ArrTrs[i].get(), burst[i]));

    // The flights start at 0.07 s plus 0, 6, 18, 36 and 60 ms.
    const double starts[] = {0.0, 0.006, 0.018, 0.036, 0.060};
    double now = 0.0695;
    for (std::size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        run(0.07 + starts[k] - 0.0015 - now);
        EXPECT_FALSE(Moved(packets->m_ArrTrs[k].get(), burst[k]));
        if (k > 0) {
            // The piece before must be on its way by now, which shows that the pieces leave in
            // index order.
            EXPECT_TRUE(Moved(packets->m_ArrTrs[k - 1].get(), burst[k - 1]));
        }
        // The 3 ms step carries the clock over this piece's start. It is shorter than the smallest
        // gap of 6 ms, so it does not reach the next start as well.
        run(0.003);
        now = 0.07 + starts[k] + 0.0015;
        EXPECT_TRUE(Moved(packets->m_ArrTrs[k].get(), burst[k]));
    }
    EXPECT_EQ(collected.count, 0);
    advance(packets->duration());
    EXPECT_EQ(collected.count, 1);
    EXPECT_TRUE(collected.params[0].empty());
    // Lets the remaining pieces land, up to 60 ms behind the first, so that a second event would
    // show.
    advance(0.2);
    EXPECT_EQ(collected.count, 1) << "once per burst, at the first arrival";
    EXPECT_FALSE(packets->game_object()->active_in_hierarchy());
    EXPECT_EQ(Pool("eff_ripe_redpacket_move")->currentCount(), cached);
    // The burst shrank the pieces to 0.7. The returned copy must hold them at full size, or its
    // next use would begin already shrunk.
    for (const auto& piece : packets->m_ArrTrs) EXPECT_NEAR(piece->transform().local_scale().x, 1.0f, 0.01);
}

TEST_F(EffCtrlTest, WithoutACounterFromTheScreensThePiecesFlyToTheTopOfTheMainPanel) {
    scene->serverCoinPos = nullptr;
    game_test::EventProbe collected(EventID::OnCollectRedPacket);
    Morvik::AbstractPanel* panel = OpenMainPanel();
    ASSERT_NE(panel, nullptr);
    EffCtrl::S()->PlayRipeRedpacketEff(Plot(4)->transform().position());
    auto* packets = engine::GameObject::find_object_of_type<EffRipeRedPacketCtrl>();
    ASSERT_NE(packets, nullptr);
    // The first piece lands at 0.07 s plus the duration and the fifth 0.06 s later. Stopping 0.05
    // s after the first arrival reads piece 0 at its target while the copy is still in use.
    advance(0.07 + packets->duration() + 0.05);
    ASSERT_EQ(collected.count, 1);
    const auto corners = panel->transform().world_corners();
    const engine::Vec3 at = packets->m_ArrTrs[0]->transform().position();
    // Corners 1 and 2 are the upper ones, so their mean x is the panel's middle; the next check
    // wants the piece in the top tenth of the height.
    EXPECT_NEAR(at.x, (corners[1].x + corners[2].x) / 2, 1);
    EXPECT_GT(at.y, corners[0].y + (corners[1].y - corners[0].y) * 0.9f);
}

// A closed panel ends the call quietly before a copy is taken, whereas a lost pool is logged as an
// error. Neither may raise the collect event.
TEST_F(EffCtrlTest, NoPiecesAndNoEventWhileTheMainPanelIsClosedOrItsPoolIsGone) {
    game_test::EventProbe collected(EventID::OnCollectRedPacket);
    const int cached = Pool("eff_ripe_redpacket_move")->currentCount();
    EffCtrl::S()->PlayRipeRedpacketEff(Plot(4)->transform().position());
    EXPECT_EQ(Pool("eff_ripe_redpacket_move")->currentCount(), cached) << "nothing taken";

    ASSERT_NE(OpenMainPanel(), nullptr);
    Morvik::SceneObjectPoolMgr::S()->RemovePool("eff_ripe_redpacket_move", true);
    EffCtrl::S()->PlayRipeRedpacketEff(Plot(4)->transform().position());
    // The boost tip is played once with its pool and once without, so the single error expected
    // below belongs to the second call.
    EffCtrl::S()->PlayBoostShowEff(&Plot(4)->transform());
    Morvik::SceneObjectPoolMgr::S()->RemovePool("eff_crop_boost_tip", true);
    EffCtrl::S()->PlayBoostShowEff(&Plot(4)->transform());
    EXPECT_EQ(EffCtrl::S()->PlayPosEffect(&Plot(4)->transform(), {}, "no_such_effect", false), nullptr);
    // Well beyond the length of a burst and flight, so a piece launched by mistake would have
    // raised its event by now.
    advance(2);
    EXPECT_EQ(collected.count, 0);
    // Two red-packet calls were made but one error is expected: the call with the panel closed
    // must not log.
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "obj==null   name = eff_ripe_redpacket_move"), 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "obj==null   name = eff_crop_boost_tip"), 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "obj==null   name = no_such_effect"), 1);
}

// Both tips share one motion, so one body checks them through a table of calls.
TEST_F(EffCtrlTest, TheRisingTipsClimbFromPointThreeToOnePointThreeSevenInASecondAndGoBack) {
    LandCtrl* plot = Plot(3);
    const float plotY = plot->transform().position().y;
    struct Case {
        const char* pool;
        std::function<void()> play;
    };
    const Case cases[] = {
        {"eff_harvest_result_tip", [&] { EffCtrl::S()->PlayRipeResultEff(&plot->transform(), 7); }},
        {"eff_crop_boost_tip", [&] { EffCtrl::S()->PlayBoostShowEff(&plot->transform()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pool);
        // Read before the tip is taken, as the last check of the loop expects the pool to be back
        // at this number.
        const int cached = Pool(c.pool)->currentCount();
        c.play();
        // The tip is found under the plot by its pool's name, so it has to be parented to the plot
        // and keep that name.
        engine::GameObject* tip = plot->game_object()->find_child(c.pool);
        ASSERT_NE(tip, nullptr);
        EXPECT_NEAR(tip->transform().position().y, plotY + 0.3f, 1e-4);
        advance(0.5);
        const float halfway = tip->transform().local_position().y;
        // The bound is 1.1025. Out-cubic gives 1 - 0.5³ = 0.875 of the climb at half time, about
        // 1.236, while a linear climb would be at 0.835 and fail.
        EXPECT_GT(halfway, 0.3f + (1.37f - 0.3f) * 0.75f) << "out-cubic: most of the way by half time";
        EXPECT_LT(halfway, 1.37f);
        // Brings the clock to 0.99 s with the tip still showing; the next 0.03 s passes the
        // one-second end.
        advance(0.49);
        EXPECT_TRUE(tip->active_in_hierarchy());
        advance(0.03);
        EXPECT_FALSE(tip->active_in_hierarchy());
        EXPECT_EQ(Pool(c.pool)->currentCount(), cached);
    }
    // The harvest tip shows the crop's icon.
    EffCtrl::S()->PlayRipeResultEff(&plot->transform(), 7);
    auto* harvest = plot->game_object()->find_child("eff_harvest_result_tip")->get_component<EffHarvestCtrl>();
    ASSERT_NE(harvest->m_SpriteRender->sprite(), nullptr);
    EXPECT_EQ(harvest->m_SpriteRender->sprite()->name(), "sc_007");
}

TEST_F(EffCtrlTest, TheScreensAreAskedForTheCropIcons) {
    std::vector<std::string> asked;
    scene->sprite = [&](const std::string& atlas, const std::string& name) {
        asked.push_back(atlas + "/" + name);
        return std::shared_ptr<engine::Sprite>();
    };
    EffCtrl::S()->PlayRipeResultEff(&Plot(3)->transform(), 9);
    // Comparing the whole list also proves that the icon is asked for once. The crop id is padded
    // to three digits, so 9 becomes sc_009.
    EXPECT_EQ(asked, std::vector<std::string>{"sprite_atlas_crops/sc_009"});
}

TEST_F(EffCtrlTest, WorldToUIPutsTheMainCameraCentreAtTheCanvasOrigin) {
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    Morvik::UIRoot* root = Morvik::UIMgr::S()->uiRoot();
    const struct {
        engine::Vec3 viewport;
        engine::Vec3 ui;
    } cases[] = {{{0.5f, 0.5f, 0}, {0, 0, 0}}, {{1, 1, 0}, {360, 640, 0}}, {{0.25f, 0, 0}, {-180, -640, 0}}};
    for (const auto& c : cases) {
        // Starting from viewport points keeps the expected values independent of where the main
        // camera stands and how much it shows.
        const engine::Vec3 world = cam->viewport_to_world_point(c.viewport);
        const engine::Vec3 ui = WorldToUI(root->uiCamera(), root->rootCanvas(), world);
        EXPECT_NEAR(ui.x, c.ui.x, 0.5) << c.viewport.x << "," << c.viewport.y;
        EXPECT_NEAR(ui.y, c.ui.y, 0.5) << c.viewport.x << "," << c.viewport.y;
    }
}

}  // namespace

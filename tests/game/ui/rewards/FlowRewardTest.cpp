// The floater over the farm: its 60 s wait in game time, its trip, and what
// a tap on each kind pays.
#include <cmath>
#include <set>
#include <string>

#include "tests/game/ui/rewards/RewardsTestSupport.h"

namespace {

using namespace rewards_test;
using engine::Vec3;

class FlowRewardTest : public RewardsTest {
protected:
    FlowRewardTest() {
        LoadRewardLayer();
        Tallowin::Game::ServerCoinSubmitsSlot::Install(steps);
    }
    ~FlowRewardTest() override { Tallowin::Game::ServerCoinSubmitsSlot::Uninstall(steps.get()); }
    int Paid() const { return static_cast<int>(steps->asked.size()); }
    void Tap() {
        Click(View()->btnBg.get());
        step();
    }
    // Local units per second of a speed of 0.4 world units per second.
    float RiseSpeed() const { return 0.4f / View()->transform().lossy_scale().y; }

    // The cash step's payments, as the server-coin steps would take them.
    std::shared_ptr<game_test::CountingServerCoinSubmits> steps =
        std::make_shared<game_test::CountingServerCoinSubmits>();
};

TEST_F(FlowRewardTest, TheFirstFloaterComesAfterSixtySecondsOfGameTime) {
    advance(59.5);
    EXPECT_FALSE(flow->showing());
    EXPECT_EQ(ViewAt().y, 900) << "parked above the screen";
    // Real time alone does not count: at half speed 60 s of game time take 120 s.
    clock().set_time_scale(0.5f);
    advance(0.8);
    EXPECT_FALSE(flow->showing());
    clock().set_time_scale(1);
    advance(0.2);
    ASSERT_TRUE(flow->showing());
    EXPECT_EQ(flow->timer(), 0);
    EXPECT_NEAR(ViewAt().y, -900, RiseSpeed() * 0.15f);
}

// Each kind starts at its place, rises at its speed along its own axes in
// world units, and leaves at its place when it reaches the top; the wait
// does not run meanwhile, and the next one starts from 0 at the end.
TEST_F(FlowRewardTest, EachKindRisesToTheTopAndLeaves) {
    struct Case {
        const char* kind;
        Vec3 start, step, end;
    };
    const Case cases[] = {{"cash", {400, -900, 0}, {-0.2f, 0.4f, 0}, {-400, 900, 0}},
                          {"coin", {0, -900, 0}, {0, 0.4f, 0}, {0, 900, 0}}};
    std::set<std::string> checked;
    for (int floater = 0; floater < 12 && checked.size() < 2; ++floater) {
        ASSERT_TRUE(WaitForFloater());
        const Case& c = ViewAt().x == 400 ? cases[0] : cases[1];
        if (checked.count(c.kind)) {
            Tap();
            continue;
        }
        checked.insert(c.kind);
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(ViewAt(), c.start);
        const bool cash = c.start.x == 400;
        EXPECT_EQ(View()->imgBg->sprite(), cash ? View()->cashSprites()[0] : View()->coinSprites()[0]);
        advance(10);
        const float scale = View()->transform().lossy_scale().y;
        EXPECT_NEAR(ViewAt().x, c.start.x + 10 * c.step.x / scale, 2);
        EXPECT_NEAR(ViewAt().y, c.start.y + 10 * c.step.y / scale, 2);
        const double trip = 1800 / RiseSpeed();
        advance(trip - 10 - 0.5);
        EXPECT_TRUE(flow->showing());
        EXPECT_EQ(flow->timer(), 0) << "no wait while a floater is on its way";
        advance(1);
        EXPECT_FALSE(flow->showing());
        EXPECT_EQ(ViewAt(), c.end);
        EXPECT_EQ(flow->flowReward(), nullptr);
        advance(59);
        EXPECT_FALSE(flow->showing());
        EXPECT_GT(flow->timer(), 59);
        EXPECT_LT(flow->timer(), 60);
    }
    EXPECT_EQ(checked.size(), 2u);
    EXPECT_TRUE(ads->shows.empty());
}

// A tap sends either kind away at once; cash plays the rewarded video and
// pays a cash step only when the video rewards, coin pays nothing.
TEST_F(FlowRewardTest, ATapOnCashPlaysTheVideoAndPaysATapOnCoinPaysNothing) {
    struct Case {
        const char* name;
        bool cash;
        bool rewarded;
        Vec3 gone;
        int submits;
    };
    const Case cases[] = {{"cash watched", true, true, {-400, 900, 0}, 1},
                          {"cash skipped", true, false, {-400, 900, 0}, 0},
                          {"coin", false, false, {0, 900, 0}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        steps->asked.clear();
        ads->shows.clear();
        FlowFactory_Cash cash;
        FlowFactory_Coin coin;
        if (c.cash)
            flow->ShowFlow(cash);
        else
            flow->ShowFlow(coin);
        advance(5);
        Tap();
        EXPECT_FALSE(flow->showing()) << "the next frame ends the trip";
        EXPECT_EQ(ViewAt().x, c.gone.x);
        EXPECT_GE(ViewAt().y, c.gone.y);
        if (c.cash) {
            ASSERT_EQ(ads->shows.size(), 1u);
            EXPECT_EQ(ads->shows[0], (std::pair<std::string, std::string>{"MainReward", "xianhe"}));
            EXPECT_EQ(Paid(), 0) << "nothing before the video ends";
            ASSERT_TRUE(ads->CloseNext(c.rewarded));
            step();
        } else {
            EXPECT_TRUE(ads->shows.empty());
        }
        EXPECT_EQ(Paid(), c.submits);
        if (c.submits) EXPECT_EQ(steps->asked, std::vector<std::string>{"FlowCash"});
        // The next floater is 60 s after the tap.
        advance(59.5);
        EXPECT_FALSE(flow->showing());
        ASSERT_TRUE(WaitForFloater(1));
        flow->ShowFlow(coin);
        Tap();
    }
}

// With the video not ready the floater is still gone and nothing is paid.
TEST_F(FlowRewardTest, CashWithoutAVideoLeavesAndPaysNothing) {
    ads->ready = false;
    FlowFactory_Cash cash;
    flow->ShowFlow(cash);
    Tap();
    EXPECT_FALSE(flow->showing());
    EXPECT_TRUE(ads->shows.empty());
    EXPECT_EQ(Paid(), 0);

    // The parked view keeps its button: a tap with no floater on its way does nothing.
    ads->ready = true;
    Tap();
    EXPECT_TRUE(ads->shows.empty());
    EXPECT_FALSE(flow->showing());
}

// The floater picks its kind at even odds, and its frames loop every 0.2 s
// of game time, one loop at a time, until a new floater replaces it.
TEST_F(FlowRewardTest, KindsAtEvenOddsAndOneFrameLoop) {
    std::set<bool> kinds;
    int cash = 0;
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(WaitForFloater());
        const bool isCash = ViewAt().x == 400;
        EXPECT_TRUE(isCash || ViewAt().x == 0);
        cash += isCash ? 1 : 0;
        kinds.insert(isCash);
        Tap();
    }
    EXPECT_EQ(kinds.size(), 2u);
    EXPECT_GT(cash, 3);
    EXPECT_LT(cash, 17);

    FlowGo* view = View();
    FlowFactory_Coin coin;
    flow->ShowFlow(coin);
    const int timers = Morvik::Timer::S()->pendingCount();
    EXPECT_EQ(view->index(), 0);
    advance(0.21);
    EXPECT_EQ(view->index(), 1);
    EXPECT_EQ(view->imgBg->sprite(), view->coinSprites()[1]);
    advance(0.2);
    EXPECT_EQ(view->index(), 0) << "wraps after the last frame";
    flow->ShowFlow(coin);
    advance(0.1);
    EXPECT_LE(Morvik::Timer::S()->pendingCount(), timers) << "the old loop was replaced";
    advance(0.11);
    EXPECT_EQ(view->index(), 1) << "one step per 0.2 s, not two";
    EXPECT_EQ(view->imgBg->sprite()->rect().size(), view->imgBg->transform().size_delta()) << "native size";

    // Gone with the scene, its loop goes too.
    engine::GameObject::destroy_immediate(view->game_object());
    advance(1);
}

}  // namespace

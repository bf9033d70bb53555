/*
 * Drives the online boxes and the sign-in record on a manual clock. IsCanOpenActivity starts the
 * countdown, which runs one box at a time; listeners hear every tick, while the record is written
 * on each third tick and at zero. The tests therefore tell the seconds left from the seconds
 * stored, above all across a day change or a restart. The last tests cover the module's own event
 * bus and an empty table.
 */
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/features/online/OnlineTestSupport.h"

namespace {

using namespace online_test;

// Runs the clock in small frames, noting every new stored value of a box.
std::vector<int> StoredWhile(int box, double seconds, const std::function<void(double)>& advance) {
    // Begins with the value before the clock moves. A write of an unchanged value isn't seen, as
    // only differences from the last entry are noted.
    std::vector<int> stored{OnlineDataMgr::GetRewardData()->GetOnlineRewardData(box)->m_SurplusCD};
    // Frames of 0.05 s are far shorter than the one-second tick, so no two ticks fall between two
    // looks at the record.
    for (double t = 0; t < seconds; t += 0.05) {
        advance(0.05);
        const int now = OnlineDataMgr::GetRewardData()->GetOnlineRewardData(box)->m_SurplusCD;
        if (now != stored.back()) stored.push_back(now);
    }
    return stored;
}

TEST_F(OnlineDataTest, ASevenSecondBoxCountsDownToItsListenersAndStoresEveryThirdTick) {
    SetBoxes({7, 5});
    Load();
    std::vector<std::pair<int, int>> heard;
    const Morvik::Run<int, int> listener([&](int box, int left) { heard.push_back({box, left}); });
    Rewards()->AddOnlineCD(listener);
    OnlineProbe refresh(OnlineEventId::RefreshShow);
    ASSERT_TRUE(Rewards()->IsCanOpenActivity());
    const std::vector<int> stored = StoredWhile(0, 7.5, [this](double s) { advance(s, s); });
    // Ticks leave 6, 5, 4, 3, 2, 1, 0. The third stores 4, the sixth stores 1, and reaching 0
    // stores at once without waiting for a third tick.
    EXPECT_EQ(stored, (std::vector<int>{7, 4, 1, 0}));
    ASSERT_GE(heard.size(), 7u);
    // The first call comes after a full second, so listeners hear 6 first and never the starting
    // 7.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(heard[static_cast<std::size_t>(i)], std::make_pair(0, 6 - i));
    EXPECT_EQ(refresh.count, 1);
    EXPECT_TRUE(Box(0)->IsReady());
    // The listener writes to a local vector, so it has to leave before the test returns.
    Rewards()->ReduceOnlineCD(listener);
}

TEST_F(OnlineDataTest, AOneSecondBoxIsReadyAtOnceAndTheNextStartsATenthLater) {
    SetBoxes({1, 5});
    Load();
    std::vector<std::pair<int, double>> heard;
    const Morvik::Run<int, int> listener([&](int box, int) {
        heard.push_back({box, clock().realtime_since_startup()});
    });
    Rewards()->AddOnlineCD(listener);
    OnlineProbe refresh(OnlineEventId::RefreshShow);
    Rewards()->IsCanOpenActivity();
    const double start = clock().realtime_since_startup();
    while (heard.empty()) advance(0.01, 0.01);
    EXPECT_EQ(Box(0)->m_SurplusCD, 0) << "stored on its only tick";
    EXPECT_EQ(refresh.count, 1);
    // Between two boxes there is a short gap in which nothing counts.
    EXPECT_FALSE(Rewards()->isCounting());
    const double ready = heard[0].second;
    EXPECT_NEAR(ready - start, 1.0, 0.02);
    while (heard.size() < 2) advance(0.01, 0.01);
    EXPECT_EQ(heard[1].first, 1);
    // The gap of 0.1 s plus the box's own first second makes 1.1 s.
    EXPECT_NEAR(heard[1].second - ready, 1.1, 0.03) << "box 1 starts 0.1 s after box 0 ended";
    Rewards()->ReduceOnlineCD(listener);
}

TEST_F(OnlineDataTest, WithEveryBoxAtZeroNoTimerRuns) {
    // Boxes 0 and 2 are claimed, 1 and 3 are ready but unclaimed. None has seconds left, so there
    // is no index to count, yet the activity may still open.
    SetState({-1, 0, -1, 0});
    EXPECT_EQ(Rewards()->GetCDIndex(), -1);
    EXPECT_TRUE(Rewards()->IsCanOpenActivity());
    EXPECT_FALSE(Rewards()->isCounting());
    advance(3, 0.5);
    EXPECT_TRUE(Box(1)->IsReady());
    EXPECT_TRUE(Box(2)->m_IsGetReward);
}

TEST_F(OnlineDataTest, ADayChangeRefillsTheBoxesAndTheRunningCountdownWritesItsOwnSeconds) {
    SetState({-1, -1, 100, 1800});
    Rewards()->IsCanOpenActivity();
    advance(2.5, 0.05);  // two ticks: 98 left, 100 still stored
    ASSERT_EQ(Box(2)->m_SurplusCD, 100);
    Sign()->SignSuccess(true);
    OnlineDataMgr::data()->NewDay();
    // NewDay puts claimed boxes back to the seconds of the table, 60 and 300 here, and takes their
    // claimed mark away.
    EXPECT_EQ(Box(0)->m_SurplusCD, 60);
    EXPECT_FALSE(Box(0)->m_IsGetReward);
    EXPECT_EQ(Box(1)->m_SurplusCD, 300);
    EXPECT_FALSE(Box(1)->m_IsGetReward);
    EXPECT_EQ(Box(3)->m_SurplusCD, 1800);
    EXPECT_EQ(Box(2)->m_SurplusCD, 900) << "refilled too, until the countdown stores";
    advance(1.0, 0.05);  // the third tick
    // The countdown keeps its own number, 98 after two ticks, so its third tick writes 97 over the
    // refilled 900.
    EXPECT_EQ(Box(2)->m_SurplusCD, 97);
    EXPECT_EQ(Sign()->m_SignInTargetIndex, 1);
    EXPECT_FALSE(Sign()->m_IsSignInToday);
}

TEST_F(OnlineDataTest, TheBoxesAndTheSignSurviveARestartLosingTwoCountedSecondsAtMost) {
    SetState({-1, 300, 900, 1800});
    Sign()->SignSuccess(true);
    Rewards()->IsCanOpenActivity();
    advance(10.5, 0.05);  // ten ticks: 290 left, 291 stored at the ninth
    Restart();
    EXPECT_TRUE(Box(0)->m_IsGetReward);
    // 291 is expected, the value of the ninth tick; the tenth is lost. The range leaves room for a
    // tick of difference on either side.
    EXPECT_GE(Box(1)->m_SurplusCD, 290);
    EXPECT_LE(Box(1)->m_SurplusCD, 292);
    EXPECT_TRUE(Sign()->m_IsSignInToday);
    EXPECT_FALSE(Rewards()->isStartCD()) << "a new run starts counting again";
    Rewards()->IsCanOpenActivity();
    advance(3.5, 0.05);
    // Three more ticks from the stored 291 give 288, which shows that counting resumed from the
    // record.
    EXPECT_EQ(Box(1)->m_SurplusCD, 288);
}

TEST_F(OnlineDataTest, TheSevenDayCycleAndTheSignState) {
    EXPECT_EQ(Sign()->SignInTargetIndex(), 0);
    Sign()->SetSignState(2);
    EXPECT_EQ(Sign()->signState, 0) << "not stored before signing";
    OnlineProbe changed(OnlineEventId::SignInStateChange);
    // A failed signing still announces a change but leaves the day unsigned.
    Sign()->SignSuccess(false);
    EXPECT_FALSE(Sign()->m_IsSignInToday);
    EXPECT_EQ(changed.count, 1);
    for (int day = 0; day < 7; ++day) {
        Sign()->SignSuccess(true);
        Sign()->SignSuccess(true);  // twice on one day counts once
        OnlineDataMgr::data()->NewDay();
    }
    EXPECT_EQ(Sign()->m_SignInTargetIndex, 7);
    // The field is a running count and holds 7, while the method of the same name wraps it over
    // seven days to 0.
    EXPECT_EQ(Sign()->SignInTargetIndex(), 0) << "the eighth signed day is day 0 again";
    OnlineDataMgr::data()->NewDay();  // a day without signing is not counted
    EXPECT_EQ(Sign()->m_SignInTargetIndex, 7);
    Sign()->SignSuccess(true);
    Sign()->SetSignState(2);
    EXPECT_EQ(Sign()->signState, 2);
}

TEST_F(OnlineDataTest, TheBusRefusesATwiceRegisteredListenerAndLetsOneLeaveDuringASend) {
    struct Listener {
        int calls = 0;
        bool leave = false;
        void On(int, const Morvik::EventParams&) {
            ++calls;
            // The handler is built anew from the same object and method, and the bus matches it to
            // the registered one by these.
            if (leave) OnlineEvent::S()->UnRegister(OnlineEventId::Min, Morvik::OnEvent(this, &Listener::On));
        }
    } first, second;
    first.leave = true;
    OnlineEvent* bus = OnlineEvent::S();
    EXPECT_TRUE(bus->Register(OnlineEventId::Min, Morvik::OnEvent(&first, &Listener::On)));
    EXPECT_FALSE(bus->Register(OnlineEventId::Min, Morvik::OnEvent(&first, &Listener::On)));
    EXPECT_EQ(m_log.count("Already Register Same Event:Min"), 1);
    EXPECT_TRUE(bus->Register(OnlineEventId::Min, Morvik::OnEvent(&second, &Listener::On)));
    EXPECT_TRUE(bus->Send(OnlineEventId::Min));
    EXPECT_TRUE(bus->Send(OnlineEventId::Min));
    // The first leaves during the first send and misses the second. Its leaving doesn't make the
    // other listener skip a call.
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 2);
    // Both listeners are locals, so the one still registered must leave before the test ends.
    bus->UnRegister(OnlineEventId::Min, Morvik::OnEvent(&second, &Listener::On));
    EXPECT_EQ(Morvik::EventSystem::S()->ListenerCount(OnlineEventId::Min), 0) << "apart from the game's bus";
}

TEST_F(OnlineDataTest, AnEmptyTableOpensNothing) {
    TDOnlineRewardTable::Clear();
    // The table is read when the record is made new, so it has to be emptied before this call.
    OnlineDataMgr::ResetAsNew();
    EXPECT_EQ(m_log.count("TDOnlineRewardTable.count == 0"), 1);
    EXPECT_FALSE(Rewards()->IsCanOpenActivity());
    EXPECT_FALSE(Rewards()->isCounting());
}

}  // namespace

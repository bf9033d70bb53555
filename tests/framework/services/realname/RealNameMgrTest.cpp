// Play time on the manual clock: guests and minors reach their panels at
// 120, 180 and 360 ticks and at 22:00; the remote switches start it all.
#include "framework/core/helpers/CustomExtensions.h"
#include "tests/framework/services/realname/RealNameTestSupport.h"
#include "tests/support/LoopbackServer.h"

namespace realname_test {
namespace {

using Morvik::RealNameHelper;
using Morvik::RealNameMgr;

// Seconds from one play-time check to the next. At 30 s, 120 ticks make one hour, 180 make 90
// minutes and 360 make three hours.
constexpr double kTick = RealNameMgr::LIMIT_CHECK_DURATION;

// The play-time counters live in Preferences, so the tests read, preset and clear them there,
// while the manual clock makes hours of play pass without waiting.
class RealNameMgrTest : public RealNameTest {
protected:
    // Runs the real-time clock on until the counter under key reads count (a
    // tick comes 30 s after the previous one was handled, so never sooner).
    bool TickUntil(const char* key, int count) {
        // Worked out once, before the loop: the missing ticks plus one to spare, each a second
        // longer than a tick because the clock moves in whole seconds. From 0 to 120 that allows
        // 121 * 31 = 3751 simulated seconds, so a stopped clock ends the loop instead of hanging
        // it.
        const double limit = (count - Played(key) + 1) * (kTick + 1);
        for (double t = 0; t < limit; t += 1) {
            if (Played(key) >= count) break;
            advance(1.0, 1.0);
        }
        // One more frame lets a panel opened by the last tick appear. The comparison is for
        // equality, so a counter that stalls or overshoots gives false.
        step();
        return Played(key) == count;
    }
    // Lets the time of n ticks pass whether or not anything counts it, which is how the tests show
    // that a clock has stopped.
    void Ticks(int n) { advance(n * kTick, 1.0); }
    // Puts the age class where a finished verification would leave it, so a test can begin as a
    // minor or an adult without the entry panel. Call it before the manager reads the class.
    void StoreAge(RealNameHelper::RealNameAgeType type) {
        engine::Preferences::set_int(RealNameHelper::REALNAME_STATE_KEY, static_cast<int>(type));
    }
    int Played(const char* key) { return engine::Preferences::get_int(key, 0); }
};

TEST_F(RealNameMgrTest, AGuestHasOneHourADay) {
    RealNameMgr::S()->InitLocal();
    step();
    ASSERT_TRUE(IsOpen(EngineUI::RealNameSkipPanel));  // the first check of a day is a new day
    // Takes the guest choice directly, without tapping the panel; from here the guest counter
    // runs.
    RealNameMgr::S()->DoConfirmCancle();
    mgr().ClosePanelAsUIID(EngineUI::RealNameSkipPanel);
    // One tick short of the limit, to pin the boundary: nothing at 119, the panel at 120.
    ASSERT_TRUE(TickUntil(RealNameHelper::REALNAME_GUEST_PLAY_TIME, 119));
    EXPECT_FALSE(IsOpen(EngineUI::RealNameGuestFinishPanel));
    ASSERT_TRUE(TickUntil(RealNameHelper::REALNAME_GUEST_PLAY_TIME, 120));
    EXPECT_TRUE(IsOpen(EngineUI::RealNameGuestFinishPanel));
    // A timer id of -1 means that no play-time clock is running.
    EXPECT_EQ(RealNameMgr::S()->limitTimer(), -1);
    Ticks(3);
    EXPECT_EQ(Played(RealNameHelper::REALNAME_GUEST_PLAY_TIME), 120);  // the clock stopped
}

TEST_F(RealNameMgrTest, AGuestWithTimeCountedTodayGoesOnWithoutAPanel) {
    // Without this, InitLocal would take the start for the first of the day, open the choice panel
    // and put the preset 119 back to 0, as the second half of the test shows.
    Morvik::CustomExtensions::CheckIsNewDay(RealNameHelper::REALNAME_DAILY_KEY);  // today already seen
    engine::Preferences::set_int(RealNameHelper::REALNAME_GUEST_PLAY_TIME, 119);
    RealNameMgr::S()->InitLocal();
    step();
    EXPECT_FALSE(IsOpen(EngineUI::RealNameSkipPanel));
    EXPECT_NE(RealNameMgr::S()->limitTimer(), -1);
    ASSERT_TRUE(TickUntil(RealNameHelper::REALNAME_GUEST_PLAY_TIME, 120));
    EXPECT_TRUE(IsOpen(EngineUI::RealNameGuestFinishPanel));

    // The next day starts with the choice again, the count back at 0.
    mgr().DestroyAllPanel();
    // Reset acts as a restart of the app: the manager begins afresh while the counters in
    // Preferences remain. Only the new date can therefore explain the count of 0 below.
    RealNameMgr::S()->Reset();
    SetLocal(2026, 3, 11, 9, 0, 0);
    RealNameMgr::S()->InitLocal();
    step();
    EXPECT_TRUE(IsOpen(EngineUI::RealNameSkipPanel));
    EXPECT_EQ(Played(RealNameHelper::REALNAME_GUEST_PLAY_TIME), 0);
}

TEST_F(RealNameMgrTest, AMinorHasNinetyMinutesOrThreeHoursOnHolidays) {
    struct Case {
        int y, m, d;
        int allowance;
    };
    // 180 ticks of 30 s are 90 minutes on an ordinary Tuesday; 360 are three hours on 2 October,
    // which counts as a holiday.
    for (const Case& c : {Case{2026, 3, 10, 180}, Case{2026, 10, 2, 360}}) {
        // Reset leaves the stored counter alone, so it is deleted here; otherwise the second case
        // would start at 180.
        engine::Preferences::delete_all();
        RealNameMgr::S()->Reset();
        mgr().DestroyAllPanel();
        // Eight is the earliest permitted hour. Even three hours end at 11:00, far from the stop
        // at 22:00, so only the allowance can open the warning.
        SetLocal(c.y, c.m, c.d, 8, 0, 0);
        StoreAge(RealNameHelper::RealNameAgeType::Age8to16);
        RealNameMgr::S()->InitLocal();
        step();
        EXPECT_FALSE(IsOpen(EngineUI::RealNameChildWarningPopPanel));
        ASSERT_TRUE(TickUntil(RealNameHelper::REALNAME_LIMIT_PLAY_TIME, c.allowance - 1));
        EXPECT_FALSE(IsOpen(EngineUI::RealNameChildWarningPopPanel)) << c.allowance;
        ASSERT_TRUE(TickUntil(RealNameHelper::REALNAME_LIMIT_PLAY_TIME, c.allowance));
        EXPECT_TRUE(IsOpen(EngineUI::RealNameChildWarningPopPanel)) << c.allowance;
        EXPECT_EQ(RealNameMgr::S()->limitTimer(), -1);
    }
    // A later start the same day is blocked at once.
    mgr().DestroyAllPanel();
    // The stored count is still 360 and the date still 2 October, so the allowance is used up
    // before the first tick.
    RealNameMgr::S()->Reset();
    RealNameMgr::S()->InitLocal();
    step();
    EXPECT_TRUE(IsOpen(EngineUI::RealNameChildWarningPopPanel));
}

TEST_F(RealNameMgrTest, AMinorStopsAtTenAndMayNotStartBeforeEight) {
    StoreAge(RealNameHelper::RealNameAgeType::Age16to18);
    // Ten seconds before the closing hour, so the start is still allowed but the first tick, 30 s
    // later, falls at about 22:00:20. With a count of 1 against 180, only the hour can be the
    // cause.
    SetLocal(2026, 3, 10, 21, 59, 50);
    RealNameMgr::S()->InitLocal();
    step();
    EXPECT_FALSE(IsOpen(EngineUI::RealNameChildWarningPopPanel));
    ASSERT_TRUE(TickUntil(RealNameHelper::REALNAME_LIMIT_PLAY_TIME, 1));  // the tick after 22:00
    EXPECT_TRUE(IsOpen(EngineUI::RealNameChildWarningPopPanel));
    EXPECT_EQ(Played(RealNameHelper::REALNAME_LIMIT_PLAY_TIME), 1);

    // 7:30, 22:30 and 23:30 lie on both sides of the night closure. The panel comes at the start
    // itself and no clock is set going.
    for (int hour : {7, 22, 23}) {
        mgr().DestroyAllPanel();
        RealNameMgr::S()->Reset();
        SetLocal(2026, 3, 12, hour, 30, 0);
        RealNameMgr::S()->InitLocal();
        step();
        EXPECT_TRUE(IsOpen(EngineUI::RealNameChildWarningPopPanel)) << hour;
        EXPECT_EQ(RealNameMgr::S()->limitTimer(), -1) << hour;
    }
}

TEST_F(RealNameMgrTest, AGuestWhoVerifiesAsAnAdultStopsCounting) {
    RealNameMgr::S()->InitLocal();
    RealNameMgr::S()->DoConfirmCancle();
    ASSERT_TRUE(TickUntil(RealNameHelper::REALNAME_GUEST_PLAY_TIME, 10));
    // The class must be stored first, as DoConfirmSuccess is given no argument that would tell it
    // the age.
    StoreAge(RealNameHelper::RealNameAgeType::Over18);
    RealNameMgr::S()->DoConfirmSuccess();
    EXPECT_EQ(RealNameMgr::S()->limitTimer(), -1);
    // 10 ticks played plus 200 would pass the guest limit of 120, so a clock still running would
    // open the finish panel.
    Ticks(200);
    step();
    EXPECT_FALSE(IsOpen(EngineUI::RealNameGuestFinishPanel));
    EXPECT_EQ(Played(RealNameHelper::REALNAME_GUEST_PLAY_TIME), 10);
    // An adult start applies no limit at all.
    mgr().DestroyAllPanel();
    RealNameMgr::S()->Reset();
    RealNameMgr::S()->InitLocal();
    step();
    // -1 here means that no panel is open.
    EXPECT_EQ(mgr().FindTopPanel(), -1);
    EXPECT_EQ(RealNameMgr::S()->limitTimer(), -1);
}

TEST_F(RealNameMgrTest, TheRemoteSwitchesStartTheSystemOnlyWhenOpenEnterIsOn) {
    testing_support::LoopbackServer server;
    // Answers only the path made of the app, the namespace and the key; a request for another path
    // gets 404, no data arrives and the wait below fails.
    server.set_handler([](const testing_support::LoopbackRequest& request) {
        testing_support::LoopbackReply reply;
        if (request.path != "/v1/kv/farm/all/real_name_params") {
            reply.status = 404;
            return reply;
        }
        // The switches are a JSON text inside a JSON string, so they are decoded twice. The raw
        // literal keeps the backslashes that the inner quotes need.
        reply.body = R"({"success": true, "msg": "", "data": {"app": "farm", "ns": "all", "k": "real_name_params",
                        "v": "{\"open_enter\": false, \"open_child_close\": true}"}})";
        return reply;
    });
    Morvik::RealNameRemoteConfMgr::S()->Init(server.url(), "farm", "all");
    ASSERT_TRUE(pump_until([] { return Morvik::RealNameRemoteConfMgr::S()->data().has_value(); }));
    EXPECT_EQ(Morvik::RealNameRemoteConfMgr::S()->headers().at("Content-Encoding"), "gzip");
    EXPECT_TRUE(Morvik::RealNameRemoteConfMgr::S()->data()->open_child_close);
    step(2);
    // The values have arrived, but with open_enter false they start nothing, even though
    // open_child_close is on.
    EXPECT_FALSE(RealNameMgr::S()->hasInit());

    Switches(R"({"open_enter": true})");
    step(2);
    EXPECT_TRUE(RealNameMgr::S()->hasInit());
    EXPECT_TRUE(IsOpen(EngineUI::RealNameSkipPanel));

    // Without an address nothing is fetched and nothing starts.
    RealNameMgr::S()->Reset();
    Morvik::RealNameRemoteConfMgr::S()->Reset();
    Morvik::RealNameRemoteConfMgr::S()->Init("", "farm", "all");
    step(5);
    EXPECT_FALSE(Morvik::RealNameRemoteConfMgr::S()->data().has_value());
}

}  // namespace
}  // namespace realname_test

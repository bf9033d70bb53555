/*
 * Drives the runtime's clock by hand and checks frame deltas, game time, real time and calendar
 * time. A test moves the manual clock with advance and then calls step, after which the runtime's
 * clock shows the new frame. The zone test works on the process's TZ variable instead and has to
 * put it back.
 */
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "engine/platform/Clock.h"
#include "tests/support/TestSupport.h"

namespace {

class ClockTest : public testing_support::RuntimeTest {};

TEST_F(ClockTest, ManualClockStepsFramesAndScalesGameTime) {
    step();  // first frame: no delta
    EXPECT_EQ(runtime().clock().frame_count(), 1);
    EXPECT_FLOAT_EQ(runtime().clock().delta_time(), 0);
    clock().advance(0.1);
    step();
    EXPECT_NEAR(runtime().clock().delta_time(), 0.1, 1e-6);
    runtime().clock().set_time_scale(0.5f);
    clock().advance(0.2);
    step();
    // 0.2 s at a scale of 0.5 is 0.1 s of game time; the unscaled delta keeps the 0.2.
    EXPECT_NEAR(runtime().clock().delta_time(), 0.1, 1e-6);
    EXPECT_NEAR(runtime().clock().unscaled_delta_time(), 0.2, 1e-6);
    // Game time adds up the scaled deltas: 0 + 0.1 + 0.1.
    EXPECT_NEAR(runtime().clock().time(), 0.2, 1e-6);
    // A long stall is clamped for game time, not for real time.
    runtime().clock().set_time_scale(1);
    clock().advance(5);
    step();
    EXPECT_NEAR(runtime().clock().delta_time(), 1.0 / 3.0, 1e-5);
    EXPECT_NEAR(runtime().clock().unscaled_delta_time(), 5, 1e-5);
    // Without an explicit advance, a frame moves one frame step.
    double before = runtime().clock().realtime_since_startup();
    step();
    EXPECT_NEAR(runtime().clock().realtime_since_startup() - before, 1.0 / 60.0, 1e-9);
}

TEST_F(ClockTest, WallTimeInUtcAndFixedOrLibraryZones) {
    // 2026-03-01 23:30:00 UTC.
    std::int64_t t = engine::utc_ms_from_date(2026, 3, 1, 23, 30, 0);
    clock().set_utc_now_ms(t);
    auto utc = runtime().clock().utc_now();
    EXPECT_EQ(utc.year, 2026);
    EXPECT_EQ(utc.month, 3);
    EXPECT_EQ(utc.day, 1);
    EXPECT_EQ(utc.hour, 23);
    EXPECT_EQ(utc.day_of_week, 0);  // a Sunday

    clock().set_fixed_utc_offset(8 * 3600);
    auto local = runtime().clock().local_now();
    // 23:30 plus 8 hours is 07:30 on the next day.
    EXPECT_EQ(local.month, 3);
    EXPECT_EQ(local.day, 2);
    EXPECT_EQ(local.hour, 7);
    EXPECT_EQ(local.utc_offset_seconds, 8 * 3600);

    // Advancing moves the wall time as well: 23:30 becomes 23:31.
    clock().advance(60);
    EXPECT_EQ(runtime().clock().utc_now().minute, 31);
}

TEST(ClockZone, LibraryZoneIsHonoured) {
    const char* old = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer from getenv; later, old is only checked for
    // null.
    std::string saved = old ? old : "";
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    // Shanghai is 8 hours ahead, so 16:00 UTC is midnight there and the year changes too.
    std::int64_t t = engine::utc_ms_from_date(2026, 12, 31, 16, 0, 0);
    auto local = engine::to_local_date_time(t);
    EXPECT_EQ(local.year, 2027);
    EXPECT_EQ(local.month, 1);
    EXPECT_EQ(local.day, 1);
    EXPECT_EQ(local.hour, 0);
    EXPECT_EQ(engine::utc_ms_from_local_date(2027, 1, 1, 0, 0, 0), t);
    // An unset TZ is not the same as an empty one, so each is restored in its own way.
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace

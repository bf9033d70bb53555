/*
 * Schedules local notifications through NotificationMgr and checks what reaches a desktop
 * notification center that the fixture installs in LocalNotificationCenterSlot. The clock stands
 * at 12:30 on 10 March 2026 with no UTC offset, so each expected fire time can be worked out by
 * hand. Two stores matter: the center's pending list, which Init and the return from a pause
 * empty, and the manager's cache, from which ReopenNotification schedules again. Tests change the
 * time or the application state between calls and compare the pending list before and after.
 */
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "bridges/notifications/DesktopLocalNotifications.h"
#include "framework/services/notifications/NotificationMgr.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::DateTime;
using Morvik::NotificationMgr;
using Morvik::TimeSpan;

// Minutes, the unit SendNotification takes for its repeat: 1440 * TicksPerMinute is the one-day
// TimeSpan expected below.
constexpr std::int64_t kDay = 1440;

// The fixture keeps its own reference to the center, so a test can replace the runtime and still
// read what was scheduled before.
class NotificationsTest : public testing_support::RuntimeTest {
protected:
    NotificationsTest() : m_Center(std::make_shared<bridges::DesktopLocalNotifications>()) {
        Morvik::LocalNotificationCenterSlot::Install(m_Center);
        // With a zero offset the local hours passed to SendNotification equal the UTC time set on
        // the clock, whatever the machine's time zone.
        clock().set_fixed_utc_offset(0);
        SetLocalTime(2026, 3, 10, 12, 30, 0);
    }
    // Takes the center out of the slot while m_Center still holds it, so the next test starts with
    // its own.
    ~NotificationsTest() override { Morvik::LocalNotificationCenterSlot::Uninstall(m_Center.get()); }

    void SetLocalTime(int y, int mo, int d, int h, int mi, int s) {
        clock().set_utc_now_ms(engine::utc_ms_from_date(y, mo, d, h, mi, s));
    }
    // Dereferences the result of FromDate unchecked, so pass only real dates. There is no
    // parameter for seconds; a test that needs them adds a TimeSpan.
    static DateTime At(int y, int mo, int d, int h, int mi = 0) { return *DateTime::FromDate(y, mo, d, h, mi); }

    // What the game leaves at quit while push is enabled.
    static void ScheduleQuitReminders() {
        // The three texts differ, so each gets its own cache entry. At 12:30 the hours 7 and 11
        // have passed and 19 is still to come, which covers both ways of choosing the day.
        NotificationMgr::S()->SendNotification("农场", "作物成熟啦", 7, true, kDay);
        NotificationMgr::S()->SendNotification("农场", "订单来了", 11, true, kDay);
        NotificationMgr::S()->SendNotification("农场", "红包到账", 19, true, kDay);
    }

    // Keeps the center's order, which the tests compare with the order of sending and not with the
    // order of time.
    std::vector<DateTime> PendingTimes() const {
        std::vector<DateTime> times;
        for (const auto& s : m_Center->Pending()) times.push_back(s.notification.fireTime);
        return times;
    }

    std::shared_ptr<bridges::DesktopLocalNotifications> m_Center;
};

TEST_F(NotificationsTest, QuitAtHalfPastTwelveLeavesThreeDailyRemindersThatTheNextStartCancels) {
    NotificationMgr::S()->Init();
    ScheduleQuitReminders();

    auto pending = m_Center->Pending();
    ASSERT_EQ(pending.size(), 3u);
    // 7:00 and 11:00 are behind 12:30 and go to the 11th; 19:00 is still ahead and stays on the
    // 10th.
    EXPECT_EQ(PendingTimes(), (std::vector<DateTime>{At(2026, 3, 11, 7), At(2026, 3, 11, 11), At(2026, 3, 10, 19)}));
    for (const auto& s : pending) {
        EXPECT_EQ(s.channelId, "001_");
        EXPECT_EQ(s.notification.repeatInterval, TimeSpan(kDay * TimeSpan::TicksPerMinute));
        EXPECT_FALSE(s.notification.smallIcon.has_value());
    }

    // The next start, after the permission step.
    m_runtime.reset();
    // The center outlives the old runtime, so the three reminders are still pending here and the
    // empty list below is the work of the second Init.
    engine::RuntimeOptions options;
    options.clock = std::make_unique<engine::ManualClock>();
    options.data_dir = data_dir();
    m_runtime = std::make_unique<engine::Runtime>(std::move(options));
    NotificationMgr::S()->Init();
    EXPECT_TRUE(m_Center->Pending().empty());
    // One line from each runtime: the second Init ran in full and was not skipped as already done.
    EXPECT_EQ(m_log.count(engine::LogKind::Info, "NotificationMgr init"), 2);
}

TEST_F(NotificationsTest, ComingBackFromAPauseCancelsEverything) {
    NotificationMgr::S()->Init();
    ScheduleQuitReminders();
    step();
    runtime().send_application_pause(true);
    // Going into the pause leaves the reminders alone; only the return cancels them.
    EXPECT_EQ(m_Center->Pending().size(), 3u);
    runtime().send_application_pause(false);
    EXPECT_TRUE(m_Center->Pending().empty());
    EXPECT_EQ(m_log.count(engine::LogKind::Info, "NotificationMgr pause back"), 1);
}

TEST_F(NotificationsTest, TheChannelIsRegisteredOnceWithItsProperties) {
    NotificationMgr::S()->Init();
    auto channels = m_Center->Channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].id, "001_");
    EXPECT_EQ(channels[0].name, "GP");
    EXPECT_EQ(channels[0].description, "Generic notifications");
    EXPECT_EQ(channels[0].importance, Morvik::NotificationImportance::High);
    EXPECT_FALSE(channels[0].canBypassDnd || channels[0].canShowBadge || channels[0].enableLights ||
                 channels[0].enableVibration);
    EXPECT_EQ(channels[0].lockScreenVisibility, 0);
    // Init cancels once even though nothing was scheduled yet.
    EXPECT_EQ(m_Center->CancelCount(), 1);
}

TEST_F(NotificationsTest, SchedulingBeforeInitRegistersTheChannelFirst) {
    ScheduleQuitReminders();
    // No notification reached the center ahead of its channel, although the test never calls Init
    // itself.
    EXPECT_EQ(m_Center->UnregisteredSends(), 0);
    EXPECT_EQ(m_Center->Pending().size(), 3u);
    EXPECT_EQ(m_Center->Channels().size(), 1u);
}

// The boundary case: at exactly 11:00:00 the hour 11 does not count as passed, so it fires today
// and not on the 11th.
TEST_F(NotificationsTest, AnHourThatIsNowStaysToday) {
    SetLocalTime(2026, 3, 10, 11, 0, 0);
    NotificationMgr::S()->SendNotification("a", "b", 11, true, kDay);
    EXPECT_EQ(PendingTimes(), std::vector<DateTime>{At(2026, 3, 10, 11)});

    // Hour 24 is out of range: it is logged and dropped, and the one notification from before
    // stays pending.
    NotificationMgr::S()->SendNotification("a", "c", 24, true, kDay);
    EXPECT_EQ(m_Center->Pending().size(), 1u);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Invalid notification hour:24"), 1);
}

// The cache key is title and text joined, with no hour in it. The second send therefore adds a
// pending notification but leaves the cached entry at its first time, 7:00 on the 11th.
TEST_F(NotificationsTest, TheSameTextsAreSentTwiceAndCachedOnceWithTheFirstTime) {
    NotificationMgr::S()->SendNotification("农场", "作物成熟啦", 7, true, kDay);
    NotificationMgr::S()->SendNotification("农场", "作物成熟啦", 19, true, kDay);
    EXPECT_EQ(m_Center->Pending().size(), 2u);
    const auto& cache = NotificationMgr::S()->cachedNotifies();
    ASSERT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.begin()->first, "农场作物成熟啦");
    EXPECT_EQ(cache.begin()->second.dTime, At(2026, 3, 11, 7));
}

TEST_F(NotificationsTest, DelaysScheduleFromNow) {
    NotificationMgr::S()->SendNotification(TimeSpan::FromSeconds(90), "once", "text");
    NotificationMgr::S()->SendRepeatingNotification(TimeSpan::FromSeconds(60), TimeSpan::FromSeconds(3600), "rep",
                                                    "text");
    auto pending = m_Center->Pending();
    ASSERT_EQ(pending.size(), 2u);
    // 12:30 plus 90 seconds is 12:31:30, written as 12:31 plus 30 seconds because At stops at
    // minutes.
    EXPECT_EQ(pending[0].notification.fireTime, *At(2026, 3, 10, 12, 31).Add(TimeSpan::FromSeconds(30)));
    EXPECT_FALSE(pending[0].notification.repeatInterval.has_value());
    EXPECT_EQ(pending[1].notification.fireTime, At(2026, 3, 10, 12, 31));
    EXPECT_EQ(pending[1].notification.repeatInterval, TimeSpan::FromSeconds(3600));
}

TEST_F(NotificationsTest, ReopenSchedulesTheCacheAgainMovingPassedTimesOn) {
    NotificationMgr::S()->ReopenNotification();
    EXPECT_EQ(m_Center->CancelCount(), 0);  // nothing cached: nothing cancelled

    NotificationMgr::S()->Init();
    ScheduleQuitReminders();
    NotificationMgr::S()->SendNotification(TimeSpan::FromSeconds(600), "once", "soon");
    // Empties the center but not the cache; the reopening below depends on that.
    NotificationMgr::S()->CleanNotification();
    EXPECT_TRUE(m_Center->Pending().empty());

    // Two days and a bit later the daily ones move on by whole days; the
    // one-time one has passed and goes.
    SetLocalTime(2026, 3, 12, 12, 0, 0);
    NotificationMgr::S()->ReopenNotification();
    auto times = PendingTimes();
    // Sorted so that the check does not depend on the order in which the cache is walked.
    std::sort(times.begin(), times.end());
    // Daily entries move by whole days until they lie ahead of 12:00 on the 12th: 19:00 goes from
    // the 10th to the 12th, while 7:00 and 11:00 on the 12th have passed and go to the 13th. The
    // single one was due at 12:40 on the 10th.
    EXPECT_EQ(times, (std::vector<DateTime>{At(2026, 3, 12, 19), At(2026, 3, 13, 7), At(2026, 3, 13, 11)}));
    EXPECT_EQ(NotificationMgr::S()->cachedNotifies().size(), 3u);

    // Not yet passed: handed over as it is.
    NotificationMgr::S()->SendNotification(TimeSpan::FromSeconds(600), "once", "later");
    NotificationMgr::S()->ReopenNotification();
    // Four and not eight: reopening clears what is pending before it schedules the cache, so
    // nothing is doubled.
    EXPECT_EQ(m_Center->Pending().size(), 4u);
}

}  // namespace

// The daily check-in record: the farm's boost-alls counted through the
// check-in slot, the tenth of a day making a check-in day, the day check
// that grows or breaks the rows, the stored dates read back, and the save.
#include <memory>

#include <gtest/gtest.h>

#include "framework/core/time/DateTime.h"
#include "game/core/base/EventID.h"
#include "game/core/data/PlayerInfoData.h"
#include "game/core/data/PlayerRecords.h"
#include "game/features/withdraw/clock/ClockData.h"
#include "game/features/withdraw/clock/ClockPanel.h"
#include "tests/game/GameTestFakes.h"

namespace {

using namespace Tallowin::Game;
using Morvik::DateTime;

// Every test gets a new player, a new check-in record and an installed slot on a fixed date.
// Boost-alls go in through the player's data and are read back from the record, so the slot
// between them is under test too.
class ClockDataTest : public game_test::GameRecordTest {
protected:
    // The time is set before the record is built, because a new record stamps itself with today.
    // The unloads come first so that no data of an earlier test is picked up.
    ClockDataTest() {
        SetUtcSeconds(1798675200);  // 2026-12-31 00:00 UTC
        ClockDataMgr::Unload();
        PlayerInfoMgr::Unload();
        m_Player = std::make_unique<PlayerInfoMgr>();
        m_Clock = std::make_unique<ClockDataMgr>();
        ClockProgressSlot::Install(m_Counter);
    }
    // Reverse order of the constructor: the slot goes before the record it counts into, and the
    // last unloads leave nothing for the next test.
    ~ClockDataTest() override {
        ClockProgressSlot::Uninstall(m_Counter.get());
        m_Clock.reset();
        m_Player.reset();
        ClockDataMgr::Unload();
        PlayerInfoMgr::Unload();
    }
    static ClockData& Clock() { return *ClockDataMgr::data(); }
    static void BoostAll(int times) {
        for (int i = 0; i < times; ++i) PlayerInfoMgr::data()->speedUpData->BoostAll();
    }
    // Moves the clock by whole days but runs the day check once, so NextDays(2) is a gap with a
    // missed day, not two days in a row. The first NextDays(1) also crosses a year's end,
    // 2026-12-31 to 2027-01-01 UTC.
    void NextDays(int days) {
        SetUtcSeconds(clock().utc_now_ms() / 1000 + days * 86400);
        Clock().NewDay();
    }
    static std::string DaysAgo(int days) { return DateTime::LocalNow().Date().AddDays(-days)->ToDateText(); }

    std::unique_ptr<PlayerInfoMgr> m_Player;
    std::unique_ptr<ClockDataMgr> m_Clock;
    std::shared_ptr<IClockProgress> m_Counter = MakeClockProgress();
};

TEST_F(ClockDataTest, TheTenthBoostAllOfADayMakesOneCheckInDay) {
    game_test::EventProbe progress(static_cast<int>(EventID::OnAddClockProgress));
    EXPECT_EQ(Clock().checkContinueTimeStamp, ClockData::TodayText()) << "a new record starts today";
    BoostAll(9);
    EXPECT_EQ(Clock().continueClockDays, 0);
    BoostAll(1);
    EXPECT_EQ(Clock().continueClockDays, 1);
    EXPECT_TRUE(Clock().isAddClockToday);
    BoostAll(1);
    EXPECT_EQ(Clock().continueClockDays, 1) << "the eleventh adds none";
    EXPECT_EQ(Clock().taskProgressToday, 11);
    EXPECT_EQ(progress.count, 11);

    NextDays(1);
    EXPECT_EQ(Clock().taskProgressToday, 0);
    BoostAll(10);
    EXPECT_EQ(Clock().continueClockDays, 2) << "the next day counts again";
}

TEST_F(ClockDataTest, ConsecutiveDaysGrowTheRowsAndAGapOfTwoBreaksThem) {
    BoostAll(10);
    NextDays(1);
    EXPECT_EQ(Clock().continueLoginDays, 2);
    // Four is under ten, so the check-in row stays at 1 while the login row goes on from 2 to 3.
    BoostAll(4);  // a short day neither adds nor breaks
    NextDays(1);
    EXPECT_EQ(Clock().continueLoginDays, 3);
    EXPECT_EQ(Clock().continueClockDays, 1);
    // The login row restarts at 1, since today counts as a login; the check-in row falls to 0, as
    // nothing is boosted yet today.
    NextDays(2);
    EXPECT_EQ(Clock().continueClockDays, 0);
    EXPECT_EQ(Clock().continueLoginDays, 1);
    EXPECT_EQ(Clock().checkContinueTimeStamp, ClockData::TodayText());
}

TEST_F(ClockDataTest, TheStoredDateReadsInTheFormsItWasWritten) {
    struct Case {
        std::string stored;
        int login;  // login days after the check, from 4
    };
    const DateTime yesterday = *DateTime::LocalNow().Date().AddDays(-1);
    const std::string y = std::to_string(yesterday.Year()), m = std::to_string(yesterday.Month()),
                      d = std::to_string(yesterday.Day());
    // From 4, a date of yesterday gives 5, today keeps 4 and three days ago restarts at 1. Text
    // that is no date, such as month 13, counts as no gap and leaves both rows alone.
    const Case cases[] = {
        {DaysAgo(1), 5},
        {y + "/" + m + "/" + d, 5},
        {m + "/" + d + "/" + y, 5},
        {y + "." + m + "." + d, 5},
        {DaysAgo(0), 4},
        {DaysAgo(3), 1},
        {"0", 4},
        {"yesterday", 4},
        {"2026-13-40", 4},
        {"", 4},
    };
    for (const Case& c : cases) {
        Clock().continueLoginDays = 4;
        Clock().continueClockDays = 3;
        Clock().checkContinueTimeStamp = c.stored;
        Clock().CheckContinueTimeStamp();
        EXPECT_EQ(Clock().continueLoginDays, c.login) << c.stored;
        EXPECT_EQ(Clock().continueClockDays, c.login == 1 ? 0 : 3) << c.stored;
        // The stamp is rewritten even after unreadable text, so the next check starts from a good
        // date.
        EXPECT_EQ(Clock().checkContinueTimeStamp, ClockData::TodayText()) << c.stored;
    }
}

TEST_F(ClockDataTest, TheRecordComesBackFromItsFile) {
    BoostAll(10);
    NextDays(1);
    BoostAll(3);
    ClockDataMgr::Save(true);
    // Both the manager and the loaded data must go, or the new manager could show the old values
    // without reading the file. The expected 1, 2 and 3 differ, so mixed-up fields would show.
    m_Clock.reset();
    ClockDataMgr::Unload();
    m_Clock = std::make_unique<ClockDataMgr>();
    EXPECT_EQ(Clock().continueClockDays, 1);
    EXPECT_EQ(Clock().continueLoginDays, 2);
    EXPECT_EQ(Clock().taskProgressToday, 3);
    EXPECT_FALSE(Clock().isAddClockToday);
    EXPECT_EQ(Clock().checkContinueTimeStamp, ClockData::TodayText());
}

TEST_F(ClockDataTest, WithoutTheSlotABoostAllCountsNothing) {
    ClockProgressSlot::Uninstall(m_Counter.get());
    BoostAll(12);
    EXPECT_EQ(Clock().taskProgressToday, 0);
    // Put back so that the destructor finds the slot as the constructor left it.
    ClockProgressSlot::Install(m_Counter);
}

}  // namespace

/*
 * Checks time texts, the product title chosen by the host's mark, and the clock behind HttpTime.
 * The format tests call static functions on fixed values. The clock tests move a manual clock and
 * watch HttpTime go from device time to server time once a valid server time is set.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/core/base/Define.h"
#include "game/core/base/HttpTime.h"
#include "tests/support/MarkedHost.h"
#include "tests/support/TestSupport.h"

using Tallowin::Game::Define;
using Tallowin::Game::HttpTime;

namespace {

TEST(HttpTimeFormats, CountDownsDropTheLargerUnits) {
    // 90061 seconds, one of each unit, so a dropped or swapped field shows in the text.
    const std::int64_t dayHourMinuteSecond = 86400 + 3600 + 60 + 1;
    // 3725 s is 1 h 2 min 5 s; the hour is left out, not turned into 62 minutes.
    EXPECT_EQ(HttpTime::FormatTime(3725), "02:05");
    EXPECT_EQ(HttpTime::FormatTime(59), "00:59");
    EXPECT_EQ(HttpTime::FormatTimeEx3(dayHourMinuteSecond), "01:01:01");
    EXPECT_EQ(HttpTime::FormatTimeEx3(0), "00:00:00");
    EXPECT_EQ(HttpTime::FormatTimeEx3(23 * 3600 + 59 * 60 + 59), "23:59:59");
    EXPECT_EQ(HttpTime::FormatTimeEx(dayHourMinuteSecond), "01 : 01 : 01 : 01");
    // Two digits is a minimum width, so 123 days are not cut.
    EXPECT_EQ(HttpTime::FormatTimeEx(123 * 86400), "123 : 00 : 00 : 00");
    EXPECT_EQ(HttpTime::FormatTimeEx2(dayHourMinuteSecond), "01 : 01 : 01 ");
}

TEST(HttpTimeFormats, DateIsYearMonthDay) {
    auto date = Morvik::DateTime::FromDate(2021, 3, 7, 15, 4);
    ASSERT_TRUE(date);
    EXPECT_EQ(HttpTime::FormatDateTime(*date), "2021-03-07");
}

TEST(DefineTest, ProductNameFollowsTheCustomMark) {
    EXPECT_EQ(Define::ProductNameFor("rir"), "芦汀云集社");
    EXPECT_EQ(Define::ProductNameFor("other"), "晴禾小筑");
    EXPECT_EQ(Define::ProductNameFor(""), "晴禾小筑");
    // The title reads the host's mark each time.
    for (const auto& [mark, title] : {std::pair{"rir", "芦汀云集社"}, {"", "晴禾小筑"}, {"riri", "晴禾小筑"}}) {
        auto host = std::make_shared<testing_support::MarkedHost>(mark);
        Morvik::HostActivitySlot::Install(host);
        EXPECT_EQ(Define::PRODUCT_NAME(), title) << mark;
        Morvik::HostActivitySlot::Uninstall(host.get());
    }
}

class HttpTimeClockTest : public testing_support::RuntimeTest {
protected:
    // A new instance for each test, so a server time set in one does not carry into the next.
    HttpTimeClockTest() { m_Time = HttpTime::ResetInstance(); }
    HttpTime* m_Time = nullptr;
};

TEST_F(HttpTimeClockTest, DeviceClockUntilAServerTimeIsSet) {
    clock().set_utc_now_ms(1'700'000'000'600);  // rounds up to the next second
    EXPECT_EQ(m_Time->SUtcTimeStamps(), 1'700'000'001);
    EXPECT_EQ(m_Time->UtcTimeStamps(), "1700000001");
    EXPECT_EQ(m_Time->GetUtcMTimeStamp(), "1700000000600");
    EXPECT_EQ(m_Time->Utc2DateTime().ToDateText(), "2023-11-14");
    EXPECT_FALSE(m_Time->isServerTime());

    // Empty or non-numeric text is ignored and the device clock stays in use.
    m_Time->ResetTime("");
    m_Time->ResetTime("soon");
    EXPECT_FALSE(m_Time->isServerTime());

    m_Time->ResetTime(" 1000 ");
    EXPECT_TRUE(m_Time->isServerTime());
    // The server time runs on with the clock: 1000 + 2.4 s reads as 1002, not 1003.
    clock().advance(2.4);
    EXPECT_EQ(m_Time->SUtcTimeStamps(), 1002);
}

TEST_F(HttpTimeClockTest, NoNetworkIsReported) {
    EXPECT_TRUE(m_Time->IsHasInternet());
    runtime().application().set_internet_reachability(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(m_Time->IsHasInternet());
}

}  // namespace

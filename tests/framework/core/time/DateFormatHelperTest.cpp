/*
 * Compares durations in seconds, and day counts, with the exact text made from them. Numeric
 * formats use fixed separators and signs, while word formats fetch their unit words from the
 * installed language table. The fixture installs a small fake table for each test and takes it out
 * again; the last test runs without one to see what is shown then.
 */
#include <map>

#include <gtest/gtest.h>

#include "framework/core/ports/LanguageTexts.h"
#include "framework/core/time/DateFormatHelper.h"

namespace {

using Morvik::DateFormatHelper;

// Unit words as a language table would give them; "Hours" and "HoursEx"
// differ so the tests see which one a format uses.
class FakeTexts final : public Morvik::ILanguageTexts {
public:
    std::string Get(std::string_view key) override {
        // std::less<> lets find() take the string_view directly, with no temporary string. A key
        // that isn't listed comes back as itself, so a missing word shows up in the result.
        static const std::map<std::string, std::string, std::less<>> words = {
            {"Day", "d"},
            {"Hours", "h"},
            {"HoursEx", "H"},
            {"Minute", "m"},
            {"Second", "s"},
            {"One", "一"},
            {"Two", "二"},
            {"Three", "三"},
            {"Four", "四"},
            {"Five", "五"},
            {"Six", "六"},
            {"Seven", "七"},
            {"Eight", "八"},
            {"Nine", "九"},
            {"Ten", "十"},
            {"UI_Summon_Today", "今天"},
            {"UI_Summon_Tomorrow", "明天"},
            {"UI_Summon_Days", "{0}天后"},
        };
        auto it = words.find(key);
        return it == words.end() ? std::string(key) : it->second;
    }
    // Looks the pattern up first and then fills it: "{0}天后" with "三" becomes "三天后".
    std::string GetFormat(std::string_view key, const std::vector<Morvik::FormatArg>& args) override {
        return Morvik::FormatText(Get(key), args);
    }
};

class DateFormatHelperTest : public ::testing::Test {
protected:
    DateFormatHelperTest() : m_Texts(std::make_shared<FakeTexts>()) { Morvik::LanguageTexts::Install(m_Texts); }
    // The table is global; left in place it would supply words to the test that expects none.
    ~DateFormatHelperTest() override { Morvik::LanguageTexts::Uninstall(m_Texts.get()); }
    std::shared_ptr<FakeTexts> m_Texts;
};

TEST_F(DateFormatHelperTest, NumericFormats) {
    struct Case {
        std::string got, want;
    };
    // The flag of FormatTime forces the hour field: 59 is "00:59" or "00:00:59". FormatDateTime
    // splits 90061 into 1 day, 1 hour, 1 minute and 1 second, and leaves the seconds out once
    // there are days. FormatMaxUnitTimeOutTwo shows the two largest units, so 3660 (hours and
    // minutes) and 61 (minutes and seconds) both read "01:01".
    const Case cases[] = {
        {DateFormatHelper::FormatTime(59, false), "00:59"},
        {DateFormatHelper::FormatTime(59, true), "00:00:59"},
        {DateFormatHelper::FormatTime(3600, false), "01:00:00"},
        {DateFormatHelper::FormatTime(90000, false), "01:00:00"},  // whole days are not shown
        {DateFormatHelper::FormatDateTime(90061, false), "01d01h01m"},
        {DateFormatHelper::FormatDateTime(3661, true), "01时01分01秒"},
        {DateFormatHelper::FormatDateTime(86400, true), "01天00时00分"},
        {DateFormatHelper::FormatMaxUnitTimeOutTwo(90000), "1:01"},
        {DateFormatHelper::FormatMaxUnitTimeOutTwo(3660), "01:01"},
        {DateFormatHelper::FormatMaxUnitTimeOutTwo(61), "01:01"},
        {DateFormatHelper::FormatRemainTimeOnlySymbol(90000), "01:00:00"},
        {DateFormatHelper::FormatRemainTimeOnlySymbol(3723), "01:02:03"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST_F(DateFormatHelperTest, WordFormatsPickTheLargestUnits) {
    struct Case {
        std::string got, want;
    };
    // Smaller units are cut off, not rounded: 3599 is 59 minutes and 59 seconds and gives "59m".
    // The two-unit form keeps zeros, as in "1h0m" and "0m59s". FormatRemainTime starts at the
    // largest unit in use and lists all below it, so 3600 gives "1H0m0s" but 5 just "5s". The
    // colour forms differ in what they wrap: each number alone, or the whole text in the Ex form.
    const Case cases[] = {
        {DateFormatHelper::FormatMaxUnitDayOutOne(86400), "1d"},
        {DateFormatHelper::FormatMaxUnitDayOutOne(3599), "59m"},
        {DateFormatHelper::FormatMaxUnitDayOutOne(59), "59s"},
        {DateFormatHelper::FormatMaxUnitDayOutOne(7200), "2h"},
        {DateFormatHelper::FormatMaxUnitDayOutTwo(3600), "1h0m"},
        {DateFormatHelper::FormatMaxUnitDayOutTwo(59), "0m59s"},
        {DateFormatHelper::FormatMaxUnitDayOutTwo(90000), "1d1h"},
        {DateFormatHelper::FormatColorMaxUnitDayOutTwo(3660), "[a1ee3e]1[-]h[a1ee3e]1[-]m"},
        {DateFormatHelper::FormatColorMaxUnitDayOutTwoEx(3660), "[a1ee3e]1H1m[-]"},
        {DateFormatHelper::FormatRemainTime(61), "1m1s"},
        {DateFormatHelper::FormatRemainTime(3600), "1H0m0s"},
        {DateFormatHelper::FormatRemainTime(90061), "1d1H1m1s"},
        {DateFormatHelper::FormatRemainTime(5), "5s"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST_F(DateFormatHelperTest, DayCountsAreSpelledWithTheNumberWords) {
    struct Case {
        int n;
        const char* want;
    };
    // Tens come first, then units. 11 to 19 start with the word for ten, and 20 is "two ten", but
    // from 21 the ten is left out: 35 is 三 and 五. Zero and negative counts have no words.
    const Case cases[] = {{0, ""},      {-3, ""},     {1, "一"},    {10, "十"},   {11, "十一"}, {19, "十九"},
                          {20, "二十"}, {21, "二一"}, {35, "三五"}, {99, "九九"}, {110, "十"}};
    // The number is printed on failure, since the texts alone may not tell which case it was.
    for (const Case& c : cases) EXPECT_EQ(DateFormatHelper::FormatCaseDayNum(c.n), c.want) << c.n;
    // 0 and 11 lie just outside the range from one to ten, where there are no words.
    EXPECT_EQ(DateFormatHelper::FormatCaseOneToTen(0), "");
    EXPECT_EQ(DateFormatHelper::FormatCaseOneToTen(11), "");

    // Counting starts with today as 1, so the number shown is one less than the argument: 4 gives
    // "三天后", three days from now.
    EXPECT_EQ(DateFormatHelper::FormatDateDayNum(1), "今天");
    EXPECT_EQ(DateFormatHelper::FormatDateDayNum(2), "明天");
    EXPECT_EQ(DateFormatHelper::FormatDateDayNum(4), "三天后");
}

// Uses no fixture, so no table is installed. 120 seconds are still worked out as 2 minutes, and
// the key "Minute" is printed in place of its word.
TEST(DateFormatHelperWithoutTableTest, KeysStandInForTheirWords) {
    EXPECT_EQ(DateFormatHelper::FormatMaxUnitDayOutOne(120), "2Minute");
    EXPECT_EQ(DateFormatHelper::FormatDateDayNum(2), "UI_Summon_Tomorrow");
}

}  // namespace

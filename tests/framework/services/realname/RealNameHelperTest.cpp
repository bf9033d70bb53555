// Identity numbers from a table of valid and invalid cases, the age class,
// and the holiday table.
#include <string>

#include <gtest/gtest.h>

#include "framework/services/realname/RealNameHelper.h"

namespace {

using Morvik::DateTime;
using Morvik::RealNameHelper;
using Age = RealNameHelper::RealNameAgeType;

// The check character of 17 digits, for building numbers.
char CheckOf(const std::string& digits) {
    const int weights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    int sum = 0;
    for (int i = 0; i < 17; ++i) sum += (digits[i] - '0') * weights[i];
    return "10x98765432"[sum % 11];
}
std::string Id18(const std::string& region, const std::string& birth, const std::string& seq = "001") {
    std::string digits = region + "0105" + birth + seq;
    return digits + CheckOf(digits);
}
DateTime On(int y, int m, int d = 15) { return *DateTime::FromDate(y, m, d, 12); }

TEST(RealNameHelperTest, IdentityNumbersValidate) {
    const std::string withX = "11010519491231002X";
    ASSERT_EQ(CheckOf(withX.substr(0, 17)), 'x');
    struct Case {
        std::string number;
        bool valid;
    };
    const Case cases[] = {
        {withX, true},
        {"11010519491231002x", true},
        {Id18("44", "20050520"), true},
        {Id18("91", "19800229"), true},   // 1980 is a leap year
        {"110105194912310021", false},    // wrong check character
        {Id18("10", "19800101"), false},  // no such region
        {Id18("44", "19810229"), false},  // no 29 February in 1981
        {Id18("44", "19801301"), false},  // month 13
        {"01010519491231002X", false},    // leading zero
        {"1101051949123100XX", false},
        {"11010519491231002", false},    // 17 characters
        {"1101051949123100211", false},  // 19
        {"1101051949123100", false},     // 16
        {"", false},
        {"110105491231002", true},   // 15 characters, 1949-12-31
        {"110105490229002", false},  // 1949 has no 29 February
        {"990105491231002", false},  // region
        {"11010549123100a", false},
    };
    for (const Case& c : cases) EXPECT_EQ(RealNameHelper::ValidIDCard(c.number), c.valid) << c.number;
    // Any one of the first 17 digits changed breaks the check.
    for (int i = 0; i < 17; ++i) {
        std::string changed = withX;
        changed[i] = changed[i] == '9' ? '8' : static_cast<char>(changed[i] + 1);
        EXPECT_FALSE(RealNameHelper::ValidIDCard18(changed)) << changed;
    }
}

TEST(RealNameHelperTest, AgeClassesByCalendarYearAndMonth) {
    struct Case {
        std::string number;
        DateTime now;
        Age expected;
    };
    const Case cases[] = {
        {Id18("11", "20030310"), On(2021, 3, 1), Age::Over18},     // 18, the birth month
        {Id18("11", "20030310"), On(2021, 2), Age::Age16to18},     // 18, a month before
        {Id18("11", "20050520"), On(2021, 4), Age::Age8to16},      // 16, a month before
        {Id18("11", "20050520"), On(2021, 5), Age::Age16to18},     // 16, the birth month
        {Id18("11", "20131231"), On(2021, 1, 1), Age::Age8to16},   // 8 calendar years
        {Id18("11", "20140101"), On(2021, 12, 31), Age::Age0to8},  // 7
        {Id18("11", "20040101"), On(2021, 12), Age::Age16to18},    // 17
        {Id18("11", "19900101"), On(2021, 1), Age::Over18},
        {"110105491231002", On(2021, 1), Age::Over18},  // 15 characters: 1949
        {"110105101231002", On(2026, 1), Age::Over18},  // 1910, never 2010
        {"11010519491231", On(2021, 1), Age::Age0to8},  // no date: the strictest class
    };
    for (const Case& c : cases) EXPECT_EQ(RealNameHelper::AgeTypeAt(c.number, c.now), c.expected) << c.number;
    EXPECT_STREQ(RealNameHelper::AgeLabel(Age::Age0to8), "0_8");
    EXPECT_STREQ(RealNameHelper::AgeLabel(Age::Over18), "18plus");
}

TEST(RealNameHelperTest, HolidaysByYear) {
    struct Case {
        DateTime day;
        bool holiday;
    };
    const Case cases[] = {
        {On(2020, 4, 7), true},  {On(2020, 4, 6), false},  {On(2020, 1, 24), true}, {On(2020, 10, 8), true},
        {On(2021, 2, 11), true}, {On(2021, 10, 8), false}, {On(2021, 9, 19), true}, {On(2022, 4, 5), true},
        {On(2022, 4, 4), false}, {On(2026, 10, 7), true},  {On(2026, 1, 1), true},  {On(2026, 6, 25), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RealNameHelper::IsHoliday(c.day), c.holiday)
            << c.day.Year() << "-" << c.day.Month() << "-" << c.day.Day();
}

}  // namespace

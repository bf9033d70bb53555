/*
 * Turns counts of seconds and day numbers into display text. The duration methods cut the value
 * once with Split, choose units by testing the parts from days downward, and join the numbers with
 * separators, letters or language words. The day methods build on each other: FormatDateDayNum
 * uses FormatCaseDayNum, which spells numbers through FormatCaseOneToTen. No state is kept, and
 * words are looked up when a method runs.
 */
#include "framework/core/time/DateFormatHelper.h"

#include "framework/core/log/TextFormat.h"
#include "framework/core/ports/LanguageTexts.h"

namespace Morvik {
namespace {

struct Parts {
    std::int64_t days, hours, minutes, seconds;
};

// For 93784 the parts are 1 day, 2 hours, 3 minutes and 4 seconds.
Parts Split(std::int64_t value) { return {value / 86400, value % 86400 / 3600, value % 3600 / 60, value % 60}; }

std::string Two(std::int64_t value) { return FormatArg(value).text("D2"); }
std::string Plain(std::int64_t value) { return std::to_string(value); }
std::string Word(const char* key) { return LanguageTexts::Get(key); }

// The largest non-zero unit and the next, as (number, word, number, word).
struct TwoUnits {
    std::int64_t first;
    std::string firstWord;
    std::int64_t second;
    std::string secondWord;
};

// The second unit is kept even when it is zero: 86400 gives 1 day and 0 hours. Below one hour the
// pair is minutes and seconds, so 45 gives 0 and 45. The caller picks the hour word through
// hoursKey.
TwoUnits LargestTwo(std::int64_t timestamp, const char* hoursKey) {
    Parts p = Split(timestamp);
    if (p.days > 0) return {p.days, Word("Day"), p.hours, Word(hoursKey)};
    if (p.hours > 0) return {p.hours, Word(hoursKey), p.minutes, Word("Minute")};
    return {p.minutes, Word("Minute"), p.seconds, Word("Second")};
}

}  // namespace

std::string DateFormatHelper::FormatTime(int seconds, bool showHour) {
    Parts p = Split(seconds);
    // With showHour, 75 seconds reads 00:01:15 instead of 01:15.
    if (p.hours != 0 || showHour) return Two(p.hours) + ":" + Two(p.minutes) + ":" + Two(p.seconds);
    return Two(p.minutes) + ":" + Two(p.seconds);
}

std::string DateFormatHelper::FormatDateTime(int seconds, bool cn) {
    Parts p = Split(seconds);
    // From one day on the seconds are left out, so 93784 reads 01d02h03m.
    if (seconds >= 86400) {
        return cn ? Two(p.days) + "天" + Two(p.hours) + "时" + Two(p.minutes) + "分"
                  : Two(p.days) + "d" + Two(p.hours) + "h" + Two(p.minutes) + "m";
    }
    return cn ? Two(p.hours) + "时" + Two(p.minutes) + "分" + Two(p.seconds) + "秒"
              : Two(p.hours) + "h" + Two(p.minutes) + "m" + Two(p.seconds) + "s";
}

std::string DateFormatHelper::FormatMaxUnitDayOutOne(std::int64_t timestamp) {
    Parts p = Split(timestamp);
    // Smaller units are cut off, not rounded: 7199 seconds give 1 hour. A value of 0 falls through
    // to 0 seconds.
    if (p.days > 0) return Plain(p.days) + Word("Day");
    if (p.hours > 0) return Plain(p.hours) + Word("Hours");
    if (p.minutes > 0) return Plain(p.minutes) + Word("Minute");
    return Plain(p.seconds) + Word("Second");
}

std::string DateFormatHelper::FormatMaxUnitDayOutTwo(std::int64_t timestamp) {
    TwoUnits u = LargestTwo(timestamp, "Hours");
    return Plain(u.first) + u.firstWord + Plain(u.second) + u.secondWord;
}

std::string DateFormatHelper::FormatColorMaxUnitDayOutTwo(std::int64_t timestamp) {
    TwoUnits u = LargestTwo(timestamp, "Hours");
    // Each number has its own tag pair, which leaves the unit words outside the tags.
    return "[a1ee3e]" + Plain(u.first) + "[-]" + u.firstWord + "[a1ee3e]" + Plain(u.second) + "[-]" + u.secondWord;
}

std::string DateFormatHelper::FormatColorMaxUnitDayOutTwoEx(std::int64_t timestamp) {
    TwoUnits u = LargestTwo(timestamp, "HoursEx");
    // One tag pair encloses the whole text, words included.
    return "[a1ee3e]" + Plain(u.first) + u.firstWord + Plain(u.second) + u.secondWord + "[-]";
}

std::string DateFormatHelper::FormatMaxUnitTimeOutTwo(std::int64_t timestamp) {
    Parts p = Split(timestamp);
    // The text does not name its units: 93784 gives 1:02 for days and hours, while 3784 gives
    // 01:03 for hours and minutes.
    if (p.days > 0) return Plain(p.days) + ":" + Two(p.hours);
    if (p.hours > 0) return Two(p.hours) + ":" + Two(p.minutes);
    return Two(p.minutes) + ":" + Two(p.seconds);
}

std::string DateFormatHelper::FormatRemainTimeOnlySymbol(std::int64_t timestamp) {
    Parts p = Split(timestamp);
    return Two(p.hours) + ":" + Two(p.minutes) + ":" + Two(p.seconds);
}

std::string DateFormatHelper::FormatRemainTime(std::int64_t timestamp) {
    Parts p = Split(timestamp);
    std::string minutesAndSeconds = Plain(p.minutes) + Word("Minute") + Plain(p.seconds) + Word("Second");
    // Zero units below the largest one stay in the text, so 86405 shows 1 day, 0 hours, 0 minutes
    // and 5 seconds.
    if (p.days > 0) return Plain(p.days) + Word("Day") + Plain(p.hours) + Word("HoursEx") + minutesAndSeconds;
    if (p.hours > 0) return Plain(p.hours) + Word("HoursEx") + minutesAndSeconds;
    if (p.minutes > 0) return minutesAndSeconds;
    return Plain(p.seconds) + Word("Second");
}

std::string DateFormatHelper::FormatCaseOneToTen(int dayNum) {
    static const char* const kWords[] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"};
    // The range check protects the table index below.
    if (dayNum < 1 || dayNum > 10) return {};
    return Word(kWords[dayNum - 1]);
}

std::string DateFormatHelper::FormatCaseDayNum(int dayNum) {
    if (dayNum < 11) return FormatCaseOneToTen(dayNum);
    // Stops at 19 because 20 % 10 is 0, which has no word; 15 becomes the words for 10 and 5.
    if (dayNum < 20) return FormatCaseOneToTen(10) + FormatCaseOneToTen(dayNum % 10);
    int ones = dayNum % 10;
    // A zero in the ones place is spelled with the word for 10, so 30 becomes the words for 3 and
    // 10.
    return FormatCaseOneToTen(dayNum / 10) + FormatCaseOneToTen(ones == 0 ? 10 : ones);
}

std::string DateFormatHelper::FormatDateDayNum(int dayNum) {
    if (dayNum == 1) return Word("UI_Summon_Today");
    if (dayNum == 2) return Word("UI_Summon_Tomorrow");
    // Today counts as day 1, so dayNum 3 passes the word for 2.
    return LanguageTexts::GetFormat("UI_Summon_Days", FormatCaseDayNum(dayNum - 1));
}

}  // namespace Morvik

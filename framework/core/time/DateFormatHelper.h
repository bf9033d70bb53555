#pragma once
// Texts for durations (a count of seconds) and counts of days. Unit words
// come from the current language ("Day", "Hours", "HoursEx", "Minute",
// "Second", "One" ... "Ten", "UI_Summon_Today", "UI_Summon_Tomorrow",
// "UI_Summon_Days") and are appended to the numbers without a separator.
//
// A duration splits into days = v / 86400, hours = (v mod 86400) / 3600,
// minutes = (v mod 3600) / 60, seconds = v mod 60 (integer division).
#include <cstdint>
#include <string>

namespace Morvik {

class DateFormatHelper {
public:
    // "hh:mm:ss" when there are hours or showHour, else "mm:ss".
    static std::string FormatTime(int seconds, bool showHour);
    // From one day on "dd天hh时mm分" / "ddDhhHmmM" style, else hours, minutes, seconds.
    static std::string FormatDateTime(int seconds, bool cn);
    // The largest non-zero unit only.
    static std::string FormatMaxUnitDayOutOne(std::int64_t timestamp);
    // The largest non-zero unit and the next one.
    static std::string FormatMaxUnitDayOutTwo(std::int64_t timestamp);
    static std::string FormatColorMaxUnitDayOutTwo(std::int64_t timestamp);
    static std::string FormatColorMaxUnitDayOutTwoEx(std::int64_t timestamp);
    // "d:hh", "hh:mm" or "mm:ss", from the largest non-zero unit.
    static std::string FormatMaxUnitTimeOutTwo(std::int64_t timestamp);
    // "hh:mm:ss" without the whole days.
    static std::string FormatRemainTimeOnlySymbol(std::int64_t timestamp);
    // Every unit from the largest non-zero one down to seconds.
    static std::string FormatRemainTime(std::int64_t timestamp);

    // The word for 1 to 10; empty otherwise.
    static std::string FormatCaseOneToTen(int dayNum);
    // A number spelled with the words for 1 to 10 (11 = Ten One, 20 = Two Ten).
    static std::string FormatCaseDayNum(int dayNum);
    // Today, tomorrow, or "UI_Summon_Days" with the spelled count of days after today.
    static std::string FormatDateDayNum(int dayNum);
};

}  // namespace Morvik

#include "framework/services/realname/RealNameHelper.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

#include "engine/text/Numbers.h"
#include "framework/core/ports/AnalyticsHub.h"

namespace Morvik {

namespace {

constexpr std::string_view kRegions =
    "11x22x35x44x53x12x23x36x45x54x13x31x37x46x61x14x32x41x50x62x15x33x42x51x63x21x34x43x52x64x65x71x81x82x91";
constexpr std::array<int, 17> kWeights = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::array<char, 11> kCheckChars = {'1', '0', 'x', '9', '8', '7', '6', '5', '4', '3', '2'};

constexpr std::array<std::string_view, 30> kHoliday2020 = {
    "01-01", "01-24", "01-25", "01-26", "01-27", "01-28", "01-29", "01-30", "01-31", "02-01",
    "02-02", "04-04", "04-05", "04-07", "05-01", "05-02", "05-03", "05-04", "05-05", "06-25",
    "06-26", "06-27", "10-01", "10-02", "10-03", "10-04", "10-05", "10-06", "10-07", "10-08"};
constexpr std::array<std::string_view, 27> kHoliday2021 = {
    "01-01", "02-11", "02-12", "02-13", "02-14", "02-15", "02-16", "02-17", "04-03",
    "04-04", "04-05", "05-01", "05-02", "05-03", "06-12", "06-13", "06-14", "09-19",
    "09-20", "09-21", "10-01", "10-02", "10-03", "10-04", "10-05", "10-06", "10-07"};
constexpr std::array<std::string_view, 10> kHolidayOther = {"01-01", "04-05", "05-01", "10-01", "10-02",
                                                            "10-03", "10-04", "10-05", "10-06", "10-07"};

bool IsRegion(std::string_view prefix) {
    if (prefix.size() != 2) return false;
    for (std::size_t i = 0; i + 2 <= kRegions.size(); i += 3)
        if (kRegions.substr(i, 2) == prefix) return true;
    return false;
}

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

struct BirthDate {
    int year, month, day;
};

// Digits only, and a real calendar date.
std::optional<BirthDate> ReadDate(std::string_view year, std::string_view month, std::string_view day, int century) {
    if (!AllDigits(year) || !AllDigits(month) || !AllDigits(day)) return std::nullopt;
    BirthDate date{};
    if (!engine::parse_number(year, date.year) || !engine::parse_number(month, date.month) ||
        !engine::parse_number(day, date.day))
        return std::nullopt;
    date.year += century;
    if (date.year < 1 || !DateTime::FromDate(date.year, date.month, date.day)) return std::nullopt;
    return date;
}

std::optional<BirthDate> BirthDateOf(std::string_view id) {
    if (id.size() == 18) return ReadDate(id.substr(6, 4), id.substr(10, 2), id.substr(12, 2), 0);
    if (id.size() == 15) return ReadDate(id.substr(6, 2), id.substr(8, 2), id.substr(10, 2), 1900);
    return std::nullopt;
}

}  // namespace

bool RealNameHelper::ValidIDCard(std::string_view idNumber) {
    if (idNumber.size() == 18) return ValidIDCard18(idNumber);
    if (idNumber.size() == 15) return ValidIDCard15(idNumber);
    return false;
}

bool RealNameHelper::ValidIDCard18(std::string_view idNumber) {
    if (idNumber.size() != 18) return false;
    std::int64_t leading = 0;
    if (!AllDigits(idNumber.substr(0, 17)) || !engine::parse_number(idNumber.substr(0, 17), leading) ||
        leading < 10'000'000'000'000'000LL)
        return false;
    const char last = idNumber[17];
    if (!((last >= '0' && last <= '9') || last == 'x' || last == 'X')) return false;
    if (!IsRegion(idNumber.substr(0, 2))) return false;
    if (!BirthDateOf(idNumber)) return false;
    int sum = 0;
    for (std::size_t i = 0; i < 17; ++i) sum += (idNumber[i] - '0') * kWeights[i];
    const char expected = kCheckChars[static_cast<std::size_t>(sum % 11)];
    const char given = last == 'X' ? 'x' : last;
    return expected == given;
}

bool RealNameHelper::ValidIDCard15(std::string_view idNumber) {
    if (idNumber.size() != 15) return false;
    std::int64_t value = 0;
    if (!AllDigits(idNumber) || !engine::parse_number(idNumber, value) || value < 100'000'000'000'000LL) return false;
    if (!IsRegion(idNumber.substr(0, 2))) return false;
    return BirthDateOf(idNumber).has_value();
}

RealNameHelper::RealNameAgeType RealNameHelper::AgeTypeAt(std::string_view idNumber, const DateTime& now) {
    const std::optional<BirthDate> birth = BirthDateOf(idNumber);
    if (!birth) return RealNameAgeType::Age0to8;
    // Calendar years and months only; the day of the month does not count.
    const int years = now.Year() - birth->year;
    if (years <= 7) return RealNameAgeType::Age0to8;
    if (years <= 15) return RealNameAgeType::Age8to16;
    if (years == 16) return now.Month() < birth->month ? RealNameAgeType::Age8to16 : RealNameAgeType::Age16to18;
    if (years == 17) return RealNameAgeType::Age16to18;
    if (years == 18) return now.Month() >= birth->month ? RealNameAgeType::Over18 : RealNameAgeType::Age16to18;
    return RealNameAgeType::Over18;
}

RealNameHelper::RealNameAgeType RealNameHelper::ValidAge18(std::string_view idNumber) {
    const RealNameAgeType type = AgeTypeAt(idNumber, DateTime::LocalNow());
    AnalyticsHub::CustomEvent("RealName_SuccessAges", AgeLabel(type));
    return type;
}

const char* RealNameHelper::AgeLabel(RealNameAgeType type) {
    switch (type) {
        case RealNameAgeType::Age0to8: return "0_8";
        case RealNameAgeType::Age8to16: return "8_16";
        case RealNameAgeType::Age16to18: return "16_18";
        case RealNameAgeType::Over18: return "18plus";
        default: return "";
    }
}

bool RealNameHelper::IsHoliday(const DateTime& dateTime) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d-%02d", dateTime.Month(), dateTime.Day());
    const std::string_view day(text);
    auto contains = [&](const auto& table) { return std::find(table.begin(), table.end(), day) != table.end(); };
    if (dateTime.Year() == 2020) return contains(kHoliday2020);
    if (dateTime.Year() == 2021) return contains(kHoliday2021);
    return contains(kHolidayOther);
}

}  // namespace Morvik

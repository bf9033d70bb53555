#pragma once
// The framework's static grab-bag of small operations on scene objects,
// colours, texts, lists, time stamps and outside services. One class, its
// members defined in one source file per topic (CustomExtensions_<Topic>.cpp).
// Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/DateTime.h"

namespace Morvik {

class CustomExtensions {
public:
    // ---- Time stamps (CustomExtensions_Time.cpp) ----
    //
    // Three bases are in use, and a record keeps the base of the operation
    // that wrote it:
    //   local milliseconds  GetTimeStamp()      the local calendar reading counted
    //                                           from 1970-01-01 as if it were UTC
    //   UTC milliseconds    GetTimeStampUni(), CurrentTimeMillis()
    //   UTC seconds         GetTimeStampUniSec() (rounded, not truncated)
    // Stamps are decimal text. The readers treat a stamp as local
    // milliseconds; one that is not a decimal 64-bit integer, or that leaves
    // the calendar, is logged and answered with none.

    // The tick count of 1970-01-01 00:00 (despite the name).
    static constexpr std::int64_t Jan1st1970Ms = DateTime::EpochTicks;

    // Unix milliseconds, truncated.
    static std::int64_t CurrentTimeMillis();
    static std::int64_t CurrentTimeMillis(std::int64_t ticks);
    static std::string GetTimeStamp();
    static std::string GetTimeStampUni();
    static std::string GetTimeStampUniSec();
    // Milliseconds from 1970-01-01 of a zone-less time, halves to even.
    static std::string GetTimeStamp(const DateTime& time);
    static std::optional<std::string> GetTimeStampAfterSec(std::string_view stamp, double sec);

    static std::optional<DateTime> GetTimeFromTimestamp(std::string_view stamp);
    // Whole seconds from the stamp to local now (positive for the past), and the reverse.
    static std::optional<std::int64_t> GetSecFromTimestamps(std::string_view stamp);
    static std::optional<std::int64_t> GetSecToTimestamps(std::string_view stamp);
    // "m:s" of the time left until the stamp, without leading zeros.
    static std::optional<std::string> GetTimeStrToTimestamps(std::string_view stamp);
    // "h:m:s" left until local midnight; the argument is not used.
    static std::string GetTimeStrToDayEnd(std::string_view stamp);

    // ---- Day checks (CustomExtensions_Time.cpp) ----
    //
    // Days are whole local calendar dates: 1 March and 1 April are different
    // days, and 31 December is one day before 1 January.

    // Whole days since the date stored under dayKey in the stored
    // preferences ("yyyy-MM-dd"), storing today's date when a new day began:
    // 999999 for a fresh key, -1 (and today stored) for a text that is not a
    // date, negative (nothing stored) for a date in the future.
    static int CheckIsNewDay(std::string_view dayKey);
    // false for an empty stamp.
    static bool CheckIsNewDayByTimeStamp(std::string_view stamp);
    // Days from the stamp's date to today; -1 for an empty stamp.
    static int GetPassDayByTimeStamp(std::string_view stamp);
};

}  // namespace Morvik

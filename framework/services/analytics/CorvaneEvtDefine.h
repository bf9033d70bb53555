#pragma once
// Enumerations of the data-platform events, and per-type action counters
// that tell a caller when an action has happened often enough to report.
#include <array>
#include <map>
#include <string>

#include "framework/core/events/EnumNames.h"

namespace Morvik {

class CorvaneEvtDefine {
public:
    enum class CommonResultType { Fail = 0, Success = 1 };
    enum class GameResultType { uncompleted = 0, fail = 1, success = 2 };
    enum class PageClickType { to_func = 0, to_page = 1 };
    enum class StageUnlockType { Coins = 0, Gem = 1, AD = 2 };

    // A new type gets the interval and a count of 0; a known type gets the
    // new interval (with a warning) and keeps its count unless cleanCount.
    static void SetPlayerActionInterval(const std::string& type, int interval, bool cleanCount);
    // Adds to the count; true (and the count back to 0) once it reaches the
    // interval. False with an error for a type without an interval.
    static bool AddPlayerActionCount(const std::string& type, int count);
    // The interval, or 0 with an error for a type without one.
    static int GetActionIntervalFromType(const std::string& type);
    // Forgets every type (tests, a new run of the game's start-up).
    static void ResetPlayerActions();

private:
    static inline std::map<std::string, int> m_PlayerActionEvtIntervals;
    static inline std::map<std::string, int> m_PlayerActionCounts;
};

constexpr std::array<EnumMember<CorvaneEvtDefine::GameResultType>, 3> kGameResultTypeNames{{
    {CorvaneEvtDefine::GameResultType::uncompleted, "uncompleted"},
    {CorvaneEvtDefine::GameResultType::fail, "fail"},
    {CorvaneEvtDefine::GameResultType::success, "success"},
}};
constexpr std::span<const EnumMember<CorvaneEvtDefine::GameResultType>> EnumMembers(CorvaneEvtDefine::GameResultType) {
    return kGameResultTypeNames;
}

constexpr std::array<EnumMember<CorvaneEvtDefine::PageClickType>, 2> kPageClickTypeNames{{
    {CorvaneEvtDefine::PageClickType::to_func, "to_func"},
    {CorvaneEvtDefine::PageClickType::to_page, "to_page"},
}};
constexpr std::span<const EnumMember<CorvaneEvtDefine::PageClickType>> EnumMembers(CorvaneEvtDefine::PageClickType) {
    return kPageClickTypeNames;
}

}  // namespace Morvik

#pragma once
// The ranges of the one integer key space of the bus, one per key
// enumeration. Each module declares its own enumeration inside its range
// (with a member-name table, so the bus can print its keys); this table is
// what keeps the ranges apart.
#include <array>
#include <span>
#include <string_view>

#include "framework/core/events/EnumNames.h"

namespace Morvik {

struct EventKeyRange {
    std::string_view enumeration;
    std::string_view owner;
    int first;
    int last;
};

inline constexpr std::array<EventKeyRange, 10> kEventKeyRanges{{
    {"EventID", "the game", 0, 51},
    {"ActivityEventID", "the cash-reward activity service", 0, 0},
    {"OXEventID", "the cash-reward activity service", 60000, 60012},
    {"EngineEventID", "the framework", 1000000, 1000023},
    {"SDKEventID", "the outside-service layer", 2000000, 2000033},
    {"CreditEventID", "the credit layer", 4000000, 4000050},
    {"CreditTaskType", "the credit layer's mission kinds", 4500000, 4500009},
    {"TaskEventId", "the game's daily tasks", 10101000, 10101004},
    {"OnlineEventId", "the game's online-time rewards", 61331100, 61331102},
    {"JpushEventID", "the push-notification service", 888888888, 888888893},
}};

// The enumeration whose range holds key (the first one listed when ranges
// share a key, as EventID and ActivityEventID share 0), or null.
constexpr const EventKeyRange* FindEventKeyRange(int key) {
    for (const EventKeyRange& range : kEventKeyRanges)
        if (key >= range.first && key <= range.last) return &range;
    return nullptr;
}

// Raised once the cash-reward activity service has loaded its activities.
// Its one key shares the value 0 with EventID.OnLanguageTableSwitchFinish,
// so a listener of either receives both.
enum class ActivityEventID : int { Init = 0 };

inline constexpr EnumMember<ActivityEventID> kActivityEventIDMembers[] = {{ActivityEventID::Init, "Init"}};
constexpr std::span<const EnumMember<ActivityEventID>> EnumMembers(ActivityEventID) { return kActivityEventIDMembers; }

}  // namespace Morvik

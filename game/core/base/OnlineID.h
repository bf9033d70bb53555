#pragma once
// The online module's panel id and the keys of its own bus (not the game's
// event bus): the boxes changed, the sign-in changed.
#include <array>
#include <span>

#include "framework/core/events/EnumNames.h"

namespace Tallowin::Game {

enum class OnlineUIID { MainPanel = 673750 };

enum class OnlineEventId { Min = 61331100, RefreshShow = 61331101, SignInStateChange = 61331102 };
inline constexpr std::array<Morvik::EnumMember<OnlineEventId>, 3> kOnlineEventIdMembers{{
    {OnlineEventId::Min, "Min"},
    {OnlineEventId::RefreshShow, "RefreshShow"},
    {OnlineEventId::SignInStateChange, "SignInStateChange"},
}};
constexpr std::span<const Morvik::EnumMember<OnlineEventId>> EnumMembers(OnlineEventId) {
    return kOnlineEventIdMembers;
}

}  // namespace Tallowin::Game

#pragma once
// The game's event keys on the bus (range 0..51). Only the keys the records
// of this layer send are listed so far.
#include <array>
#include <span>

#include "framework/core/events/EnumNames.h"

namespace Tallowin::Game {

enum class EventID {
    OnLanguageTableSwitchFinish = 0,
    OnLevelChange = 7,
    OnAddIdleGlod = 8,
    OnForgeCountChange = 22,
    OnRefreshAttack = 23,
    OnAddDiamond = 27,
    OnTaskItemStateChange = 45,
};
inline constexpr std::array<Morvik::EnumMember<EventID>, 7> kEventIDMembers{{
    {EventID::OnLanguageTableSwitchFinish, "OnLanguageTableSwitchFinish"},
    {EventID::OnLevelChange, "OnLevelChange"},
    {EventID::OnAddIdleGlod, "OnAddIdleGlod"},
    {EventID::OnForgeCountChange, "OnForgeCountChange"},
    {EventID::OnRefreshAttack, "OnRefreshAttack"},
    {EventID::OnAddDiamond, "OnAddDiamond"},
    {EventID::OnTaskItemStateChange, "OnTaskItemStateChange"},
}};
constexpr std::span<const Morvik::EnumMember<EventID>> EnumMembers(EventID) { return kEventIDMembers; }

}  // namespace Tallowin::Game

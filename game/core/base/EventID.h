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
    OnLandStateChange = 24,
    OnRootMove = 25,
    OnAddOrder = 26,
    OnAddDiamond = 27,
    OnAddCropsSum = 28,
    OnOrderChatItemUpdate = 35,
    OnOrderStateChange = 36,
    OnLandBoost = 37,
    OnGuideOrderComplete = 41,
    OnTaskItemStateChange = 45,
};
inline constexpr std::array<Morvik::EnumMember<EventID>, 15> kEventIDMembers{{
    {EventID::OnLanguageTableSwitchFinish, "OnLanguageTableSwitchFinish"},
    {EventID::OnLevelChange, "OnLevelChange"},
    {EventID::OnAddIdleGlod, "OnAddIdleGlod"},
    {EventID::OnForgeCountChange, "OnForgeCountChange"},
    {EventID::OnRefreshAttack, "OnRefreshAttack"},
    {EventID::OnLandStateChange, "OnLandStateChange"},
    {EventID::OnRootMove, "OnRootMove"},
    {EventID::OnAddOrder, "OnAddOrder"},
    {EventID::OnAddDiamond, "OnAddDiamond"},
    {EventID::OnAddCropsSum, "OnAddCropsSum"},
    {EventID::OnOrderChatItemUpdate, "OnOrderChatItemUpdate"},
    {EventID::OnOrderStateChange, "OnOrderStateChange"},
    {EventID::OnLandBoost, "OnLandBoost"},
    {EventID::OnGuideOrderComplete, "OnGuideOrderComplete"},
    {EventID::OnTaskItemStateChange, "OnTaskItemStateChange"},
}};
constexpr std::span<const Morvik::EnumMember<EventID>> EnumMembers(EventID) { return kEventIDMembers; }

// The daily tasks' keys (their own range) and the task kinds they count.
enum class TaskEventId { AddDailyTimes = 10101001, TaskRefreshDaily = 10101003 };
enum class ETaskDailyType { FinishOrder = 4, SingleSpeedUp = 5, AllSpeedUp = 6 };

}  // namespace Tallowin::Game

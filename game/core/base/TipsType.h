/*
 * Numbers the kinds of tip pop-up and pairs each with its name. EnumMembers hands that table to
 * code that works on enums in general.
 */
#pragma once
// The kinds of the game's tip pop-ups. A request (game/core/ports/TipsService.h)
// is a parameter list whose first element is the TipsType, then the kind's
// arguments.
#include <array>
#include <span>
#include <string>

#include "framework/core/events/EnumNames.h"
#include "framework/core/events/EventSystem.h"

namespace Tallowin::Game {

// The values run from 0 to 14 without a gap, which is what lets TIPS_TYPE_COUNT be the last value
// plus one.
enum class TipsType {
    Waitting = 0,
    Back = 1,
    Boost = 2,
    Mask = 3,
    OrderReward = 4,
    DiamondReward = 5,
    DiamondGet = 6,
    Cash = 7,
    Common = 8,
    Worm = 9,
    RandomReward = 10,
    WithdrawWarning = 11,
    RipePack = 12,
    Invite = 13,
    ClockRule = 14,
};
// Sizes the table below, so a new kind needs a new enum value, a higher count and a new row
// together. More rows than the count do not compile.
inline constexpr int TIPS_TYPE_COUNT = 15;
inline constexpr std::array<Morvik::EnumMember<TipsType>, TIPS_TYPE_COUNT> kTipsTypeMembers{{
    {TipsType::Waitting, "Waitting"},
    {TipsType::Back, "Back"},
    {TipsType::Boost, "Boost"},
    {TipsType::Mask, "Mask"},
    {TipsType::OrderReward, "OrderReward"},
    {TipsType::DiamondReward, "DiamondReward"},
    {TipsType::DiamondGet, "DiamondGet"},
    {TipsType::Cash, "Cash"},
    {TipsType::Common, "Common"},
    {TipsType::Worm, "Worm"},
    {TipsType::RandomReward, "RandomReward"},
    {TipsType::WithdrawWarning, "WithdrawWarning"},
    {TipsType::RipePack, "RipePack"},
    {TipsType::Invite, "Invite"},
    {TipsType::ClockRule, "ClockRule"},
}};
// The argument's value is ignored; its type alone selects this overload.
constexpr std::span<const Morvik::EnumMember<TipsType>> EnumMembers(TipsType) { return kTipsTypeMembers; }

}  // namespace Tallowin::Game

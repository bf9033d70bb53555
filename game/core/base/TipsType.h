#pragma once
// The kinds of the game's tip pop-ups, and the one way every layer asks for
// a tip. The tip system fills the slot; until it does, a request is logged
// and dropped.
//
// A request is a parameter list whose first element is the TipsType, then
// the kind's arguments.
#include <array>
#include <memory>
#include <span>
#include <string>

#include "framework/core/events/EnumNames.h"
#include "framework/core/events/EventSystem.h"

namespace Tallowin::Game {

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
constexpr std::span<const Morvik::EnumMember<TipsType>> EnumMembers(TipsType) { return kTipsTypeMembers; }

class ITipsService {
public:
    virtual ~ITipsService() = default;
    virtual void ShowTipsMsg(const Morvik::EventParams& msg) = 0;
    virtual bool ShowSingleTipsMsg(const Morvik::EventParams& msg) = 0;
    virtual void Recycle(TipsType type) = 0;
};

// What farm, orders and panels call to open or close a tip.
class GameTips {
public:
    // Always a new tip on top.
    static void ShowTipsMsg(const Morvik::EventParams& msg);
    // At most one tip of the kind; true when the host was already open.
    static bool ShowSingleTipsMsg(const Morvik::EventParams& msg);
    static void Recycle(TipsType type);

    static void Install(std::shared_ptr<ITipsService> service);
    static void Uninstall(const ITipsService* service);
};

}  // namespace Tallowin::Game

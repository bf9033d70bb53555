/*
 * Gives the cash-reward events fixed numeric keys and pairs each key with its name, so code that
 * works on any enum can reach the table through EnumMembers.
 */
#pragma once
// The cash-reward SDK manager's event keys on the bus (60000..60012).
#include <span>

#include "framework/core/events/EnumNames.h"

namespace Morvik {

// Values are written out, so adding a member in the middle does not shift the keys after it.
enum class OXEventID {
    None = 60000,  // never sent
    OnRichOXReady = 60001,
    OnRichOXH5Inited = 60002,
    OnUserInfoRefresh = 60003,
    OnNormalStrategyFetched = 60004,
    OnUserAssetInfoUpdate = 60005,
    OnWithdrawSuccess = 60006,
    OnROXShareRestoreParam = 60007,
    OnROXSectInfoRefresh = 60008,
    OnPiggyBankRefresh = 60009,
    OnPiggyBankDraw = 60010,
    OnCustomRuleMissionComplete = 60011,
    OnMissionComplete = 60012,
};

// Kept in step with the enum by hand: a member left out here still compiles but has no name in the
// table.
inline constexpr EnumMember<OXEventID> kOXEventIDMembers[] = {
    {OXEventID::None, "None"},
    {OXEventID::OnRichOXReady, "OnRichOXReady"},
    {OXEventID::OnRichOXH5Inited, "OnRichOXH5Inited"},
    {OXEventID::OnUserInfoRefresh, "OnUserInfoRefresh"},
    {OXEventID::OnNormalStrategyFetched, "OnNormalStrategyFetched"},
    {OXEventID::OnUserAssetInfoUpdate, "OnUserAssetInfoUpdate"},
    {OXEventID::OnWithdrawSuccess, "OnWithdrawSuccess"},
    {OXEventID::OnROXShareRestoreParam, "OnROXShareRestoreParam"},
    {OXEventID::OnROXSectInfoRefresh, "OnROXSectInfoRefresh"},
    {OXEventID::OnPiggyBankRefresh, "OnPiggyBankRefresh"},
    {OXEventID::OnPiggyBankDraw, "OnPiggyBankDraw"},
    {OXEventID::OnCustomRuleMissionComplete, "OnCustomRuleMissionComplete"},
    {OXEventID::OnMissionComplete, "OnMissionComplete"},
};
// Only the argument's type matters, as it selects this overload; its value is ignored.
constexpr std::span<const EnumMember<OXEventID>> EnumMembers(OXEventID) { return kOXEventIDMembers; }

}  // namespace Morvik

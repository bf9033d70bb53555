#pragma once
// The credit layer's panel ids (range 400000..400036), the resource path
// each is registered under (empty: registered elsewhere), its task types
// (range 4500000..4500009) and its skins.
#include <array>
#include <span>
#include <string_view>

#include "framework/core/events/EnumNames.h"

namespace Morvik {

enum class CreditUI {
    MIN = 400000,
    CreditTopEntryPanel = 400001,
    CreditPopPrizePanel = 400002,
    CreditCommonPopPanel = 400003,
    CreditMainPanel = 400004,
    CreditPopRecordPanel = 400005,
    CreditWithdrawPanel = 400006,
    CreditWithdrawConfirmPanel = 400007,
    CreditWheelPanel = 400008,
    CreditAchievementPanel = 400009,
    CreditServerConnectPanel = 400010,
    CreditTaskPanel = 400011,
    CreditSignPanel = 400012,
    CreditLoginPanel = 400013,
    CreditInvitationPanel = 400014,
    CreditGetInvitationPanel = 400015,
    CreditMixAdDisplayPanel = 400016,
    CreditPrizeAddressPanel = 400017,
    CreditPrivacyPanel = 400018,
    CreditInfoPanel = 400019,
    GetPropertyPanel = 400020,
    GuidePropertyPanel = 400021,
    CreditWorkPanel = 400022,
    CreditWithdrawCommitPanel = 400023,
    CreditPoptipPanel = 400024,
    CreditGetPiecePanel = 400025,
    CreditCouponPanel = 400026,
    CreditCouponRulePanel = 400027,
    CreditCouponGetMoneyPanel = 400028,
    CreditLogoutPanel = 400029,
    CreditLadderWithdrawCommitPanel = 400030,
    CreditLadderInfoPanel = 400031,
    CreditLadderPackPanel = 400032,
    CreditLadderRulePanel = 400033,
    CreditTongInfoPanel = 400034,
    CreditTongStudentPanel = 400035,
    TongDialogPanel = 400036,
};

struct CreditPanelPath {
    CreditUI id;
    std::string_view path;
};

// The panels the credit root registers, each a singleton panel cached 0 times.
inline constexpr std::array<CreditPanelPath, 31> kCreditPanelPaths{{
    {CreditUI::CreditPopPrizePanel, "CreditPanels_Common/CreditPopPrizePanel/CreditPopPrizePanel"},
    {CreditUI::CreditCommonPopPanel, "CreditPanels_Blue/CreditCommonPopPanel/CreditCommonPopPanel_Blue"},
    {CreditUI::CreditPopRecordPanel, "CreditPanels_Blue/CreditPopRecordPanel/CreditPopRecordPanel_Blue"},
    {CreditUI::CreditWithdrawPanel, "CreditPanels_Blue/CreditWithdrawPanel/CreditWithdrawPanel_Blue"},
    {CreditUI::CreditWithdrawConfirmPanel,
     "CreditPanels_Blue/CreditWithdrawConfirmPanel/CreditWithdrawConfirmPanel_Blue"},
    {CreditUI::CreditServerConnectPanel, "CreditPanels_Common/CreditServerConnectPanel/CreditServerConnectPanel"},
    {CreditUI::CreditTaskPanel, "CreditPanels_Blue/CreditTaskPanel/CreditTaskPanel_Blue"},
    {CreditUI::CreditSignPanel, "CreditPanels_Blue/CreditTaskPanel/CreditSignPanel_Blue"},
    {CreditUI::CreditLoginPanel, "CreditLoginPanel/CreditLoginPanel"},
    {CreditUI::CreditInvitationPanel, "CreditPanels_Common/CreditInvitationPanel/CreditInvitationPanel"},
    {CreditUI::CreditGetInvitationPanel, "CreditPanels_Common/CreditGetInvitationPanel/CreditGetInvitationPanel"},
    {CreditUI::CreditMixAdDisplayPanel, "CreditPanels_Common/CreditMixAdDisplayPanel/CreditMixAdDisplayPanel"},
    {CreditUI::CreditPrizeAddressPanel, "CreditPanels_Common/CreditPrizeAddressPanel/CreditPrizeAddressPanel"},
    {CreditUI::CreditPrivacyPanel, "CreditPanels_Common/CreditPrivacyPanel/CreditPrivacyPanel"},
    {CreditUI::CreditInfoPanel, "CreditPanels_Common/CreditInfoPanel/CreditInfoPanel"},
    {CreditUI::CreditWorkPanel, "CreditPanels_Blue/CreditWorkPanel/CreditWorkPanel"},
    {CreditUI::CreditWithdrawCommitPanel, "CreditPanels_Blue/CreditWithdrawConfirmPanel/CreditWithdrawCommitPanel"},
    {CreditUI::CreditPoptipPanel, "CreditPanels_Blue/CreditPoptipPanel/CreditPoptipPanel"},
    {CreditUI::CreditGetPiecePanel, "CreditPanels_Blue/CreditGetPiecePanel/CreditGetPiecePanel"},
    {CreditUI::CreditCouponPanel, "CreditPanels_Blue/CreditCouponPanel/CreditCouponPanel"},
    {CreditUI::CreditCouponRulePanel, "CreditPanels_Blue/CreditCouponRulePanel/CreditCouponRulePanel"},
    {CreditUI::CreditCouponGetMoneyPanel, "CreditPanels_Blue/CreditCouponGetMoneyPanel/CreditCouponGetMoneyPanel"},
    {CreditUI::CreditLogoutPanel, "CreditPanels_Common/CreditLogoutPanel/CreditLogoutPanel"},
    {CreditUI::CreditLadderWithdrawCommitPanel,
     "CreditPanels_Blue/CreditWithdrawConfirmPanel/CreditLadderWithdrawCommitPanel"},
    {CreditUI::CreditLadderInfoPanel, "CreditPanels_Common/CreditInfoPanel/CreditLadderInfoPanel"},
    {CreditUI::CreditLadderPackPanel, "CreditPanels_Common/CreditInfoPanel/CreditLadderPackPanel"},
    {CreditUI::CreditLadderRulePanel, "CreditPanels_Common/CreditInfoPanel/CreditLadderRulePanel"},
    {CreditUI::CreditTongInfoPanel, "TongPanel/CreditTongInfoPanel"},
    {CreditUI::TongDialogPanel, "TongPanel/TongDialogPanel"},
    {CreditUI::CreditTopEntryPanel, "CreditPanels_Common/CreditTopEntryPanel/CreditTopEntryPanel"},
    {CreditUI::CreditMainPanel, "CreditPanels_Blue/CreditMainPanel/CreditMainPanel_Blue"},
}};

// The path a credit panel is registered under; empty for one registered elsewhere.
constexpr std::string_view CreditPanelPathOf(CreditUI id) {
    for (const CreditPanelPath& panel : kCreditPanelPaths)
        if (panel.id == id) return panel.path;
    return {};
}

enum class CreditTaskType {
    None = 4500000,
    CheckAdShow = 4500001,
    CheckBuyCount = 4500002,
    CheckDrawCount = 4500003,
    CheckPlayCount = 4500004,
    CheckPlayTime = 4500005,
    CheckMaxLvlUp = 4500006,
    CheckSign = 4500007,
    CheckActAdShow = 4500008,
    CheckTotalAd = 4500009,
};

inline constexpr std::array<EnumMember<CreditTaskType>, 10> kCreditTaskTypeMembers{{
    {CreditTaskType::None, "None"},
    {CreditTaskType::CheckAdShow, "CheckAdShow"},
    {CreditTaskType::CheckBuyCount, "CheckBuyCount"},
    {CreditTaskType::CheckDrawCount, "CheckDrawCount"},
    {CreditTaskType::CheckPlayCount, "CheckPlayCount"},
    {CreditTaskType::CheckPlayTime, "CheckPlayTime"},
    {CreditTaskType::CheckMaxLvlUp, "CheckMaxLvlUp"},
    {CreditTaskType::CheckSign, "CheckSign"},
    {CreditTaskType::CheckActAdShow, "CheckActAdShow"},
    {CreditTaskType::CheckTotalAd, "CheckTotalAd"},
}};
constexpr std::span<const EnumMember<CreditTaskType>> EnumMembers(CreditTaskType) { return kCreditTaskTypeMembers; }

}  // namespace Morvik

#pragma once
// The ladder panels' UI ids in the credit layer's numbering.
namespace Morvik {

enum class CreditLadderUI : int {
    CreditCommonPopPanel = 400003,
    CreditServerConnectPanel = 400010,
    CreditLadderWithdrawCommitPanel = 400030,
    CreditLadderInfoPanel = 400031,
    CreditLadderPackPanel = 400032,
    CreditLadderRulePanel = 400033,
};

}  // namespace Morvik

#pragma once
// The ids of the apprentice network's panels and of the credit panels they
// open, as the credit layer registers them.
namespace Morvik {

enum class CreditTongUI : int {
    CreditServerConnectPanel = 400010,
    CreditInvitationPanel = 400014,
    CreditGetInvitationPanel = 400015,
    CreditWithdrawCommitPanel = 400023,
    CreditLogoutPanel = 400029,
    CreditTongInfoPanel = 400034,
    TongDialogPanel = 400036,
};

}  // namespace Morvik

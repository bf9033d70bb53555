#pragma once
// The credit layer's panels that the game's own screens open by id.
namespace Tallowin::Game {

enum class CreditPanelID : int {
    CreditInvitationPanel = 400014,
    CreditGetInvitationPanel = 400015,
    CreditLogoutPanel = 400029,
    CreditTongInfoPanel = 400034,
    TongDialogPanel = 400036,
};

}  // namespace Tallowin::Game

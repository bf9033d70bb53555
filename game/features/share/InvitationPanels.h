/*
 * Declares two animated pop-ups that share the open, close and back-key hooks of
 * AbstractAnimPopPanel. Each lists its widget references in Fields() and binds its buttons in
 * OnUIInit, while the event listeners are registered at every opening.
 */
#pragma once
// The credit server's invitation codes: the player's own code and link with
// the friends invited so far (CreditPanelID::CreditInvitationPanel), and the
// pop-up where a friend's code is typed to be bound as that friend's
// invitee (CreditPanelID::CreditGetInvitationPanel).
#include <string>

#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Text.h"
#include "game/ui/widgets/AnimPopPanels.h"

namespace Tallowin::Game {

// Shows local data at once and server data later: code and link are set on opening, the counts
// when the invitation record arrives.
class CreditInvitationPanel : public AbstractAnimPopPanel {
public:
    static constexpr const char* PANEL_PATH = "CreditPanels_Common/CreditInvitationPanel/CreditInvitationPanel";
    // Factor for the reward label; the panel itself credits nothing.
    static constexpr int REWARD_PER_FRIEND = 2000;

    engine::Ref<engine::Text> m_TxtStatus;
    engine::Ref<engine::Text> m_TxtReward;
    engine::Ref<engine::Text> m_TxtCode;
    engine::Ref<engine::Text> m_TxtLink;
    engine::Ref<engine::Button> m_BtnCopyCode;
    engine::Ref<engine::Button> m_BtnCopyLink;
    engine::Ref<engine::Button> m_BtnInvite;
    engine::Ref<engine::Button> m_BtnShare;
    engine::Ref<engine::Button> m_BtnBack;
    // Friends invited, set back to 0 at each opening until the server's total arrives.
    int m_Count = 0;
    std::string m_InviteUrl;

    void OnCreditInviteInfoFetched(int key, const Morvik::EventParams& args);
    void OnClickCopyCode();
    void OnClickCopyLink();
    void OnClickShare();
    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Morvik::EventParams& args) override;
    Morvik::BackKeyCodeResult OnBackKeyDown() override;
};

// Closes on the award event rather than on the confirm click, unless the typed code is empty.
class CreditGetInvitationPanel : public AbstractAnimPopPanel {
public:
    static constexpr const char* PANEL_PATH = "CreditPanels_Common/CreditGetInvitationPanel/CreditGetInvitationPanel";

    engine::Ref<engine::InputField> m_InputCode;
    engine::Ref<engine::Button> m_BtnConfirm;
    engine::Ref<engine::Button> m_BtnBack;

    void OnClickConfirm();
    void OnCreditInviteAward(int key, const Morvik::EventParams& args);
    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Morvik::EventParams& args) override;
    Morvik::BackKeyCodeResult OnBackKeyDown() override;
};

void RegisterInvitationComponents();
// Adds entries only for ids that have none yet.
void RegisterInvitationPanels();

}  // namespace Tallowin::Game

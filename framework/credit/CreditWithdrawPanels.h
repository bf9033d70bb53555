#pragma once
// The credit layer's cash withdrawal: the panel of the "Toggle" offers with
// the settlement agreement (CreditUI::CreditWithdrawPanel), the invitation
// gate in front of it (CreditWithdrawConfirmPanel), and the commit form that
// sends a withdrawal with the payee's legal name, identity-card number and
// phone (CreditWithdrawCommitPanel, also opened by the game's withdrawal
// screens).
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/credit/core/CreditPayeeForm.h"
#include "framework/credit/core/CreditRewardRecords.h"
#include "framework/ui/panels/AbstractAnimPanel.h"

namespace Morvik {

// The panel and the gate close with their hide animation, over the mask panel.
class CreditWithdrawAnimPanel : public AbstractAnimPanel {
protected:
    void OnPanelHideComplete() override;
};

class CreditWithdrawItemBase : public engine::Component {
public:
    engine::Ref<engine::Text> m_TxtCash;
    engine::Ref<engine::Image> m_ImgNew;
    engine::Ref<engine::Text> m_TxtPt;

    int index() const { return m_Index; }
    int needPt() const { return m_NeedPt; }
    double cash() const { return m_Cash; }
    const std::string& missionId() const { return m_MissionId; }

    // index: the offer's place in the account's list.
    void UpdateItem(int index, const CreditWithdrawItemData& data);

    static engine::FieldTable Fields();

private:
    int m_Index = -1;
    int m_NeedPt = 0;
    double m_Cash = 0;
    std::string m_MissionId;
};

class CreditWithdrawPanel : public CreditWithdrawAnimPanel {
public:
    engine::Ref<engine::Text> m_TxtCoin;
    engine::Ref<engine::Text> m_TxtRedCoin;
    engine::Ref<engine::ToggleGroup> m_ToggleGroup;
    engine::Ref<engine::Button> m_BtnBack;
    engine::Ref<engine::Button> m_BtnWithdraw;
    engine::Ref<engine::Toggle> m_AcceptedToggle;
    engine::Ref<engine::Button> m_WithdrawRuleBtn;
    std::vector<engine::Toggle*> m_Toggles;
    std::vector<CreditWithdrawItemBase*> m_WithdrawItems;
    CreditWithdrawItemBase* m_CurItem = nullptr;
    bool m_CanWithdraw = false;
    bool m_Accepted = false;
    bool m_NeedPhone = false;
    std::string m_WithdrawChannel;
    std::string m_ActLittleWithdrawId;

    void UpdateToken(int key, const EventParams& args);
    void UpdateItems(int key, const EventParams& args);
    void UpdateUI(int, const EventParams&) {}
    void UpdateWithDrawWayUI() {}
    void OnCreditInviteInfoFetched(int key, const EventParams& args);
    void OnClickWithdraw();
    void OnToggleChange(bool isOn) { m_Accepted = isOn; }
    void OnClickRuleBtn();
    void OnClickReport();
    void OnClickBind();
    void OnClickBack();

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnPanelOpen(const EventParams& args) override;
    void OnClose() override;
    BackKeyCodeResult OnBackKeyDown() override;
};

class CreditWithdrawConfirmPanel : public CreditWithdrawAnimPanel {
public:
    CreditWithdrawConfirmPanel();

    engine::Ref<engine::Text> m_TxtRule;
    engine::Ref<engine::Text> m_TxtInvited;
    engine::Ref<engine::Text> m_TxtOK;
    engine::Ref<engine::Text> m_TxtButton;
    engine::Ref<engine::Button> m_BtnWithdraw;
    engine::Ref<engine::Button> m_BtnBack;
    std::string m_MissionId;
    bool m_CanWithdraw = false;
    std::string m_InviteUrl;
    std::string m_ShareTitle;
    std::string m_ShareDesc;

    void OnCreditInviteInfoFetched(int key, const EventParams& args);
    void OnClickShare();
    void OnClickWithdraw();
    void OnClickBack();

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnPanelOpen(const EventParams& args) override;

private:
    void BindMainButton(bool withdraw);
};

class CreditWithdrawCommitPanel : public CreditPayeeForm {
public:
    std::string m_MissionId;
    std::string m_WithdrawChannel;

    void OnClickWithdraw() override;
    void OnClickBack() override;
    void OnWithdrawSucceeded(int key, const EventParams& args);

    static engine::FieldTable Fields() { return PayeeFormFields(); }

protected:
    void OnPanelOpen(const EventParams& args) override;

private:
    bool m_Sent = false;
};

// The panel and item types by name, for the layouts.
void RegisterCreditWithdrawPanels();

}  // namespace Morvik

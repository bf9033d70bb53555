#pragma once
// The apprentice network's screen (CreditTongUI::CreditTongInfoPanel): the
// player's contribution stars against the next transform's need, the cash
// the transforms produced and its withdrawal, the invitation share, and the
// two friend tabs. Every opening asks the server again; nothing is saved.
#include <string>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/credit/core/http/CreditHttpPortData.h"
#include "framework/ui/panels/AbstractPanel.h"

namespace Morvik {

class CreditTongInfoPanel : public AbstractPanel {
public:
    static constexpr const char* PANEL_PATH = "TongPanel/CreditTongInfoPanel";

    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<engine::Button> m_BtnAllGetContri;
    engine::Ref<engine::Button> m_BtnWithdraw;
    engine::Ref<engine::Button> m_BtnTransformStar;
    engine::Ref<engine::Button> m_BtnInvite;
    engine::Ref<engine::Text> m_TxtStepMoney;
    engine::Ref<engine::Text> m_TxtContri;
    engine::Ref<engine::Text> m_TxtCash;
    engine::Ref<engine::Image> m_ImgFillContri;
    engine::Color m_ToggleOnColor = engine::Color::white();
    engine::Color m_ToggleOffColor = engine::Color::white();
    engine::Ref<engine::Text> m_TmpSon;
    engine::Ref<engine::Text> m_TmpGrondSon;
    engine::Ref<engine::Toggle> m_Level1Toggle;
    engine::Ref<engine::Toggle> m_Level2Toggle;
    engine::Ref<engine::GameObject> m_TrsRootLevel1;
    engine::Ref<engine::GameObject> m_TrsRootLevel2;
    engine::Ref<engine::GameObject> m_HelpRootObj;
    engine::Ref<engine::Button> m_HelpCloseBtn;
    engine::Ref<engine::Button> m_HelpOpenBtn;
    engine::Ref<engine::InputField> m_DebugInput;
    engine::Ref<engine::Button> m_BtnDebugBind;
    engine::Ref<engine::Button> m_GetRewardBtn;

    int m_StuCountLvl1 = 0;
    int m_StuCountLvl2 = 0;
    int m_CurContri = 0;
    int m_VerifiedInvitedCount = 0;

    void OnClickClose() { CloseSelfPanel(); }
    void OnClickTransform();
    void OnClickWithdraw();
    void OnClickInvite();
    void OnGetReward(int inviteCount);
    void OnLevel1ToggleOnClick(bool isOn);
    void OnLevel2ToggleOnClick(bool isOn);
    void OnHelpOpenBtnClick();
    void OnHelpCloseBtnClick();
    void OnClickDebug();
    void OnCreditTongSettingFetched(int key, const EventParams& args);
    void OnAddWithdrawProgressed(int key, const EventParams& args);
    void OnTongCodeError();
    void UpdateContribution();

    // The withdrawal mission of a step's reward: the prefix and the reward
    // with one decimal, its point removed ("tong_draw_03" for 0.3).
    static std::string WithdrawMissionId(const std::string& prefix, float reward);

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnClose() override;
    void OnPanelOpen(const EventParams& args) override;

private:
    void FetchTongInfo();
    void OnLevelToggle(const engine::Ref<engine::Text>& label, const engine::Ref<engine::GameObject>& root, bool isOn);
};

}  // namespace Morvik

#pragma once
// The game's withdrawal panel (UIID::WithdrawPanel): the credit account's
// withdrawal offers in two rows of slots, order and advert offers above and
// the one-time offers below. The selected offer shows its first unmet
// condition with a bar; met, its withdrawal pays up to one yuan by WeChat
// and sends a dearer one through the commit form.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/credit/core/CreditRewardRecords.h"
#include "game/ui/widgets/AnimPopPanels.h"

namespace Tallowin::Game {

class WithdrawPanel;

class WithdrawItem : public engine::Component {
public:
    engine::Ref<engine::Text> m_TxtCash;
    engine::Ref<engine::Text> m_TxtDesc;
    engine::Ref<engine::GameObject> m_ObjBg;
    engine::Ref<engine::GameObject> m_ObjBg2;
    engine::Ref<engine::Button> m_BtnSelf;
    WithdrawPanel* m_Panel = nullptr;
    int m_NeedPt = 0;
    double m_Cash = 0;
    std::string m_MissionId;
    std::shared_ptr<Morvik::CreditWithdrawItemData> m_ItemData;
    std::vector<Morvik::WithdrawDesc> arrDesc;
    bool IsActive = false;
    int CurIndex = 0;  // the rank among the shown offers of its kind

    int needPt() const { return m_NeedPt; }
    double cash() const { return m_Cash; }
    const std::string& missionId() const { return m_MissionId; }
    const std::vector<Morvik::WithdrawDesc>& m_ArrDesc() const { return arrDesc; }
    Morvik::CreditWithdrawItemData* ItemData() const { return m_ItemData.get(); }

    void UpdateItem(WithdrawPanel* panel, std::shared_ptr<Morvik::CreditWithdrawItemData> data, int index);
    void SetActive(bool isActive);

    static engine::FieldTable Fields();
};

class WithdrawPanel : public AbstractAnimPopBigPanel {
public:
    static constexpr const char* ATLAS = "sprite_atlas_withdraw";
    // The bind button's attention state in the panel's template.
    static constexpr const char* BIND_ANIM_STATE = "anim_bind";

    engine::Ref<engine::Text> m_TxtCoin;
    engine::Ref<engine::Text> m_TmpProgress;
    engine::Ref<engine::Text> m_TmpDesc;
    engine::Ref<engine::Animator> m_AnimBind;
    engine::Ref<engine::Image> m_ImgProgress;
    engine::Ref<engine::Image> m_ImgIcon;
    engine::Ref<engine::Button> m_BtnBack;
    engine::Ref<engine::Button> m_BtnBind;
    engine::Ref<engine::Button> m_BtnWithdraw;
    std::vector<engine::Ref<WithdrawItem>> m_ItemsOrderAds;
    std::vector<engine::Ref<WithdrawItem>> m_ItemsNormal;
    WithdrawItem* m_CurItem = nullptr;
    int m_CurSelectProgress = 0;
    int m_CurSelectTargetSum = 0;
    Morvik::eWithdrawDescType m_CurWithdrawDescType = Morvik::eWithdrawDescType::Order;

    void SetSelectItem(WithdrawItem* item);
    void SetFirstSelectItem(WithdrawItem* item);
    void HandleCurCondition();
    void UpdateItems(int key, const Morvik::EventParams& args);
    void UpdateToken(int key, const Morvik::EventParams& args);
    void UpdateAnimEnable(int key, const Morvik::EventParams& args);
    void OnClickBack();
    void OnClickWithdraw();
    void OnClickBind();

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnClose() override;
    Morvik::BackKeyCodeResult OnBackKeyDown() override;
    void OnPanelOpen(const Morvik::EventParams& args) override;
};

void RegisterWithdrawComponents();
// Panel 21 with its type, before the game's registry adds the rest.
void RegisterWithdrawPanel();
// The check-in module and this panel's components.
void RegisterWithdrawModule();

}  // namespace Tallowin::Game

#pragma once
// The apprentice network's screen (CreditTongUI::CreditTongInfoPanel): the
// player's contribution stars against the next transform's need, the cash
// the transforms produced and its withdrawal, the invitation share, and the
// two friend tabs. Every opening asks the server again; nothing is saved.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/pools/SceneObjectPool.h"
#include "framework/credit/protocol/CreditHttpPortData.h"
#include "framework/credit/rewards/tong/CreditTongItems.h"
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
    engine::Ref<CreditTongBubbleContri> m_BubbleBase;
    engine::Ref<CreditTongInviteItem> m_InviteItemBase;
    engine::Ref<engine::GameObject> m_HelpRootObj;
    engine::Ref<engine::Button> m_HelpCloseBtn;
    engine::Ref<engine::Button> m_HelpOpenBtn;
    engine::Ref<engine::InputField> m_DebugInput;
    engine::Ref<engine::Button> m_BtnDebugBind;
    engine::Ref<engine::Button> m_GetRewardBtn;

    using InviteItems = std::vector<engine::Ref<CreditTongInviteItem>>;
    InviteItems m_InviteItemsLevel1;
    InviteItems m_InviteItemsLevel2;
    std::vector<engine::Ref<engine::GameObject>> m_ObjInPools;
    std::vector<engine::Ref<engine::GameObject>> m_AwardObjPools;
    int m_StuCountLvl1 = 0;
    int m_StuCountLvl2 = 0;
    int m_CurContri = 0;
    engine::Ref<CreditTongBubbleContri> m_SelfBubble;
    std::map<std::string, bool> m_DictInviteAwardsStatus;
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

    // Friend lists and bubbles.
    void FetchStuLevelInfo(InviteItems& items, int total, int lvl);
    void FetchStuUserInfo(const std::string& stuIds, InviteItems& items, const std::map<std::string, int>& stars);
    // Above the item, once its list has been laid out.
    void GenBubble(engine::GameObject* item, int star, const std::string& id);
    void GenInviteBubble(engine::GameObject* item, int star, const std::string& id);
    void OnClickBubble(const std::string& bubbleId, engine::GameObject* obj);
    void OnClickRewardBubble(const std::string& inviteCount, engine::GameObject* obj);
    void OnClickAllGetContri();
    void OnClickStuInfo(const std::string& stuId);
    void OnCreditTongGenStar(int key, const EventParams& args);

    // The most friends one list asks for.
    static constexpr int MAX_PAGE_SIZE = 200;

    // The withdrawal mission of a step's reward: the prefix and the reward
    // with one decimal, its point removed ("tong_draw_03" for 0.3).
    static std::string WithdrawMissionId(const std::string& prefix, float reward);

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnClose() override;
    void OnPanelOpen(const EventParams& args) override;

    void OnDestroy() override;

private:
    void FetchTongInfo();
    void PlaceInviteBubbles(const std::map<std::string, bool>& claimed);
    // Scene units as this panel's world (pixels) measures them.
    engine::Vec3 SceneUnits(engine::Vec3 units) const;
    engine::Routine PlaceBubble(engine::Ref<engine::GameObject> item, int star, std::string id, bool award);
    // A bubble from the pool, shown under the template's parent.
    CreditTongBubbleContri* SpawnBubble();
    void Despawn(engine::GameObject* obj);
    static void Forget(std::vector<engine::Ref<engine::GameObject>>& list, engine::GameObject* obj);
    void CollectFriendItems(InviteItems& items, const engine::Ref<engine::GameObject>& root);
    void ReturnAllBubbles();

    void OnLevelToggle(const engine::Ref<engine::Text>& label, const engine::Ref<engine::GameObject>& root, bool isOn);

    std::unique_ptr<SceneObjectPool> m_BubblePool;
};

}  // namespace Morvik

#pragma once
// The jackpot's panels and items: the prize group, the more-chance items,
// the prize address form, the get-piece pop-up and the jackpot panel that
// hosts the board and spends a chance before each draw.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/events/EventSystem.h"
#include "framework/credit/core/tables/CreditTables.h"
#include "framework/ui/panels/AbstractPanel.h"

namespace Morvik {

class CreditJPPrizeData;
class CreditJPTaskData;
class CreditDrawGroup;

class CreditActPrizeItemBase : public engine::Component {
public:
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Text> m_Label;
    engine::Ref<engine::Button> m_RequestButton;

    void InitItem(int id);
    void UpdateUI();
    void OnRequestButtonClick();
    void OnActValueChanged(int key, const EventParams& param);
    void OnJackpotActDone(int key, const EventParams& param);
    CreditJPPrizeData* data() const;

    static engine::FieldTable Fields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    TDCreditPrizeTable::RowPtr m_Prize;
    int m_PrizeId = 0;
    bool m_Registered = false;
};

class CreditMyPrizeGroup : public engine::Component {
public:
    std::vector<engine::Ref<CreditActPrizeItemBase>> m_PrizeItemArray;
    engine::Ref<engine::Button> m_BtnAddress;

    void Init();
    void OnClickAddress();

    static engine::FieldTable Fields();
};

class CreditMoreChanceItemBase : public engine::Component {
public:
    engine::Ref<engine::Text> m_TitleTxt;
    engine::Ref<engine::Text> m_LimitTxt;
    engine::Ref<engine::Text> m_ButtonTxt;
    engine::Ref<engine::Button> m_GetBtn;

    void InitData(int taskid, AbstractPanel* panel);
    void UpdateUI();
    void UpdateADUI();
    bool GetBtnState() const;
    CreditJPTaskData* task() const;
    void OnJackpotActDone(int key, const EventParams& param);
    void OnCreditTaskTrigger(int /*key*/, const EventParams& /*param*/) { UpdateUI(); }
    void OnCreditRequestTimeout(int key, const EventParams& param);
    void OnCreditLockChance(int key, const EventParams& param);
    void OnGetBtnClick() {}

    static engine::FieldTable Fields();

protected:
    void Update() override;

private:
    bool IsVideoTask() const;
    AbstractPanel* m_Panel = nullptr;
    int m_TaskId = 0;
};

class CreditJackpotMoreChanceContainer : public engine::Component {
public:
    std::vector<engine::Ref<CreditMoreChanceItemBase>> m_ChanceItemArray;
    std::vector<TDCreditJPTaskTable::RowPtr> m_JPTaskList;

    void Init(AbstractPanel* panel);

    static engine::FieldTable Fields();
};

class CreditPrizeAddressPanel : public AbstractPanel {
public:
    static constexpr const char* KEY_NAME = "act_prize_info_realname";
    static constexpr const char* KEY_PHONE = "act_prize_info_phonenum";
    static constexpr const char* KEY_ADDR = "act_prize_info_addr";
    static constexpr const char* KEY_COMMENT = "act_prize_info_comment";

    engine::Ref<engine::InputField> m_InputName;
    engine::Ref<engine::InputField> m_InputPhoneNum;
    engine::Ref<engine::InputField> m_InputAddr;
    engine::Ref<engine::InputField> m_InputComment;
    engine::Ref<engine::Button> m_BtnConfirm;
    engine::Ref<engine::Button> m_BtnBack;

    void OnClickConfirm();
    void OnClickBack();
    BackKeyCodeResult OnBackKeyDown() override;

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnClose() override {}
    void OnPanelOpen(const EventParams& args) override;
};

class CreditGetPiecePanel : public AbstractPanel {
public:
    engine::Ref<engine::Button> m_BtnConfirm;
    engine::Ref<engine::Button> m_BtnBg;

    void OnGoToDraw();

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnPanelOpen(const EventParams& args) override;
};

// Hosts the board, the prize group and the more chances; opens the get-piece
// pop-up at the first entry only.
class CreditJackpotPanel : public AbstractPanel {
public:
    engine::Ref<CreditDrawGroup> m_DrawGroup;
    engine::Ref<CreditMyPrizeGroup> m_PrizeGroup;
    engine::Ref<CreditJackpotMoreChanceContainer> m_MoreChance;
    engine::Ref<engine::Button> m_BtnDraw;
    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<engine::Text> m_TxtChance;
    engine::Ref<engine::Text> m_TxtRule;
    engine::Ref<engine::Text> m_TxtRound;

    // Spends a chance and starts a draw; false without a chance or while one runs.
    bool OnClickDraw();
    void RefreshTexts(int key = 0, const EventParams& param = {});
    // Sends the mission of every level task that is done and not yet paid; its
    // paying answer gives the task's chance, whether the panel is still open or not.
    static void ClaimLevelTasks(int key = 0, const EventParams& param = {});

    static constexpr const char* RULE_TEXT =
        "1. 每天赠送10次抽奖机会，升级、看视频和邀请好友可获得更多机会。\n"
        "2. 集齐10个手机碎片可兑换手机，集齐10个金币袋碎片可兑换金币袋，每种奖品最多兑换3次。\n"
        "3. 每月26日开启新一轮活动，碎片在新一轮开始时清零。";

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnPanelOpen(const EventParams& args) override;
    BackKeyCodeResult OnBackKeyDown() override;
};

// The jackpot at the credit start: the record's handler, the invitation
// records' listener, the components and the panels.
void RegisterJackpotComponents();
void RegisterJackpotPanels();
void StartJackpot();
// At the credit account's daily reset.
void JackpotDailyReset();

}  // namespace Morvik

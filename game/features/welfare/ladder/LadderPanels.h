#pragma once
// The level ladder's screens: the info panel listing the stored packets, the
// pack panel in which a rewarded video opens the current packet, the rule
// panel, and the commit form that withdraws a full packet of either ladder
// with the player's real-name data. The form keeps nothing of what was typed
// once it is done, and nothing of it is logged.
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/credit/core/CreditPayeeForm.h"
#include "framework/credit/core/CreditRewardRecords.h"
#include "framework/credit/protocol/CreditHttpPortData.h"
#include "framework/ui/panels/AbstractAnimPanel.h"

namespace Tallowin::Game {

// The info, pack and rule panels: the close button and the back key hide with
// the animation, the panel closes when it has hidden, the mask sits under it.
class CreditLadderAnimPanel : public Morvik::AbstractAnimPanel {
public:
    engine::Ref<engine::Button> m_BtnClose;
    static engine::FieldTable AnimPanelFields();

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Morvik::EventParams& args) override;
    void OnPanelHideComplete() override;
    Morvik::BackKeyCodeResult OnBackKeyDown() override;
};

class CreditLadderPackItem : public engine::Component {
public:
    engine::Ref<engine::Button> m_BtnGet;
    engine::Ref<engine::Button> m_BtnDisable;
    engine::Ref<engine::Text> m_TxtFinish;
    engine::Ref<engine::Text> m_TxtVal;
    engine::Ref<engine::Text> m_TxtProgress;
    engine::Ref<engine::Image> m_ImgFill;
    engine::Ref<engine::Text> m_TxtLimit;

    void Awake() override;
    void OnDestroy() override;
    // Name, percent and state; Get opens the pack panel below 100 %, the commit form when full.
    void SetItemInfo(const Morvik::CreditLadderProgressRecord& record, bool current);
    void OnClickGet();
    void OnClickDisable();

    static engine::FieldTable Fields();

private:
    std::string m_PacketId;
    bool m_Full = false;
};

class CreditLadderInfoPanel : public CreditLadderAnimPanel {
public:
    static constexpr const char* PANEL_PATH = "CreditPanels_Common/CreditInfoPanel/CreditLadderInfoPanel";
    engine::Ref<engine::Button> m_BtnRule;
    engine::Ref<CreditLadderPackItem> m_ItemBase;
    engine::Ref<engine::GameObject> m_TrsParent;
    std::vector<CreditLadderPackItem*> m_Items;

    void OnLadderProgressChecked(int key, const Morvik::EventParams& args);
    void OnClickRule();
    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Morvik::EventParams& args) override;

private:
    // One item per stored packet, in seq order.
    void SetCellCount();
};

class CreditLadderPackPanel;

class CreditLadderPackUnopen : public engine::Component {
public:
    engine::Ref<engine::Button> m_BtnGet;
    std::function<void(bool)> m_PanelCallback;
    Morvik::AbstractAnimPanel* m_HoldingPanel = nullptr;
    void OnInit(Morvik::AbstractAnimPanel* panel);
    void RegisterPanelCallback(std::function<void(bool)> cb) { m_PanelCallback = std::move(cb); }
    void OnClickGet();
    static engine::FieldTable Fields();
};

class CreditLadderPackOpened : public engine::Component {
public:
    engine::Ref<engine::Button> m_BtnGet;
    engine::Ref<engine::Text> m_TxtVal;
    Morvik::AbstractAnimPanel* m_HoldingPanel = nullptr;
    void OnInit(Morvik::AbstractAnimPanel* panel);
    void SetOpenInfo(const std::string& bonus);
    void OnClickGet();
    static engine::FieldTable Fields();
};

class CreditLadderPackPanel : public CreditLadderAnimPanel {
public:
    static constexpr const char* PANEL_PATH = "CreditPanels_Common/CreditInfoPanel/CreditLadderPackPanel";
    // Longer than the credit client's time-out with its retries: a submit without an answer by then is lost.
    static constexpr float NO_ANSWER_SECONDS = 60;
    engine::Ref<CreditLadderPackUnopen> m_CtrllerUnopen;
    engine::Ref<CreditLadderPackOpened> m_CtrllerOpened;

    void OnRewardAdFinish(bool isClick);
    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void BeforDestroy() override;

private:
    void OnSubmitted(const Morvik::CreditHttpPortData::Ladder_Mission_Submit::SubData& data);
    void OnSubmitFailed(int code);
    void OnNoAnswer();
    void ShowViews(bool unopen, bool opened);
    void CancelWatch();
    int m_Watch = -1;
};

class CreditLadderRulePanel : public CreditLadderAnimPanel {
public:
    static constexpr const char* PANEL_PATH = "CreditPanels_Common/CreditInfoPanel/CreditLadderRulePanel";
    static engine::FieldTable Fields() { return AnimPanelFields(); }
};

class CreditLadderWithdrawCommitPanel : public Morvik::CreditPayeeForm {
public:
    static constexpr const char* PANEL_PATH =
        "CreditPanels_Blue/CreditWithdrawConfirmPanel/CreditLadderWithdrawCommitPanel";
    // The packet to withdraw: its id and the ladder it belongs to.
    struct PacketRef {
        std::string packetId;
        std::string ladderId;
    };

    std::optional<PacketRef> m_Record;

    void OnClickWithdraw() override;
    void OnClickBack() override;
    static engine::FieldTable Fields() { return PayeeFormFields(); }

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Morvik::EventParams& args) override;

private:
    bool m_Waiting = false;
};

// The four panels and their parts, by name and by UI id.
void RegisterLadderPanels();

}  // namespace Tallowin::Game

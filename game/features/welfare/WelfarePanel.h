#pragma once
// The welfare panel (WelfareUIID::MainPanel): today's video stages and the
// current packet of the daily-welfare ladder with its withdrawal. A stage
// counts videos up to its target; its claim adds progress to the packet on
// the credit server and only then counts as claimed.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ui/panels/AbstractPanel.h"
#include "game/features/welfare/WelfareData.h"

namespace Tallowin::Game {

class WelfareItem : public engine::Component {
public:
    enum class WelfareState { Complete = 0, UnComplete = 1, End = 2 };

    engine::Ref<engine::Text> m_TxtDesc;
    engine::Ref<engine::Text> m_BtnDesc;
    engine::Ref<engine::Button> m_BtnUnComplete;  // the video
    engine::Ref<engine::Button> m_BtnEnd;
    engine::Ref<engine::Button> m_BtnComplete;  // the claim
    WelfareItemData* m_WelfareItemData = nullptr;
    std::shared_ptr<TDWelfare> m_Conf;

    int WelfareId() const { return m_Conf ? m_Conf->id() : 0; }
    void OnInit(const std::shared_ptr<TDWelfare>& conf);
    void RefreshUI();
    WelfareState GetWelfareState() const;
    void OnClickUnComplete();
    void OnClickComplete();
    // A claim waits for the server's answer.
    bool claiming() const { return m_Claiming; }

    static engine::FieldTable Fields();

private:
    bool m_Claiming = false;
};

class WelfarePanel : public Morvik::AbstractPanel {
public:
    static constexpr const char* PANEL_PATH = "WelfarePanel/WelfarePanel";

    engine::Ref<engine::Text> m_TmpCash;
    engine::Ref<engine::Text> m_TmpProgress;
    engine::Ref<engine::Text> m_TmpDesc;
    engine::Ref<engine::Image> m_ImgProgress;
    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<engine::Button> m_BtnWithdraw;
    engine::Ref<WelfareItem> m_ItemBase;
    engine::Ref<engine::GameObject> m_TrsParent;
    std::vector<WelfareItem*> m_LstItems;
    CreditLadderProgressRecord* m_Record = nullptr;

    void RefreshRecord();
    void GetReward();
    void HandleEvent(int key, const Morvik::EventParams& args);

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnOpen() override;
    void OnClose() override;
    Morvik::BackKeyCodeResult OnBackKeyDown() override;

private:
    void CreatItem();
};

// The main screen's welfare button: the gift redemption on the top layer.
class MainWelfareCtrl : public engine::Component {
public:
    engine::Ref<engine::Button> m_Btnself;
    void Start() override;
    static engine::FieldTable Fields();
};

// The main screen's door to the welfare panel.
class MainWelfareEntry : public engine::Component {
public:
    engine::Ref<engine::Button> m_Btnself;
    void Start() override;
    static engine::FieldTable Fields();
};

}  // namespace Tallowin::Game

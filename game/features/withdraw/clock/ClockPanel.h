#pragma once
// The daily check-in panel (ClockUIID::MainPanel): today's boost-alls, the
// days checked in a row, and the credit server's check-in withdrawals, each
// with its first unmet condition. The main screen's button shows today's
// boost-alls out of ten and opens the panel.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/credit/core/CreditRewardRecords.h"
#include "framework/ui/widgets/IUListView.h"
#include "game/core/ports/ClockProgress.h"
#include "game/ui/widgets/AnimPopPanels.h"

namespace Tallowin::Game {

class ClockItem : public Morvik::IUListItemView {
public:
    engine::Ref<engine::Text> m_TxtDesc;
    engine::Ref<engine::Text> m_TxtProgress;
    std::vector<engine::Ref<engine::Text>> m_TxtCash;
    engine::Ref<engine::Button> m_BtnUnComplete;
    engine::Ref<engine::Button> m_BtnComplete;
    engine::Ref<engine::Image> m_ImgProgress;
    std::shared_ptr<Morvik::CreditWithdrawItemData> m_ItemData;
    Morvik::eWithdrawDescType m_CurWithdrawDescType = Morvik::eWithdrawDescType::Order;
    int m_CurSelectTargetSum = 0;
    int m_CurSelectProgress = 0;
    int m_Index = -1;

    void OnInit(std::shared_ptr<Morvik::CreditWithdrawItemData> data, int index);
    void RefreshUI();
    void OnClickComplete();
    void OnClickUnComplete();
    void OnClickBind();

    static engine::FieldTable Fields();
};

class ClockPanel : public AbstractAnimPopBigPanel {
public:
    static constexpr const char* PANEL_PATH = "ClockPanel/ClockPanel";
    static constexpr const char* TIPS_KEY = "clock_tips_show";

    engine::Ref<engine::Text> m_TmpDay;
    engine::Ref<engine::Text> m_TmpDesc;
    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<Morvik::IUListView> m_IUListView;
    std::vector<std::shared_ptr<Morvik::CreditWithdrawItemData>> m_lstItemData;

    void HandleEvent(int key, const Morvik::EventParams& args);
    void OnCellRender(engine::Transform& trs, int index);
    void RefreshRecord();
    void RefreshUI();

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnOpen() override;
    void OnClose() override;
    void BeforDestroy() override;
    Morvik::BackKeyCodeResult OnBackKeyDown() override;
};

// The main screen's check-in button: today's boost-alls out of ten, the
// marker until the tenth, the panel on a tap.
class MainClockCtrl : public engine::Component {
public:
    engine::Ref<engine::Button> m_Btnself;
    engine::Ref<engine::GameObject> m_ObjTips;
    engine::Ref<engine::Text> m_TmpProgress;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void HandleShow(int key, const Morvik::EventParams& parm);

    static engine::FieldTable Fields();

private:
    bool m_Listening = false;
};

// The check-in module: its components, panel and record, and the boost-all counter.
void RegisterClockComponents();
void RegisterClockModule();
std::shared_ptr<IClockProgress> MakeClockProgress();

}  // namespace Tallowin::Game

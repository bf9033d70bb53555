/*
 * Declares the panel and the three components it's built from, all working on the same job objects
 * instead of copies. The panel passes itself and the record's jobs down through each Init, and
 * rows and pops register their event handlers on that panel. Until Init has run, m_Data is null
 * and presses do nothing. Each Fields table pairs the refs with names for the component registry.
 */
#pragma once
// The work panel (400022): the worker, the list of jobs with their go-to-work
// buttons, the running job's countdown, and a floating reward pop for each
// job that runs or waits to be claimed.
#include <string>

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/credit/rewards/work/CreditWorkData.h"
#include "framework/ui/panels/AbstractPanel.h"

namespace Morvik {

// Named ahead because CreditWorkGroup refers to the panel before its definition.
class CreditWorkPanel;

class CreditWorkItemBase : public engine::Component {
public:
    engine::Ref<engine::Text> m_TitleTxt;
    engine::Ref<engine::Text> m_TimeTxt;
    engine::Ref<engine::Text> m_ProfitTxt;
    engine::Ref<engine::Text> m_GoWorkBtnTxt;
    engine::Ref<engine::Button> m_GoWorkBtn;
    engine::Ref<engine::Image> m_WorkIcon;
    // Borrowed from the record, which owns the jobs; a row must not delete it.
    WorkData* m_Data = nullptr;
    AbstractPanel* m_Panel = nullptr;

    void Awake() override;
    void Init(AbstractPanel* panel, WorkData* data);
    void UpdateUI();
    // The event form resets just the button and its label, and reads neither argument.
    void UpdateUI(int key, const EventParams& param);
    void OnCreditWorkStart(int key, const EventParams& param);
    void OnGoWorkBtnClick();

    static engine::FieldTable Fields();
};

// A pop outlasts the job's run: it appears at the start, turns claimable at the end and destroys
// itself once the reward is paid.
class CreditWorkItemPop : public engine::Component {
public:
    engine::Ref<engine::Button> m_GetButton;
    engine::Ref<engine::Image> m_WorkPrizeBg;
    engine::Ref<engine::Image> m_PrizeIcon;
    engine::Ref<engine::Image> m_CoinIcon;
    engine::Ref<engine::Image> m_GameTokenIcon;
    engine::Ref<engine::Text> m_PrizeTxt;
    WorkData* m_Data = nullptr;
    AbstractPanel* m_Panel = nullptr;
    // Kept so that the bob can be killed before its target disappears.
    engine::TweenPtr m_Tweener;

    void Awake() override;
    void OnDestroy() override;
    void Init(AbstractPanel* panel, WorkData* data);
    void OnCreditWorkDone(int key, const EventParams& param);
    void OnWorkRewarded(int key, const EventParams& param);
    void OnGetButtonClick();

    static engine::FieldTable Fields();

private:
    void SetBackground();
};

// Builds its rows in Init alone, so a job added to the record later gets no row until Init runs
// again.
class CreditWorkGroup : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_ItemBase;
    engine::Ref<engine::GameObject> m_ScrollRectContent;
    CreditWorkPanel* m_Panel = nullptr;

    void Init(CreditWorkPanel* panel);

    static engine::FieldTable Fields();
};

class CreditWorkPanel : public AbstractPanel {
public:
    engine::Ref<engine::GameObject> m_PopBase;
    // While a job runs, its handler writes here through UpdateTimeRemain.
    engine::Ref<engine::Text> m_TimerTxt;
    engine::Ref<engine::Text> m_StateTxt;
    engine::Ref<engine::GameObject> m_StateBarGo;
    engine::Ref<CreditWorkGroup> m_WorkGroup;
    engine::Ref<engine::GameObject> m_CoinPos;
    engine::Ref<engine::GameObject> m_GameRePos;
    engine::Ref<engine::Button> m_CloseBtn;
    engine::Ref<engine::Image> m_PigStateImg;

    void CreateProcessingWorkPrize(WorkData* temp);
    void RegieterTimeRemain(WorkData* temp);
    void UpdateTimeRemain(std::string timestr);
    void OnCreditWorkStart(int key, const EventParams& param);
    void OnCreditWorkDone(int key, const EventParams& param);
    void SetWorker(bool working);

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnPanelOpen(const EventParams& args) override;
    void OnClose() override;

private:
    engine::TweenPtr m_PigTween;
};

// The work panel's template components and the id 400022, once.
void RegisterCreditWorkPanel();

}  // namespace Morvik

/*
 * Declares the row views, the two list groups and the two panels that display credit tasks and
 * achievements. A panel hands itself to its groups, a group clones its template into rows, and
 * each row view points at one recorder. The achievement panel does without a group and keeps its
 * own row list. Rows borrow recorders from the credit account, so neither rows nor panels own any
 * task state.
 */
#pragma once
// The credit mission panels: the task panel (400011) with a daily tab and an
// achievement tab, and the achievement panel (400009). Each builds one item
// per recorder of the credit account, refreshes them when a task counts or
// is rewarded, and claims through the recorder.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/credit/core/CreditRewardRecords.h"
#include "framework/ui/panels/AbstractAnimPanel.h"

namespace Morvik {

inline constexpr const char* CREDIT_ACHIEVEMENT_PANEL_PATH =
    "CreditPanels_Blue/CreditAchievementPanel/CreditAchievementPanel";

// One row of a list. The references are listed in Fields, and the code tolerates any of them being
// unset.
class CreditTaskItemBase : public engine::Component {
public:
    engine::Ref<engine::Button> m_BtnBg;
    engine::Ref<engine::Text> m_TxtPt;
    engine::Ref<engine::Text> m_TxtTitle;
    engine::Ref<engine::Button> m_BtnUnfinish;
    engine::Ref<engine::Button> m_BtnFinish;
    engine::Ref<engine::Text> m_TxtBtnFinish;
    engine::Ref<engine::Text> m_TxtProgress;
    engine::Ref<engine::Image> m_ImgProgressFill;
    // Borrowed from the account's list, set by the first UpdateItem overload and cleared in
    // OnDestroy.
    CreditTaskRecorder* m_Recorder = nullptr;

    void UpdateItem(AbstractPanel* panel, CreditTaskRecorder* recorder, int index);
    void UpdateItem(AbstractPanel* panel, int index);
    void SetItemInfo(AbstractPanel* panel, CreditTaskRecorder* recorder, int index);
    void OnClickFinish();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static engine::FieldTable Fields();
};

// A separate type so that achievement rows can be registered under their own component name; the
// behaviour is the base row's.
class CreditAchieveItemBase : public CreditTaskItemBase {};

class CreditTaskGroupBase : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_ItemBase;
    engine::Ref<engine::ScrollRect> m_Scroll;
    // The built rows in display order. Filled on opening and emptied by ClearItems, which must run
    // before the next build to avoid duplicates.
    std::vector<engine::Ref<engine::GameObject>> m_ObjItems;
    // Not owned; it is the panel given to the last InitItems call.
    AbstractPanel* m_HoldingPanel = nullptr;

    // Overrides choose the account list and must still reach this base version, which stores the
    // panel and hides the template.
    virtual void InitItems(AbstractPanel* panel);
    void ClearItems();
    void UpdateItems(int key, const EventParams& args);

    static engine::FieldTable Fields();

protected:
    // Defined in the source file, so it can be used only by code there, where both overrides live.
    template <typename List>
    void BuildItems(AbstractPanel* panel, List& list);
};

class CreditDailyTaskGroup : public CreditTaskGroupBase {
public:
    void InitItems(AbstractPanel* panel) override;
};

class CreditAchievementGroup : public CreditTaskGroupBase {
public:
    void InitItems(AbstractPanel* panel) override;
};

// Both groups are filled when the panel opens; the toggles merely decide which one is active.
class CreditTaskPanel : public AbstractAnimPanel {
public:
    engine::Ref<engine::Text> m_TxtTitle;
    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<engine::Toggle> m_ToggleDaily;
    engine::Ref<engine::Toggle> m_ToggleAchieve;
    engine::Ref<CreditDailyTaskGroup> m_GroupDaily;
    engine::Ref<CreditAchievementGroup> m_GroupAchievement;

    void OnClickClose();
    void OnToggleDaily(bool isOn);
    void OnToggleAchievement(bool isOn);

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnClose() override;
    void OnPanelOpen(const EventParams& args) override;
};

class CreditAchievementPanel : public AbstractPanel {
public:
    engine::Ref<engine::Text> m_TxtTitle;
    engine::Ref<engine::Button> m_BtnBack;
    engine::Ref<engine::GameObject> m_ItemBase;
    engine::Ref<engine::ScrollRect> m_Scroll;
    // Plays the same part as the group's list, but is built, refreshed and destroyed by the panel
    // itself.
    std::vector<engine::Ref<engine::GameObject>> m_ObjItems;

    void OnClickBack();
    void InitItems();
    void UpdateItems(int key, const EventParams& args);

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnClose() override;
    void OnPanelOpen(const EventParams& args) override;
};

// The panels' template components and the ids 400011 and 400009, once.
void RegisterCreditTaskPanels();

}  // namespace Morvik

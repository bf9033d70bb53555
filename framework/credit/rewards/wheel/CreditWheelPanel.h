#pragma once
// The credit prize wheel (400008): one slot per row of the wheel table. A
// spin uses a chance, turns the wheel 4.5 s onto the slot the weights chose,
// then pays the slot's amount and plays an interstitial.
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/credit/core/tables/CreditTables.h"
#include "framework/ui/panels/AbstractPanel.h"

namespace Morvik {

class CreditWheelItemBase : public engine::Component {
public:
    engine::Ref<engine::Text> m_TxtDes;
    engine::Ref<engine::Image> m_ImgIcon;

    void UpdateItem(AbstractPanel* panel, const TDCreditWheel& conf, int index);

    static engine::FieldTable Fields();
};

class CreditWheelPanel : public AbstractPanel {
public:
    static constexpr float SPIN_SECONDS = 4.5f;
    static constexpr float ANGLE_NOTE_STEP = 35.f;

    engine::Ref<engine::Button> m_BtnWheel;
    engine::Ref<engine::Button> m_BtnBack;
    engine::Ref<engine::GameObject> m_ObjItemBase;
    engine::Ref<engine::GameObject> m_TrsItemParent;
    engine::Ref<engine::Text> m_TxtPts;
    engine::Ref<engine::Text> m_TxtWheelCount;

    std::vector<engine::Ref<engine::GameObject>> m_ObjItems;
    bool m_IsWheeling = false;
    int m_RewardId = 0;
    float m_Offset = 22.5f;
    int m_WheelPiece = 8;

    void InitWheelContent();
    void UpdateWheelCount(int key, const EventParams& args);
    void OnClickBack();
    void OnClickWheel();
    void GoWheeling(bool free);
    void OnWheelComplete();

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnClose() override;
    void OnPanelOpen(const EventParams& args) override;
    BackKeyCodeResult OnBackKeyDown() override;

private:
    void OnWheelStep();
    void KeepLabelsUpright();
    void DestroyItems();

    float m_LastNotedAngle = 0;
    engine::TweenPtr m_Spin;
};

// The wheel's template components, once.
void RegisterCreditWheelComponents();

}  // namespace Morvik

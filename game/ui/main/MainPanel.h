#pragma once
// The main screen's overlay above the farm: the diamond and cash counters,
// the seven buttons that lead to the other screens, the music switch, and
// the cash-received flow over the cash counter. It owns no data: every
// refresh reads the player record, the credit account and the switches again.
#include "engine/anim/Animator.h"
#include "engine/platform/Math.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ui/panels/AbstractPanel.h"

namespace Tallowin::Game {

class MainPanel : public Morvik::AbstractPanel {
public:
    engine::Ref<engine::GameObject> m_TrsRoot;
    engine::Ref<engine::GameObject> m_TrsFlow;
    engine::Ref<engine::Animator> m_Anim;
    engine::Ref<engine::Button> m_BtnPerson;
    engine::Ref<engine::Button> m_BtnWithdraw;
    engine::Ref<engine::Button> m_BtnBoost;
    engine::Ref<engine::Button> m_BtnDiamond;
    engine::Ref<engine::Toggle> m_toggleMusic;
    engine::Ref<engine::Text> m_TmpDiamond;
    engine::Ref<engine::Text> m_TmpServerCoin;
    engine::Ref<engine::Button> m_BtnPhone;
    engine::Ref<engine::Button> m_BtnSeven;
    engine::Ref<engine::Button> m_BtnRootChat;
    engine::Vec3 localoOrigin;

    // Where the cash counter is, in world space (the red-packet pieces fly there).
    engine::Vec3 ServerCoinPos() const;
    void HandleEvent(int key, const Morvik::EventParams& parm);
    // The cash-received animation.
    void PlayFlow();
    // The main panel never takes the back key.
    Morvik::BackKeyCodeResult OnBackKeyDown() override { return Morvik::BackKeyCodeResult::NONE; }

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnOpen() override;
    void OnClose() override;
    void BeforDestroy() override;

private:
    void RefreshDiamond();
    void RefreshServerCoin();
    void RefreshSignButtons();
    void OnClickBoost();
    void OnMusicToggle(bool isOn);
};

}  // namespace Tallowin::Game

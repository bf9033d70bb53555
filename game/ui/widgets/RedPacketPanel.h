#pragma once
// The red-packet pop-up and its entry button. The opener sets the reward as
// the close callback in its open callback; the get button pays it and
// closes with the animation, the close button only closes. One press per
// opening: the first press of either button turns both off, so a reward is
// paid once however fast the player taps while the close state plays.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/events/Run.h"
#include "game/ui/widgets/AnimPopPanels.h"

namespace Tallowin::Game {

class RedPacketPanel : public AbstractAnimPopPanel {
public:
    // UIID.RedPacketPanel, template "RedPacketPanel/RedPacketPanel".
    static constexpr int UIID = 16;
    static constexpr const char* PANEL_NAME = "RedPacketPanel/RedPacketPanel";

    void SetCloseCallBack(Morvik::Run<> callback) { closeCallBack = std::move(callback); }
    void OnClickGet();
    void OnClickClose();
    // A button was pressed in this opening.
    bool answered() const { return m_Answered; }

    static engine::FieldTable Fields();

    engine::Ref<engine::Button> m_BtnGet;
    engine::Ref<engine::Button> m_BtnClose;
    // Played on get; none when empty.
    std::string m_GetSound;

protected:
    Morvik::BackKeyCodeResult OnBackKeyDown() override { return PressOnBackKey(m_BtnClose.get()); }
    void OnUIInit() override;
    void OnOpen() override;

private:
    // Marks the opening answered and turns both buttons off; false when it already was.
    bool Answer();

    Morvik::Run<> closeCallBack;
    bool m_Answered = false;
};

// The entry button: shown when made, and again after 60 s of game time and
// then every 99999 s; nothing hides it.
class RedPacketCtrl : public engine::Component {
public:
    void ShowRewardEnter();
    static engine::FieldTable Fields();

    engine::Ref<engine::Button> m_BtnSelf;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int m_TimerID = 0;
};

}  // namespace Tallowin::Game
